// The window on other screens: where it starts, pages that scroll on a small
// window, controls that take the room of a large one, labels that keep their
// whole text and a chart that draws sharp at every scale factor, and
// readable text under dark palettes.
// Sizes are set by real resizes; the scale factor and the simulated screen
// come from the environment of the ctest entries that run these tests
// (tests/ui/CMakeLists.txt).
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QWindow>
#include <QtTest/QTest>
#include <algorithm>
#include <cmath>
#include <map>

#include "WindowTesting.h"
#include "ui/pages/AdvancedControls.h"
#include "ui/qt/QtPlatform.h"
#include "ui/widgets/DistributionChart.h"
#include "ui/window/WindowDesign.h"
#include "ui/window/WindowGeometry.h"

using ui::TPage;

static void PrintTo(const QSize& size, std::ostream* os) {
  *os << size.width() << "x" << size.height();
}

namespace {

constexpr TPage WorkingPages[] = {TPage::Bernoulli, TPage::Hypergeometric, TPage::Advanced};
constexpr TPage AllPages[] = {TPage::Intro, TPage::Bernoulli, TPage::Hypergeometric,
                              TPage::Advanced};

const char* PageName(TPage page) {
  switch (page) {
    case TPage::Intro:
      return "Introduction";
    case TPage::Bernoulli:
      return "Bernoulli";
    case TPage::Hypergeometric:
      return "Hypergeometric";
    case TPage::Advanced:
      return "Advanced";
  }
  return "?";
}

std::string NameOf(const QWidget* widget) {
  return widget->objectName().isEmpty() ? std::string(widget->metaObject()->className()) + " '" +
                                              ui::FromQt(widget->property("text").toString()) + "'"
                                        : ui::FromQt(widget->objectName());
}

// What the user sees and works with on a page: labels, buttons, editors,
// lists, grids, frames and the chart. The parts of a control (the edit box
// of a spin box, the scroll bars of a list) are not controls of their own;
// a frame's contents are.
bool IsControl(const QWidget* widget) {
  return qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
         qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
         qobject_cast<const QAbstractScrollArea*>(widget) ||
         qobject_cast<const QGroupBox*>(widget) ||
         dynamic_cast<const ui::TDistributionChart*>(widget) != nullptr;
}

std::vector<QWidget*> ControlsOf(QWidget* root) {
  std::vector<QWidget*> controls;
  for (QWidget* widget : root->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(root) || !IsControl(widget)) continue;
    bool part = false;
    for (QWidget* up = widget->parentWidget(); up && up != root; up = up->parentWidget()) {
      if (IsControl(up) && !qobject_cast<QGroupBox*>(up)) part = true;
    }
    if (!part) controls.push_back(widget);
  }
  return controls;
}

QRect RectIn(const QWidget* widget, const QWidget* root) {
  return QRect(widget->mapTo(root, QPoint(0, 0)), widget->size());
}

// Pairs of controls under root that cover each other; a frame and what it
// holds are no such pair.
std::vector<std::string> Overlaps(QWidget* root) {
  const std::vector<QWidget*> controls = ControlsOf(root);
  std::vector<std::string> found;
  for (std::size_t a = 0; a < controls.size(); ++a) {
    for (std::size_t b = a + 1; b < controls.size(); ++b) {
      QWidget* first = controls[a];
      QWidget* second = controls[b];
      if (first->isAncestorOf(second) || second->isAncestorOf(first)) continue;
      if (RectIn(first, root).intersects(RectIn(second, root))) {
        found.push_back(NameOf(first) + " over " + NameOf(second));
      }
    }
  }
  return found;
}

// WCAG relative luminance and contrast ratio.
double Luminance(QColor colour) {
  const auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
         0.0722 * channel(colour.blue());
}

double Contrast(QColor a, QColor b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The most frequent colour of an area of a picture (its background) and the
// strongest contrast any pixel there makes with it (its text at its darkest
// or brightest).
struct TInk {
  QColor background;
  double contrast = 0;
};

TInk InkOf(const QImage& picture, const QRect& area) {
  std::map<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) ++counts[picture.pixel(x, y)];
  }
  TInk ink;
  if (counts.empty()) return ink;
  ink.background =
      QColor(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
               return a.second < b.second;
             })->first);
  for (const auto& [rgb, count] : counts) {
    ink.contrast = std::max(ink.contrast, Contrast(QColor(rgb), ink.background));
  }
  return ink;
}

