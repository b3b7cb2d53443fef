// The statistics page: its inputs, its Solve, its answer and its chart.
#include "ui/pages/StatsPage.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/solve/ProblemLimits.h"
#include "engine/stats/BinomialTest.h"
#include "engine/stats/FisherTest.h"
#include "engine/stats/ProportionInput.h"
#include "engine/stats/ProportionIntervals.h"
#include "engine/stats/SampleSize.h"
#include "engine/stats/StatsText.h"
#include "engine/text/DistributionText.h"
#include "platform/Dialogs.h"
#include "platform/Translate.h"
#include "ui/pages/StandalonePages.h"
#include "ui/qt/QtPlatform.h"
#include "ui/widgets/Controls.h"

namespace ui {

namespace {

using engine::stats::FormatPercent;
using engine::stats::FormatProbability;
using engine::stats::TAlternative;
using engine::stats::TIntervalMethod;
using engine::stats::TIntervalSides;
using engine::stats::TTwoSidedRule;

// Paints the marked bars, the power curve and, thinned out, the marked rows of the table. The
// legends call this colour red in words, so another hue needs other legends.
const QColor kMarkedBar(196, 52, 52);
const QColor kPlainBar(96, 128, 176);

// Looks the text up at each call, so the same English source gives the words of whichever language
// is set at that moment. The literals that reach it from elsewhere stand in QT_TRANSLATE_NOOP,
// because the extraction tool does not follow this wrapper.
QString Tr(const char* source) {
  return QCoreApplication::translate("StatsPage", source);
}

// The texts of the questions, the combo boxes and the forms, in English; the
// page shows them through Tr.
const char* const kQuestionCaption = QT_TRANSLATE_NOOP("StatsPage", "Question");
// The position in this list is the question's number throughout: Inputs holds the forms in the
// same order, and SolveBtnClick switches on it. A new question needs the same place in all three.
const std::vector<const char*> kQuestions{
    QT_TRANSLATE_NOOP("StatsPage", "Exact binomial test"),
    QT_TRANSLATE_NOOP("StatsPage", "Rejection region, α, β"),
    QT_TRANSLATE_NOOP("StatsPage", "Confidence interval for p"),
    QT_TRANSLATE_NOOP("StatsPage", "Sample size for a test"),
    QT_TRANSLATE_NOOP("StatsPage", "Sample size for a margin"),
    QT_TRANSLATE_NOOP("StatsPage", "Fisher's exact test")};
// Plain symbols, the same in each language, so Retranslate leaves this box alone. AlternativeOf
// casts the row to TAlternative, so the rows must keep the order of its enumerators.
const std::vector<const char*> kAlternatives{"p < p0", "p > p0", "p ≠ p0"};
// The row chosen is cast to TTwoSidedRule in SolveTest; reordering the texts alone would silently
// apply the other rule.
const std::vector<const char*> kRules{QT_TRANSLATE_NOOP("StatsPage", "sum of P(X = i) ≤ P(X = x)"),
                                      QT_TRANSLATE_NOOP("StatsPage", "twice the smaller tail")};
// The same order as kAlternatives (less, greater, different), since both boxes are read through
// AlternativeOf.
const std::vector<const char*> kRegionSides{
    QT_TRANSLATE_NOOP("StatsPage", "left, {X ≤ cL}: p < p0"),
    QT_TRANSLATE_NOOP("StatsPage", "right, {X ≥ cR}: p > p0"),
    QT_TRANSLATE_NOOP("StatsPage", "both tails ≤ α/2: p ≠ p0")};
const std::vector<const char*> kConfidences{"90%", "95%", "99%"};
// SolveInterval casts the row to TIntervalMethod, so a method is added at the same position here
// and in that enumeration.
const std::vector<const char*> kMethods{
    QT_TRANSLATE_NOOP("StatsPage", "Clopper-Pearson (exact)"),
    QT_TRANSLATE_NOOP("StatsPage", "Wilson (score)"),
    QT_TRANSLATE_NOOP("StatsPage", "Wilson, continuity corrected"),
    QT_TRANSLATE_NOOP("StatsPage", "Jeffreys"),
    QT_TRANSLATE_NOOP("StatsPage", "Wald (with warning)")};
// Cast by row to TIntervalSides in SolveInterval, so the order carries the meaning here as well.
const std::vector<const char*> kBounds{QT_TRANSLATE_NOOP("StatsPage", "two-sided"),
                                       QT_TRANSLATE_NOOP("StatsPage", "lower bound"),
                                       QT_TRANSLATE_NOOP("StatsPage", "upper bound")};
// Captions stay English pointers: captions_ keeps the pointer itself for later translation, so
// each must be a literal or something else that lives as long as the page.
const char* const kTrials = QT_TRANSLATE_NOOP("StatsPage", "Trials n");
const char* const kSuccesses = QT_TRANSLATE_NOOP("StatsPage", "Successes x");
const char* const kNull = QT_TRANSLATE_NOOP("StatsPage", "H0: p0 =");
const char* const kAlternative = QT_TRANSLATE_NOOP("StatsPage", "Alternative");
const char* const kLevel = QT_TRANSLATE_NOOP("StatsPage", "Level α");
const char* const kConfidence = QT_TRANSLATE_NOOP("StatsPage", "Confidence");

// The width fits ten digits of the current font plus 12 pixels, but is at least 110: digits taking
// 80 pixels give 92 and so 110, digits taking 120 give 132. The parent given here is provisional,
// as Form moves the field into its own widget.
QLineEdit* Edit(const QString& name, const QString& text, QWidget* parent) {
  auto* edit = new QLineEdit(text, parent);
  edit->setObjectName(name);
  edit->setFixedWidth(std::max(110, edit->fontMetrics().horizontalAdvance("0000000000") + 12));
  return edit;
}

// Writes items into the box in the window's language: adds them to an empty
// box, and sets their texts again in a filled one (keeping the choice).
void SetItems(QComboBox* box, const std::vector<const char*>& items) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto at = static_cast<int>(i);
    // On an empty box count() grows with each addition, so i equals it on every pass and the text
    // is added. On a box filled from the same list i stays below it, and the row is renamed in
    // place.
    if (at < box->count()) {
      box->setItemText(at, Tr(items[i]));
    } else {
      box->addItem(Tr(items[i]));
    }
  }
}

