// TForm1: building the window from its layout, and its handlers.
#include "ui/U_Quorix2.h"

#include <QAccessible>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <array>

#include "engine/DistributionText.h"
#include "platform/System.h"
#include "ui/DistributionChart.h"
#include "ui/DistributionTable.h"
#include "ui/PageTexts.h"
#include "ui/QtPlatform.h"

using ui::TDesignFamily;
using ui::TPage;

namespace {

// The client area at the design resolution.
constexpr int DesignWidth = 975;
constexpr int DesignHeight = 719;
constexpr int PanelHeight = 123;
constexpr int LinkHeight = 24;
constexpr int DetailPixels = 15;
const QColor MemoColor(255, 255, 221);

// The outcome grid.
constexpr int GridRows = 3;
constexpr int GridDefaultColWidth = 36;
constexpr int GridRowHeight = 24;
// Wide enough for the die samples' seven columns with the wide caption column.
constexpr int GridDesignWidth = 100 + 7 * GridDefaultColWidth + 4;

const std::array<const char*, GridRows> RowHints = {
    "Enter Id of possible outcomes",
    "Enter probability of above outcome",
    "Enter'X' if above outcome is a success",
};

// The samples of the Bernoulli page: the column count and the texts of
// columns 1 onwards (identifier, probability, mark).
struct TOutcomeSample {
  const char* item;
  int columns;
  std::vector<std::array<const char*, 3>> outcomes;
};

const std::vector<TOutcomeSample>& OutcomeSamples() {
  static const std::vector<TOutcomeSample> samples = {
      {"Flip a fair coin: Success=Heads ", 3, {{"H", "0.50", "X"}, {"T", "0.50", ""}}},
      {"Flip an unfair coin biased toward heads. Success = Heads",
       3,
       {{"H", "0.55", "X"}, {"T", "0.45", ""}}},
      {"Draw a ball from a bag with 1R, 1B, 1G.  Succes=Green",
       4,
       {{"R", "1/3", ""}, {"B", "1/3", ""}, {"G", "1/3", "X"}}},
      {"Draw a ball from a bag with 3 R, 2 B, 1 G. Success=Green",
       4,
       {{"R", "3/6", ""}, {"B", "2/6", ""}, {"G", "1/6", "X"}}},
      {"Throw a 6 sided die.  Success=6",
       7,
       {{"1", "1/6", ""},
        {"2", "1/6", ""},
        {"3", "1/6", ""},
        {"4", "1/6", ""},
        {"5", "1/6", ""},
        {"6", "1/6", "X"}}},
      {"Throw a 6 sided die.  Success = even number (2 or 4 or 6).  ",
       7,
       {{"1", "1/6", ""},
        {"2", "1/6", "X"},
        {"3", "1/6", ""},
        {"4", "1/6", "X"},
        {"5", "1/6", ""},
        {"6", "1/6", "X"}}},
  };
  return samples;
}

// The samples of the hypergeometric page: N, K and the number of trials n.
struct TPopulationSample {
  const char* item;
  int N;
  int K;
  int n;
};

const std::array<TPopulationSample, 3> PopulationSamples = {{
    {"99 coins laid out, 42H, 57T. Select 22 while blindfolded, success = Heads   (Initial "
     "p=42/99)",
     99, 42, 22},
    {"Draw 3 balls from a bag with 3 R, 2 B, 1 G. Success=Red (Initial p= 3/6)", 6, 3, 3},
    {"Deal 5 cards randomly froma 52 card deck.  Success = Face card (Initial p= 12/52) .  ", 52,
     12, 5},
}};

template <class Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

QPlainTextEdit* MakeMemo(const char* name, const QString& text, QWidget* parent) {
  auto* memo = Named(new QPlainTextEdit(text, parent), name);
  memo->setReadOnly(true);
  memo->setFont(ui::DesignFont(TDesignFamily::MSSansSerif, 17));
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setMinimumWidth(200);
  QPalette palette = memo->palette();
  palette.setColor(QPalette::Base, MemoColor);
  palette.setColor(QPalette::Text, Qt::black);
  memo->setPalette(palette);
  return memo;
}

QStringList ItemTexts(const auto& samples) {
  QStringList items;
  for (const auto& sample : samples) items << QString::fromUtf8(sample.item);
  return items;
}

void SetAccessibleNames(std::initializer_list<std::pair<QWidget*, const char*>> names) {
  for (const auto& [widget, name] : names) widget->setAccessibleName(name);
}

// The controls of the advanced page, which the page adds through the action
// points, named by the label the design puts beside them or by what they
// hold. (Without, a screen reader would give its three editors the frame's
// caption, "Problem name here", all alike.)
struct TAdvancedName {
  const char* control;
  const char* label;  // the label whose text names the control, or nullptr
  const char* name;   // the name where there is no label
};
constexpr TAdvancedName AdvancedNames[] = {
    {"Memo1", nullptr, "About advanced problems"},
    {"Problemlist", nullptr, "Problems"},
    {"DescEdt", "Label8", nullptr},
    {"ExpressionEdt", "Label6", nullptr},
    {"RationaleMemo", "Label7", nullptr},
};

// Controls that take the focus but have neither a name of their own nor a
// text or a label that a screen reader could read out are named after the
// control.
void NameTheUnnamed(QWidget* root) {
  for (const TAdvancedName& advanced : AdvancedNames) {
    auto* control = root->findChild<QWidget*>(advanced.control);
    if (!control || !control->accessibleName().isEmpty()) continue;
    const auto* label = advanced.label ? root->findChild<QLabel*>(advanced.label) : nullptr;
    if (advanced.label && !label) continue;
    control->setAccessibleName(label ? label->text().trimmed() : QString(advanced.name));
  }
  for (QWidget* widget : root->findChildren<QWidget*>()) {
    if (widget->focusPolicy() == Qt::NoFocus || widget->objectName().isEmpty() ||
        widget->objectName().startsWith("qt_")) {
      continue;
    }
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (face && face->text(QAccessible::Name).isEmpty()) {
      widget->setAccessibleName(widget->objectName());
    }
  }
}

// The checked conditions as the check list names them, for the table's heading.
QString ConditionsText(const engine::TConditionSet& conditions) {
  QStringList names;
  if (conditions.LessThan) names << "less than";
  if (conditions.Exactly) names << "exactly";
  if (conditions.MoreThan) names << "more than";
  return names.isEmpty() ? QString("nothing checked") : names.join(" + ");
}

}  // namespace