// Real resizes and page changes, each followed by the layouts they queue.
class ScreensTest : public WindowTest {
 protected:
  void ResizeTo(QSize size) {
    form->resize(size);
    Settle();
  }
  void Show(TPage page) {
    ClickTab(page);
    Settle();
  }
  static void Settle() {
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
  }
  // Scrolls as a user would with the scroll bars, to put the control's top
  // left at the view's top left as far as the page lets it.
  static void ScrollTo(QScrollArea* area, const QWidget* control) {
    const QPoint at = control->mapTo(area->widget(), QPoint(0, 0));
    area->horizontalScrollBar()->setValue(at.x());
    area->verticalScrollBar()->setValue(at.y());
    Settle();
  }
  static QSize SeenOf(const QWidget* control, const QScrollArea* area) {
    return RectIn(control, area->viewport()).intersected(area->viewport()->rect()).size();
  }
  QScrollArea* AreaOf(TPage page) const {
    return qobject_cast<QScrollArea*>(form->PageControl1->widget(static_cast<int>(page)));
  }
  // Every control of every page, with the page that holds it; the panel's
  // controls with the working pages.
  std::vector<std::string> OverlapsOnEveryPage() {
    std::vector<std::string> found;
    for (TPage page : AllPages) {
      Show(page);
      for (const std::string& overlap : Overlaps(form->Sheet(page))) {
        found.push_back(std::string(PageName(page)) + ": " + overlap);
      }
    }
    for (const std::string& overlap : Overlaps(form->Panel1)) found.push_back("Panel: " + overlap);
    return found;
  }
  // The controls that take the room of a larger window, as large as they are.
  struct TSizes {
    QSize problemList, description, expression, rationale, chart, panel;
    int gridColumnsInView = 0;
  };
  TSizes Measure() {
    TSizes sizes;
    Show(TPage::Bernoulli);
    ui::TStringGrid* grid = form->StringGrid2;
    for (int col = 1; col < grid->ColCount(); ++col) {
      const QRect cell = grid->visualRect(grid->model()->index(0, col - 1));
      if (grid->viewport()->rect().contains(cell)) ++sizes.gridColumnsInView;
    }
    Show(TPage::Advanced);
    sizes.problemList = advanced->Problemlist->size();
    sizes.description = advanced->DescEdt->size();
    sizes.expression = advanced->ExpressionEdt->size();
    sizes.rationale = advanced->RationaleMemo->size();
    sizes.chart = form->DistributionChart->size();
    sizes.panel = form->Panel1->size();
    return sizes;
  }
  static void Report(const std::string& at, const TSizes& sizes) {
    std::printf(
        "at %s: list %dx%d, description %dx%d, expression %dx%d, rationale %dx%d, "
        "chart %dx%d, panel height %d, grid columns in view %d\n",
        at.c_str(), sizes.problemList.width(), sizes.problemList.height(),
        sizes.description.width(), sizes.description.height(), sizes.expression.width(),
        sizes.expression.height(), sizes.rationale.width(), sizes.rationale.height(),
        sizes.chart.width(), sizes.chart.height(), sizes.panel.height(), sizes.gridColumnsInView);
  }
  // A grid wider than any window: the key rule adds a column this way.
  void AddGridColumns(int count) {
    ui::TStringGrid* grid = form->StringGrid2;
    for (int i = 0; i < count; ++i) {
      grid->SetColCount(grid->ColCount() + 1);
      grid->SetGridWidth(grid->GridWidth() + grid->DefaultColWidth());
    }
  }
};

// ---- Start geometry ---------------------------------------------------------------

using ::PrintTo;

struct StartCase {
  const char* name;
  QRect available;
  QMargins frame;
  QRect client;
  QSize minimum{300, 200};
};

class StartGeometryTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartGeometryTest, FitsTheAvailableAreaCentredWithItsTitleBarOnTheScreen) {
  const StartCase& c = GetParam();
  const QRect client = ui::StartGeometry(c.available, ui::DesignClientSize, c.minimum, c.frame);
  EXPECT_EQ(client, c.client);
  const QRect outer = client.marginsAdded(c.frame);
  EXPECT_GE(outer.left(), c.available.left()) << "title bar on the screen";
  EXPECT_GE(outer.top(), c.available.top()) << "title bar on the screen";
  if (c.minimum.width() <= c.available.width() && c.minimum.height() <= c.available.height()) {
    EXPECT_TRUE(c.available.contains(outer));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, StartGeometryTest,
    ::testing::Values(
        StartCase{
            "DesignSizeOnAFullHdScreen", {0, 0, 1920, 1040}, {4, 28, 4, 4}, {472, 172, 975, 719}},
        // 1280 x 720 less a 40 pixel task bar: the height is cut, the width kept.
        StartCase{
            "Screen1280x720WithATaskBar", {0, 0, 1280, 680}, {4, 28, 4, 4}, {152, 28, 975, 648}},
        StartCase{
            "Screen1280x720WithoutFrame", {0, 0, 1280, 720}, {0, 0, 0, 0}, {152, 0, 975, 719}},
        StartCase{"ScreenSmallerBothWays", {0, 0, 800, 600}, {2, 2, 2, 2}, {2, 2, 796, 596}},
        StartCase{"SecondScreenWithItsPanelOnTop",
                  {1920, 32, 1280, 688},
                  {0, 30, 0, 0},
                  {2072, 62, 975, 658}},
        // 1280 x 800 at 150%: narrower than the panel lets the window get.
        StartCase{"ScreenNarrowerThanTheWindowCanGet",
                  {0, 0, 853, 533},
                  {2, 2, 2, 2},
                  {2, 2, 908, 529},
                  {908, 257}}),
    [](const auto& row) { return std::string(row.param.name); });

// The program's own start on the screen the platform offers: run by itself on
// a 2560 x 1440 screen at scale factor 2 (a logical 1280 x 720 screen), and
// on the offscreen platform's default screen in the ordinary run.
TEST(StartOnTheScreen, OpensInsideTheAvailableAreaAtTheDesignSizeWhereItFits) {
  platform::RecordingDialogs dialogs;
  TForm1 form(dialogs);
  ui::PlaceOnScreen(form);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const QRect available = form.screen()->availableGeometry();
  const QMargins frame = form.windowHandle()->frameMargins();
  const QRect outer = form.frameGeometry();
  std::printf("available %dx%d at %d,%d; frame %dx%d at %d,%d\n", available.width(),
              available.height(), available.x(), available.y(), outer.width(), outer.height(),
              outer.x(), outer.y());
  EXPECT_TRUE(available.contains(form.frameGeometry()))
      << "frame " << form.frameGeometry().x() << "," << form.frameGeometry().y() << " "
      << form.frameGeometry().width() << "x" << form.frameGeometry().height() << " on "
      << available.width() << "x" << available.height();
  EXPECT_EQ(form.size(), ui::DesignClientSize.boundedTo(available.size().shrunkBy(frame)));
  EXPECT_GE(form.frameGeometry().top(), available.top()) << "title bar on the screen";

  // Opened smaller than the design size, a working page scrolls at once.
  form.PageControl1->setCurrentIndex(static_cast<int>(TPage::Bernoulli));
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
  const auto* area = qobject_cast<QScrollArea*>(form.PageControl1->currentWidget());
  ASSERT_NE(area, nullptr);
  const QSize design = ui::DesignSheetSize(form.PageControl1);
  ASSERT_FALSE(design.isEmpty());
  EXPECT_EQ(form.Case2Sheet->size(), design.expandedTo(area->viewport()->size()));
  EXPECT_EQ(area->horizontalScrollBar()->isVisible(), area->viewport()->width() < design.width());
  EXPECT_EQ(area->verticalScrollBar()->isVisible(), area->viewport()->height() < design.height());
}

// ---- Below the design size -------------------------------------------------------

TEST_F(ScreensTest, AtTheDesignSizeNoPageScrolls) {
  for (TPage page : AllPages) {
    Show(page);
    QScrollArea* area = AreaOf(page);
    ASSERT_NE(area, nullptr) << PageName(page);
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << PageName(page);
    EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << PageName(page);
    EXPECT_EQ(form->Sheet(page)->size(), area->viewport()->size()) << PageName(page);
  }
}

TEST_F(ScreensTest, OnASmallWindowEveryControlScrollsIntoViewAndNoneOverlaps) {
  ResizeTo({908, 563});
  ASSERT_EQ(form->size(), QSize(908, 563));
  for (TPage page : AllPages) {
    Show(page);
    QScrollArea* area = AreaOf(page);
    const QWidget* viewport = area->viewport();
    if (page != TPage::Intro) {
      EXPECT_TRUE(area->horizontalScrollBar()->isVisible() ||
                  area->verticalScrollBar()->isVisible())
          << PageName(page) << " scrolls";
    }
    for (QWidget* control : ControlsOf(form->Sheet(page))) {
      ScrollTo(area, control);
      // All of it, or as much as the view holds.
      EXPECT_EQ(SeenOf(control, area), control->size().boundedTo(viewport->size()))
          << PageName(page) << ": " << NameOf(control);
    }
  }
  EXPECT_EQ(OverlapsOnEveryPage(), std::vector<std::string>{});
  Show(TPage::Advanced);
  EXPECT_TRUE(form->Panel1->isVisible());
  EXPECT_TRUE(form->rect().contains(form->Panel1->geometry()));
}

TEST_F(ScreensTest, OnASmallWindowTabBringsEachControlIntoView) {
  ResizeTo({908, 563});
  Show(TPage::Advanced);
  QScrollArea* area = AreaOf(TPage::Advanced);
  form->PageControl1->tabBar()->setFocus(Qt::TabFocusReason);
  std::vector<std::string> reached;
  for (int step = 0; step < 12; ++step) {
    Key(Qt::Key_Tab);
    Settle();
    QWidget* focus = QApplication::focusWidget();
    if (!form->Sheet(TPage::Advanced)->isAncestorOf(focus)) break;
    reached.push_back(NameOf(focus));
    EXPECT_EQ(SeenOf(focus, area), focus->size().boundedTo(area->viewport()->size()))
        << NameOf(focus);
  }
  // The last controls of the page were out of view before the page scrolled.
  ASSERT_FALSE(reached.empty());
  EXPECT_EQ(reached.back(), "OptionBtn");
  EXPECT_GT(area->verticalScrollBar()->value(), 0);
}

// ---- Above the design size -------------------------------------------------------

TEST_F(ScreensTest, ALargerWindowGoesToTheEditorsTheGridAndTheChart) {
  AddGridColumns(30);
  const TSizes design = Measure();
  Report("975x719", design);
  EXPECT_EQ(design.panel.height(), 123);
  for (const QSize size : {QSize(1280, 1024), QSize(1920, 1080)}) {
    ResizeTo(size);
    ASSERT_EQ(form->size(), size);
    const TSizes large = Measure();
    const std::string at = std::to_string(size.width()) + "x" + std::to_string(size.height());
    Report(at, large);
    EXPECT_GT(large.problemList.height(), design.problemList.height()) << at;
    EXPECT_EQ(advanced->Problemlist->viewport()->height() % 19, 0) << at << " whole rows";
    EXPECT_GT(large.description.width(), design.description.width()) << at;
    EXPECT_GT(large.expression.width(), design.expression.width()) << at;
    EXPECT_GT(large.rationale.width(), design.rationale.width()) << at;
    EXPECT_GT(large.rationale.height(), design.rationale.height()) << at;
    EXPECT_GT(large.chart.width(), design.chart.width()) << at;
    EXPECT_GT(large.chart.height(), design.chart.height()) << at;
    EXPECT_GT(large.panel.height(), design.panel.height()) << at;
    EXPECT_GT(large.gridColumnsInView, design.gridColumnsInView) << at;
    EXPECT_EQ(OverlapsOnEveryPage(), std::vector<std::string>{}) << at;
    // Nothing runs off the page.
    for (TPage page : WorkingPages) {
      Show(page);
      QWidget* sheet = form->Sheet(page);
      for (QWidget* control : ControlsOf(sheet)) {
        EXPECT_TRUE(sheet->rect().contains(RectIn(control, sheet)))
            << at << " " << PageName(page) << ": " << NameOf(control);
      }
    }
  }
}

TEST_F(ScreensTest, BackAtTheDesignSizeEveryControlIsWhereItWas) {
  Show(TPage::Advanced);
  const auto places = [this] {
    std::vector<std::pair<std::string, QRect>> out;
    for (TPage page : AllPages) {
      Show(page);
      for (QWidget* control : ControlsOf(form->Sheet(page))) {
        out.emplace_back(NameOf(control), RectIn(control, form->Sheet(page)));
      }
    }
    for (QWidget* control : ControlsOf(form->Panel1)) {
      out.emplace_back(NameOf(control), RectIn(control, form->Panel1));
    }
    return out;
  };
  const auto before = places();
  ResizeTo({1920, 1080});
  ResizeTo({908, 563});
  ResizeTo(ui::DesignClientSize);
  EXPECT_EQ(places(), before);
}

// ---- Scale factors ------------------------------------------------------------

// Run once in the ordinary run and once for each scale factor of its own
// ctest entry, in each of the window's languages.
using ScreensInEachLanguage = InEachLanguage<ScreensTest>;

TEST_P(ScreensInEachLanguage, AtEveryScaleNoLabelCutsItsText) {
  std::printf("device pixel ratio %.2f\n", form->devicePixelRatioF());
  for (TPage page : AllPages) {
    Show(page);
    for (QLabel* label : form->findChildren<QLabel*>()) {
      if (!label->isVisible() || label->text().isEmpty()) continue;
      const std::string name = NameOf(label);
      if (label->wordWrap()) {
        EXPECT_GE(label->height(), label->heightForWidth(label->width()))
            << PageName(page) << ": " << name;
      } else {
        EXPECT_GE(label->width(), label->sizeHint().width()) << PageName(page) << ": " << name;
        EXPECT_GE(label->height(), label->fontMetrics().height()) << PageName(page) << ": " << name;
      }
    }
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
      if (!button->isVisible() || button->text().isEmpty()) continue;
      EXPECT_GE(button->width(),
                button->fontMetrics().horizontalAdvance(button->text().remove('&')))
          << PageName(page) << ": " << NameOf(button);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreensInEachLanguage,
                         ::testing::ValuesIn(WindowLanguageCodes()), LanguageName);

// Bars, their gaps and the outline of k's bar fall on whole device pixels:
// the plot shows no colour but the background's, the bars' and the
// outline's, as a scaled picture or a bar edge between two pixels would.
TEST_F(ScreensTest, AtEveryScaleTheChartDrawsSharp) {
  Show(TPage::Bernoulli);
  SetPanel(3, 12);
  SetConditions(true, true, false);
  ClickSolve();
  ResizeTo({1280, 1024});
  ui::TDistributionChart* chart = form->DistributionChart;
  ASSERT_EQ(chart->Model().Bars.size(), 13u);
  const QImage picture = chart->grab().toImage();
  const double ratio = chart->devicePixelRatioF();
  EXPECT_EQ(picture.size(), (QSizeF(chart->size()) * ratio).toSize());
  std::vector<QRgb> allowed = {chart->palette().color(QPalette::Base).rgb(),
                               chart->palette().color(QPalette::Text).rgb()};
  for (auto termClass :
       {engine::TTermClass::LessThan, engine::TTermClass::Exactly, engine::TTermClass::MoreThan}) {
    for (bool checked : {false, true}) allowed.push_back(ui::BarColour(termClass, checked).rgb());
  }
  // From the top of the highest bar's column to just above the axis.
  QRect plot;
  for (int i = 0; i < 13; ++i) plot = plot.united(chart->BarRect(i));
  const QRect pixels(
      QPoint(static_cast<int>(std::ceil(plot.left() * ratio)),
             static_cast<int>(std::ceil(plot.top() * ratio))),
      QPoint(static_cast<int>(plot.right() * ratio), static_cast<int>(plot.bottom() * ratio)));
  ASSERT_GT(pixels.width(), 100);
  int strays = 0;
  for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
    for (int x = pixels.left(); x <= pixels.right(); ++x) {
      const QRgb pixel = picture.pixel(x, y) | 0xff000000u;
      if (std::find(allowed.begin(), allowed.end(), pixel) == allowed.end()) ++strays;
    }
  }
  EXPECT_EQ(strays, 0) << "pixels of blended colour in the bars at ratio " << ratio;
}

// ---- Dark palette -----------------------------------------------------------------

struct PaletteCase {
  const char* name;
  QColor window, windowText, base, text, link;
};

QPalette PaletteOf(const PaletteCase& c) {
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Window, c.window);
  palette.setColor(QPalette::WindowText, c.windowText);
  palette.setColor(QPalette::Button, c.window);
  palette.setColor(QPalette::ButtonText, c.windowText);
  palette.setColor(QPalette::Base, c.base);
  palette.setColor(QPalette::AlternateBase, c.base);
  palette.setColor(QPalette::Text, c.text);
  palette.setColor(QPalette::PlaceholderText, c.text);
  palette.setColor(QPalette::Link, c.link);
  return palette;
}

