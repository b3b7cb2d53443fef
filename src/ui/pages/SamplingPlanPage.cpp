// The sampling-plan page and its chart.
#include "ui/pages/SamplingPlanPage.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/plans/PlanInput.h"
#include "engine/plans/PlanText.h"
#include "engine/text/DistributionText.h"
#include "platform/Translate.h"
#include "ui/pages/StandalonePages.h"
#include "ui/qt/QtPlatform.h"

namespace ui {

namespace {

// Takes a sampling plan and its risks from text boxes, has the engine work out a report, and shows
// it as text, chart and table. Solve and Find plan keep their question as a closure in rerun_, set
// aql_ and ltpd_, and hand the result to Show, which stores it in report_. Copying and exporting
// work from report_, while saving reads the boxes again and loading only fills them. A change of
// language runs rerun_ once more, so the two members are set and cleared together.
template <class W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

// The box starts with the text given, which the constructor uses for a ready example, and may
// shrink to 70 pixels but no further.
QLineEdit* Edit(const char* name, const QString& text, QWidget* parent) {
  auto* edit = Named(new QLineEdit(text, parent), name);
  edit->setMinimumWidth(70);
  return edit;
}

// AOQ and ATI are optional in a point; where one is absent the curve runs at 0 instead of leaving
// a gap. Accept leaves the switch and shares the last return, so P(accept) is also the result for
// a value outside the three kinds.
Extended ValueOf(const engine::plans::TOcPoint& point, TOcCurveKind kind) {
  switch (kind) {
    case TOcCurveKind::Aoq:
      return point.Aoq.value_or(0);
    case TOcCurveKind::Ati:
      return point.Ati.value_or(0);
    case TOcCurveKind::Accept:
      break;
  }
  return point.Pa.Accept.Value();
}

}  // namespace

// ---- the chart ---------------------------------------------------------------------

TOcChart::TOcChart(QWidget* parent) : QWidget(parent) {
  setMinimumSize(280, 200);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // Qt fills the background with the Base colour before paintEvent runs, so paintEvent only draws
  // on top of it.
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
}

// The points must come in ascending p, because paintEvent takes the p of the last one as the right
// end of the axis. An empty list clears the chart down to its frame.
void TOcChart::SetCurve(std::vector<engine::plans::TOcPoint> points, Extended aql, Extended ltpd) {
  points_ = std::move(points);
  aql_ = aql;
  ltpd_ = ltpd;
  update();
}

// The kind is kept apart from the points, so a new curve is drawn in the kind chosen last.
void TOcChart::SetKind(TOcCurveKind kind) {
  kind_ = kind;
  update();
}

// The values keep the order of points_, so that index i means the same point in both lists when
// the path is drawn.
std::vector<Extended> TOcChart::Values() const {
  std::vector<Extended> values;
  values.reserve(points_.size());
  for (const auto& point : points_) values.push_back(ValueOf(point, kind_));
  return values;
}

// Everything is scaled anew on each paint from the points, the kind and the widget's size, so a
// resize needs no further handling.
void TOcChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The margins leave room for the value labels on the left and the p labels below. At the minimum
  // size of 280 by 200 the plot is 280 - 44 - 12 = 224 wide and 200 - 16 - 32 = 152 high.
  const QRectF plot = QRectF(rect()).adjusted(44, 16, -12, -32);
  painter.setPen(palette().color(QPalette::Text));
  painter.drawRect(plot);
  // One point makes no line, and the calls to max_element and back() below need a list that is not
  // empty.
  if (points_.size() < 2) return;
  const std::vector<Extended> values = Values();
  // The tiny lower bound keeps the division by top valid when every value is 0; the curve then
  // lies on the bottom edge.
  const Extended top = std::max<Extended>(*std::max_element(values.begin(), values.end()), 1e-300L);
  const Extended pMax = points_.back().p;
  // With pMax = 0.2 at the minimum size, p = 0.05 falls at 44 + 0.25 · 224 = 100. The ratio is
  // taken in Extended and only then narrowed to double.
  const auto x = [&](Extended p) {
    return plot.left() + static_cast<double>(p / pMax) * plot.width();
  };
  // Widget coordinates grow downwards, so the height is subtracted from the bottom: v = 0 lies on
  // the bottom edge and v = top on the upper one.
  const auto y = [&](Extended v) {
    return plot.bottom() - static_cast<double>(v / top) * plot.height();
  };
  const QString topText = ToQt(engine::FormatSignificant(top, 3));
  // The label's box is 16 high and starts 8 above the edge, which centres the number on the line
  // it belongs to.
  painter.drawText(QRectF(0, plot.top() - 8, 40, 16), Qt::AlignRight | Qt::AlignVCenter, topText);
  painter.drawText(QRectF(0, plot.bottom() - 8, 40, 16), Qt::AlignRight | Qt::AlignVCenter, "0");
  painter.drawText(QRectF(plot.right() - 100, plot.bottom() + 4, 100, 24),
                   Qt::AlignRight | Qt::AlignTop,
                   "p = " + ToQt(engine::FormatSignificant(pMax, 3)));
  // The AQL and the LTPD.
  QPen mark(QColor(200, 60, 40));
  mark.setStyle(Qt::DashLine);
  painter.setPen(mark);
  const QString aqlName = QCoreApplication::translate("SamplingPlanPage", "AQL");
  const QString ltpdName = QCoreApplication::translate("SamplingPlanPage", "LTPD");
  for (const auto& [p, name] : {std::pair{aql_, aqlName}, std::pair{ltpd_, ltpdName}}) {
    // A rate beyond the range of the curve gets no mark, as its line would fall outside the frame.
    if (p < 0 || p > pMax) continue;
    painter.drawLine(QPointF(x(p), plot.top()), QPointF(x(p), plot.bottom()));
    painter.drawText(QPointF(x(p) + 2, plot.bottom() + 16), name);
  }
  // No brush is set on the painter, so the path is drawn as a line and the area under it stays
  // unfilled.
  QPainterPath path;
  path.moveTo(x(points_.front().p), y(values.front()));
  for (std::size_t i = 1; i < points_.size(); ++i) path.lineTo(x(points_[i].p), y(values[i]));
  // The curve is drawn after the dashed marks and so stays visible where they cross.
  painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
  painter.drawPath(path);
}

