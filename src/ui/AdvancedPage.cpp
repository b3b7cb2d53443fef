// The Advanced Problems page: its controls at their design places, its
// handlers, the problem library's view of it, and its actions.
#include "ui/AdvancedPage.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "library/IniFile.h"
#include "library/ProblemLibrary.h"
#include "parser/UParser10.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "ui/AdvancedControls.h"
#include "ui/QtPlatform.h"
#include "ui/U_Quorix2.h"
#include "ui/ZebUtils.h"

namespace ui {

namespace {

const QColor MemoColor(255, 255, 221);
constexpr int Memo1Height = 145;
constexpr int ProblemlistRowHeight = 19;
constexpr int ProblemlistHeight = 99;
// The constructor gives the page this object name and AdvancedPageOf searches for it, so both must
// use the same constant.
constexpr char PageObjectName[] = "AdvancedPage";

constexpr char NoResultCaption[] = "Probability for single trial =";
constexpr char ExpressionChangedCaption[] = "Probability for a single trial =";
// FormatFloat accepts exactly one conversion in this text and throws for none or two. A value of
// 0.25 gives "0.2500" at the end of the caption, with the regional decimal separator in place of
// the point.
constexpr char ResultFormat[] = "Probability for single trial = %6.4f";
constexpr char ZeroProbabilityWarning[] =
    "Probability of a single trial is zero,\rbe sure to click the appropriate \"Solve Single "
    "Trial\" button above first.";

// Returns the widget with its own type, so that creating, naming and assigning a control fit in
// one expression.
template <class Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

// A label at its design place, as wide as its text.
template <class Label>
Label* PlaceLabel(Label* label, int x, int y, const QFont& font) {
  // The font is set before adjustSize, because the size of the label is worked out from the text
  // in the current font.
  label->setFont(font);
  label->move(x, y);
  label->adjustSize();
  return label;
}

}  // namespace

// The one line break parts the text into two paragraphs; the memo wraps the rest at its own width.
QString AdvancedText() {
  return QStringLiteral(
      "No small set of templates covers every probability problem, so this page offers a "
      "general expression parser: write the probability as the number of successes over the "
      "number of equally likely outcomes of one trial.  In expressions \"Fact\" is the factorial "
      "and \"Combo\" the number of combinations; in the rationale \"n!\" stands for "
      "\"Fact(n)\" and \"nCk\" for \"Combo(n,k)\".\n"
      "The Description, Probability and Rationale of a problem may be edited and saved, and "
      "\"More options...\" copies, renames, creates or deletes problems.  \"Solve for one "
      "trial\" evaluates the expression; the Solve button at the bottom of the page then computes "
      "repeated trials for any of the problems.");
}

// Runs one handler and shows whatever std::exception it throws, which includes all errors derived
// from platform::Exception. Qt does not support exceptions that leave a slot and pass through its
// event loop, so the handlers set up in Connect that do the page's work go through here.
template <class Handler>
void TAdvancedPage::Guarded(Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowApplicationError(form_.Dialogs(), error);
  }
}

// The sheet is the QObject parent and so deletes the page. BuildControls must come before Connect,
// which uses the control pointers; it also means that filling the controls with their first texts
// runs no handler.
TAdvancedPage::TAdvancedPage(TForm1& form, TAdvancedPageOptions options)
    // The first child of the sheet: it goes before the controls it works on.
    : QObject(form.AdvancedSheet), form_(form), options_(std::move(options)) {
  setObjectName(PageObjectName);
  // A caller may supply its own screen size; this default asks Qt at the time of the call, not
  // now. Without a screen it gives an invalid QSize of -1 by -1.
  if (!options_.ScreenSize) {
    options_.ScreenSize = [] {
      const QScreen* screen = QGuiApplication::primaryScreen();
      return screen ? screen->size() : QSize();
    };
  }
  BuildControls();
  Connect();
}

TAdvancedPage::~TAdvancedPage() = default;