class DarkPaletteTest : public ScreensTest, public ::testing::WithParamInterface<PaletteCase> {
 protected:
  void SetUp() override {
    saved_ = QApplication::palette();
    QApplication::setPalette(PaletteOf(GetParam()));
    ScreensTest::SetUp();
  }
  void TearDown() override {
    ScreensTest::TearDown();
    QApplication::setPalette(saved_);
  }

 private:
  QPalette saved_;
};

TEST_P(DarkPaletteTest, MemosTheChartAndTheLinkLineKeepTheirTextReadable) {
  const auto memoInk = [](QPlainTextEdit* memo) {
    const QImage picture = memo->viewport()->grab().toImage();
    return InkOf(picture, picture.rect());
  };
  for (QPlainTextEdit* memo : {form->Memo3, form->Memo2, form->Memo4, advanced->Memo1}) {
    TPage page = TPage::Intro;
    if (memo == form->Memo2) page = TPage::Bernoulli;
    if (memo == form->Memo4) page = TPage::Hypergeometric;
    if (memo == advanced->Memo1) page = TPage::Advanced;
    Show(page);
    const TInk ink = memoInk(memo);
    EXPECT_EQ(ink.background, ui::MemoColor) << NameOf(memo);
    EXPECT_GE(ink.contrast, 4.5) << NameOf(memo);
  }

  Show(TPage::Bernoulli);
  ClickSolve();
  Settle();
  ui::TDistributionChart* chart = form->DistributionChart;
  ASSERT_FALSE(chart->Model().Empty());
  const QImage picture = chart->grab().toImage();
  const double ratio = picture.devicePixelRatio();
  // The band of the axis numbers under the bars, inside the chart's border.
  const int band = chart->fontMetrics().height();
  const QRect numbers(QPoint(2, static_cast<int>((chart->height() - band) * ratio)),
                      QPoint(picture.width() - 3, picture.height() - 3));
  const TInk ink = InkOf(picture, numbers);
  EXPECT_EQ(ink.background, chart->palette().color(QPalette::Base));
  EXPECT_GE(ink.contrast, 4.5) << "axis numbers";

  // The link line at the bottom of the window, on the window's background.
  const QImage link = form->StaticText1->grab().toImage();
  const TInk linkInk = InkOf(link, link.rect());
  EXPECT_EQ(linkInk.background, form->palette().color(QPalette::Button));
  EXPECT_GE(linkInk.contrast, 4.5) << "link line";
}