template <class Handler>
void TForm1::Guarded(Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ui::ShowApplicationError(dialogs_, error);
  }
}

TForm1::TForm1(platform::IDialogs& dialogs, QWidget* parent) : QWidget(parent), dialogs_(dialogs) {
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
  PageControl1->addTab(Introsheet, "Introduction");
  PageControl1->addTab(Case2Sheet, "Bernoulli Trials");
  PageControl1->addTab(Case3Sheet, "HyperGeometric Trials");
  PageControl1->addTab(AdvancedSheet, "Advanced Problems");

  BuildIntroPage();
  BuildBernoulliPage();
  BuildHypergeometricPage();
  BuildPanel();

  StaticText1 =
      Named(new ui::TLinkLabel(
                "Quorix V2.0  (c) the Quorix developers  -  user guide: docs/index.html", this),
            "StaticText1");
  StaticText1->setFixedHeight(LinkHeight);
  StaticText1->setToolTip(UserGuidePath());

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(PageControl1, 1);
  layout->addWidget(Panel1);
  layout->addWidget(StaticText1);

  PageControl1->OnChange = [this] { Guarded([this] { PageControl1Change(); }); };
  connect(SolveBtn, &QPushButton::clicked, this, [this] { Guarded([this] { SolveBtnClick(); }); });
  connect(TableBtn, &QPushButton::clicked, this, [this] { Guarded([this] { TableBtnClick(); }); });
  StaticText1->OnClick = [this] { Guarded([this] { StaticText1Click(); }); };
  Samplegrp->OnClick = [this] { Guarded([this] { SamplegrpClick(); }); };
  RadioGroup1->OnClick = [this] { Guarded([this] { RadioGroup1Click(); }); };
  StringGrid2->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect) {
    StringGridDrawCell(canvas, col, row, rect);
  };
  StringGrid2->OnKeyPress = [this](QString& key) { StringGridKeyPress(key); };
  StringGrid2->OnMouseMove = [this](int x, int y) { StringGridMouseMove(x, y); };

  SetKeyboardAccess();

  // The window's own actions; the advanced page and the problem library add theirs.
  actions_.AddStartup([this] { SamplegrpClick(); });
  actions_.SetEntry(TPage::Hypergeometric, [this] { RadioGroup1Click(); });
  actions_.SetSolve(TPage::Bernoulli, [this] { SolveBernoulliTrials(); });
  actions_.SetSolve(TPage::Hypergeometric, [this] {
    int N = 0;
    int K = 0;
    if (ReadHypergeometricInputs(N, K)) SolveHypergeometric(N, K);
  });

  resize(DesignWidth, DesignHeight);
  if (const QScreen* screen = this->screen()) {
    move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry())
             .topLeft());
  }
}