// Creates the controls with Qt parents, which delete them, so the page's pointers to them own
// nothing. Memo1 and Problemlist follow the sheet's width through a layout; GroupBox1 and its
// contents have fixed coordinates outside it.
void TAdvancedPage::BuildControls() {
  QWidget* sheet = form_.AdvancedSheet;
  const QFont arial17 = DesignFont(TDesignFamily::Arial, 17);
  const QFont sans17 = DesignFont(TDesignFamily::MSSansSerif, 17);
  const QFont boldSans17 = DesignFont(TDesignFamily::MSSansSerif, 17, true);

  Memo1 = Named(new QPlainTextEdit(AdvancedText(), sheet), "Memo1");
  Memo1->setReadOnly(true);
  Memo1->setFont(arial17);
  Memo1->setFixedHeight(Memo1Height);
  // Both colours are set together: the background is fixed to a pale one, so text left to a theme
  // with light letters would be hard to read.
  QPalette memoPalette = Memo1->palette();
  memoPalette.setColor(QPalette::Base, MemoColor);
  memoPalette.setColor(QPalette::Text, Qt::black);
  Memo1->setPalette(memoPalette);

  Problemlist = Named(new TListBox(ProblemlistRowHeight, sheet), "Problemlist");
  Problemlist->setFont(arial17);
  // Whole rows only: the box is as high as the rows that fit in 99 pixels.
  const int frame = 2 * Problemlist->frameWidth();
  // The inner division drops the part of a row that does not fit. With a frame width of 1, frame
  // is 2 and (99 - 2) / 19 gives 5 rows, so the height is 5 * 19 + 2 = 97.
  Problemlist->setFixedHeight(
      (ProblemlistHeight - frame) / ProblemlistRowHeight * ProblemlistRowHeight + frame);
  // With this policy a right click emits customContextMenuRequested, which Connect turns into the
  // popup menu.
  Problemlist->setContextMenuPolicy(Qt::CustomContextMenu);

  auto* layout = new QVBoxLayout(sheet);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Memo1);
  layout->addWidget(Problemlist);
  // The stretch takes the spare height, so the memo and the list stay at the top. Together they
  // take at most 145 + 99 = 244 pixels, which keeps them clear of GroupBox1 at 264; raising either
  // height needs a check against that.
  layout->addStretch(1);

  // The frame and everything in it stand where the page was designed.
  GroupBox1 = Named(new QGroupBox(library::kNoProblemCaption, sheet), "GroupBox1");
  // Children of the group box that set no font of their own, such as the edits and buttons,
  // inherit this bold one.
  GroupBox1->setFont(boldSans17);
  GroupBox1->setGeometry(18, 264, 927, 265);

  Label8 = PlaceLabel(Named(new QLabel("Description", GroupBox1), "Label8"), 11, 30, arial17);
  DescEdt = Named(new QLineEdit("DescEdt", GroupBox1), "DescEdt");
  DescEdt->setGeometry(104, 24, 745, 28);
  Label6 = PlaceLabel(Named(new TClickLabel("Probability=", GroupBox1), "Label6"), 11, 70, arial17);
  ExpressionEdt = Named(new QLineEdit("ExpressionEdt", GroupBox1), "ExpressionEdt");
  ExpressionEdt->setGeometry(106, 66, 671, 28);
  // A value is stored and read back whole up to this many characters.
  DescEdt->setMaxLength(static_cast<int>(library::kMaxValueLength));
  // The limit also cuts texts set by the program, not just typed ones.
  ExpressionEdt->setMaxLength(static_cast<int>(library::kMaxValueLength));
  Label7 =
      PlaceLabel(Named(new QLabel("Rationale for the Probability expression", GroupBox1), "Label7"),
                 8, 100, sans17);
  RationaleMemo = Named(new QPlainTextEdit("RationaleMemo", GroupBox1), "RationaleMemo");
  RationaleMemo->setGeometry(8, 120, 889, 89);
  RationaleMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  RationaleMemo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  // RationaleMemoLines hands out the lines as they are wrapped here. A bar that is shown at all
  // times keeps the wrapping width the same however long the text grows.
  RationaleMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RationaleMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Solve1Btn = Named(new QPushButton("Solve for one trial", GroupBox1), "Solve1Btn");
  Solve1Btn->setGeometry(8, 221, 153, 30);
  Label10 = Named(new QLabel(NoResultCaption, GroupBox1), "Label10");
  Label10->setGeometry(202, 226, 213, 20);
  // Sets the same caption again for the sake of the adjustSize in SetLabel10, which replaces the
  // width given above.
  SetLabel10(NoResultCaption);
  SaveBBtn = Named(new QPushButton("Save this problem", GroupBox1), "SaveBBtn");
  SaveBBtn->setGeometry(512, 221, 161, 30);
  OptionBtn = Named(new QPushButton("More options...", GroupBox1), "OptionBtn");
  OptionBtn->setGeometry(688, 221, 145, 30);

  // One menu serves two ways in: a right click on the list and the "More options..." button.
  PopupMenu1 = Named(new QMenu(Problemlist), "PopupMenu1");
  // Each caption carries the accelerator marker in front of its first
  // letter; the four first letters differ.
  PopupDelete = Named(PopupMenu1->addAction("&Delete current"), "PopupDelete");
  PopupSave = Named(PopupMenu1->addAction("&Save copy  as..."), "PopupSave");
  PopupRename = Named(PopupMenu1->addAction("&Rename..."), "PopupRename");
  PopupInsert = Named(PopupMenu1->addAction("&Insert new..."), "PopupInsert");
  // The same bold 9-point font that PopupDrawItem draws with; change both together.
  QFont itemFont = PopupMenu1->font();
  itemFont.setBold(true);
  itemFont.setPointSize(9);
  auto* style = new TOwnerDrawMenuStyle(
      itemFont, [this](QAction* item, QPainter& canvas, const QRect& rect, bool selected) {
        PopupDrawItem(item, canvas, rect, selected);
      });
  // QWidget::setStyle does not take ownership, so the menu is made the parent of the style and
  // deletes it.
  style->setParent(PopupMenu1);
  PopupMenu1->setStyle(style);
}