TEST_P(DarkPaletteTest, OwnerDrawnMenuItemsKeepTheirTextReadable) {
  Show(TPage::Advanced);
  for (const bool selected : {false, true}) {
    QImage picture(160, 24, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    {
      QPainter painter(&picture);
      painter.setFont(advanced->PopupMenu1->font());
      advanced->PopupDrawItem(advanced->PopupDelete, painter, picture.rect(), selected);
    }
    const TInk ink = InkOf(picture, picture.rect());
    EXPECT_GE(ink.contrast, 4.5) << (selected ? "selected" : "plain") << " item";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, DarkPaletteTest,
    ::testing::Values(PaletteCase{"DarkThroughout", QColor(0x35, 0x35, 0x35), Qt::white,
                                  QColor(0x2a, 0x2a, 0x2a), QColor(0xf0, 0xf0, 0xf0),
                                  QColor(0x6c, 0xb4, 0xff)},
                      // Dark frames around light editing areas: the window's
                      // text colour is unreadable on the editors' background.
                      PaletteCase{"DarkFramesLightContent", QColor(0x30, 0x30, 0x38),
                                  QColor(0xee, 0xee, 0xee), QColor(0xfa, 0xfa, 0xfa),
                                  QColor(0x10, 0x10, 0x10), QColor(0x8a, 0xc4, 0xff)}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
