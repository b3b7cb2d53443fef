// TForm1's construction: the pages and the panel, their controls at their
// design places, the window's design size, and which controls take the room
// when the window is larger (WindowGeometry.h).
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "engine/solve/ProblemLimits.h"
#include "engine/text/DistributionText.h"
#include "ui/dialogs/FindDialog.h"
#include "ui/dialogs/HistoryDialog.h"
#include "ui/pages/AdvancedPage.h"
#include "ui/pages/PageTexts.h"
#include "ui/pages/Samples.h"
#include "ui/pages/StandalonePages.h"
#include "ui/qt/QtPlatform.h"
#include "ui/widgets/DistributionChart.h"
#include "ui/widgets/DistributionTable.h"
#include "ui/window/U_Quorix2.h"
#include "ui/window/WindowDesign.h"
#include "ui/window/WindowGeometry.h"

using ui::GridRows;
using ui::Named;
using ui::OutcomeSamples;
using ui::PopulationSamples;
using ui::TDesignFamily;

namespace {

constexpr int PanelHeight = 123;
constexpr int LinkHeight = 24;
constexpr int DetailPixels = 15;
constexpr int TailPixels = 11;

// The outcome grid.
constexpr int GridDefaultColWidth = 36;
constexpr int GridRowHeight = 24;
// Wide enough for the die samples' seven columns with the wide caption column.
constexpr int GridDesignWidth = 100 + 7 * GridDefaultColWidth + 4;

// Who takes the room beyond the design size. The window's: a third of the
// extra height goes to the panel, and there to the chart.
constexpr ui::TGrowth WindowGrowth[] = {
    {.Name = "Panel1", .GrowHeight = 1.0 / 3},
};
// The Bernoulli page's: half of the extra width to the side of the sample
// group, the grid and its note, where the grid shows more columns.
constexpr ui::TGrowth BernoulliGrowth[] = {
    {.Name = "Samplegrp", .GrowWidth = 0.5},
};
// The advanced page's: the problem list takes half of the extra height in
// whole rows and the frame under it moves down as far; the frame's editors
// take the extra width, the rationale the other half of the height, and the
// row of buttons under it moves down with it.
constexpr int ProblemRow = 19;
constexpr ui::TGrowth AdvancedGrowth[] = {
    {.Name = "Problemlist", .GrowHeight = 0.5, .HeightStep = ProblemRow},
    {.Name = "GroupBox1", .MoveY = 0.5, .GrowWidth = 1, .GrowHeight = 0.5, .MoveStep = ProblemRow},
    {.Name = "DescEdt", .GrowWidth = 1},
    {.Name = "ExpressionEdt", .GrowWidth = 1},
    {.Name = "RationaleMemo", .GrowWidth = 1, .GrowHeight = 0.5},
    {.Name = "Solve1Btn", .MoveY = 0.5},
    {.Name = "Label10", .MoveY = 0.5},
    // The detail line follows the single-trial line (TAdvancedPage).
    {.Name = "TrialAnswerLbl", .MoveY = 0.5},
    {.Name = "SaveBBtn", .MoveY = 0.5},
    {.Name = "OptionBtn", .MoveY = 0.5},
};

QPlainTextEdit* MakeMemo(const char* name, const QString& text, QWidget* parent) {
  auto* memo = Named(new QPlainTextEdit(text, parent), name);
  memo->setReadOnly(true);
  memo->setFont(ui::DesignFont(TDesignFamily::MSSansSerif, 17));
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setMinimumWidth(200);
  ui::SetMemoColors(memo);
  return memo;
}

QStringList ItemTexts(const auto& samples) {
  QStringList items;
  for (const auto& sample : samples) items << QString::fromUtf8(sample.item);
  return items;
}

}  // namespace