QComboBox* Combo(const QString& name, const std::vector<const char*>& items, int index,
                 QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  // The box follows its items' width also after they are written again in
  // another language.
  box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  SetItems(box, items);
  // Must follow SetItems: an empty box has no row to choose, and the first item added would become
  // the current one instead.
  box->setCurrentIndex(index);
  return box;
}

// A whole number typed into `edit`, within lowest..highest; otherwise a
// message naming the range, and nullopt.
std::optional<std::int32_t> ReadCount(const QLineEdit* edit, const std::string& name,
                                      std::int32_t lowest, std::int32_t highest,
                                      platform::IDialogs& dialogs) {
  bool ok = false;
  // Parsing into 64 bits lets a number such as 3000000000 arrive whole and fail the range check,
  // rather than wrap into the 32-bit range. Empty text, "3.5" and anything beyond 64 bits clear
  // ok.
  const qlonglong v = edit->text().trimmed().toLongLong(&ok);
  if (!ok || v < lowest || v > highest) {
    // The bounds are cast to unsigned for the message, so neither may be negative; the callers
    // here pass 0 or 1 as the lowest.
    dialogs.ShowMessage(
        platform::Arg(platform::Translate("StatsPage", "Type %1 as a whole number from %2 to %3"),
                      {name, engine::GroupThousands(static_cast<std::uint64_t>(lowest)),
                       engine::GroupThousands(static_cast<std::uint64_t>(highest))}));
    return std::nullopt;
  }
  // Loses nothing, because v now lies between two 32-bit bounds.
  return static_cast<std::int32_t>(v);
}

// Passes true as ReadProportion's third argument, where SolveTest and SolveRegion pass false for
// p0, so the two ways of reading are not interchangeable. Callers simply return on nullopt and add
// no message of their own.
std::optional<Extended> ReadLevel(const QLineEdit* edit, const std::string& name,
                                  platform::IDialogs& dialogs) {
  return engine::stats::ReadProportion(FromQt(edit->text()), name, true, dialogs);
}

// The questions and details quote a proportion as the user typed it, not as a number printed back,
// so the Solve methods capture this text beside the parsed value.
std::string Trimmed(const QLineEdit* edit) {
  return FromQt(edit->text().trimmed());
}

// Serves both the test's and the region's box: row 0 is p < p0, row 1 is p > p0, row 2 is p ≠ p0.
TAlternative AlternativeOf(const QComboBox* box) {
  return static_cast<TAlternative>(box->currentIndex());
}

// Turns "a\nb\nc" into "a; b; c" for the history and the clipboard. The replacement holds no line
// break, so searching on from the same position comes to an end. The text is taken by value, and
// the answer on show keeps its lines.
std::string OneLine(std::string text) {
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at))
    text.replace(at, 1, "; ");
  return text;
}

}  // namespace

// ---- the chart ----------------------------------------------------------------------

TStatsChart::TStatsChart(QWidget* parent) : QWidget(parent) {
  setObjectName("StatsChart");
  setMinimumSize(300, 150);
  // Qt fills the widget with the Base colour before paintEvent runs, which is why paintEvent draws
  // no background itself.
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
}

// Bars and curve exclude each other, so each setter empties the other's data. The legend is kept
// as a pointer to its English source and translated on every paint; it must therefore be a
// literal, not a temporary string.
void TStatsChart::ShowBars(std::vector<engine::stats::TBar> bars, const char* legend) {
  bars_ = std::move(bars);
  legend_ = legend;
  curve_.clear();
  update();
}

// The bars have to be emptied here, because paintEvent looks at them first and leftover bars would
// hide the curve.
void TStatsChart::ShowCurve(std::vector<engine::stats::TPowerPoint> curve) {
  curve_ = std::move(curve);
  legend_ = QT_TRANSLATE_NOOP("StatsPage", "power P(rejected | p1) over p1 from 0 to 1");
  bars_.clear();
  update();
}

// With no legend and both lists empty, paintEvent draws only an empty string on the background.
void TStatsChart::Clear() {
  legend_ = nullptr;
  bars_.clear();
  curve_.clear();
  update();
}

void TStatsChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFontMetrics metrics(font());
  const int foot = metrics.height() + 4;
  // Leaves one strip of text height above the plot for the legend and one below for the end
  // labels. With a font 16 pixels high, foot is 20, and a chart of 300 by 150 keeps a plot of 284
  // by 110.
  const QRect plot = rect().adjusted(8, foot, -8, -foot);
  // A chart squeezed to nothing draws nothing, not even its legend.
  if (plot.width() <= 0 || plot.height() <= 0) return;
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(QRect(8, 2, width() - 16, foot), Qt::AlignLeft | Qt::AlignTop,
                   legend_ ? Tr(legend_) : QString());
  if (!bars_.empty()) {
    Extended top = 0;
    // Heights are relative to the tallest bar, not to 1: with probabilities 0.1 and 0.2 the bars
    // reach half and all of the plot. This keeps a wide distribution visible, whose single values
    // are all small.
    for (const auto& bar : bars_) top = std::max(top, bar.Probability);
    const double width = static_cast<double>(plot.width()) / static_cast<double>(bars_.size());
    for (std::size_t i = 0; i < bars_.size(); ++i) {
      // If every probability is zero there is no tallest bar to divide by, and the bars get height
      // 0. The ratio is formed in Extended, and only the result is narrowed to double.
      const double h =
          top > 0 ? static_cast<double>(bars_[i].Probability / top) * plot.height() : 0;
      // A slot wider than 4 pixels gives up one pixel as a gap. On a plot of 284 pixels, 21 bars
      // have slots of about 13.5 and are drawn 12.5 wide; 1000 bars have slots of 0.284, yet each
      // is drawn 1 pixel wide and overlaps its neighbours, so that none vanishes.
      const QRectF bar(plot.left() + width * static_cast<double>(i), plot.bottom() - h,
                       std::max(1.0, width - (width > 4 ? 1 : 0)), h);
      painter.fillRect(bar, bars_[i].Marked ? kMarkedBar : kPlainBar);
    }
    // Only the first and the last value are labelled, at the two ends; the branch has already made
    // sure that there is a bar to ask.
    painter.drawText(QRect(plot.left(), plot.bottom() + 2, plot.width(), foot),
                     Qt::AlignLeft | Qt::AlignTop, QString::number(bars_.front().Value));
    painter.drawText(QRect(plot.left(), plot.bottom() + 2, plot.width(), foot),
                     Qt::AlignRight | Qt::AlignTop, QString::number(bars_.back().Value));
  } else if (!curve_.empty()) {
    painter.drawRect(plot);
    QPainterPath path;
    for (std::size_t i = 0; i < curve_.size(); ++i) {
      // Unlike the bars, the curve is drawn on a fixed scale from 0 to 1 both ways. On a plot of
      // 284 by 110, p1 = 0.25 lies 71 pixels from the left and a power of 0.5 lies 55 above the
      // bottom.
      const QPointF point(plot.left() + static_cast<double>(curve_[i].P1) * plot.width(),
                          plot.bottom() - static_cast<double>(curve_[i].Power) * plot.height());
      // A new path starts at the widget's corner (0, 0), so without the move a stray line would
      // run from there to the first point.
      if (i == 0) {
        path.moveTo(point);
      } else {
        path.lineTo(point);
      }
    }
    painter.setPen(QPen(kMarkedBar, 2));
    painter.drawPath(path);
    // Back from the curve's red pen, which would otherwise colour the two labels as well.
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QRect(plot.left(), plot.bottom() + 2, plot.width(), foot),
                     Qt::AlignLeft | Qt::AlignTop, "0");
    painter.drawText(QRect(plot.left(), plot.bottom() + 2, plot.width(), foot),
                     Qt::AlignRight | Qt::AlignTop, "1");
  }
}

// ---- the page -----------------------------------------------------------------------

// One input form: captions in the first column, the controls in the second.
QWidget* TStatsPage::Form(const std::vector<std::pair<const char*, QWidget*>>& rows) {
  // The form is created without a parent; the stacked widget it is handed to takes it over.
  // Besides laying out the rows, it fills captions_, from which Retranslate rewrites the labels.
  auto* form = new QWidget;
  auto* grid = new QGridLayout(form);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(8);
  int row = 0;
  for (const auto& [caption, control] : rows) {
    // A null caption marks a control that carries its own text, as the power-curve check box does;
    // its first column stays empty.
    if (caption != nullptr) {
      auto* label = new QLabel(Tr(caption), form);
      grid->addWidget(label, row, 0);
      captions_.emplace_back(label, caption);
    }
    // Takes the control from the page, its first parent, into the form, so that it shows and hides
    // with its question.
    control->setParent(form);
    grid->addWidget(control, row, 1, Qt::AlignLeft);
    ++row;
  }
  // The empty row after the last one and the empty third column take up the spare space, which
  // keeps the controls together at the top left.
  grid->setRowStretch(row, 1);
  grid->setColumnStretch(2, 1);
  return form;
}