// ---- the page ----------------------------------------------------------------------

TSamplingPlanPage::TSamplingPlanPage(TPageServices& services, QWidget* parent)
    : QWidget(parent), services_(services) {
  // The widgets are created without their texts, which Retranslate sets further down; the object
  // names are fixed and do not depend on the language.
  setObjectName("SamplingPlanSheet");
  PlanBox = Named(new QGroupBox(this), "PlanBox");
  NEdt = Edit("NEdt", "52", PlanBox);
  CEdt = Edit("CEdt", "2", PlanBox);
  LotEdt = Edit("LotEdt", "", PlanBox);
  auto* planGrid = new QGridLayout(PlanBox);
  // A label takes the column given and its box the next one, so the calls step by two columns. The
  // label is made without a parent and gets one when it is added to the grid, whose box then owns
  // it. It is returned so that Retranslate can set its text.
  const auto addRow = [](QGridLayout* grid, int row, int col, QLineEdit* edit) {
    auto* label = new QLabel;
    label->setBuddy(edit);
    grid->addWidget(label, row, col);
    grid->addWidget(edit, row, col + 1);
    return label;
  };
  NLbl = addRow(planGrid, 0, 0, NEdt);
  CLbl = addRow(planGrid, 0, 2, CEdt);
  LotLbl = addRow(planGrid, 0, 4, LotEdt);

  RiskBox = Named(new QGroupBox(this), "RiskBox");
  AqlEdt = Edit("AqlEdt", "1%", RiskBox);
  AlphaEdt = Edit("AlphaEdt", "5%", RiskBox);
  LtpdEdt = Edit("LtpdEdt", "10%", RiskBox);
  BetaEdt = Edit("BetaEdt", "10%", RiskBox);
  auto* riskGrid = new QGridLayout(RiskBox);
  AqlLbl = addRow(riskGrid, 0, 0, AqlEdt);
  AlphaLbl = addRow(riskGrid, 0, 2, AlphaEdt);
  LtpdLbl = addRow(riskGrid, 1, 0, LtpdEdt);
  BetaLbl = addRow(riskGrid, 1, 2, BetaEdt);

  SolveBtn = Named(new QPushButton(this), "SolveBtn");
  SearchBtn = Named(new QPushButton(this), "SearchBtn");
  CopyTableBtn = Named(new QPushButton(this), "CopyTableBtn");
  ExportBtn = Named(new QPushButton(this), "ExportBtn");
  SavePlanBtn = Named(new QPushButton(this), "SavePlanBtn");
  PastePlanBtn = Named(new QPushButton(this), "PastePlanBtn");
  // The menu is created once and filled afresh by LoadPlanBtnClick each time it is opened.
  PlansMenu = Named(new QMenu(this), "PlansMenu");
  CurveBox = Named(new QComboBox(this), "CurveBox");
  // The three items must exist before Retranslate, which only renames them by index. Their order
  // must be that of TOcCurveKind, because the index is cast to it when the choice changes.
  CurveBox->addItems({QString(), QString(), QString()});
  // As wide as its longest item in every language, also after a change.
  CurveBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);

  AnswerMemo = Named(new QPlainTextEdit(this), "AnswerMemo");
  AnswerMemo->setReadOnly(true);
  AnswerMemo->setFixedHeight(150);
  Chart = Named(new TOcChart(this), "OcChart");
  Table = Named(new QTableWidget(this), "OcTable");
  Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table->verticalHeader()->hide();
  Table->setMinimumWidth(260);

  auto* inputs = new QHBoxLayout;
  inputs->addWidget(PlanBox, 1);
  inputs->addWidget(RiskBox, 1);
  auto* buttons = new QHBoxLayout;
  // The element type is spelled out because the list mixes buttons with a combo box, from which no
  // common type could be deduced.
  for (QWidget* w : std::initializer_list<QWidget*>{SolveBtn, SearchBtn, CurveBox, CopyTableBtn,
                                                    ExportBtn, SavePlanBtn, PastePlanBtn}) {
    buttons->addWidget(w);
  }
  buttons->addStretch(1);
  auto* lower = new QHBoxLayout;
  // The chart and the table share the width 3 to 2, and this row takes the height left over by the
  // rest.
  lower->addWidget(Chart, 3);
  lower->addWidget(Table, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(inputs);
  layout->addLayout(buttons);
  layout->addWidget(AnswerMemo);
  layout->addLayout(lower, 1);
  setMinimumSize(633, 485);
  // This has to follow the creation of all the widgets, as it writes to nearly every one of them.
  // No report exists yet, so nothing is solved here.
  Retranslate();

  connect(SolveBtn, &QPushButton::clicked, this, [this] { SolveBtnClick(); });
  connect(SearchBtn, &QPushButton::clicked, this, [this] { SearchBtnClick(); });
  connect(CopyTableBtn, &QPushButton::clicked, this, [this] { CopyTableBtnClick(); });
  connect(ExportBtn, &QPushButton::clicked, this, [this] { ExportBtnClick(); });
  connect(SavePlanBtn, &QPushButton::clicked, this, [this] { SavePlanBtnClick(); });
  // The button opens the menu of stored plans; PastePlanBtnClick is reached from that menu's
  // clipboard entry.
  connect(PastePlanBtn, &QPushButton::clicked, this, [this] { LoadPlanBtnClick(); });
  connect(CurveBox, &QComboBox::currentIndexChanged, this,
          [this](int index) { Chart->SetKind(static_cast<TOcCurveKind>(index)); });
  auto* copy = new QShortcut(QKeySequence::Copy, this);
  // The copy key works only while the focus is on this page or a widget inside it, so it does not
  // take the key from the rest of the window.
  copy->setContext(Qt::WidgetWithChildrenShortcut);
  connect(copy, &QShortcut::activated, this, [this] { CopyAnswer(); });
}