void TForm1::BuildWindow() {
  setObjectName("Form1");
  setWindowTitle("Quorix  V2.0");
  setFont(ui::DesignFont(TDesignFamily::Arial, 20));
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Button);

  PageControl1 = Named(new ui::TPageControl(this), "PageControl1");
  Introsheet = Named(new QWidget, "Introsheet");
  Case2Sheet = Named(new QWidget, "Case2Sheet");
  Case3Sheet = Named(new QWidget, "Case3Sheet");
  AdvancedSheet = Named(new QWidget, "AdvancedSheet");
  // Each sheet scrolls in an area of its own when the window is smaller
  // than the design size.
  // Their titles are set with the other texts (RetranslateUi).
  for (QWidget* sheet : {Introsheet, Case2Sheet, Case3Sheet, AdvancedSheet}) {
    PageControl1->addTab(ui::MakePageArea(sheet), QString());
  }
  // The pages with inputs and answers of their own stand after it.
  pageServices_ = std::make_unique<ui::TPageServices>(ui::TPageServices{
      dialogs_,
      [this](const std::string& question, const std::string& answer, const std::string& detail) {
        RememberStandalone(PageControl1->tabText(PageControl1->currentIndex()).toStdString(),
                           question, answer, detail);
      },
      [this](const std::string& description, const std::string& expression,
             const std::string(&explanation)[4]) {
        ui::TAdvancedPage* page = ui::AdvancedPageOf(*this);
        if (!page) return false;
        // On the Advanced page, whose entry action loads the list, the new
        // problem is seen as it is saved.
        PageControl1->SelectPage(static_cast<int>(ui::TPage::Advanced));
        PageControl1Change();
        return page->InsertProblem(description, expression, explanation);
      },
      [this] {
        ui::TAdvancedPage* page = ui::AdvancedPageOf(*this);
        return page && page->Problems ? page->Problems->StoredProblems()
                                      : std::vector<library::TProblemLibrary::TStoredProblem>{};
      },
      [this]() -> std::optional<ui::TBernoulliTrial> {
        const engine::TOutcomeTable table = ReadOutcomeTable();
        const engine::TOutcomeResult result =
            engine::EvaluateOutcomeTable(table, OutcomeState, dialogs_);
        if (!result.Valid) return std::nullopt;
        const std::optional<engine::TFraction> exact = engine::ExactSuccessProbability(table);
        return ui::TBernoulliTrial{exact ? exact->Numerator + "/" + exact->Denominator
                                         : engine::FormatSignificant(result.SuccessProb, 19),
                                   TottrialsUD->value()};
      }});
  for (const ui::TStandalonePage& page : ui::StandalonePages()) {
    QWidget* sheet = page.Make(*pageServices_);
    PageControl1->addTab(ui::MakePageArea(sheet), page.Title);
  }

  BuildIntroPage();
  BuildBernoulliPage();
  BuildHypergeometricPage();
  BuildPanel();

  StaticText1 = Named(new ui::TLinkLabel(QString(), this), "StaticText1");
  StaticText1->setFixedHeight(LinkHeight);
  RetranslateUi();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(PageControl1, 1);
  layout->addWidget(Panel1);
  layout->addWidget(StaticText1);

  resize(ui::DesignClientSize);
  // Centred on its screen; the program's start fits it to the screen
  // (ui::PlaceOnScreen).
  if (const QScreen* screen = this->screen()) {
    move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry())
             .topLeft());
  }
  // The pages at the design size: the whole client area less the panel and
  // the link line under them. The introduction is one memo that scrolls its
  // own text; it shrinks with the window.
  ui::KeepPagesAtDesignSize(PageControl1, ui::DesignClientSize - QSize(0, PanelHeight + LinkHeight),
                            {Case2Sheet, Case3Sheet, AdvancedSheet});
  new ui::TGrowthRule(
      this, [] { return ui::DesignClientSize; }, WindowGrowth);
  const auto designSheet = [this] { return ui::DesignSheetSize(PageControl1); };
  new ui::TGrowthRule(Case2Sheet, designSheet, BernoulliGrowth);
  new ui::TGrowthRule(AdvancedSheet, designSheet, AdvancedGrowth);
}

void TForm1::BuildIntroPage() {
  Memo3 = MakeMemo("Memo3", ui::IntroductionText(), Introsheet);
  auto* layout = new QVBoxLayout(Introsheet);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(Memo3);
}