TForm1::~TForm1() = default;

void TForm1::BuildIntroPage() {
  Memo3 = MakeMemo("Memo3", ui::IntroductionText(), Introsheet);
  auto* layout = new QVBoxLayout(Introsheet);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(Memo3);
}

void TForm1::BuildBernoulliPage() {
  Memo2 = MakeMemo("Memo2", ui::BernoulliText(), Case2Sheet);
  Samplegrp =
      Named(new ui::TRadioGroup("Samples", ItemTexts(OutcomeSamples()), Case2Sheet), "Samplegrp");
  Samplegrp->SetItemIndex(0);

  StringGrid2 = Named(new ui::TStringGrid(GridRows, GridDefaultColWidth, GridRowHeight, Case2Sheet),
                      "StringGrid2");
  StringGrid2->setFont(ui::DesignFont(TDesignFamily::MSSansSerif, 13));
  StringGrid2->SetColCount(5);
  StringGrid2->SetGridWidth(GridDesignWidth);

  Label11 =
      Named(new QLabel("You can modify a problem definition by adding or removing outcomes.  "
                       "Clicking the final column will add a new column.  Probabilities in the 2nd "
                       "row for named outcomes in the 1st row must sum to 1.0,  Success is defined "
                       "by X's in the 3rd row.",
                       Case2Sheet),
            "Label11");
  Label11->setWordWrap(true);

  auto* right = new QVBoxLayout;
  right->addWidget(Samplegrp);
  right->addSpacing(8);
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
  RadioGroup1 = Named(new ui::TRadioGroup("Samples", ItemTexts(PopulationSamples), Case3Sheet),
                      "RadioGroup1");
  RadioGroup1->SetItemIndex(0);
  Memo4 = MakeMemo("Memo4", ui::HypergeometricText(), Case3Sheet);
  Label5 = Named(new QLabel("Total items ", Case3Sheet), "Label5");
  const ui::TUpDownEdit population = ui::MakeUpDownEdit("Edit4", "UpDown1", 0, 100, 99, Case3Sheet);
  Edit4 = population.Edit;
  UpDown1 = population.UpDown;
  Label1 = Named(new QLabel("Ways to pick success", Case3Sheet), "Label1");
  const ui::TUpDownEdit successes = ui::MakeUpDownEdit("Edit1", "UpDown2", 0, 100, 42, Case3Sheet);
  Edit1 = successes.Edit;
  UpDown2 = successes.UpDown;
  UpDown1->setFixedWidth(80);
  UpDown2->setFixedWidth(80);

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

  Label2 = Named(new QLabel("Calculate  probability of ", Panel1), "Label2");
  ConditionBox = Named(new QListWidget(Panel1), "ConditionBox");
  for (const char* condition : {"less than", "exactly", "more than"}) {
    auto* item = new QListWidgetItem(condition, ConditionBox);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  ConditionBox->setFixedSize(150,
                             3 * ConditionBox->sizeHintForRow(0) + 2 * ConditionBox->frameWidth());
  ConditionBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ConditionBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  const ui::TUpDownEdit successes =
      ui::MakeUpDownEdit("Edit2", "SuccessCountUD", 0, 100, 3, Panel1);
  Edit2 = successes.Edit;
  SuccessCountUD = successes.UpDown;
  Label3 = Named(new QLabel("successes out of ", Panel1), "Label3");
  const ui::TUpDownEdit trials = ui::MakeUpDownEdit("Edit3", "TottrialsUD", 0, 50, 4, Panel1);
  Edit3 = trials.Edit;
  TottrialsUD = trials.UpDown;
  Label4 = Named(new QLabel("trials", Panel1), "Label4");
  SuccessCountUD->setFixedWidth(80);
  TottrialsUD->setFixedWidth(80);
  SolveBtn = Named(new QPushButton("Solve", Panel1), "SolveBtn");
  SolveBtn->setFixedWidth(120);
  SolutionLbl = Named(new QLabel("Solution here", Panel1), "SolutionLbl");
  DetailLbl = Named(new QLabel(Panel1), "DetailLbl");
  DetailLbl->setFont(ui::DesignFont(TDesignFamily::Arial, DetailPixels));
  // A long line (an exact fraction of 30 digits over 30) is cut at the
  // panel's edge rather than widening the window; its tip shows it whole.
  DetailLbl->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  DetailLbl->setMinimumHeight(QFontMetrics(DetailLbl->font()).height());
  for (QLabel* answer : {SolutionLbl, DetailLbl}) {
    answer->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Selectable text alone takes the focus on a click only; Tab reaches it too.
    answer->setFocusPolicy(Qt::StrongFocus);
    // The focus shows as a dotted frame; the frame is there, unseen, all the time.
    answer->setStyleSheet(
        "QLabel { border: 1px solid transparent; }"
        " QLabel:focus { border: 1px dotted palette(highlight); }");
    answer->installEventFilter(this);
  }
  TableBtn = Named(new QPushButton("Table...", Panel1), "TableBtn");
  TableBtn->setToolTip("The whole distribution as a table, to copy or save");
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
  layout->addWidget(SolveBtn, 1, 0, Qt::AlignLeft | Qt::AlignBottom);
  auto* answer = new QHBoxLayout;
  answer->setSpacing(10);
  answer->addWidget(SolutionLbl, 0, Qt::AlignLeft | Qt::AlignBottom);
  answer->addStretch(1);
  answer->addWidget(TableBtn, 0, Qt::AlignBottom);
  layout->addLayout(answer, 1, 2);
  // The detail line runs under the whole question, the chart beside it all;
  // the chart takes what the window gives beyond the design width.
  layout->addWidget(DetailLbl, 2, 0, 1, 3);
  layout->addWidget(DistributionChart, 0, 3, 3, 1);
  layout->setColumnStretch(3, 1);
  Panel1->hide();
}

void TForm1::SetKeyboardAccess() {
  // Tab goes through the page on show, then the panel in reading order,
  // then the link line.
  QWidget* panelOrder[] = {ConditionBox, SuccessCountUD, TottrialsUD, SolveBtn,
                           SolutionLbl,  DetailLbl,      TableBtn,    StaticText1};
  for (std::size_t i = 0; i + 1 < std::size(panelOrder); ++i) {
    setTabOrder(panelOrder[i], panelOrder[i + 1]);
  }
  setTabOrder(RadioGroup1->Button(RadioGroup1->Count() - 1), UpDown1);
  setTabOrder(UpDown1, UpDown2);
  setTabOrder(UpDown2, Memo4);

  // Enter in the panel's numbers and in N and K asks the question at once.
  for (QLineEdit* edit : {Edit2, Edit3, Edit4, Edit1}) {
    connect(edit, &QLineEdit::returnPressed, this,
            [this] { Guarded([this] { SolveBtnClick(); }); });
  }
  auto* help = new QShortcut(QKeySequence::HelpContents, this);
  help->setContext(Qt::ApplicationShortcut);
  connect(help, &QShortcut::activated, this, [this] { Guarded([this] { StaticText1Click(); }); });

  // The page buttons read out the page on show, as a tab bar does.
  SetAccessibleNames({{PageControl1, "Pages"},
                      {Memo3, "The terms explained"},
                      {Memo2, "About Bernoulli trials"},
                      {Samplegrp, "Bernoulli samples"},
                      {StringGrid2, "Outcome table"},
                      {RadioGroup1, "Hypergeometric samples"},
                      {Memo4, "About hypergeometric trials"},
                      {UpDown1, "Total items"},
                      {Edit4, "Total items"},
                      {UpDown2, "Ways to pick success"},
                      {Edit1, "Ways to pick success"},
                      {ConditionBox, "Calculate probability of"},
                      {SuccessCountUD, "successes"},
                      {Edit2, "successes"},
                      {TottrialsUD, "trials"},
                      {Edit3, "trials"},
                      {SolveBtn, "Solve"},
                      {SolutionLbl, "Solution"},
                      {DetailLbl, "Solution in detail"},
                      {TableBtn, "Table of the distribution"},
                      {StaticText1, "User guide"}});
}

void TForm1::PutPagesInTabOrder() {
  // The pages' controls follow the page buttons, page by page, before the
  // panel: a page that builds its controls after the window (through the
  // action points) would otherwise be reached only after the panel and the
  // link line.
  std::vector<QWidget*> chain;
  for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) chain.push_back(w);
  QWidget* previous = PageControl1->tabBar();
  for (int page = 0; page < ui::PageCount; ++page) {
    const QWidget* sheet = Sheet(static_cast<TPage>(page));
    for (QWidget* widget : chain) {
      if (!sheet->isAncestorOf(widget) || widget->focusPolicy() == Qt::NoFocus) continue;
      setTabOrder(previous, widget);
      previous = widget;
    }
  }
  // An editor that takes Tab for a tab character would keep the focus for
  // good; in this window Tab always moves on.
  for (QPlainTextEdit* editor : findChildren<QPlainTextEdit*>()) editor->setTabChangesFocus(true);
}