// May be called any number of times: it sets texts on existing widgets and leaves the contents of
// the input boxes alone. The answer on show is replaced by one in the new language.
void TSamplingPlanPage::Retranslate() {
  PlanBox->setTitle(
      QCoreApplication::translate("SamplingPlanPage", "Plan: draw n, accept at most c defective"));
  NEdt->setToolTip(QCoreApplication::translate("SamplingPlanPage",
                                               "The sample size n: the parts drawn from each lot"));
  CEdt->setToolTip(QCoreApplication::translate(
      "SamplingPlanPage", "The acceptance number c: the lot is accepted with at most c defective"));
  LotEdt->setToolTip(QCoreApplication::translate(
      "SamplingPlanPage",
      "The lot size N; empty for the binomial (parts from a stream). With N the "
      "hypergeometric law with D = floor(p N + 1/2) defectives in the lot"));
  NEdt->setAccessibleName(QCoreApplication::translate("SamplingPlanPage", "n, the sample size"));
  CEdt->setAccessibleName(
      QCoreApplication::translate("SamplingPlanPage", "c, the acceptance number"));
  LotEdt->setAccessibleName(QCoreApplication::translate("SamplingPlanPage", "N, the lot size"));
  // The symbols n, c, alpha and beta are the same in every language and are not looked up.
  NLbl->setText(QStringLiteral("n ="));
  CLbl->setText(QStringLiteral("c ="));
  LotLbl->setText(QCoreApplication::translate("SamplingPlanPage", "Lot size N ="));

  RiskBox->setTitle(
      QCoreApplication::translate("SamplingPlanPage", "Risks (rates as 0.01, 1/100 or 1%)"));
  AqlEdt->setToolTip(QCoreApplication::translate(
      "SamplingPlanPage", "The acceptable quality level: a defect rate the producer expects"));
  AlphaEdt->setToolTip(QCoreApplication::translate(
      "SamplingPlanPage", "The producer's risk: the largest P(reject) at the AQL"));
  LtpdEdt->setToolTip(QCoreApplication::translate(
      "SamplingPlanPage", "The lot tolerance percent defective: a rate to be rejected"));
  BetaEdt->setToolTip(QCoreApplication::translate(
      "SamplingPlanPage", "The consumer's risk: the largest P(accept) at the LTPD"));
  AqlEdt->setAccessibleName(
      QCoreApplication::translate("SamplingPlanPage", "AQL, the acceptable quality level"));
  AlphaEdt->setAccessibleName(
      QCoreApplication::translate("SamplingPlanPage", "alpha, the producer's risk"));
  LtpdEdt->setAccessibleName(
      QCoreApplication::translate("SamplingPlanPage", "LTPD, the lot tolerance percent defective"));
  BetaEdt->setAccessibleName(
      QCoreApplication::translate("SamplingPlanPage", "beta, the consumer's risk"));
  AqlLbl->setText(QCoreApplication::translate("SamplingPlanPage", "AQL ="));
  AlphaLbl->setText(QStringLiteral("alpha ="));
  LtpdLbl->setText(QCoreApplication::translate("SamplingPlanPage", "LTPD ="));
  BetaLbl->setText(QStringLiteral("beta ="));

  SolveBtn->setText(QCoreApplication::translate("SamplingPlanPage", "&Solve"));
  SolveBtn->setToolTip(QCoreApplication::translate(
      "SamplingPlanPage",
      "The plan's OC curve, its risks at the AQL and the LTPD, and with a lot "
      "AOQ, AOQL and ATI"));
  // Read out apart from the panel's Solve.
  SolveBtn->setAccessibleName(
      QCoreApplication::translate("SamplingPlanPage", "Solve the sampling plan"));
  SearchBtn->setText(QCoreApplication::translate("SamplingPlanPage", "&Find plan"));
  SearchBtn->setToolTip(QCoreApplication::translate(
      "SamplingPlanPage", "The smallest n, with the smallest c for it, that keeps both risks"));
  CopyTableBtn->setText(QCoreApplication::translate("SamplingPlanPage", "Copy &table"));
  ExportBtn->setText(QCoreApplication::translate("SamplingPlanPage", "&Export CSV..."));
  SavePlanBtn->setText(QCoreApplication::translate("SamplingPlanPage", "Save as &problem..."));
  SavePlanBtn->setToolTip(QCoreApplication::translate(
      "SamplingPlanPage",
      "Saves the plan as a problem of the problem library (description, "
      "expression and explanation lines), under a name you give; the Advanced "
      "page shows it"));
  PastePlanBtn->setText(QCoreApplication::translate("SamplingPlanPage", "Lo&ad plan..."));
  PastePlanBtn->setToolTip(QCoreApplication::translate(
      "SamplingPlanPage",
      "Loads the plan of a problem of the problem library (its first explanation "
      "line holds the plan), or of a problem's text on the clipboard"));
  // Renaming the items in place keeps the current selection, and with it the curve the chart
  // draws; clearing and refilling the box would lose it.
  CurveBox->setItemText(0, QCoreApplication::translate("SamplingPlanPage", "P(accept)"));
  CurveBox->setItemText(1, QCoreApplication::translate("SamplingPlanPage", "AOQ (with a lot)"));
  CurveBox->setItemText(2, QCoreApplication::translate("SamplingPlanPage", "ATI (with a lot)"));
  CurveBox->setToolTip(
      QCoreApplication::translate("SamplingPlanPage", "The curve the chart draws"));
  CurveBox->setAccessibleName(
      QCoreApplication::translate("SamplingPlanPage", "The curve the chart draws"));
  CurveBox->view()->setAccessibleName(
      QCoreApplication::translate("SamplingPlanPage", "Curves to draw"));

  // The answer on show, in the words of the language now chosen: the same
  // question asked again, without a second history line.
  if (report_ && rerun_) Show(rerun_(), /*remember=*/false);
  // The chart looks up the names AQL and LTPD while painting, so a repaint is what brings them
  // into the new language.
  Chart->update();
}