// Builds the controls first, since the forms and spoken_ hold pointers to them, and calls
// Retranslate last, since it walks through what the earlier steps created. Solve button and check
// box are made without text and receive it there.
TStatsPage::TStatsPage(TPageServices& services, QWidget* parent)
    : QWidget(parent), services_(services) {
  setObjectName("StatsSheet");
  QStringList questions;
  for (const char* question : kQuestions) questions << Tr(question);
  QuestionGroup = new TRadioGroup(Tr(kQuestionCaption), questions, this);
  QuestionGroup->setObjectName("QuestionGroup");
  // OnClick is still unset at this point, so no handler can run against Inputs, Chart or Table,
  // which do not exist yet.
  QuestionGroup->SetItemIndex(Test);

  // The fields start as a complete question, here 2 successes in 20 trials against p0 = 0.3 at 5%,
  // two-sided, so Solve gives an answer before anything is typed.
  TestTrials = Edit("TestTrials", "20", this);
  TestSuccesses = Edit("TestSuccesses", "2", this);
  TestP0 = Edit("TestP0", "0.3", this);
  TestAlpha = Edit("TestAlpha", "5%", this);
  TestAlternative = Combo("TestAlternative", kAlternatives, 2, this);
  TestRule = Combo("TestRule", kRules, 0, this);

  RegionTrials = Edit("RegionTrials", "20", this);
  RegionP0 = Edit("RegionP0", "0.3", this);
  RegionAlpha = Edit("RegionAlpha", "5%", this);
  RegionP1 = Edit("RegionP1", "0.5", this);
  RegionAlternative = Combo("RegionAlternative", kRegionSides, 2, this);
  PowerCurveBox = new QCheckBox(this);
  PowerCurveBox->setObjectName("PowerCurveBox");

  IntervalTrials = Edit("IntervalTrials", "215", this);
  IntervalSuccesses = Edit("IntervalSuccesses", "39", this);
  // The levels are numbers the page reads back, in English like any number.
  IntervalConfidence = Combo("IntervalConfidence", kConfidences, 1, this);
  // Lets the user type another level than the three offered, which is why SolveInterval reads the
  // box's text and not its row.
  IntervalConfidence->setEditable(true);
  IntervalMethod = Combo("IntervalMethod", kMethods, 0, this);
  IntervalSides = Combo("IntervalSides", kBounds, 0, this);

  SizeP0 = Edit("SizeP0", "0.3", this);
  SizeP1 = Edit("SizeP1", "0.5", this);
  SizeAlpha = Edit("SizeAlpha", "5%", this);
  SizePower = Edit("SizePower", "80%", this);
  MarginP = Edit("MarginP", "0.5", this);
  MarginWidth = Edit("MarginWidth", "0.03", this);
  MarginConfidence = Edit("MarginConfidence", "95%", this);

  FisherA = Edit("FisherA", "3", this);
  FisherB = Edit("FisherB", "1", this);
  FisherC = Edit("FisherC", "1", this);
  FisherD = Edit("FisherD", "3", this);

  Inputs = new QStackedWidget(this);
  Inputs->setObjectName("StatsInputs");
  // The forms are added in the order of kQuestions, because the number of the chosen question is
  // used directly as the index of the form to show.
  Inputs->addWidget(Form({{kTrials, TestTrials},
                          {kSuccesses, TestSuccesses},
                          {kNull, TestP0},
                          {kAlternative, TestAlternative},
                          {kLevel, TestAlpha},
                          {QT_TRANSLATE_NOOP("StatsPage", "Two-sided rule"), TestRule}}));
  Inputs->addWidget(Form({{kTrials, RegionTrials},
                          {kNull, RegionP0},
                          {kAlternative, RegionAlternative},
                          {kLevel, RegionAlpha},
                          {QT_TRANSLATE_NOOP("StatsPage", "True p1 (for β)"), RegionP1},
                          {nullptr, PowerCurveBox}}));
  Inputs->addWidget(Form({{kTrials, IntervalTrials},
                          {kSuccesses, IntervalSuccesses},
                          {kConfidence, IntervalConfidence},
                          {QT_TRANSLATE_NOOP("StatsPage", "Method"), IntervalMethod},
                          {QT_TRANSLATE_NOOP("StatsPage", "Bounds"), IntervalSides}}));
  Inputs->addWidget(Form({{kNull, SizeP0},
                          {QT_TRANSLATE_NOOP("StatsPage", "True p1 ="), SizeP1},
                          {kLevel, SizeAlpha},
                          {QT_TRANSLATE_NOOP("StatsPage", "Power 1 − β"), SizePower}}));
  Inputs->addWidget(Form({{QT_TRANSLATE_NOOP("StatsPage", "Planned p"), MarginP},
                          {QT_TRANSLATE_NOOP("StatsPage", "Margin ±"), MarginWidth},
                          {kConfidence, MarginConfidence}}));
  Inputs->addWidget(Form({{QT_TRANSLATE_NOOP("StatsPage", "a (row 1, column 1)"), FisherA},
                          {QT_TRANSLATE_NOOP("StatsPage", "b (row 1, column 2)"), FisherB},
                          {QT_TRANSLATE_NOOP("StatsPage", "c (row 2, column 1)"), FisherC},
                          {QT_TRANSLATE_NOOP("StatsPage", "d (row 2, column 2)"), FisherD}}));
  // Changing the question also drops the answer, which would otherwise stand beside inputs it does
  // not belong to. NoAnswer uses the labels, chart and table created further down; that works
  // because a click can come only after construction.
  QuestionGroup->OnClick = [this] {
    Inputs->setCurrentIndex(QuestionGroup->ItemIndex());
    NoAnswer();
  };

  SolveBtn = new QPushButton(this);
  SolveBtn->setObjectName("StatsSolveBtn");
  SolveBtn->setFixedWidth(120);
  connect(SolveBtn, &QPushButton::clicked, this, [this] { SolveBtnClick(); });

  AnswerLbl = new QLabel(this);
  AnswerLbl->setObjectName("StatsAnswerLbl");
  AnswerLbl->setWordWrap(true);
  AnswerLbl->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // The labels must be able to take the keyboard focus, or the Ctrl+C handled in eventFilter would
  // never reach them.
  AnswerLbl->setFocusPolicy(Qt::StrongFocus);
  // Room for the longest answer (region, level, beta and power), so that the
  // page does not jump between questions.
  AnswerLbl->setMinimumHeight(3 * AnswerLbl->fontMetrics().lineSpacing() + 4);
  AnswerLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  DetailLbl = new QLabel(this);
  DetailLbl->setObjectName("StatsDetailLbl");
  DetailLbl->setWordWrap(true);
  DetailLbl->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  DetailLbl->setFocusPolicy(Qt::StrongFocus);
  QFont small = font();
  // Three quarters of the page's font, but not below 10 pixels: 20 gives 15, and 12 gives 9,
  // raised to 10. A font sized in points reports a pixel size of -1, and 14 is used then.
  small.setPixelSize(std::max(10, small.pixelSize() > 0 ? small.pixelSize() * 3 / 4 : 14));
  DetailLbl->setFont(small);
  for (QLabel* label : {AnswerLbl, DetailLbl}) label->installEventFilter(this);
  Chart = new TStatsChart(this);
  // The four columns match the four texts of a TBarRow that ShowBars copies into each row.
  Table = new QTableWidget(0, 4, this);
  Table->setObjectName("StatsTable");
  Table->setHorizontalHeaderLabels({"i", "P(X = i)", "P(X ≤ i)", "P(X ≥ i)"});
  Table->verticalHeader()->hide();
  Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  QFont tableFont = font();
  // Smaller than the detail's font: three fifths of the page's, so 20 gives 12 and 16 gives 9,
  // raised to 10; 12 stands in where the font has no pixel size.
  tableFont.setPixelSize(
      std::max(10, tableFont.pixelSize() > 0 ? tableFont.pixelSize() * 3 / 5 : 12));
  Table->setFont(tableFont);
  // Taken from the table's own font rather than the page's, so that the rows are no taller than
  // the small text needs.
  Table->verticalHeader()->setDefaultSectionSize(QFontMetrics(tableFont).height() + 4);
  // Names a screen reader reads out, one of its own for each control (the
  // same caption stands on several questions' forms).
  spoken_ = {{TestTrials, QT_TRANSLATE_NOOP("StatsPage", "Trials n of the test")},
             {TestSuccesses, QT_TRANSLATE_NOOP("StatsPage", "Successes x of the test")},
             {TestP0, QT_TRANSLATE_NOOP("StatsPage", "p0 of the test")},
             {TestAlpha, QT_TRANSLATE_NOOP("StatsPage", "Level alpha of the test")},
             {TestAlternative, QT_TRANSLATE_NOOP("StatsPage", "Alternative of the test")},
             {TestRule, QT_TRANSLATE_NOOP("StatsPage", "Two-sided rule of the test")},
             {RegionTrials, QT_TRANSLATE_NOOP("StatsPage", "Trials n of the region")},
             {RegionP0, QT_TRANSLATE_NOOP("StatsPage", "p0 of the region")},
             {RegionAlpha, QT_TRANSLATE_NOOP("StatsPage", "Level alpha of the region")},
             {RegionP1, QT_TRANSLATE_NOOP("StatsPage", "True p1 for beta")},
             {RegionAlternative, QT_TRANSLATE_NOOP("StatsPage", "Alternative of the region")},
             {PowerCurveBox, QT_TRANSLATE_NOOP("StatsPage", "Show the power curve")},
             {IntervalTrials, QT_TRANSLATE_NOOP("StatsPage", "Trials n of the interval")},
             {IntervalSuccesses, QT_TRANSLATE_NOOP("StatsPage", "Successes x of the interval")},
             {IntervalConfidence, QT_TRANSLATE_NOOP("StatsPage", "Confidence of the interval")},
             {IntervalMethod, QT_TRANSLATE_NOOP("StatsPage", "Method of the interval")},
             {IntervalSides, QT_TRANSLATE_NOOP("StatsPage", "Bounds of the interval")},
             {SizeP0, QT_TRANSLATE_NOOP("StatsPage", "p0 of the sample size")},
             {SizeP1, QT_TRANSLATE_NOOP("StatsPage", "True p1 of the sample size")},
             {SizeAlpha, QT_TRANSLATE_NOOP("StatsPage", "Level alpha of the sample size")},
             {SizePower, QT_TRANSLATE_NOOP("StatsPage", "Power of the sample size")},
             {MarginP, QT_TRANSLATE_NOOP("StatsPage", "Planned p of the margin")},
             {MarginWidth, QT_TRANSLATE_NOOP("StatsPage", "Margin of error")},
             {MarginConfidence, QT_TRANSLATE_NOOP("StatsPage", "Confidence of the margin")},
             {FisherA, QT_TRANSLATE_NOOP("StatsPage", "Cell a of the table")},
             {FisherB, QT_TRANSLATE_NOOP("StatsPage", "Cell b of the table")},
             {FisherC, QT_TRANSLATE_NOOP("StatsPage", "Cell c of the table")},
             {FisherD, QT_TRANSLATE_NOOP("StatsPage", "Cell d of the table")},
             {SolveBtn, QT_TRANSLATE_NOOP("StatsPage", "Solve the statistics question")},
             {AnswerLbl, QT_TRANSLATE_NOOP("StatsPage", "Statistics answer")},
             {DetailLbl, QT_TRANSLATE_NOOP("StatsPage", "Statistics detail")},
             {Chart, QT_TRANSLATE_NOOP("StatsPage", "Chart of the statistics answer")},
             {Table, QT_TRANSLATE_NOOP("StatsPage", "Table of the statistics answer")}};

  auto* top = new QHBoxLayout;
  top->setSpacing(16);
  top->addWidget(QuestionGroup, 0, Qt::AlignTop);
  top->addWidget(Inputs, 1);
  auto* solve = new QHBoxLayout;
  solve->addWidget(SolveBtn, 0, Qt::AlignTop);
  solve->addWidget(AnswerLbl, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 8, 4);
  layout->setSpacing(8);
  layout->addLayout(top);
  layout->addLayout(solve);
  layout->addWidget(DetailLbl);
  auto* results = new QHBoxLayout;
  results->setSpacing(8);
  results->addWidget(Chart, 3);
  results->addWidget(Table, 2);
  // The results row alone has a stretch, so it takes the extra height when the window grows;
  // within it chart and table share the width 3 to 2.
  layout->addLayout(results, 1);
  // Gives the controls their first texts. No answer exists yet, so its call of ShowAnswerTexts
  // returns at once.
  Retranslate();
}