TPage TForm1::ActivePage() const {
  const int index = PageControl1->currentIndex();
  return index >= 0 && index < ui::PageCount ? static_cast<TPage>(index) : TPage::Intro;
}

QWidget* TForm1::Sheet(TPage page) const {
  return PageControl1->widget(static_cast<int>(page));
}

bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    Guarded([this] { FormActivate(); });
  } else if (event->type() == QEvent::Show && !activated_) {
    // A desktop without a window manager may never activate the window;
    // the start-up settings then run as soon as it is on show.
    QTimer::singleShot(0, this, [this] { Guarded([this] { FormActivate(); }); });
  }
  return QWidget::event(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  bool canClose = true;
  bool asked = false;
  Guarded([&] {
    FormCloseQuery(canClose);
    asked = true;
  });
  if (!asked || !canClose) {
    event->ignore();
    return;
  }
  Guarded([this] { FormClose(); });
  // The table is a window of its own; it goes with the window it belongs to.
  if (tableDlg_) tableDlg_->close();
  event->accept();
}

// ---- Main window and lifecycle ----------------------------------------------------

void TForm1::FormActivate() {
  // Later activations (after a dialog, or coming back from another program) change nothing.
  if (activated_) return;
  activated_ = true;
  ConditionBox->item(1)->setCheckState(Qt::Checked);
  ProgramFolder = platform::ExtractFilePath(platform::ProgramFilePath());
  actions_.RunStartup();
  NameTheUnnamed(this);
  PutPagesInTabOrder();
  PageControl1->SelectPage(static_cast<int>(TPage::Intro));
}

