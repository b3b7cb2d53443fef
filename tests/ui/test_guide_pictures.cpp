// The pictures of the user guide: every page with a question solved, and the
// distribution table, written as PNG files to screenshots/guide/ in the test
// build folder. The target refresh_guide_images runs these tests and copies
// the pictures to docs/images/; with QUORIX_LANGUAGE set the window starts in
// that language and the pictures go to screenshots/guide_<language>/, which
// refresh_guide_images_de and refresh_guide_images_fr copy to
// docs/<language>/images/. Each picture is checked for what the guide
// says it shows: the window at its design size and, on the working pages,
// the chart's bars in the colours of the checked classes. Beside them, the
// guide itself: every function of the expression language is in it, and
// every picture it shows is there, in the sources and beside the program.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest/QTest>

#include "WindowTesting.h"
#include "parser/UParser10.h"
#include "platform/Translate.h"
#include "ui/qt/QtPlatform.h"
#include "ui/widgets/DistributionChart.h"
#include "ui/widgets/DistributionTable.h"

using engine::TTermClass;
using ui::TPage;

namespace {

// The window's language for the pictures: QUORIX_LANGUAGE as the program
// reads it at start ("de", "fr"); empty for English.
QString PictureLanguage() {
  return qEnvironmentVariable("QUORIX_LANGUAGE");
}

// screenshots/guide/ for English, screenshots/guide_<language>/ for the
// guide in another language (not below guide/, which is copied as a whole
// into docs/images/).
QString GuideFolder() {
  const QString language = PictureLanguage();
  return QString(QUORIX_TEST_BINARY_DIR) + "/screenshots/guide" +
         (language.isEmpty() ? QString() : "_" + language);
}

// Pixels of the picture inside `area` painted in a strong bar colour.
int StrongBarPixels(const QImage& picture, const QRect& area) {
  const QColor strong[] = {ui::BarColour(TTermClass::LessThan, true),
                           ui::BarColour(TTermClass::Exactly, true),
                           ui::BarColour(TTermClass::MoreThan, true)};
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor pixel = picture.pixelColor(x, y);
      for (const QColor& colour : strong) count += pixel == colour ? 1 : 0;
    }
  }
  return count;
}

}  // namespace

class GuidePictures : public WindowTest {
 protected:
  // The window starts in the language QUORIX_LANGUAGE names, as the program
  // does; the fixture itself would start it in English.
  GuidePictures() {
    if (!PictureLanguage().isEmpty()) windowLanguage = PictureLanguage().toStdString();
  }
  // The answers, captions and messages of the layers below the window
  // translate through Qt's translators too, as at the program's start.
  void SetUp() override {
    ui::InstallQtTranslator();
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    platform::SetTranslator(nullptr);
  }

  void Save(const QImage& picture, const char* name) {
    // A guide in another language shows the window in that language: a
    // window that still says "Solve" has not taken the language, and its
    // pictures would be the English ones.
    if (!PictureLanguage().isEmpty()) {
      ASSERT_NE(form->SolveBtn->text().remove('&'), "Solve")
          << "the window did not start in " << PictureLanguage().toStdString();
      // The answers come from the layers below the window: an English
      // "mean 8.333, sd 2.635" there has bypassed the translators.
      ASSERT_FALSE(form->DetailLbl->text().contains("mean "))
          << form->DetailLbl->text().toStdString();
    }
    ASSERT_TRUE(QDir().mkpath(GuideFolder()));
    const QString file = GuideFolder() + "/" + name + ".png";
    ASSERT_TRUE(picture.save(file)) << file.toStdString();
    EXPECT_GT(QFileInfo(file).size(), 10000) << name;
  }
};