// Writes each text again from its English source. The answer on show is worded again through the
// function kept in texts_, without another engine solve or a second history line, and the user's
// inputs and choices stay as they are.
void TStatsPage::Retranslate() {
  QuestionGroup->setTitle(Tr(kQuestionCaption));
  for (int i = 0; i < QuestionGroup->Count(); ++i)
    QuestionGroup->Button(i)->setText(Tr(kQuestions[static_cast<std::size_t>(i)]));
  SetItems(TestRule, kRules);
  SetItems(RegionAlternative, kRegionSides);
  SetItems(IntervalMethod, kMethods);
  SetItems(IntervalSides, kBounds);
  PowerCurveBox->setText(Tr(QT_TRANSLATE_NOOP("StatsPage", "show the power curve")));
  for (const auto& [label, caption] : captions_) label->setText(Tr(caption));
  SolveBtn->setText(Tr(QT_TRANSLATE_NOOP("StatsPage", "Solve")));
  for (const auto& [control, name] : spoken_) {
    control->setAccessibleName(Tr(name));
    // The drop-down list is a widget of its own, so a screen reader needs a name for it apart from
    // the box's.
    if (auto* box = qobject_cast<QComboBox*>(control))
      box->view()->setAccessibleName(
          QCoreApplication::translate("StatsPage", "%1, list").arg(Tr(name)));
  }
  ShowAnswerTexts();
  // The chart translates its legend while painting, so a repaint is enough.
  Chart->update();
}

void TStatsPage::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QWidget::changeEvent(event);
}