void TForm1::BuildBernoulliPage() {
  Memo2 = MakeMemo("Memo2", ui::BernoulliText(), Case2Sheet);
  Samplegrp =
      Named(new ui::TRadioGroup(QString(), ItemTexts(OutcomeSamples()), Case2Sheet), "Samplegrp");
  Samplegrp->SetItemIndex(0);

  PLabel = Named(new QLabel("p =", Case2Sheet), "PLabel");
  PEdit = Named(new QLineEdit(Case2Sheet), "PEdit");
  PEdit->setFixedWidth(160);
  PLabel->setBuddy(PEdit);
  StringGrid2 = Named(new ui::TStringGrid(GridRows, GridDefaultColWidth, GridRowHeight, Case2Sheet),
                      "StringGrid2");
  StringGrid2->setFont(ui::DesignFont(TDesignFamily::MSSansSerif, 13));
  StringGrid2->SetColCount(5);
  StringGrid2->SetGridWidth(GridDesignWidth);

  Label11 = Named(new QLabel(Case2Sheet), "Label11");
  Label11->setWordWrap(true);

  auto* right = new QVBoxLayout;
  right->addWidget(Samplegrp);
  right->addSpacing(8);
  auto* pRow = new QHBoxLayout;
  pRow->setSpacing(8);
  pRow->addWidget(PLabel);
  pRow->addWidget(PEdit);
  pRow->addStretch(1);
  right->addLayout(pRow);
  right->addSpacing(4);
  auto* gridRow = new QHBoxLayout;
  gridRow->addWidget(StringGrid2, 1);
  gridRow->addStretch(0);
  right->addLayout(gridRow);
  right->addSpacing(8);
  right->addWidget(Label11);
  right->addStretch(1);

  auto* layout = new QHBoxLayout(Case2Sheet);
  layout->setContentsMargins(4, 4, 8, 4);
  layout->setSpacing(10);
  layout->addWidget(Memo2, 1);
  layout->addLayout(right, 0);
}

void TForm1::BuildHypergeometricPage() {
  RadioGroup1 = Named(new ui::TRadioGroup(QString(), ItemTexts(PopulationSamples()), Case3Sheet),
                      "RadioGroup1");
  RadioGroup1->SetItemIndex(0);
  Memo4 = MakeMemo("Memo4", ui::HypergeometricText(), Case3Sheet);
  Label5 = Named(new QLabel(Case3Sheet), "Label5");
  const ui::TUpDownEdit population =
      ui::MakeUpDownEdit("Edit4", "UpDown1", 0, engine::kMostItems, 99, Case3Sheet);
  Edit4 = population.Edit;
  UpDown1 = population.UpDown;
  Label1 = Named(new QLabel(Case3Sheet), "Label1");
  const ui::TUpDownEdit successes =
      ui::MakeUpDownEdit("Edit1", "UpDown2", 0, engine::kMostSuccessItems, 42, Case3Sheet);
  Edit1 = successes.Edit;
  UpDown2 = successes.UpDown;
  // Wide enough for the largest number the box takes (its size hint measures it).
  UpDown1->setFixedWidth(std::max(80, UpDown1->sizeHint().width()));
  UpDown2->setFixedWidth(std::max(80, UpDown2->sizeHint().width()));

  auto* inputs = new QGridLayout;
  inputs->setHorizontalSpacing(10);
  inputs->setVerticalSpacing(16);
  inputs->addWidget(Label5, 0, 0);
  inputs->addWidget(UpDown1, 0, 1);
  inputs->addWidget(Label1, 1, 0);
  inputs->addWidget(UpDown2, 1, 1);
  inputs->setRowStretch(2, 1);
  inputs->setColumnStretch(2, 1);

  auto* lower = new QHBoxLayout;
  lower->setSpacing(24);
  lower->addWidget(Memo4, 3);
  lower->addLayout(inputs, 2);

  auto* layout = new QVBoxLayout(Case3Sheet);
  layout->setContentsMargins(4, 4, 8, 4);
  layout->setSpacing(10);
  layout->addWidget(RadioGroup1);
  layout->addLayout(lower, 1);
}