// Ties the controls to the handlers. The lambdas test Problems when they run, not when they are
// connected, because LibraryStartupAction creates the library later.
void TAdvancedPage::Connect() {
  Problemlist->OnClick = [this] {
    Guarded([this] {
      if (Problems) Problems->ProblemlistClick();
    });
  };
  connect(Problemlist, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
    // A scroll area reports this point in the coordinates of its viewport, so it is the viewport
    // that maps it to the screen.
    PopupMenu1->popup(Problemlist->viewport()->mapToGlobal(point));
  });
  // textChanged, unlike textEdited, also fires when the program sets a new text. The library's own
  // calls of SetDescEdtText, SetExpressionEdtText and the rationale methods therefore come back
  // through ProblemChanged.
  connect(DescEdt, &QLineEdit::textChanged, this,
          [this] { Guarded([this] { ProblemChanged(library::TEditor::DescEdt); }); });
  connect(ExpressionEdt, &QLineEdit::textChanged, this,
          [this] { Guarded([this] { ProblemChanged(library::TEditor::ExpressionEdt); }); });
  connect(RationaleMemo, &QPlainTextEdit::textChanged, this,
          [this] { Guarded([this] { ProblemChanged(library::TEditor::RationaleMemo); }); });
  Label6->OnClick = [this] { Guarded([this] { EquationChanged(); }); };
  connect(Solve1Btn, &QPushButton::clicked, this,
          [this] { Guarded([this] { Solve1BtnClick(); }); });
  connect(OptionBtn, &QPushButton::clicked, this,
          [this] { Guarded([this] { OptionBtnClick(); }); });
  // Without a problem library (before the first activation) the buttons and
  // the menu have nothing to work on.
  const auto onLibrary = [this](void (library::TProblemLibrary::*operation)()) {
    // The member pointer is captured by value, since the parameter is gone by the time the button
    // or menu item is used.
    return [this, operation] {
      Guarded([this, operation] {
        if (Problems) (Problems.get()->*operation)();
      });
    };
  };
  connect(SaveBBtn, &QPushButton::clicked, this,
          onLibrary(&library::TProblemLibrary::SaveBtnClick));
  connect(PopupDelete, &QAction::triggered, this,
          onLibrary(&library::TProblemLibrary::PopupDeleteClick));
  connect(PopupSave, &QAction::triggered, this,
          onLibrary(&library::TProblemLibrary::PopupSaveClick));
  connect(PopupRename, &QAction::triggered, this,
          onLibrary(&library::TProblemLibrary::PopupRenameClick));
  connect(PopupInsert, &QAction::triggered, this,
          onLibrary(&library::TProblemLibrary::PopupInsertClick));
}

// ---- Handlers ------------------------------------------------------------------------