// Gives "question: answer (detail)" on one line. An empty question_ means that no answer is on
// show. The brackets are dropped when there is no detail, as for a margin's sample size.
std::string TStatsPage::CopyText() const {
  if (question_.empty()) return "";
  if (detail_.empty())
    return platform::Arg(platform::Translate("StatsPage", "%1: %2"), {question_, OneLine(answer_)});
  return platform::Arg(platform::Translate("StatsPage", "%1: %2 (%3)"),
                       {question_, OneLine(answer_), OneLine(detail_)});
}

// Makes Ctrl+C on either label copy the whole question with its answer when no text is selected;
// with a selection the label's own copying goes ahead. The cast to QKeyEvent relies on `key` being
// tested before it.
bool TStatsPage::eventFilter(QObject* watched, QEvent* event) {
  const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
  auto* label = qobject_cast<QLabel*>(watched);
  if (label && key && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) &&
      !label->hasSelectedText()) {
    // Accepting ShortcutOverride claims the keys for the label, so that a window shortcut on
    // Ctrl+C does not take them and the key press follows. Copying waits for that press and so
    // happens once. Without an answer the keys are still consumed and the clipboard stays as it
    // was.
    if (event->type() == QEvent::KeyPress && !question_.empty())
      QApplication::clipboard()->setText(ToQt(CopyText()));
    event->accept();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// Keeps a function that words the answer, not the words, so that Retranslate can ask for them in
// another language. The function outlives the Solve that made it, hence it must capture by value.
// ShowAnswerTexts has to run before Remember, because it fills the three strings that go into the
// history.
void TStatsPage::Answer(std::function<TAnswerTexts()> texts) {
  texts_ = std::move(texts);
  ShowAnswerTexts();
  services_.Remember(question_, OneLine(answer_), OneLine(detail_));
}

void TStatsPage::ShowAnswerTexts() {
  // Retranslate calls this on a page without an answer too, and there it must leave the empty
  // labels alone.
  if (!texts_) return;
  TAnswerTexts shown = texts_();
  question_ = std::move(shown.Question);
  answer_ = std::move(shown.Answer);
  detail_ = std::move(shown.Detail);
  AnswerLbl->setText(ToQt(answer_));
  DetailLbl->setText(ToQt(detail_));
}

// Forgets texts_ together with the strings; if it were kept, the next change of language would
// bring the old answer back.
void TStatsPage::NoAnswer() {
  texts_ = nullptr;
  question_.clear();
  answer_.clear();
  detail_.clear();
  AnswerLbl->clear();
  DetailLbl->clear();
  Chart->Clear();
  Table->setRowCount(0);
}

void TStatsPage::ShowBars(std::vector<engine::stats::TBar> bars, std::int32_t n, Extended p0,
                          const char* legend) {
  // Must come before the bars are moved into the chart, which leaves the local vector without
  // usable contents.
  const std::vector<engine::stats::TBarRow> rows = engine::stats::BarTable(bars, n, p0);
  Chart->ShowBars(std::move(bars), legend);
  // The rows must exist before setItem can fill them. Shrinking the count also removes rows left
  // over from a longer table.
  Table->setRowCount(static_cast<int>(rows.size()));
  // The same red as the marked bars, mostly transparent so that the numbers on it stay readable.
  const QColor tint(kMarkedBar.red(), kMarkedBar.green(), kMarkedBar.blue(), 60);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    for (int c = 0; c < 4; ++c) {
      auto* item = new QTableWidgetItem(
          ToQt(rows[static_cast<std::size_t>(r)].Texts[static_cast<std::size_t>(c)]));
      if (rows[static_cast<std::size_t>(r)].Marked) item->setBackground(tint);
      Table->setItem(r, c, item);
    }
  }
}

// Clears first, so an input refused by one of the Solve methods leaves an empty page and not the
// previous answer. Each method then reads its inputs, returns at the first one refused, makes its
// engine call and hands the wording to Answer; only the test and the region go on to fill the
// chart.
void TStatsPage::SolveBtnClick() {
  NoAnswer();
  switch (QuestionGroup->ItemIndex()) {
    case Test:
      SolveTest();
      break;
    case Region:
      SolveRegion();
      break;
    case Interval:
      SolveInterval();
      break;
    case TestSize:
      SolveTestSize();
      break;
    case MarginSize:
      SolveMarginSize();
      break;
    case Fisher:
      SolveFisher();
      break;
    // Reached when no question is chosen; the page just stays cleared.
    default:
      break;
  }
}

void TStatsPage::SolveTest() {
  platform::IDialogs& dialogs = services_.Dialogs;
  const auto n = ReadCount(TestTrials, "n", 1, engine::kMostTrials, dialogs);
  if (!n) return;
  // Needs n first, as n is the upper end of the range for x: with n = 20 the message names 0 to
  // 20.
  const auto x = ReadCount(TestSuccesses, "x", 0, *n, dialogs);
  if (!x) return;
  const auto p0 = engine::stats::ReadProportion(FromQt(TestP0->text()), "p0", false, dialogs);
  if (!p0) return;
  const auto alpha = ReadLevel(TestAlpha, "α", dialogs);
  if (!alpha) return;
  const TAlternative side = AlternativeOf(TestAlternative);
  const auto rule = static_cast<TTwoSidedRule>(TestRule->currentIndex());
  // With the starting inputs, P(X ≤ 2) is about 0.0355. The first rule adds the values no likelier
  // than x = 2, which are 11 and up with about 0.0171, for a p-value near 0.0526, just above 5%.
  // Twice the smaller tail would give about 0.0710.
  const auto t = engine::stats::BinomialTest(*n, *x, *p0, side, rule, *alpha);
  // Inside the function p0 is the typed text, while outside it is the parsed number. The finished
  // result t is captured too, so wording the answer again computes no new test.
  Answer([n = *n, x = *x, p0 = Trimmed(TestP0), side, rule, alpha = *alpha, t] {
    return TAnswerTexts{
        engine::stats::BinomialTestQuestion(n, x, p0, side, alpha),
        platform::Arg(platform::Translate("StatsPage", "p-value = %1  (%2)\n%3"),
                      {FormatProbability(t.PValue), engine::stats::PValueRuleText(side, rule, x),
                       engine::stats::DecisionText(t, alpha)}),
        "P(X ≤ " + std::to_string(x) + ") = " + FormatProbability(t.Less) + ", P(X ≥ " +
            std::to_string(x) + ") = " + FormatProbability(t.Greater) + ", X ~ B(" +
            std::to_string(n) + ", " + p0 + ")"};
  });
  // Takes the same side and rule as the test, so that the red bars are the values the p-value
  // counts.
  ShowBars(engine::stats::TestBars(*n, *x, *p0, side, rule), *n, *p0,
           QT_TRANSLATE_NOOP("StatsPage", "P(X = i | p0); red: the values counted in the p-value"));
}