void TForm1::PageControl1Change() {
  Panel1->show();
  if (ActivePage() == TPage::Intro) Panel1->hide();
  actions_.RunEntry(ActivePage());
}

void TForm1::SolveBtnClick() {
  // A Solve that stops on an error, or with an error that escapes it,
  // leaves no distribution of an earlier question beside the answer; one
  // that answers has put its own there. (Clearing only then spares the
  // labels a second layout on every Solve.)
  struct TClearUnlessAnswered {
    TForm1& form;
    unsigned shownBefore;
    ~TClearUnlessAnswered() {
      if (form.distributionsShown_ == shownBefore) form.ClearDistribution();
    }
  } clearUnlessAnswered{*this, distributionsShown_};
  actions_.RunSolve(ActivePage());
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  const bool answer = watched == SolutionLbl || watched == DetailLbl;
  const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
  if (answer && key && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) &&
      !static_cast<QLabel*>(watched)->hasSelectedText()) {
    // Ctrl+C on the answer with nothing selected copies the detail line,
    // which says all the report does and more.
    if (event->type() == QEvent::KeyPress) {
      const QString text = DetailLbl->text().isEmpty() ? SolutionLbl->text() : DetailLbl->text();
      QApplication::clipboard()->setText(text);
    }
    event->accept();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

QString TForm1::UserGuidePath() const {
  const QString folder =
      ui::ToQt(ProgramFolder.empty() ? platform::ExtractFilePath(platform::ProgramFilePath())
                                     : ProgramFolder);
  const QString beside = folder + "docs/index.html";
  const QString installed = folder + "../share/doc/quorix/index.html";
  return QFileInfo::exists(beside) || !QFileInfo::exists(installed) ? beside : installed;
}

void TForm1::StaticText1Click() {
  // A desktop without a browser just declines; there is nothing to report.
  QDesktopServices::openUrl(QUrl::fromLocalFile(UserGuidePath()));
}

void TForm1::FormCloseQuery(bool& CanClose) {
  CanClose = actions_.AskClose();
}

void TForm1::FormClose() {
  actions_.RunClose();
}

// ---- Bernoulli trials page ------------------------------------------------------

void TForm1::SamplegrpClick() {
  StringGrid2->SetColCount(3);
  StringGrid2->SetColWidths(0, 100);
  StringGrid2->SetCells(0, 0, "Outcome");
  StringGrid2->SetCells(0, 1, "Probability");
  StringGrid2->SetCells(0, 2, "Define success");
  TottrialsUD->setValue(1);
  SuccessCountUD->setValue(1);
  const int item = Samplegrp->ItemIndex();
  if (item < 0 || item >= static_cast<int>(OutcomeSamples().size())) return;
  const TOutcomeSample& sample = OutcomeSamples()[static_cast<std::size_t>(item)];
  StringGrid2->SetColCount(sample.columns);
  if (sample.columns == 7) {
    StringGrid2->SetColWidths(0, 80);
    StringGrid2->SetCells(0, 0, "Outcome");
    StringGrid2->SetCells(0, 1, "Prob.");
    StringGrid2->SetCells(0, 2, "Success");
  }
  int col = 1;
  for (const auto& outcome : sample.outcomes) {
    for (int row = 0; row < GridRows; ++row) {
      StringGrid2->SetCells(col, row, outcome[static_cast<std::size_t>(row)]);
    }
    ++col;
  }
}

void TForm1::StringGridDrawCell(QPainter& Canvas, int ACol, int ARow, const QRect& Rect) {
  Canvas.fillRect(Rect, Canvas.brush());
  // Characters past the cell's width in pixels cannot show; a long text is
  // cut there rather than laid out whole on every paint.
  const QString text = StringGrid2->Cells(ACol, ARow).left(Rect.width());
  Canvas.drawText(Rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                  text);
}

void TForm1::StringGridKeyPress(QString& Key) {
  if (StringGrid2->Col() == StringGrid2->ColCount() - 1) {
    StringGrid2->SetColCount(StringGrid2->ColCount() + 1);
    StringGrid2->SetGridWidth(StringGrid2->GridWidth() + StringGrid2->DefaultColWidth());
    StringGrid2->ShowColumn(StringGrid2->ColCount() - 1);
  }
  if (StringGrid2->Row() == 2 && Key != " ") Key = "X";
}

void TForm1::StringGridMouseMove(int X, int Y) {
  const int row = Y / StringGrid2->DefaultRowHeight();
  if (row >= 0 && row < GridRows) StringGrid2->SetHint(RowHints[static_cast<std::size_t>(row)]);
  StringGrid2->SetShowHint(false);
  StringGrid2->SetShowHint(true);
  static_cast<void>(X);
}

engine::TOutcomeTable TForm1::ReadOutcomeTable() const {
  engine::TOutcomeTable table(static_cast<std::size_t>(StringGrid2->ColCount()));
  for (int col = 0; col < StringGrid2->ColCount(); ++col) {
    for (int row = 0; row < GridRows; ++row) {
      table[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)] =
          ui::FromQt(StringGrid2->Cells(col, row));
    }
  }
  return table;
}