void TAdvancedPage::SetLabel10(const std::string& caption) {
  // No layout manages this label, so it must be resized by hand or a longer caption would be cut
  // off at the old width.
  Label10->setText(ToQt(caption));
  Label10->adjustSize();
}

// Evaluates the expression in the editor, keeps the result in AdvancedTrialProb for SolveAction
// and shows it in Label10. StartupAction must have created the parser; otherwise the click ends in
// an assertion error.
void TAdvancedPage::Solve1BtnClick() {
  if (!Parser) platform::RaiseAssertion("expression evaluated before the start-up", "AdvancedPage");
  std::string expression = FromQt(ExpressionEdt->text());
  // Takes out blanks anywhere in the text, so "Combo(5, 2)" reaches the parser as "Combo(5,2)".
  // Tabs and other characters stay.
  std::erase(expression, ' ');
  Parser->SetExpression(expression);
  // A fault raised here leaves the probability and its caption as they were.
  const Extended value = Parser->Value();
  AdvancedTrialProb = value;
  // Only the caption is rounded. A value of 0.00001 shows as 0.0000, yet the stored one is not
  // zero and SolveAction gives no warning for it.
  SetLabel10(platform::FormatFloat(ResultFormat, value));
}

void TAdvancedPage::ProblemChanged(library::TEditor Sender) {
  // The library's share ends, for the expression editor, in the page's own
  // share (ExpressionChanged).
  if (Problems) {
    Problems->ProblemChanged(Sender);
  } else if (Sender == library::TEditor::ExpressionEdt) {
    // Before the library exists, changes to the description and rationale have no effect here, but
    // a new expression must still void the old result.
    ExpressionChanged();
  }
}

// The last result no longer belongs to the expression. Zero stands for "no result" and makes
// SolveAction warn.
void TAdvancedPage::ExpressionChanged() {
  SetLabel10(ExpressionChangedCaption);
  AdvancedTrialProb = 0;
}

// Runs on a click on Label6. It drops the stored probability but leaves the caption of Label10 as
// it is.
void TAdvancedPage::EquationChanged() {
  AdvancedTrialProb = 0;
}

// Gives the menu's top left corner in screen coordinates, as QMenu::popup expects. A screen of
// 1920 by 1080 gives (935, 515).
QPoint TAdvancedPage::OptionMenuPoint() const {
  const QSize screen = options_.ScreenSize();
  // Integer division truncates toward zero.
  return {(screen.width() - 50) / 2, (screen.height() - 50) / 2};
}

void TAdvancedPage::OptionBtnClick() {
  PopupMenu1->popup(OptionMenuPoint());
}

// Paints one menu item: the whole row in the button colour, then a box just behind the text, so a
// selected item is blue only there. The first character of the caption is dropped as the "&"
// marker, so each item added to the menu needs one in front.
void TAdvancedPage::PopupDrawItem(QAction* Sender, QPainter& ACanvas, const QRect& ARect,
                                  bool Selected) {
  const QColor buttonFace = QApplication::palette().color(QPalette::Button);
  ACanvas.fillRect(ARect, buttonFace);
  QFont font = ACanvas.font();
  font.setBold(true);
  font.setPointSize(9);
  ACanvas.setFont(font);
  // The pen mode would only matter for lines drawn with the pen; none is.
  const QColor brush = Selected ? QColor(Qt::blue) : buttonFace;
  const QColor text = Selected ? QColor(Qt::white) : QColor(Qt::black);
  // The caption without the accelerator marker in front of its first letter.
  const QString caption = Sender->text().mid(1);
  // Measured for the device drawn on, so that the box fits the text at that device's resolution.
  const QFontMetrics metrics(font, ACanvas.device());
  const QRect textRect(ARect.topLeft() + QPoint(2, 2),
                       QSize(metrics.horizontalAdvance(caption), metrics.height()));
  // The text's own background takes the brush colour.
  ACanvas.fillRect(textRect, brush);
  ACanvas.setPen(text);
  // drawText takes the baseline, not the top, of the text; adding the ascent puts the top of the
  // letters at the top of the box.
  ACanvas.drawText(textRect.left(), textRect.top() + metrics.ascent(), caption);
}

// ---- Actions ------------------------------------------------------------------------

void TAdvancedPage::StartupAction() {
  Parser = std::make_unique<TExParser>();
}