TEST_F(GuidePictures, EveryPageWithAQuestionSolved) {
  struct Shot {
    const char* name;
    TPage page;
    int sample;  // -1: none to click
    int k, n;
    bool lessThan, exactly, moreThan;
  };
  const Shot shots[] = {
      {"introduction", TPage::Intro, -1, 0, 0, false, false, false},
      {"bernoulli", TPage::Bernoulli, 4, 2, 12, true, true, false},
      {"hypergeometric", TPage::Hypergeometric, 0, 9, 22, false, true, true},
      {"advanced", TPage::Advanced, -1, 5, 10, false, true, true},
  };
  for (const Shot& shot : shots) {
    ClickTab(shot.page);
    if (shot.page != TPage::Intro) {
      if (shot.sample >= 0) {
        ClickSample(shot.page == TPage::Bernoulli ? form->Samplegrp : form->RadioGroup1,
                    shot.sample);
      }
      SetPanel(shot.k, shot.n);
      SetConditions(shot.lessThan, shot.exactly, shot.moreThan);
      // The advanced page answers for the first problem of the library,
      // which showing the page has evaluated.
      ClickSolve();
    }
    QTest::mouseMove(form->StaticText1);  // no hover highlight on a tab
    const QImage picture = form->grab().toImage();
    EXPECT_EQ(picture.size(), QSize(975, 719) * form->devicePixelRatio()) << shot.name;
    if (shot.page != TPage::Intro) {
      const QRect chart(form->DistributionChart->mapTo(form.get(), QPoint(0, 0)),
                        form->DistributionChart->size());
      EXPECT_GT(StrongBarPixels(picture, chart), 100) << shot.name;
      EXPECT_FALSE(form->DetailLbl->text().isEmpty()) << shot.name;
    }
    Save(picture, shot.name);
  }
}

TEST_F(GuidePictures, TheDistributionTable) {
  ClickTab(TPage::Hypergeometric);
  ClickSample(form->RadioGroup1, 2);
  SetPanel(1, 5);
  SetConditions(false, true, true);
  ClickSolve();
  QTest::mouseClick(form->TableBtn, Qt::LeftButton);
  ui::TDistributionTableDlg* table = form->TableDlg();
  ASSERT_NE(table, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(table));
  table->resize(560, 330);
  QCoreApplication::processEvents();
  Save(table->grab().toImage(), "table");
}

TEST_F(GuidePictures, TheChartAsSavedWithTheTailsOnThePanel) {
  ClickTab(TPage::Bernoulli);
  ClickSample(form->Samplegrp, 4);
  SetPanel(10, 50);
  SetConditions(false, true, true);
  ClickSolve();
  QTest::mouseClick(form->TailsBtn, Qt::LeftButton);
  ASSERT_TRUE(form->TailsBox->isVisible());
  QTest::mouseMove(form->StaticText1);
  Save(form->Panel1->grab().toImage(), "panel");
  QTest::mouseClick(form->TailsBtn, Qt::LeftButton);
  form->DistributionChart->SetMomentsShown(true);
  const QImage chart =
      form->DistributionChart->Picture(form->DistributionChart->Title(), {800, 500});
  form->DistributionChart->SetMomentsShown(false);
  EXPECT_EQ(chart.size(), QSize(800, 500));
  Save(chart, "chart");
}

TEST(UserGuide, DescribesEveryFunctionAndShowsOnlyPicturesThatExist) {
  QFile source(QUORIX_DOCS_DIR "/index.html");
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  const QString guide = QString::fromUtf8(source.readAll());
  // Every function the expression parser knows, with one argument or two.
  const TExParser parser;
  std::size_t functions = 0;
  for (const parser::TFunctionTable* table : {&parser.Functions1(), &parser.Functions2()}) {
    for (const auto& function : table->Entries()) {
      EXPECT_TRUE(guide.contains(QString("<code>%1(").arg(QString::fromStdString(function.Name))))
          << function.Name;
      ++functions;
    }
  }
  EXPECT_GT(functions, 0u) << "the parser knows no functions";
  for (const char* file : {"Quorix.ini", "Quorixbackup01.ini", "Quorixbackup10.ini"}) {
    EXPECT_TRUE(guide.contains(file)) << file;
  }

  QStringList pictures;
  const QRegularExpression picture("<img src=\"([^\"]+)\"");
  for (const QRegularExpressionMatch& match : picture.globalMatch(guide)) {
    pictures << match.captured(1);
  }
  EXPECT_GE(pictures.size(), 5);
  for (const QString& folder : {QString(QUORIX_DOCS_DIR), QString(QUORIX_BUNDLED_DOCS_DIR)}) {
    EXPECT_TRUE(QFileInfo::exists(folder + "/index.html")) << folder.toStdString();
    for (const QString& name : pictures) {
      EXPECT_TRUE(QFileInfo::exists(folder + "/" + name)) << (folder + "/" + name).toStdString();
    }
  }
}