engine::TConditionSet TForm1::ReadConditions() const {
  engine::TConditionSet conditions;
  conditions.LessThan = ConditionBox->item(0)->checkState() == Qt::Checked;
  conditions.Exactly = ConditionBox->item(1)->checkState() == Qt::Checked;
  conditions.MoreThan = ConditionBox->item(2)->checkState() == Qt::Checked;
  return conditions;
}

void TForm1::ShowReport(const engine::TClassValues& classes,
                        const engine::TConditionSet& conditions) {
  SolutionLbl->setText(ui::ToQt(engine::Report(engine::Answer(classes, conditions))));
}

void TForm1::SolveBernoulliTrials() {
  const engine::TOutcomeTable table = ReadOutcomeTable();
  const engine::TOutcomeResult result = engine::EvaluateOutcomeTable(table, OutcomeState, dialogs_);
  if (!result.Valid) return;
  SolveRepeatedTrials(result.SuccessProb, distributionShown_
                                              ? engine::ExactSuccessProbability(table)
                                              : std::optional<engine::TFraction>());
}

void TForm1::SolveRepeatedTrials(Extended p) {
  SolveRepeatedTrials(p, std::nullopt);
}

void TForm1::SolveRepeatedTrials(Extended p, const std::optional<engine::TFraction>& exactP) {
  // The question is read when Solve is pressed: the answer matches it even
  // if the panel changes while the terms are computed.
  const int n = TottrialsUD->value();
  const int k = SuccessCountUD->value();
  const engine::TConditionSet conditions = ReadConditions();
  if (!distributionShown_) {
    ShowReport(engine::RepeatedTrialClasses(n, k, p, dialogs_), conditions);
    return;
  }
  const QString question = QString("%1 trials, p = %2, k = %3: %4")
                               .arg(n)
                               .arg(ui::ToQt(engine::FormatSignificant(p, 10)))
                               .arg(k)
                               .arg(ConditionsText(conditions));
  ShowDistribution(engine::RepeatedTrialDistribution(n, k, p, conditions, dialogs_, exactP),
                   question);
}