void TForm1::BuildPanel() {
  auto* panel = new QFrame(this);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1 = Named(panel, "Panel1");
  Panel1->setFixedHeight(PanelHeight);

  Label2 = Named(new QLabel(Panel1), "Label2");
  ConditionBox = Named(new QListWidget(Panel1), "ConditionBox");
  for (int i = 0; i < 3; ++i) {
    auto* item = new QListWidgetItem(ConditionBox);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  ConditionBox->setFixedSize(150,
                             3 * ConditionBox->sizeHintForRow(0) + 2 * ConditionBox->frameWidth());
  ConditionBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ConditionBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  const ui::TUpDownEdit successes =
      ui::MakeUpDownEdit("Edit2", "SuccessCountUD", 0, engine::kMostAsked, 3, Panel1);
  Edit2 = successes.Edit;
  SuccessCountUD = successes.UpDown;
  Label3 = Named(new QLabel(Panel1), "Label3");
  const ui::TUpDownEdit trials =
      ui::MakeUpDownEdit("Edit3", "TottrialsUD", 0, engine::kMostTrials, 4, Panel1);
  Edit3 = trials.Edit;
  TottrialsUD = trials.UpDown;
  Label4 = Named(new QLabel(Panel1), "Label4");
  BetweenBox = Named(new QCheckBox(Panel1), "BetweenBox");
  const ui::TUpDownEdit from =
      ui::MakeUpDownEdit("FromEdit", "FromUD", 0, engine::kMostTrials, 0, Panel1);
  FromEdit = from.Edit;
  FromUD = from.UpDown;
  AndLbl = Named(new QLabel(Panel1), "AndLbl");
  const ui::TUpDownEdit to =
      ui::MakeUpDownEdit("ToEdit", "ToUD", 0, engine::kMostTrials, 0, Panel1);
  ToEdit = to.Edit;
  ToUD = to.UpDown;
  // Seven digits and the arrows, and no more: the panel's room goes to the chart.
  for (QSpinBox* box : {SuccessCountUD, TottrialsUD}) {
    box->setFixedWidth(std::max(80, box->fontMetrics().horizontalAdvance("0000000") + 28));
  }
  // "between" stands beside Solve; a and b stand in the detail
  // line, in its size, and only while it is checked: the question's row
  // holds no more beside the chart.
  // In the detail line's size, "between" fits beside Solve.
  BetweenBox->setFont(ui::DesignFont(TDesignFamily::Arial, DetailPixels));
  AndLbl->setFont(BetweenBox->font());
  for (QSpinBox* box : {FromUD, ToUD}) {
    box->setFont(AndLbl->font());
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance("0000000") + 10);
    box->setFixedHeight(QFontMetrics(box->font()).height() + 4);
  }
  for (QWidget* shown : {static_cast<QWidget*>(FromUD), static_cast<QWidget*>(AndLbl),
                         static_cast<QWidget*>(ToUD)}) {
    shown->setVisible(false);
    connect(BetweenBox, &QCheckBox::toggled, shown, &QWidget::setVisible);
  }
  SolveBtn = Named(new QPushButton(Panel1), "SolveBtn");
  SolveBtn->setFixedWidth(120);
  SolutionLbl = Named(new QLabel(Panel1), "SolutionLbl");
  DetailLbl = Named(new QLabel(Panel1), "DetailLbl");
  DetailLbl->setFont(ui::DesignFont(TDesignFamily::Arial, DetailPixels));
  // A long line (an exact fraction of 30 digits over 30) is cut at the
  // panel's edge rather than widening the window; its tip shows it whole.
  DetailLbl->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  DetailLbl->setMinimumHeight(QFontMetrics(DetailLbl->font()).height());
  // The answer in symbols, in the report's own size and bold, so that it
  // is read first; cut at the buttons where the panel is narrow.
  AnswerLbl = Named(new QLabel(Panel1), "AnswerLbl");
  AnswerLbl->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  {
    QFont bold = AnswerLbl->font();
    bold.setBold(true);
    AnswerLbl->setFont(bold);
  }
  for (QLabel* answer : {SolutionLbl, AnswerLbl, DetailLbl}) {
    answer->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Selectable text alone takes the focus on a click only; Tab reaches it too.
    answer->setFocusPolicy(Qt::StrongFocus);
    // The focus shows as a dotted frame; the frame is there, unseen, all the time.
    answer->setStyleSheet(
        "QLabel { border: 1px solid transparent; }"
        " QLabel:focus { border: 1px dotted palette(highlight); }");
    answer->installEventFilter(this);
  }
  TailsBtn = Named(new QPushButton(Panel1), "TailsBtn");
  TailsBtn->setFont(ui::DesignFont(TDesignFamily::Arial, TailPixels));
  TailsBtn->setFlat(true);
  TailsBtn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  TailsBtn->setFixedHeight(QFontMetrics(DetailLbl->font()).height() + 2);
  TailsBtn->setCheckable(true);
  TailsBox = Named(new QWidget(Panel1), "TailsBox");
  TailsBox->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  // Two rows of small type, so that all five fit beside the buttons at the
  // design width: the lower tails above, the upper ones below.
  auto* tails = new QGridLayout(TailsBox);
  tails->setContentsMargins(0, 0, 0, 0);
  tails->setHorizontalSpacing(6);
  tails->setVerticalSpacing(0);
  for (std::size_t t = 0; t < TailBtns.size(); ++t) {
    auto* tail = Named(new QPushButton(TailsBox), QString("TailBtn%1").arg(t).toUtf8().constData());
    tail->setFlat(true);
    tail->setFont(ui::DesignFont(TDesignFamily::Arial, TailPixels));
    tail->setStyleSheet("QPushButton { padding: 0px 2px; text-align: left; }");
    tail->setContextMenuPolicy(Qt::ActionsContextMenu);
    tail->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    tail->setFixedHeight(QFontMetrics(tail->font()).height());
    const int index = static_cast<int>(t);
    tails->addWidget(tail, index < 3 ? 0 : 1, index < 3 ? index : index - 3);
    TailBtns[t] = tail;
    // The menu's one entry copies the tail's text (TForm1's constructor).
    auto* copy = new QAction(tail);
    copy->setObjectName("CopyTailAction");
    tail->addAction(copy);
  }
  TailsBox->hide();
  TableBtn = Named(new QPushButton(Panel1), "TableBtn");
  FindBtn = Named(new QPushButton(Panel1), "FindBtn");
  HistoryBtn = Named(new QPushButton(Panel1), "HistoryBtn");
  DistributionChart = Named(new ui::TDistributionChart(Panel1), "DistributionChart");

  auto* question = new QHBoxLayout;
  question->setSpacing(10);
  question->addWidget(SuccessCountUD);
  question->addWidget(Label3);
  question->addWidget(TottrialsUD);
  question->addWidget(Label4);
  question->addStretch(1);

  // The question reads along the first row, the check list standing in it;
  // Solve and the answer stand under it.
  auto* layout = new QGridLayout(Panel1);
  layout->setContentsMargins(12, 6, 12, 6);
  layout->setHorizontalSpacing(10);
  layout->setVerticalSpacing(4);
  layout->addWidget(Label2, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
  layout->addWidget(ConditionBox, 0, 1, 2, 1, Qt::AlignTop);
  layout->addLayout(question, 0, 2);
  // "between" beside Solve, in the room "Calculate  probability of " leaves.
  auto* solve = new QHBoxLayout;
  solve->setSpacing(6);
  solve->addWidget(SolveBtn, 0, Qt::AlignBottom);
  solve->addWidget(BetweenBox, 0, Qt::AlignVCenter);
  solve->addStretch(1);
  layout->addLayout(solve, 1, 0, Qt::AlignBottom);
  auto* answer = new QHBoxLayout;
  answer->setSpacing(10);
  answer->addWidget(SolutionLbl, 0, Qt::AlignLeft | Qt::AlignBottom);
  answer->addWidget(AnswerLbl, 1, Qt::AlignBottom);
  layout->addLayout(answer, 1, 2);
  // The detail line runs under the whole question, the chart beside it all;
  // the chart takes what the window gives beyond the design width.
  // The tails take the detail line's place at a click on the small button
  // at its end, which takes no width from the panel's question.
  auto* detail = new QHBoxLayout;
  detail->setSpacing(4);
  detail->addWidget(DetailLbl, 1);
  detail->addWidget(TailsBox, 1);
  detail->addWidget(TailsBtn, 0);
  detail->addSpacing(6);
  detail->addWidget(FromUD, 0, Qt::AlignVCenter);
  detail->addWidget(AndLbl, 0, Qt::AlignVCenter);
  detail->addWidget(ToUD, 0, Qt::AlignVCenter);
  detail->addSpacing(6);
  // The buttons at the end of the detail line, in its size, leave the row
  // of the report to the answer line.
  for (QPushButton* button : {FindBtn, HistoryBtn, TableBtn}) {
    button->setFont(ui::DesignFont(TDesignFamily::Arial, DetailPixels));
    detail->addWidget(button, 0, Qt::AlignVCenter);
  }
  layout->addLayout(detail, 2, 0, 1, 3);
  layout->addWidget(DistributionChart, 0, 3, 3, 1);
  layout->setColumnStretch(3, 1);
  Panel1->hide();
  answerPanel_ = std::make_unique<ui::TAnswerPanel>(ui::TAnswerWidgets{
      .Report = SolutionLbl,
      .Line = AnswerLbl,
      .Detail = DetailLbl,
      .Chart = DistributionChart,
      .TailsBox = TailsBox,
      .Tails = TailBtns,
      .TailsBtn = TailsBtn,
      .TableBtn = TableBtn,
  });
}

void TForm1::RetranslateUi() {
  // The pages' titles: the four of the design, then those after them.
  const char* const titles[] = {
      QT_TRANSLATE_NOOP("WindowLayout", "Introduction"),
      QT_TRANSLATE_NOOP("WindowLayout", "Bernoulli Trials"),
      QT_TRANSLATE_NOOP("WindowLayout", "HyperGeometric Trials"),
      QT_TRANSLATE_NOOP("WindowLayout", "Advanced Problems"),
  };
  for (int page = 0; page < ui::PageCount; ++page) {
    PageControl1->setTabText(page, QCoreApplication::translate("WindowLayout", titles[page]));
  }
  const std::vector<ui::TStandalonePage> standalone = ui::StandalonePages();
  for (std::size_t page = 0; page < standalone.size(); ++page) {
    const int tab = ui::PageCount + static_cast<int>(page);
    if (tab >= PageControl1->count()) break;
    PageControl1->setTabText(
        tab, QCoreApplication::translate("StandalonePages",
                                         standalone[page].Title.toUtf8().constData()));
  }

  // The explanatory texts, where their language has changed.
  const std::pair<QPlainTextEdit*, QString> memos[] = {{Memo3, ui::IntroductionText()},
                                                       {Memo2, ui::BernoulliText()},
                                                       {Memo4, ui::HypergeometricText()}};
  for (const auto& [memo, text] : memos) {
    if (memo->toPlainText() != text) memo->setPlainText(text);
  }

  // The Bernoulli page.
  Samplegrp->setTitle(QCoreApplication::translate("WindowLayout", "Samples"));
  for (int i = 0; i < Samplegrp->Count() && i < static_cast<int>(OutcomeSamples().size()); ++i) {
    Samplegrp->Button(i)->setText(
        QCoreApplication::translate("Samples", OutcomeSamples()[static_cast<std::size_t>(i)].item));
  }
  PEdit->setToolTip(QCoreApplication::translate(
      "WindowLayout",
      "Type the probability of a success (0.3, 1/6, 30% or 5E-4) and press Enter: the "
      "grid gets the two outcomes Success and Failure"));
  PEdit->setAccessibleName(
      QCoreApplication::translate("WindowLayout", "p, the probability of a success"));
  Label11->setText(QCoreApplication::translate(
      "WindowLayout",
      "You can modify a problem definition by adding or removing outcomes.  "
      "Clicking the final column will add a new column.  Probabilities in "
      "the 2nd row for named outcomes in the 1st row must sum to 1.0,  "
      "Success is defined by X's in the 3rd row."));
  RetranslateGridCaptions();

  // The hypergeometric page.
  RadioGroup1->setTitle(QCoreApplication::translate("WindowLayout", "Samples"));
  for (int i = 0; i < RadioGroup1->Count() && i < static_cast<int>(PopulationSamples().size());
       ++i) {
    RadioGroup1->Button(i)->setText(QCoreApplication::translate(
        "Samples", PopulationSamples()[static_cast<std::size_t>(i)].item));
  }
  Label5->setText(QCoreApplication::translate("WindowLayout", "Total items "));
  Label1->setText(QCoreApplication::translate("WindowLayout", "Ways to pick success"));

  // The panel.
  Label2->setText(QCoreApplication::translate("WindowLayout", "Calculate  probability of "));
  const char* const conditions[] = {QT_TRANSLATE_NOOP("WindowLayout", "less than"),
                                    QT_TRANSLATE_NOOP("WindowLayout", "exactly"),
                                    QT_TRANSLATE_NOOP("WindowLayout", "more than")};
  {
    // A new text is no new question: the check states stay as they are.
    const QSignalBlocker quiet(ConditionBox);
    for (int i = 0; i < 3; ++i) {
      ConditionBox->item(i)->setText(QCoreApplication::translate("WindowLayout", conditions[i]));
    }
  }
  ConditionBox->viewport()->update();
  Label3->setText(QCoreApplication::translate("WindowLayout", "successes out of "));
  Label4->setText(QCoreApplication::translate("WindowLayout", "trials"));
  BetweenBox->setText(QCoreApplication::translate("WindowLayout", "between"));
  BetweenBox->setToolTip(
      QCoreApplication::translate("WindowLayout",
                                  "The probability of a to b successes, both counted, in place "
                                  "of the checked conditions"));
  AndLbl->setText(QCoreApplication::translate("WindowLayout", "and"));
  FromUD->setAccessibleName(
      QCoreApplication::translate("WindowLayout", "a, the least number of successes"));
  ToUD->setAccessibleName(
      QCoreApplication::translate("WindowLayout", "b, the greatest number of successes"));
  SolveBtn->setText(QCoreApplication::translate("WindowLayout", "Solve"));
  TailsBtn->setText(QCoreApplication::translate("WindowLayout", "Tails"));
  TailsBtn->setFixedWidth(QFontMetrics(TailsBtn->font()).horizontalAdvance(TailsBtn->text()) + 14);
  TailsBtn->setToolTip(QCoreApplication::translate(
      "WindowLayout", "Every tail of k at once, in place of the detail line"));
  for (QPushButton* tail : TailBtns) {
    tail->setToolTip(QCoreApplication::translate(
        "WindowLayout", "Click to ask for this tail; right-click to copy it"));
    for (QAction* action : tail->actions()) {
      if (action->objectName() == "CopyTailAction") {
        action->setText(QCoreApplication::translate("WindowLayout", "Copy"));
      }
    }
  }
  TableBtn->setText(QCoreApplication::translate("WindowLayout", "Table..."));
  TableBtn->setToolTip(QCoreApplication::translate(
      "WindowLayout", "The whole distribution as a table, to copy or save"));
  FindBtn->setText(QCoreApplication::translate("WindowLayout", "Find n…"));
  FindBtn->setToolTip(QCoreApplication::translate(
      "WindowLayout", "How many trials until the answer reaches a target, and which k holds it"));
  HistoryBtn->setText(QCoreApplication::translate("WindowLayout", "History…"));
  HistoryBtn->setToolTip(QCoreApplication::translate(
      "WindowLayout", "The questions answered so far; double-click one to ask it again"));
  DistributionChart->RetranslateUi();
  SetAccessibleNames();

  // The link line.
  StaticText1->setText(LinkLineText());
  StaticText1->setToolTip(UserGuidePath());

  // The dialogs opened so far, and the answers on show: rewritten in the
  // window's language from what they answer.
  if (findDlg_) findDlg_->RetranslateUi();
  if (historyDlg_) historyDlg_->RetranslateUi();
  answerPanel_->RetranslateUi();
  answers_.Reword();
  ShowPageAnswer();
}