// The page passes itself as the view through which the library reads and changes the controls, by
// the methods further down. An empty ProblemFolder option selects the form's ProgramFolder.
void TAdvancedPage::LibraryStartupAction() {
  // Runs after the first activation has set the program's folder.
  const std::string folder =
      options_.ProblemFolder.empty() ? form_.ProgramFolder : options_.ProblemFolder;
  Problems = std::make_unique<library::TProblemLibrary>(*this, form_.Dialogs(), folder);
}

void TAdvancedPage::EntryAction() {
  if (Problems) Problems->PageEntryAction();
}

// The warning does not end the action: after it the repeated trials are solved with a probability
// of zero. Zero can mean not yet evaluated, voided by an edit, or a true result of zero.
void TAdvancedPage::SolveAction() {
  if (AdvancedTrialProb == 0) form_.Dialogs().ShowMessage(ZeroProbabilityWarning);
  form_.SolveRepeatedTrials(AdvancedTrialProb);
}

// Without a library there is nothing to ask about, so the answer is true.
bool TAdvancedPage::CloseQuestion() {
  return Problems ? Problems->CloseQuestion() : true;
}

void TAdvancedPage::CloseAction() {
  if (Problems) Problems->CloseAction();
}

// ---- The page as the problem library sees it ----------------------------------------------

void TAdvancedPage::CheckIndex(int index) const {
  // Valid indexes run from 0 to count - 1, so an empty list has none. Index 5 in a list of five
  // raises "Problemlist index 5 out of range (AdvancedPage)". Callers rely on this before they use
  // the pointer that item() returns.
  if (index < 0 || index >= Problemlist->count()) {
    platform::RaiseAssertion("Problemlist index " + std::to_string(index) + " out of range",
                             "AdvancedPage");
  }
}

int TAdvancedPage::ProblemlistCount() const {
  return Problemlist->count();
}

std::string TAdvancedPage::ProblemlistItem(int index) const {
  CheckIndex(index);
  return FromQt(Problemlist->item(index)->text());
}

void TAdvancedPage::ProblemlistAdd(const std::string& text) {
  Problemlist->addItem(ToQt(text));
}

void TAdvancedPage::ProblemlistDelete(int index) {
  CheckIndex(index);
  // takeItem only detaches the item and hands over its ownership, so it must be deleted here.
  delete Problemlist->takeItem(index);
}

void TAdvancedPage::ProblemlistReplace(int index, const std::string& text) {
  CheckIndex(index);
  Problemlist->item(index)->setText(ToQt(text));
}

void TAdvancedPage::ProblemlistClear() {
  Problemlist->clear();
}

int TAdvancedPage::ProblemlistItemIndex() const {
  return Problemlist->ItemIndex();
}

void TAdvancedPage::SetProblemlistItemIndex(int index) {
  // -1 means that no item is selected, so it passes without the range check.
  if (index != -1) CheckIndex(index);
  Problemlist->SetItemIndex(index);
}

void TAdvancedPage::ProblemlistRepaint() {
  // The rows are drawn on the viewport, so that is the widget to refresh; update() only schedules
  // the painting.
  Problemlist->viewport()->update();
}

std::string TAdvancedPage::DescEdtText() const {
  return FromQt(DescEdt->text());
}

void TAdvancedPage::SetDescEdtText(const std::string& text) {
  DescEdt->setText(ToQt(text));
}

std::string TAdvancedPage::ExpressionEdtText() const {
  return FromQt(ExpressionEdt->text());
}

void TAdvancedPage::SetExpressionEdtText(const std::string& text) {
  ExpressionEdt->setText(ToQt(text));
}