// Qt sends LanguageChange when a translator is installed or removed. The event still goes on to
// the base class.
void TSamplingPlanPage::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QWidget::changeEvent(event);
}

// Both report_ and rerun_ are emptied, so a later change of language has nothing to ask again and
// the copy and export buttons find no old answer.
void TSamplingPlanPage::ClearAnswer() {
  report_.reset();
  rerun_ = nullptr;
  AnswerMemo->clear();
  Chart->SetCurve({}, 0, 0);
  Table->clear();
  // QTableWidget::clear removes the cells and headers but keeps the table's size, so the counts
  // are set to 0 separately.
  Table->setRowCount(0);
  Table->setColumnCount(0);
}

// The old answer goes first, so that input which cannot be read leaves an empty page and not an
// answer to an earlier question. The goal is read after the plan because reading it needs the
// plan's lot.
void TSamplingPlanPage::SolveBtnClick() {
  ClearAnswer();
  platform::IDialogs& dialogs = services_.Dialogs;
  const auto plan = engine::plans::ReadPlan(
      {FromQt(NEdt->text()), FromQt(CEdt->text()), FromQt(LotEdt->text())}, dialogs);
  if (!plan) return;
  const auto goal = engine::plans::ReadGoal({FromQt(AqlEdt->text()), FromQt(LtpdEdt->text()),
                                             FromQt(AlphaEdt->text()), FromQt(BetaEdt->text())},
                                            plan->Lot, dialogs);
  if (!goal) return;
  // The closure holds copies of the values read, not the boxes. Editing a box afterwards therefore
  // does not change what Retranslate asks again.
  rerun_ = [plan = *plan, goal = *goal] {
    return engine::plans::OcReport(plan, goal.Aql, goal.Ltpd);
  };
  // Both rates must be set before Show, which passes them to the chart for its dashed marks.
  aql_ = goal->Aql.Value();
  ltpd_ = goal->Ltpd.Value();
  Show(rerun_(), /*remember=*/true);
}