void TForm1::ShowDistribution(engine::TDistribution distribution, const QString& question) {
  SolutionLbl->setText(ui::ToQt(engine::Report(distribution.Answer)));
  const QString detail = ui::ToQt(engine::DetailLine(distribution));
  DetailLbl->setText(detail);
  DetailLbl->setToolTip(detail);
  DistributionChart->SetModel(ui::ChartModelOf(distribution));
  distribution_ = std::move(distribution);
  question_ = question;
  ++distributionsShown_;
  if (tableDlg_) tableDlg_->SetDistribution(distribution_, question_);
}

void TForm1::ClearDistribution() {
  DetailLbl->clear();
  DetailLbl->setToolTip({});
  DistributionChart->Clear();
  distribution_.reset();
  question_.clear();
  if (tableDlg_) tableDlg_->SetDistribution(std::nullopt, {});
}

void TForm1::SetDistributionShown(bool shown) {
  distributionShown_ = shown;
  if (!shown) ClearDistribution();
  for (QWidget* extra : {static_cast<QWidget*>(DetailLbl), static_cast<QWidget*>(TableBtn),
                         static_cast<QWidget*>(DistributionChart)}) {
    extra->setVisible(shown);
  }
}

void TForm1::TableBtnClick() {
  if (!tableDlg_) tableDlg_ = new ui::TDistributionTableDlg(dialogs_, this);
  tableDlg_->SetDistribution(distribution_, question_);
  tableDlg_->show();
  tableDlg_->raise();
  tableDlg_->activateWindow();
}

// ---- Hypergeometric trials page ---------------------------------------------------

void TForm1::RadioGroup1Click() {
  const int item = RadioGroup1->ItemIndex();
  if (item < 0 || item >= static_cast<int>(PopulationSamples.size())) return;
  const TPopulationSample& sample = PopulationSamples[static_cast<std::size_t>(item)];
  UpDown1->setValue(sample.N);
  UpDown2->setValue(sample.K);
  TottrialsUD->setValue(sample.n);
}

bool TForm1::ReadHypergeometricInputs(int& N, int& K) const {
  N = UpDown1->value();
  K = UpDown2->value();
  return true;
}

void TForm1::SolveHypergeometric(int N, int K) {
  const int n = TottrialsUD->value();
  const int k = SuccessCountUD->value();
  const engine::TConditionSet conditions = ReadConditions();
  // An urn that cannot exist has been refused in a message; nothing is solved.
  if (!distributionShown_) {
    const auto classes = engine::HypergeometricClasses(N, K, n, k, dialogs_);
    if (classes) ShowReport(*classes, conditions);
    return;
  }
  const QString question = QString("%1 items, %2 of them successes, %3 drawn, k = %4: %5")
                               .arg(N)
                               .arg(K)
                               .arg(n)
                               .arg(k)
                               .arg(ConditionsText(conditions));
  auto distribution = engine::HypergeometricDistribution(N, K, n, k, conditions, dialogs_);
  if (distribution) ShowDistribution(std::move(*distribution), question);
}
