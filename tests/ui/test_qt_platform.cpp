// The Qt renderings of the platform: message, confirmation and input boxes,
// the application-level error display, regional settings and fonts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>

#include "platform/Format.h"
#include "platform/RecordingDialogs.h"
#include "ui/qt/QtPlatform.h"

namespace {

// Closes every window on show, so that a dialog the test
// could not answer returns and the test fails at once instead of waiting
// for the test run's time limit.
void CloseDialogs() {
  // The list of top-level widgets also holds hidden ones, so the visibility check keeps the
  // closing to what is on show. Closing a modal dialog ends its nested event loop, which lets the
  // blocked dialog call in the test return.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->isWindow()) window->close();
  }
}

// Runs `answer` on the modal dialog as soon as it is on show. A missing
// dialog, or an answer that stops on a failed assertion, fails the test and
// closes what is on show.
void WhenDialogShows(const std::function<void(QWidget*)>& answer) {
  // The zero-delay timer can fire only once an event loop runs, and the next one is the dialog's
  // own loop. A test therefore calls this before the blocking dialog call, never after it.
  // `answer` is captured by value because this function has returned by the time the timer fires.
  // What the caller's lambda captured by reference stays alive, since the test is then still
  // inside the dialog call.
  QTimer::singleShot(0, [answer] {
    // The answer normally ends the dialog, which may be destroyed by the time it returns. QPointer
    // turns null in that case, so the check after the answer does not touch a deleted widget.
    QPointer<QWidget> dialog = QApplication::activeModalWidget();
    if (!dialog) {
      ADD_FAILURE() << "no modal dialog on show";
      CloseDialogs();
      return;
    }
    answer(dialog);
    // A failed ASSERT inside a lambda leaves just that lambda, so the dialog would stay open and
    // the test would hang in its loop. The dialog is closed here to let the test go on to its own
    // checks.
    if (::testing::Test::HasFatalFailure() && dialog && dialog->isVisible()) CloseDialogs();
  });
}

}  // namespace

TEST(QtDialogs, MessageBoxBreaksLinesAtCarriageReturns) {
  ui::TQtDialogs dialogs;
  QString shown;
  // Starts at a value other than the expected NoIcon, so the check below cannot pass unless the
  // callback has read the real icon.
  QMessageBox::Icon icon = QMessageBox::Critical;
  WhenDialogShows([&](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    ASSERT_NE(box, nullptr);
    shown = box->text();
    icon = box->icon();
    // Text and icon are copied out before the click, because the click ends the box. ShowMessage
    // then returns and the checks run on the copies.
    box->button(QMessageBox::Ok)->click();
  });
  dialogs.ShowMessage("Sum of outcome probabilities is  1.1667\rShould = 1");
  EXPECT_EQ(shown, "Sum of outcome probabilities is  1.1667\nShould = 1");
  EXPECT_EQ(icon, QMessageBox::NoIcon);
}

// One way to end the three-button confirmation box, with the result that Confirm must then return.
// The name becomes part of the generated test name, so it has to be unique in the table and made
// of letters, digits or underscores.
struct ConfirmCase {
  const char* name;
  std::function<void(QMessageBox*)> answer;
  platform::TModalResult result;
};

class QtConfirmTest : public ::testing::TestWithParam<ConfirmCase> {};

TEST_P(QtConfirmTest, AnswersWithTheButtonAndClosingIsCancel) {
  ui::TQtDialogs dialogs;
  // The icon and the count start at values the checks reject, so a callback that never reached the
  // box shows up as a failure here too.
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
  WhenDialogShows([&](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    ASSERT_NE(box, nullptr);
    icon = box->icon();
    buttons = static_cast<int>(box->buttons().size());
    GetParam().answer(box);
  });
  EXPECT_EQ(dialogs.Confirm("Save changes?"), GetParam().result);
  EXPECT_EQ(icon, QMessageBox::Question);
  EXPECT_EQ(buttons, 3);
}