// Only the lot and the four risk boxes are read, since n and c are what the search looks for. What
// stands in their boxes does not matter and is overwritten when a plan is found.
void TSamplingPlanPage::SearchBtnClick() {
  ClearAnswer();
  platform::IDialogs& dialogs = services_.Dialogs;
  // An empty lot box is a valid input meaning no lot, so a missing Lot cannot signal failure; the
  // separate flag Read does.
  const engine::plans::TLotInput lot = engine::plans::ReadLot(FromQt(LotEdt->text()), dialogs);
  if (!lot.Read) return;
  const auto goal = engine::plans::ReadGoal({FromQt(AqlEdt->text()), FromQt(LtpdEdt->text()),
                                             FromQt(AlphaEdt->text()), FromQt(BetaEdt->text())},
                                            lot.Lot, dialogs);
  if (!goal) return;
  rerun_ = [goal = *goal] { return engine::plans::SearchReport(goal); };
  aql_ = goal->Aql.Value();
  ltpd_ = goal->Ltpd.Value();
  // The report is kept in a local because Found is still needed after Show.
  const engine::plans::TPlanReport report = rerun_();
  Show(report, /*remember=*/true);
  // The plan found goes into the plan's boxes, so that Solve shows its curve.
  if (report.Found) {
    // Setting the boxes does not solve anything: the search's own report stays on show until Solve
    // is pressed.
    NEdt->setText(QString::number(report.Found->n));
    CEdt->setText(QString::number(report.Found->c));
  }
}