// Returns the rationale as the lines seen on screen, not as paragraphs: one paragraph wrapped over
// three lines gives three entries. An empty memo gives none, while a memo with a single line break
// gives two empty entries.
std::vector<std::string> TAdvancedPage::RationaleMemoLines() const {
  QTextDocument* document = RationaleMemo->document();
  if (document->isEmpty()) return {};
  // The lines are those the editor shows, so the wrapping must be done at the
  // editor's width: a memo not yet on show has not taken its size.
  if (RationaleMemo->testAttribute(Qt::WA_PendingResizeEvent)) {
    // Polishing settles the final style and font, on which the wrapping depends, before the resize
    // is handled.
    RationaleMemo->ensurePolished();
    QResizeEvent resize(RationaleMemo->size(), QSize());
    QCoreApplication::sendEvent(RationaleMemo, &resize);
    // The resize has now been delivered, so the mark is removed to keep Qt from sending it again
    // when the memo is shown.
    RationaleMemo->setAttribute(Qt::WA_PendingResizeEvent, false);
  }
  auto* layout = qobject_cast<QPlainTextDocumentLayout*>(document->documentLayout());
  std::vector<std::string> lines;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    // A plain text editor lays out its blocks on demand, so those not yet displayed may have no
    // lines until this call.
    if (layout) layout->ensureBlockLayout(block);
    const QString text = block.text();
    const QTextLayout* blockLayout = block.layout();
    // Without line information the whole paragraph becomes one entry, so its text is not lost,
    // apart from what CutValue cuts.
    if (!blockLayout || blockLayout->lineCount() == 0) {
      lines.push_back(library::CutValue(FromQt(text)));
      continue;
    }
    for (int i = 0; i < blockLayout->lineCount(); ++i) {
      // The start and length of a line count from the beginning of its block, which is why they
      // are applied to the block's text and not to the document's.
      const QTextLine line = blockLayout->lineAt(i);
      // A line is stored as one value: never longer than a value can be read.
      lines.push_back(library::CutValue(FromQt(text.mid(line.textStart(), line.textLength()))));
    }
  }
  return lines;
}

void TAdvancedPage::RationaleMemoClear() {
  RationaleMemo->clear();
  // The count must go back to zero together with the text, or the next line added would leave an
  // empty line at the top.
  addedLines_ = 0;
}

// Appends one line at the end. Adding "" and then "a" to a cleared memo gives two lines: the first
// call inserts no block, and the second does because addedLines_ is 1 although the document still
// counts as empty.
void TAdvancedPage::RationaleMemoAddLine(const std::string& line) {
  QTextCursor cursor(RationaleMemo->document());
  cursor.movePosition(QTextCursor::End);
  // An emptied memo has one empty line, which the first line added fills;
  // an empty line added first still counts, so the next opens a line.
  if (addedLines_ > 0 || !RationaleMemo->document()->isEmpty()) cursor.insertBlock();
  cursor.insertText(ToQt(line));
  ++addedLines_;
}

void TAdvancedPage::MemoToStart() {
  // The qualifier is needed: inside this method the plain name would find the method itself.
  ui::MemoToStart(RationaleMemo);
}

void TAdvancedPage::SetGroupBox1Caption(const std::string& caption) {
  GroupBox1->setTitle(ToQt(caption));
}

void TAdvancedPage::SetTottrialsUDPosition(int position) {
  form_.TottrialsUD->setValue(position);
}

void TAdvancedPage::SetSuccessCountUDPosition(int position) {
  form_.SuccessCountUD->setValue(position);
}

// ---- Installation -----------------------------------------------------------------------

TAdvancedPage& InstallAdvancedPage(TForm1& form, TAdvancedPageOptions options) {
  // The page is not deleted here, because the sheet owns it as its parent. The actions below keep
  // a plain pointer to it and must not run once the sheet is gone.
  auto* page = new TAdvancedPage(form, std::move(options));
  TActionPoints& actions = form.Actions();
  // After the Bernoulli page's start-up action, which the window added.
  actions.AddStartup([page] { page->StartupAction(); });
  // Kept apart from the parser's start-up step and added after it.
  actions.AddStartup([page] { page->LibraryStartupAction(); });
  actions.SetEntry(TPage::Advanced, [page] { page->EntryAction(); });
  actions.SetSolve(TPage::Advanced, [page] { page->SolveAction(); });
  actions.SetCloseQuestion([page] { return page->CloseQuestion(); });
  actions.SetCloseAction([page] { page->CloseAction(); });
  return *page;
}

// Finds the page among the direct children of the sheet by its object name. The result is null
// when no page was installed or the object found has another type.
TAdvancedPage* AdvancedPageOf(const TForm1& form) {
  QObject* page =
      form.AdvancedSheet->findChild<QObject*>(PageObjectName, Qt::FindDirectChildrenOnly);
  return dynamic_cast<TAdvancedPage*>(page);
}

}  // namespace ui