void TStatsPage::SolveRegion() {
  platform::IDialogs& dialogs = services_.Dialogs;
  const auto n = ReadCount(RegionTrials, "n", 1, engine::kMostTrials, dialogs);
  if (!n) return;
  const auto p0 = engine::stats::ReadProportion(FromQt(RegionP0->text()), "p0", false, dialogs);
  if (!p0) return;
  const auto alpha = ReadLevel(RegionAlpha, "α", dialogs);
  if (!alpha) return;
  // An empty p1 field is allowed and just leaves out the line with β and power. A field with text
  // that cannot be read ends the Solve instead.
  std::optional<Extended> p1;
  if (!RegionP1->text().trimmed().isEmpty()) {
    p1 = engine::stats::ReadProportion(FromQt(RegionP1->text()), "p1", false, dialogs);
    if (!p1) return;
  }
  const TAlternative side = AlternativeOf(RegionAlternative);
  // With the starting inputs each tail may hold 2.5%. P(X ≤ 1) is about 0.0076 and P(X ≥ 11) about
  // 0.0171, which fit, while P(X ≤ 2) at 0.0355 and P(X ≥ 10) at 0.0480 do not. The region is X ≤
  // 1 or X ≥ 11, with an actual α near 0.0248.
  const auto r = engine::stats::RejectionRegion(*n, *p0, *alpha, side);
  std::optional<engine::stats::TRegionErrors> errors;
  if (p1) errors = engine::stats::RegionErrors(r, *p1);
  Answer([n = *n, p0 = Trimmed(RegionP0), p1 = Trimmed(RegionP1), side, alpha = *alpha, r, errors] {
    std::string answer = platform::Arg(
        platform::Translate("StatsPage",
                            "Rejection region %1  (%2)\nactual α = %3  (P(region | p = p0))"),
        {engine::stats::RegionText(r), engine::stats::RegionConventionText(r, alpha),
         FormatProbability(r.ActualAlpha)});
    // The typed p1 is quoted only here, where errors exist and the field therefore was not empty.
    if (errors) {
      answer += platform::Arg(
          platform::Translate(
              "StatsPage",
              "\nβ = %1  (P(not rejected | p = %2)), power = %3  (P(rejected | p = %2))"),
          {FormatProbability(errors->Beta), p1, FormatProbability(errors->Power)});
    }
    std::string detail;
    // A tail can belong to the chosen alternative and still hold no value: a left bound of -1, or
    // a right bound of 21 at n = 20. Such a tail is left out of the detail, and if no tail remains
    // the detail stays empty.
    if (r.HasLeft && r.Left >= 0)
      detail += "P(X ≤ " + std::to_string(r.Left) + ") = " + FormatProbability(r.LeftLevel);
    if (r.HasRight && r.Right <= r.n) {
      if (!detail.empty()) detail += ", ";
      detail += "P(X ≥ " + std::to_string(r.Right) + ") = " + FormatProbability(r.RightLevel);
    }
    if (!detail.empty())
      detail = platform::Arg(platform::Translate("StatsPage", "%1 under p0 = %2"), {detail, p0});
    return TAnswerTexts{engine::stats::RegionQuestion(n, p0, side, alpha), answer, detail};
  });
  // The check box is read at Solve time, so ticking it later changes nothing until the next Solve.
  // With the curve the table stays empty, as NoAnswer left it.
  if (PowerCurveBox->isChecked()) {
    Chart->ShowCurve(engine::stats::PowerCurve(r, 100));
  } else {
    ShowBars(engine::stats::RegionBars(r, *p0), *n, *p0,
             QT_TRANSLATE_NOOP("StatsPage", "P(X = i | p0); red: the rejection region"));
  }
}

void TStatsPage::SolveInterval() {
  platform::IDialogs& dialogs = services_.Dialogs;
  const auto n = ReadCount(IntervalTrials, "n", 1, engine::kMostTrials, dialogs);
  if (!n) return;
  const auto x = ReadCount(IntervalSuccesses, "x", 0, *n, dialogs);
  if (!x) return;
  // Reads the text, since a typed level need not be one of the rows.
  const auto confidence = engine::stats::ReadProportion(
      FromQt(IntervalConfidence->currentText()), platform::Translate("StatsPage", "the confidence"),
      true, dialogs);
  if (!confidence) return;
  const auto method = static_cast<TIntervalMethod>(IntervalMethod->currentIndex());
  const auto sides = static_cast<TIntervalSides>(IntervalSides->currentIndex());
  const auto ci = engine::stats::ProportionInterval(*n, *x, *confidence, method, sides);
  Answer([n = *n, x = *x, confidence = *confidence, method, sides, ci] {
    // The Wald interval never stands without its warning where it applies.
    const std::string warning = engine::stats::WaldWarningText(ci);
    // The detail's estimate is divided in Extended, because 39/215 in whole numbers would be 0 and
    // not about 0.1814. ReadCount has already kept n at 1 or more.
    return TAnswerTexts{
        engine::stats::IntervalQuestion(n, x, confidence, method, sides),
        engine::stats::IntervalText(ci, sides) + "  (" + engine::stats::IntervalMethodText(method) +
            ", " + FormatPercent(confidence) + ")" + (warning.empty() ? "" : "\n" + warning),
        "p̂ = " + std::to_string(x) + "/" + std::to_string(n) + " = " +
            engine::stats::FormatValue(static_cast<Extended>(x) / n)};
  });
}