// Yes and No each have one row. Cancel has three, for its button, the Escape key and closing the
// window, so that leaving the box without a choice cannot be mistaken for No.
INSTANTIATE_TEST_SUITE_P(
    Answers, QtConfirmTest,
    ::testing::Values(
        ConfirmCase{"Yes", [](QMessageBox* b) { b->button(QMessageBox::Yes)->click(); },
                    platform::TModalResult::Yes},
        ConfirmCase{"No", [](QMessageBox* b) { b->button(QMessageBox::No)->click(); },
                    platform::TModalResult::No},
        ConfirmCase{"Cancel", [](QMessageBox* b) { b->button(QMessageBox::Cancel)->click(); },
                    platform::TModalResult::Cancel},
        ConfirmCase{"Escape", [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); },
                    platform::TModalResult::Cancel},
        ConfirmCase{"Closed", [](QMessageBox* b) { b->close(); }, platform::TModalResult::Cancel}),
    [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

TEST(QtDialogs, InputBoxReturnsTheTextOrTheDefaultWhenCancelled) {
  ui::TQtDialogs dialogs;
  QString caption;
  QString prompt;
  WhenDialogShows([&](QWidget* dialog) {
    auto* input = qobject_cast<QInputDialog*>(dialog);
    ASSERT_NE(input, nullptr);
    caption = input->windowTitle();
    prompt = input->labelText();
    EXPECT_EQ(input->textValue(), "Coins");
    QLineEdit* field = input->findChild<QLineEdit*>();
    // Selecting everything first makes the typed text replace the default, whatever the cursor or
    // selection was when the dialog opened. Without it the result could mix "Coins" and "Dice".
    field->selectAll();
    QTest::keyClicks(field, "Dice");
    // Return in the field accepts the dialog, so this covers the keyboard route to OK.
    QTest::keyClick(field, Qt::Key_Return);
  });
  EXPECT_EQ(dialogs.InputBox("Rename", "New name", "Coins"), "Dice");
  EXPECT_EQ(caption, "Rename");
  EXPECT_EQ(prompt, "New name");

  // The timer behind WhenDialogShows fires once, so each dialog call needs its own answer set up
  // beforehand. Escape makes InputBox return the default "Coins", the same string as accepting it
  // unchanged; InputQuery is the call that tells these two apart.
  WhenDialogShows([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
  EXPECT_EQ(dialogs.InputBox("Rename", "New name", "Coins"), "Coins");
}

TEST(QtDialogs, InputQueryTellsCancelFromOk) {
  ui::TQtDialogs dialogs;
  WhenDialogShows([](QWidget* dialog) {
    QLineEdit* field = dialog->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    QTest::keyClick(field, Qt::Key_Return);
  });
  // OK on the unchanged default is an answer, not a cancel.
  EXPECT_EQ(dialogs.InputQuery("Rename", "New name", "Untitled"),
            std::optional<std::string>("Untitled"));
  WhenDialogShows([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
  EXPECT_EQ(dialogs.InputQuery("Rename", "New name", "Untitled"), std::nullopt);
  // Closing the window is a separate route from Escape, and must also give no value rather than
  // the default text.
  WhenDialogShows([](QWidget* dialog) { dialog->close(); });
  EXPECT_EQ(dialogs.InputQuery("Rename", "New name", "Untitled"), std::nullopt);
}

// Each row ends the two-button box in another way. Return is pressed without moving the focus
// first, so its row shows which button is the default: a hasty Return must not confirm a deletion.
TEST(QtDialogs, YesNoQuestionDefaultsToNo) {
  ui::TQtDialogs dialogs;
  const struct {
    const char* name;
    std::function<void(QMessageBox*)> answer;
    bool yes;
  } rows[] = {
      {"Yes", [](QMessageBox* b) { b->button(QMessageBox::Yes)->click(); }, true},
      {"No", [](QMessageBox* b) { b->button(QMessageBox::No)->click(); }, false},
      {"Return takes the default", [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Return); },
       false},
      {"Escape", [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }, false},
  };
  for (const auto& row : rows) {
    // Declared inside the loop so that every row starts from values the checks reject and cannot
    // pass on what the row before it read.
    int buttons = 0;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    WhenDialogShows([&](QWidget* dialog) {
      auto* box = qobject_cast<QMessageBox*>(dialog);
      ASSERT_NE(box, nullptr);
      buttons = static_cast<int>(box->buttons().size());
      icon = box->icon();
      text = box->text();
      // The answer comes last, after the box has been read, since it ends the box. Capturing `row`
      // by reference is sound because ConfirmYesNo does not return until the box has ended.
      row.answer(box);
    });
    EXPECT_EQ(dialogs.ConfirmYesNo("Delete problem Dice?"), row.yes) << row.name;
    EXPECT_EQ(buttons, 2) << row.name;
    EXPECT_EQ(icon, QMessageBox::Question) << row.name;
    EXPECT_EQ(text, "Delete problem Dice?") << row.name;
  }
}

// ---- Names with markup show as typed -------------------------------------------------

// A problem name that rich text would paint white (unseen) or load a picture for.
constexpr char kWhiteName[] = "<font color=white>Important</font>Junk";
constexpr char kPictureName[] = "<img src=/etc/hostname>Dice";

// The label of a dialog that shows `text`, or nullptr.
QLabel* LabelShowing(QWidget* dialog, const QString& text) {
  for (QLabel* label : dialog->findChildren<QLabel*>()) {
    // QLabel::text() gives back the string as it was set, markup included, and not what is
    // painted. A match therefore proves that the text was neither escaped nor altered, but says
    // nothing of how it is drawn; the caller checks the text format for that.
    if (label->text() == text) return label;
  }
  return nullptr;
}

// One kind of dialog and a text with markup to show in it. `show` drops the dialog's result, as
// these rows are about the display alone.
struct PlainTextCase {
  const char* name;
  std::string text;
  // Shows `text` in the dialog of its kind.
  std::function<void(ui::TQtDialogs&, const std::string&)> show;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// PlainTextCase. Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const PlainTextCase& c, std::ostream* os) {
  *os << c.name;
}

class PlainTextTest : public ::testing::TestWithParam<PlainTextCase> {};

TEST_P(PlainTextTest, DialogShowsTheNameAsTyped) {
  const PlainTextCase& c = GetParam();
  ui::TQtDialogs dialogs;
  // Set after the checks in the callback. A failed ASSERT in there returns early and leaves it
  // false.
  bool seen = false;
  WhenDialogShows([&](QWidget* dialog) {
    QLabel* label = LabelShowing(dialog, QString::fromStdString(c.text));
    ASSERT_NE(label, nullptr) << "no label shows the text as it was given";
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    // A message box has a text format of its own besides that of its label. An input dialog has
    // none, so for it the label's format is the whole check.
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
      EXPECT_EQ(box->textFormat(), Qt::PlainText);
    }
    seen = true;
    // Escape ends every kind of dialog in the table, including the plain message, where Qt treats
    // a sole button as the escape button.
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  c.show(dialogs, c.text);
  EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(
    Names, PlainTextTest,
    ::testing::Values(
        PlainTextCase{"DeleteQuestion", std::string("Delete problem ") + kWhiteName + "?",
                      [](ui::TQtDialogs& d, const std::string& text) { d.ConfirmYesNo(text); }},
        PlainTextCase{"SaveFirstQuestion", std::string("Save problem ") + kWhiteName + " first?",
                      [](ui::TQtDialogs& d, const std::string& text) { d.Confirm(text); }},
        PlainTextCase{"NewNamePrompt", std::string("Enter a new name for ") + kPictureName,
                      [](ui::TQtDialogs& d, const std::string& text) {
                        // The marked-up name goes in as the prompt, the part shown in a label; the
                        // title and the default text are ordinary words.
                        d.InputQuery("Save a copy", text, "copy");
                      }},
        PlainTextCase{"InputBoxPrompt", std::string("Enter a new name for ") + kWhiteName,
                      [](ui::TQtDialogs& d, const std::string& text) {
                        d.InputBox("Rename problem", text, "Untitled");
                      }},
        PlainTextCase{"Message", std::string("Could not save the chart to ") + kPictureName,
                      [](ui::TQtDialogs& d, const std::string& text) { d.ShowMessage(text); }}),
    [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

// A widget whose mouse handler fails the way a handler without its own
// error handling does.
class FailingWidget : public QWidget {
 protected:
  // The exception leaves the handler and enters Qt's event delivery, so it is up to the
  // application object to catch it and report its text.
  void mousePressEvent(QMouseEvent*) override { throw std::runtime_error("Invalid fraction"); }
};

TEST(ApplicationErrors, AreShownAndTheEventLoopGoesOn) {
  // The cast is unchecked, so the test program must have created its application object as a
  // ui::TApplication.
  auto* application = static_cast<ui::TApplication*>(QCoreApplication::instance());
  // Collects the messages in place of modal boxes, so no dialog has to be answered during this
  // test.
  platform::RecordingDialogs dialogs;
  application->SetErrorDialogs(&dialogs);
  FailingWidget widget;
  widget.resize(50, 50);
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
  QTest::mouseClick(&widget, Qt::LeftButton);
  bool later = false;
  QTimer::singleShot(0, [&] { later = true; });
  // Runs the event loop for 20 ms, long enough for the zero-delay timer to set `later`. That shows
  // events are still handled after the first error, and the second click shows that a repeated
  // error is reported again, not merged with the first.
  QTest::qWait(20);
  QTest::mouseClick(&widget, Qt::LeftButton);
  // The application was given a pointer to a local object, so it is taken back before `dialogs`
  // goes out of scope.
  application->SetErrorDialogs(nullptr);
  EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{"Invalid fraction", "Invalid fraction"}));
  EXPECT_TRUE(later);
}

// A locale and the separators expected after loading it, where '\0' stands for no thousands
// separator.
struct LocaleCase {
  const char* name;
  QLocale::Language language;
  QLocale::Territory territory;
  char decimal;
  char thousands;
};

class RegionalSettingsTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(RegionalSettingsTest, TakesAsciiSeparatorsOnly) {
  const LocaleCase& c = GetParam();
  // The format settings are shared state, so each row begins with '.' and ','. For French the
  // thousands separator must then go from ',' to '\0': loading has to clear one it cannot use, not
  // leave the earlier one standing.
  platform::ScopedFormatSettings restore('.', ',');
  ui::LoadRegionalSettings(QLocale(c.language, c.territory));
  EXPECT_EQ(platform::FormatSettings().DecimalSeparator, c.decimal);
  EXPECT_EQ(platform::FormatSettings().ThousandSeparator, c.thousands);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, RegionalSettingsTest,
    ::testing::Values(LocaleCase{"English", QLocale::English, QLocale::UnitedStates, '.', ','},
                      LocaleCase{"German", QLocale::German, QLocale::Germany, ',', '.'},
                      LocaleCase{"Russian", QLocale::Russian, QLocale::Russia, ',', '\0'},
                      // A no-break space between thousands: no separator.
                      LocaleCase{"French", QLocale::French, QLocale::France, ',', '\0'},
                      // An Arabic decimal separator: the point stays.
                      LocaleCase{"Arabic", QLocale::Arabic, QLocale::Egypt, '.', '\0'}),
    [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

TEST(DesignFonts, MapToInstalledSansSerifsAtTheirPixelHeight) {
  const struct {
    ui::TDesignFamily family;
    int pixels;
    bool bold;
  } cases[] = {{ui::TDesignFamily::Arial, 20, false},
               {ui::TDesignFamily::MSSansSerif, 17, true},
               {ui::TDesignFamily::MSSansSerif, 13, false}};
  for (const auto& c : cases) {
    // QFontInfo describes the font that was really matched, while QFont would repeat the family
    // asked for even when another one is substituted.
    const QFontInfo info(ui::DesignFont(c.family, c.pixels, c.bold));
    // The fonts themselves where installed, else Arial's metric twin.
    const QStringList expected =
        c.family == ui::TDesignFamily::Arial
            ? QStringList{"Arial", "Liberation Sans"}
            : QStringList{"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans"};
    EXPECT_TRUE(expected.contains(info.family())) << info.family().toStdString();
    // The size is compared in pixels, which unlike points does not depend on the screen's
    // resolution.
    EXPECT_EQ(info.pixelSize(), c.pixels);
    EXPECT_EQ(info.bold(), c.bold) << c.pixels;
  }
}