// Fills the three views from one report, so they always agree. With remember false the history
// gets no entry, which is how a mere change of language avoids a duplicate.
void TSamplingPlanPage::Show(const engine::plans::TPlanReport& report, bool remember) {
  report_ = report;
  AnswerMemo->setPlainText(ToQt(report.Text));
  Chart->SetCurve(report.Curve, aql_, ltpd_);
  const std::string table = engine::plans::OcTableText(report.Curve);
  // The table shows what Copy table copies.
  Table->clear();
  std::vector<QStringList> rows;
  std::size_t from = 0;
  // Cuts the text into lines and each line into cells at the tabs. Every line, the last included,
  // must end in a line break, as the next one is taken to start at end + 1. Two lines of 5 and 4
  // characters, breaks counted, start at 0 and 5, and the loop ends at 9.
  while (from < table.size()) {
    const std::size_t end = table.find('\n', from);
    rows.push_back(ToQt(table.substr(from, end - from)).split('\t'));
    from = end + 1;
  }
  // The first line holds the column titles, so it sets the number of columns and is not counted as
  // a row. An empty text gives a table of no rows and no columns.
  Table->setColumnCount(rows.empty() ? 0 : static_cast<int>(rows.front().size()));
  Table->setRowCount(rows.empty() ? 0 : static_cast<int>(rows.size()) - 1);
  if (!rows.empty()) Table->setHorizontalHeaderLabels(rows.front());
  for (std::size_t r = 1; r < rows.size(); ++r) {
    for (int c = 0; c < rows[r].size(); ++c) {
      Table->setItem(static_cast<int>(r) - 1, c, new QTableWidgetItem(rows[r][c]));
    }
  }
  Table->resizeColumnsToContents();
  if (remember) services_.Remember(report.Question, report.Answer, report.Detail);
}

void TSamplingPlanPage::CopyTableBtnClick() {
  if (!report_) {
    services_.Dialogs.ShowMessage(platform::Translate(
        "SamplingPlanPage", "Press Solve or Find plan first: there is no curve to copy"));
    return;
  }
  // The text is made again from the stored curve by the same function that fills the table.
  QApplication::clipboard()->setText(ToQt(engine::plans::OcTableText(report_->Curve)));
}

void TSamplingPlanPage::ExportBtnClick() {
  if (!report_ || report_->Curve.empty()) {
    services_.Dialogs.ShowMessage(platform::Translate(
        "SamplingPlanPage", "Press Solve or Find plan first: there is no curve to export"));
    return;
  }
  const QString path = QFileDialog::getSaveFileName(
      this, QCoreApplication::translate("SamplingPlanPage", "Export the OC curve"), "oc-curve.csv",
      QCoreApplication::translate("SamplingPlanPage", "CSV (*.csv)"));
  // An empty path means that the dialog was cancelled, which is no error and gets no message.
  if (path.isEmpty()) return;
  QFile file(path);
  const std::string csv = engine::plans::OcCsv(report_->Curve);
  // The file is opened without text mode, so the line ends stay as OcCsv wrote them. Comparing the
  // number of bytes written with the size also reports a write that stopped short.
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(csv.data(), static_cast<qint64>(csv.size())) != static_cast<qint64>(csv.size())) {
    services_.Dialogs.ShowMessage(platform::Arg(
        platform::Translate("SamplingPlanPage", "Could not write %1"), {FromQt(path)}));
  }
}

// Without an answer the key does nothing and the clipboard keeps its contents. The question is put
// before the text so that the copy can be understood by itself.
void TSamplingPlanPage::CopyAnswer() {
  if (!report_) return;
  QApplication::clipboard()->setText(ToQt(report_->Question + "\n" + report_->Text));
}