void TStatsPage::SolveTestSize() {
  platform::IDialogs& dialogs = services_.Dialogs;
  const auto p0 = engine::stats::ReadProportion(FromQt(SizeP0->text()), "p0", true, dialogs);
  if (!p0) return;
  const auto p1 = engine::stats::ReadProportion(FromQt(SizeP1->text()), "p1", true, dialogs);
  if (!p1) return;
  // Compares the parsed values, so 0.5 and 50% count as equal. Equal rates leave no difference for
  // the test to detect and no direction for its tail.
  if (*p1 == *p0) {
    dialogs.ShowMessage(platform::Translate("StatsPage", "p1 must differ from p0"));
    return;
  }
  const auto alpha = ReadLevel(SizeAlpha, "α", dialogs);
  if (!alpha) return;
  const auto power = ReadLevel(SizePower, platform::Translate("StatsPage", "the power"), dialogs);
  if (!power) return;
  // The engine takes the error and not the power: 80% becomes β = 0.2.
  const Extended beta = 1 - *power;
  const auto s = engine::stats::TestSampleSize(*p0, *p1, *alpha, beta);
  // The side of the test is not asked for; it follows from whether p1 lies above p0, and is
  // captured because the parsed rates are not.
  Answer([p0 = Trimmed(SizeP0), p1 = Trimmed(SizeP1), right = *p1 > *p0, alpha = *alpha, beta, s] {
    std::string detail;
    // When no size was found the detail stays empty, and the copied line then has no brackets.
    if (s.Found) {
      // For a left-tailed test the bound is counted in failures and turned back into successes
      // here: at least c failures in n trials is the same as X ≤ n - c. For example, n = 50 and c
      // = 40 give "rejecting X ≤ 10".
      const std::string critical =
          std::to_string(right ? s.CriticalAtMinimal : s.Minimal - s.CriticalAtMinimal);
      detail = platform::Arg(
          right
              ? platform::Translate("StatsPage", "right-tailed, rejecting X ≥ %1 at n = %2, β = %3")
              : platform::Translate("StatsPage", "left-tailed, rejecting X ≤ %1 at n = %2, β = %3"),
          {critical, std::to_string(s.Minimal), engine::stats::FormatValue(s.BetaAtMinimal)});
    }
    return TAnswerTexts{engine::stats::TestSampleSizeQuestion(p0, p1, alpha, beta),
                        engine::stats::TestSampleSizeText(s, beta), detail};
  });
}

void TStatsPage::SolveMarginSize() {
  platform::IDialogs& dialogs = services_.Dialogs;
  const auto p = engine::stats::ReadProportion(FromQt(MarginP->text()), "p", false, dialogs);
  if (!p) return;
  // The margin is a proportion like the levels and goes through the same reading: 0.03 stands for
  // 3 percentage points either way.
  const auto margin =
      ReadLevel(MarginWidth, platform::Translate("StatsPage", "the margin"), dialogs);
  if (!margin) return;
  const auto confidence =
      ReadLevel(MarginConfidence, platform::Translate("StatsPage", "the confidence"), dialogs);
  if (!confidence) return;
  const auto s = engine::stats::MarginSampleSize(*p, *margin, *confidence);
  Answer([p = Trimmed(MarginP), margin = *margin, confidence = *confidence, s] {
    return TAnswerTexts{engine::stats::MarginSampleSizeQuestion(p, margin, confidence),
                        engine::stats::MarginSampleSizeText(s), ""};
  });
}

// Each cell may be 0, and each is first held to the limit alone. The total is then added up in 64
// bits, as four 32-bit counts could overflow a 32-bit sum before it is compared.
void TStatsPage::SolveFisher() {
  platform::IDialogs& dialogs = services_.Dialogs;
  const auto a = ReadCount(FisherA, "a", 0, engine::kMostItems, dialogs);
  if (!a) return;
  const auto b = ReadCount(FisherB, "b", 0, engine::kMostItems, dialogs);
  if (!b) return;
  const auto c = ReadCount(FisherC, "c", 0, engine::kMostItems, dialogs);
  if (!c) return;
  const auto d = ReadCount(FisherD, "d", 0, engine::kMostItems, dialogs);
  if (!d) return;
  // The urn page's limit of N items; the draws (the smaller of the first
  // row and the first column) are then within the panel's limit too.
  if (static_cast<std::int64_t>(*a) + *b + *c + *d > engine::kMostItems) {
    dialogs.ShowMessage(platform::Arg(
        platform::Translate("StatsPage", "The table may hold at most %1 counts in all"),
        {engine::GroupThousands(engine::kMostItems)}));
    return;
  }
  // Past the check the total is no more than kMostItems, so the plain sums in the detail stay in
  // range. The starting table 3, 1, 1, 3 gives N = 8, column 1 = 4 and row 1 = 4.
  const auto t = engine::stats::FisherTest(*a, *b, *c, *d);
  Answer([a = *a, b = *b, c = *c, d = *d, t] {
    return TAnswerTexts{
        engine::stats::FisherQuestion(a, b, c, d), engine::stats::FisherText(t),
        platform::Arg(
            platform::Translate("StatsPage",
                                "A = top-left cell, hypergeometric with the margins "
                                "fixed: N = %1, column 1 = %2, row 1 = %3"),
            {std::to_string(a + b + c + d), std::to_string(a + c), std::to_string(a + b)})};
  });
}

// Has the form that TStandalonePage::Make expects, so the list of pages can hold it directly. The
// page is made without a parent.
QWidget* MakeStatsPage(TPageServices& services) {
  return new TStatsPage(services);
}

}  // namespace ui