// Works from the boxes as they stand, not from report_, so a plan can be saved without solving it
// first. An empty result means that the plan or the goal could not be read.
std::optional<engine::plans::TPlanProblem> TSamplingPlanPage::PlanAsProblem() {
  platform::IDialogs& dialogs = services_.Dialogs;
  const auto plan = engine::plans::ReadPlan(
      {FromQt(NEdt->text()), FromQt(CEdt->text()), FromQt(LotEdt->text())}, dialogs);
  if (!plan) return std::nullopt;
  const auto goal = engine::plans::ReadGoal({FromQt(AqlEdt->text()), FromQt(LtpdEdt->text()),
                                             FromQt(AlphaEdt->text()), FromQt(BetaEdt->text())},
                                            plan->Lot, dialogs);
  if (!goal) return std::nullopt;
  return engine::plans::PlanProblem(*plan, *goal);
}

void TSamplingPlanPage::SavePlanBtnClick() {
  const auto problem = PlanAsProblem();
  // SaveProblem may be unset, and calling an empty std::function would throw.
  if (!problem || !services_.SaveProblem) return;
  services_.SaveProblem(problem->Description, problem->Expression, problem->Explanation);
}

// Clearing the menu first deletes the entries of the last opening, so the list follows the library
// as it is now.
void TSamplingPlanPage::LoadPlanBtnClick() {
  PlansMenu->clear();
  if (services_.StoredProblems) {
    for (const auto& stored : services_.StoredProblems()) {
      std::string explanation;
      // The lines are joined with line breaks into one text, the form in which LoadPlanText also
      // gets the clipboard.
      for (const std::string& line : stored.Explanation) explanation += line + "\n";
      // Stored problems that hold no sampling plan are left out of the menu.
      if (!engine::plans::FindPlanProblem(explanation)) continue;
      QAction* action = PlansMenu->addAction(ToQt(stored.Name));
      // The text is captured by value: popup returns at once, and the loop's variable is gone by
      // the time an entry is chosen.
      connect(action, &QAction::triggered, this,
              [this, explanation] { LoadPlanText(explanation); });
    }
  }
  if (!PlansMenu->isEmpty()) PlansMenu->addSeparator();
  connect(
      PlansMenu->addAction(QCoreApplication::translate("SamplingPlanPage", "From the clipboard")),
      &QAction::triggered, this, [this] { PastePlanBtnClick(); });
  // The menu opens at the lower left corner of the button, given in screen coordinates as popup
  // expects.
  PlansMenu->popup(PastePlanBtn->mapToGlobal(QPoint(0, PastePlanBtn->height())));
}

void TSamplingPlanPage::PastePlanBtnClick() {
  LoadPlanText(FromQt(QApplication::clipboard()->text()));
}

// The boxes are touched only after a plan has been found, so on false they keep what they held. On
// true the seven boxes are filled but nothing is solved, and an answer already on show stays.
bool TSamplingPlanPage::LoadPlanText(const std::string& text) {
  const auto saved = engine::plans::FindPlanProblem(text);
  if (!saved) {
    services_.Dialogs.ShowMessage(platform::Translate(
        "SamplingPlanPage",
        "The clipboard holds no sampling plan: copy a plan's problem, or the explanation of "
        "a problem saved from a plan"));
    return false;
  }
  NEdt->setText(QString::number(saved->Plan.n));
  CEdt->setText(QString::number(saved->Plan.c));
  // A plan without a lot empties the box, so that the lot of an earlier plan is not carried over.
  LotEdt->setText(saved->Plan.Lot ? QString::number(*saved->Plan.Lot) : QString());
  AqlEdt->setText(ToQt(engine::plans::RateText(saved->Goal.Aql)));
  LtpdEdt->setText(ToQt(engine::plans::RateText(saved->Goal.Ltpd)));
  AlphaEdt->setText(ToQt(engine::FormatSignificant(saved->Goal.Alpha, 18)));
  BetaEdt->setText(ToQt(engine::FormatSignificant(saved->Goal.Beta, 18)));
  return true;
}

// The page is created without a parent, so the caller has to place it in a widget that will own
// it, or delete it.
QWidget* MakeSamplingPlanPage(TPageServices& services) {
  return new TSamplingPlanPage(services);
}

}  // namespace ui
