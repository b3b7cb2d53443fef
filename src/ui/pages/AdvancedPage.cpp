// The Advanced Problems page: its controls at their design places and their
// names, its handlers, and its actions.
#include "ui/pages/AdvancedPage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QGraphicsEffect>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/text/AnswerText.h"
#include "engine/text/DistributionText.h"
#include "library/IniFile.h"
#include "library/ProblemFolder.h"
#include "library/ProblemLibrary.h"
#include "parser/UParser10.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Translate.h"
#include "ui/pages/AdvancedControls.h"
#include "ui/pages/AdvancedProblemView.h"
#include "ui/pages/RationaleMemo.h"
#include "ui/qt/QtPlatform.h"
#include "ui/window/Panel.h"
#include "ui/window/U_Quorix2.h"
#include "ui/window/WindowDesign.h"

namespace ui {

namespace {

constexpr int Memo1Height = 145;
constexpr int ProblemlistRowHeight = 19;
constexpr int ProblemlistHeight = 99;
constexpr char PageObjectName[] = "AdvancedPage";

// The texts below are shown in the window's language (context "AdvancedPage").
constexpr const char* NoResultCaption =
    platform::TranslateLater("AdvancedPage", "Probability for single trial =");
constexpr const char* ExpressionChangedCaption =
    platform::TranslateLater("AdvancedPage", "Probability for a single trial =");
// The value is written as "%6.4f" writes it.
constexpr const char* ResultCaption =
    platform::TranslateLater("AdvancedPage", "Probability for single trial = %1");
constexpr const char* ZeroProbabilityWarning = platform::TranslateLater(
    "AdvancedPage",
    "Probability of a single trial is zero,\rbe sure to click the appropriate \"Solve Single "
    "Trial\" button above first.");
constexpr const char* LongExpressionMessage = platform::TranslateLater(
    "AdvancedPage", "The expression is limited to 2,047 characters: the text past them was cut");
constexpr const char* LongDescriptionMessage = platform::TranslateLater(
    "AdvancedPage", "The description is limited to 2,047 characters: the text past them was cut");
constexpr const char* LongRationaleMessage = platform::TranslateLater(
    "AdvancedPage",
    "The rationale is limited to 4 lines of 2,047 characters each: the text past them was "
    "cut");
static_assert(library::kExplanationLines == 4, "the message names the limit");
static_assert(library::kMaxValueLength == 2047, "the messages name the limit");

std::string Shown(const char* source) {
  return platform::Translate("AdvancedPage", source);
}

std::string RangeMessage(const std::string& value) {
  return platform::Arg(platform::Translate("AdvancedPage",
                                           "The probability for one trial must lie between 0 "
                                           "and 1; this expression gives %1"),
                       {value});
}
// The result labels end this far left of "Save this problem", so that a
// long value is cut there rather than run under the buttons.
constexpr int ResultGap = 8;
constexpr int DetailPixels = 13;
// The editors' design places; a caption longer than the room before its
// editor (in another language) pushes the editor's left edge right, its
// right edge stays.
constexpr QRect DescEdtPlace(104, 24, 745, 28);
constexpr QRect ExpressionEdtPlace(106, 66, 671, 28);
constexpr int CaptionGap = 4;
// The buttons' design widths; a longer caption widens a button up to the
// next control (or the frame's edge), never narrower than designed.
constexpr int Solve1BtnWidth = 153;
constexpr int SaveBBtnWidth = 161;
constexpr int OptionBtnWidth = 145;
constexpr int ButtonGap = 7;

void FitButton(QPushButton* button, int designWidth, int right) {
  const int width = std::clamp(button->sizeHint().width(), designWidth,
                               std::max(designWidth, right - button->x()));
  button->resize(width, button->height());
}

// A label at its design place, as wide as its text.
template <class Label>
Label* PlaceLabel(Label* label, int x, int y, const QFont& font) {
  label->setFont(font);
  label->move(x, y);
  label->adjustSize();
  return label;
}

}  // namespace

std::optional<std::string> OneTrialRangeMessage(Extended p) {
  if (std::isfinite(p) && p >= 0 && p <= 1) return std::nullopt;
  if (!std::isfinite(p)) {
    return RangeMessage(platform::Translate("AdvancedPage", "no finite number"));
  }
  // A count (Combo(52,5)) reads best whole; anything else to 10 digits.
  if (p == std::trunc(p) && std::fabs(p) < 1e18L) {
    return RangeMessage(std::to_string(static_cast<long long>(p)));
  }
  return RangeMessage(engine::FormatSignificant(p, 10));
}

QString AdvancedText() {
  return QCoreApplication::translate(
      "AdvancedPage",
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

template <class Handler>
void TAdvancedPage::Guarded(Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowApplicationError(panel_.Dialogs(), error);
  }
}

TAdvancedPage::TAdvancedPage(QWidget* sheet, IPanel& panel, TAdvancedPageOptions options)
    // The first child of the sheet: it goes before the controls it works on.
    : QObject(sheet),
      panel_(panel),
      options_(std::move(options)),
      view_(std::make_unique<TAdvancedProblemView>(*this, panel)) {
  setObjectName(PageObjectName);
  if (!options_.ScreenSize) {
    options_.ScreenSize = [] {
      const QScreen* screen = QGuiApplication::primaryScreen();
      return screen ? screen->size() : QSize();
    };
  }
  BuildControls(sheet);
  Retranslate();
  Connect();
  sheet_ = sheet;
  sheet->installEventFilter(this);
}

TAdvancedPage::~TAdvancedPage() = default;

void TAdvancedPage::BuildControls(QWidget* sheet) {
  const QFont arial17 = DesignFont(TDesignFamily::Arial, 17);
  const QFont sans17 = DesignFont(TDesignFamily::MSSansSerif, 17);
  const QFont boldSans17 = DesignFont(TDesignFamily::MSSansSerif, 17, true);

  Memo1 = Named(new QPlainTextEdit(sheet), "Memo1");
  Memo1->setReadOnly(true);
  Memo1->setFont(arial17);
  Memo1->setFixedHeight(Memo1Height);
  SetMemoColors(Memo1);

  Problemlist = Named(new TListBox(ProblemlistRowHeight, sheet), "Problemlist");
  Problemlist->setFont(arial17);
  // Whole rows only: the box is as high as the rows that fit in 99 pixels.
  const int frame = 2 * Problemlist->frameWidth();
  Problemlist->setFixedHeight(
      (ProblemlistHeight - frame) / ProblemlistRowHeight * ProblemlistRowHeight + frame);
  Problemlist->setContextMenuPolicy(Qt::CustomContextMenu);

  auto* layout = new QVBoxLayout(sheet);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Memo1);
  layout->addWidget(Problemlist);
  layout->addStretch(1);

  // The frame and everything in it stand where the page was designed.
  GroupBox1 = Named(new QGroupBox(sheet), "GroupBox1");
  GroupBox1->setFont(boldSans17);
  GroupBox1->setGeometry(18, 264, 927, 265);

  Label8 = PlaceLabel(Named(new QLabel(GroupBox1), "Label8"), 11, 30, arial17);
  DescEdt = Named(new QLineEdit("DescEdt", GroupBox1), "DescEdt");
  DescEdt->setGeometry(DescEdtPlace);
  Label6 = PlaceLabel(Named(new TClickLabel(QString(), GroupBox1), "Label6"), 11, 70, arial17);
  ExpressionEdt = Named(new QLineEdit("ExpressionEdt", GroupBox1), "ExpressionEdt");
  ExpressionEdt->setGeometry(ExpressionEdtPlace);
  // A value is stored and read back whole up to kMaxValueLength characters.
  // The editors take one more, so that a longer paste is seen (and cut, with
  // a word, in Connect) instead of being cut by the editor unseen.
  DescEdt->setMaxLength(static_cast<int>(library::kMaxValueLength) + 1);
  ExpressionEdt->setMaxLength(static_cast<int>(library::kMaxValueLength) + 1);
  Label7 = PlaceLabel(Named(new QLabel(GroupBox1), "Label7"), 8, 100, sans17);
  RationaleMemo = Named(new TRationaleMemo("RationaleMemo", GroupBox1), "RationaleMemo");
  RationaleMemo->setGeometry(8, 120, 889, 89);
  RationaleMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  RationaleMemo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  RationaleMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RationaleMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Solve1Btn = Named(new QPushButton(GroupBox1), "Solve1Btn");
  Solve1Btn->setGeometry(8, 221, Solve1BtnWidth, 30);
  Label10 = Named(new QLabel(GroupBox1), "Label10");
  Label10->setGeometry(202, 226, 213, 20);
  TrialDetailLbl = Named(new QLabel(GroupBox1), "TrialDetailLbl");
  TrialDetailLbl->setFont(DesignFont(TDesignFamily::Arial, DetailPixels));
  TrialDetailLbl->move(202, 247);
  TrialDetailLbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
  TrialAnswerLbl = Named(new QLabel(GroupBox1), "TrialAnswerLbl");
  {
    QFont bold = DesignFont(TDesignFamily::Arial, DetailPixels);
    bold.setBold(true);
    TrialAnswerLbl->setFont(bold);
  }
  TrialAnswerLbl->move(202, 247);
  TrialAnswerLbl->resize(0, QFontMetrics(TrialAnswerLbl->font()).height());
  TrialAnswerLbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // The window moves the line down as it grows; the detail line follows.
  TrialAnswerLbl->installEventFilter(this);
  SaveBBtn = Named(new QPushButton(GroupBox1), "SaveBBtn");
  SaveBBtn->setGeometry(512, 221, SaveBBtnWidth, 30);
  OptionBtn = Named(new QPushButton(GroupBox1), "OptionBtn");
  OptionBtn->setGeometry(688, 221, OptionBtnWidth, 30);

  PopupMenu1 = Named(new QMenu(Problemlist), "PopupMenu1");
  // Each caption carries the accelerator marker in front of its first
  // letter; the four first letters differ.
  PopupDelete = Named(PopupMenu1->addAction(QString()), "PopupDelete");
  PopupSave = Named(PopupMenu1->addAction(QString()), "PopupSave");
  PopupRename = Named(PopupMenu1->addAction(QString()), "PopupRename");
  PopupInsert = Named(PopupMenu1->addAction(QString()), "PopupInsert");
  PopupOpenFolder = Named(PopupMenu1->addAction(QString()), "PopupOpenFolder");
  QFont itemFont = PopupMenu1->font();
  itemFont.setBold(true);
  itemFont.setPointSize(9);
  auto* style = new TOwnerDrawMenuStyle(
      itemFont, [this](QAction* item, QPainter& canvas, const QRect& rect, bool selected) {
        PopupDrawItem(item, canvas, rect, selected);
      });
  style->setParent(PopupMenu1);
  PopupMenu1->setStyle(style);
}

void TAdvancedPage::Retranslate() {
  Memo1->setPlainText(AdvancedText());
  Label8->setText(QCoreApplication::translate("AdvancedPage", "Description"));
  Label8->adjustSize();
  Label6->setText(QCoreApplication::translate("AdvancedPage", "Probability="));
  Label6->adjustSize();
  Label7->setText(
      QCoreApplication::translate("AdvancedPage", "Rationale for the Probability expression"));
  Label7->adjustSize();
  for (const auto& [caption, editor, place] :
       {std::tuple{static_cast<QLabel*>(Label8), DescEdt, DescEdtPlace},
        std::tuple{static_cast<QLabel*>(Label6), ExpressionEdt, ExpressionEdtPlace}}) {
    const int left = std::max(place.left(), caption->geometry().right() + 1 + CaptionGap);
    editor->setGeometry(left, place.top(), place.right() + 1 - left, place.height());
  }
  Solve1Btn->setText(QCoreApplication::translate("AdvancedPage", "Solve for one trial"));
  SaveBBtn->setText(QCoreApplication::translate("AdvancedPage", "Save this problem"));
  OptionBtn->setText(QCoreApplication::translate("AdvancedPage", "More options..."));
  FitButton(Solve1Btn, Solve1BtnWidth, Label10->x() - ButtonGap);
  FitButton(SaveBBtn, SaveBBtnWidth, OptionBtn->x() - ButtonGap);
  FitButton(OptionBtn, OptionBtnWidth, GroupBox1->width() - 2 * ButtonGap);
  PopupDelete->setText(QCoreApplication::translate("AdvancedPage", "&Delete current"));
  PopupSave->setText(QCoreApplication::translate("AdvancedPage", "&Save copy  as..."));
  PopupRename->setText(QCoreApplication::translate("AdvancedPage", "&Rename..."));
  PopupInsert->setText(QCoreApplication::translate("AdvancedPage", "&Insert new..."));
  PopupOpenFolder->setText(QCoreApplication::translate("AdvancedPage", "&Open library folder"));
  view_->RetranslateCaption();
  NameControls();
  // The single-trial line as it stands, in the words of the language now
  // chosen.
  if (trialValue_) {
    engine::TDistribution alone;
    alone.Answer = *trialValue_;
    SetTrialAnswer(ToQt(engine::SingleTrialLine(*trialValue_)));
    const std::string caption =
        label10_ == TLabel10::Result
            ? platform::Arg(Shown(ResultCaption), {platform::FormatFloat("%6.4f", *trialValue_)})
            : Shown(label10_ == TLabel10::Changed ? ExpressionChangedCaption : NoResultCaption);
    SetLabel10(caption, engine::DetailLine(alone));
  } else {
    SetLabel10(Shown(label10_ == TLabel10::Changed ? ExpressionChangedCaption : NoResultCaption));
  }
  TrialAnswerLbl->setToolTip(trialStale_ ? StaleTipText() : TrialAnswerLbl->text());
}

QString TAdvancedPage::StaleTipText() {
  // The window's own text, translated in the window's context.
  return QCoreApplication::translate("WindowDesign", StaleTip);
}

void TAdvancedPage::NameControls() {
  // Without, a screen reader would give the three editors the frame's
  // caption, "Problem name here", all alike.
  Memo1->setAccessibleName(QCoreApplication::translate("AdvancedPage", "About advanced problems"));
  Problemlist->setAccessibleName(QCoreApplication::translate("AdvancedPage", "Problems"));
  DescEdt->setAccessibleName(Label8->text().trimmed());
  ExpressionEdt->setAccessibleName(Label6->text().trimmed());
  RationaleMemo->setAccessibleName(Label7->text().trimmed());
}

void TAdvancedPage::Connect() {
  Problemlist->OnClick = [this] {
    Guarded([this] {
      if (Problems) Problems->ProblemlistClick();
    });
  };
  connect(Problemlist, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
    PopupMenu1->popup(Problemlist->viewport()->mapToGlobal(point));
  });
  // Before the change rule: it sees the text as it is kept.
  const auto keepWithinLimit = [this](QLineEdit* editor, const char* message) {
    connect(editor, &QLineEdit::textChanged, this, [this, editor, message](const QString& text) {
      const auto limit = static_cast<qsizetype>(library::kMaxValueLength);
      if (text.size() <= limit) return;
      editor->setText(text.left(limit));
      panel_.Dialogs().ShowMessage(Shown(message));
    });
  };
  keepWithinLimit(DescEdt, LongDescriptionMessage);
  RationaleMemo->OnLimit = [this] { panel_.Dialogs().ShowMessage(Shown(LongRationaleMessage)); };
  keepWithinLimit(ExpressionEdt, LongExpressionMessage);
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
  connect(PopupRename, &QAction::triggered, this, [this] {
    Guarded([this] {
      if (!Problems) return;
      const std::string before = Problems->CurrentProblemName;
      Problems->PopupRenameClick();
      // The frame names the problem on show, which has a new name now.
      if (Problems->CurrentProblemName != before) {
        ProblemFrame()->setTitle(ToQt(Problems->CurrentProblemName));
      }
    });
  });
  connect(PopupInsert, &QAction::triggered, this,
          onLibrary(&library::TProblemLibrary::PopupInsertClick));
  connect(PopupOpenFolder, &QAction::triggered, this,
          [this] { Guarded([this] { PopupOpenFolderClick(); }); });
}

// ---- Handlers ------------------------------------------------------------------------

void TAdvancedPage::SetLabel10(const std::string& caption, const std::string& detail) {
  const int widest = SaveBBtn->x() - ResultGap - Label10->x();
  Label10->setText(ToQt(caption));
  Label10->adjustSize();
  // Cut at the buttons; the tip shows the whole text.
  const bool cut = Label10->width() > widest;
  if (cut) Label10->resize(widest, Label10->height());
  Label10->setToolTip(cut ? Label10->text() : QString());
  // Without a value of its own the caption keeps the line under it, greyed.
  if (!detail.empty()) {
    TrialDetailLbl->setText(ToQt(detail));
  } else if (TrialAnswerLbl->text().isEmpty()) {
    TrialDetailLbl->clear();
  }
  PlaceTrialDetail();
}

void TAdvancedPage::SetTrialProb(Extended p) {
  AdvancedTrialProb = p;
  panel_.SingleTrialChanged(p);
}

void TAdvancedPage::Solve1BtnClick() {
  if (!Parser) platform::RaiseAssertion("expression evaluated before the start-up", "AdvancedPage");
  std::string expression = FromQt(ExpressionEdt->text());
  std::erase(expression, ' ');
  Parser->SetExpression(expression);
  // A fault raised here leaves the probability and its caption as they were.
  const Extended value = Parser->Value();
  SetTrialProb(value);
  // The detail line's own words for an answer that is only a probability.
  engine::TDistribution alone;
  alone.Answer = value;
  trialValue_ = value;
  label10_ = TLabel10::Result;
  SetTrialAnswer(ToQt(engine::SingleTrialLine(value)));
  SetLabel10(platform::Arg(Shown(ResultCaption), {platform::FormatFloat("%6.4f", value)}),
             engine::DetailLine(alone));
  SetTrialStale(false);
  if (const auto refusal = OneTrialRangeMessage(value)) panel_.Dialogs().ShowMessage(*refusal);
}

void TAdvancedPage::ProblemChanged(library::TEditor Sender) {
  // The library's share ends, for the expression editor, in the page's own
  // share (ExpressionChanged).
  if (Problems) {
    Problems->ProblemChanged(Sender);
  } else if (Sender == library::TEditor::ExpressionEdt) {
    ExpressionChanged();
  }
}

void TAdvancedPage::ExpressionChanged() {
  label10_ = TLabel10::Changed;
  SetLabel10(Shown(ExpressionChangedCaption));
  SetTrialStale(true);
  SetTrialProb(0);
}

void TAdvancedPage::EquationChanged() {
  SetTrialStale(true);
  SetTrialProb(0);
}

void TAdvancedPage::SetTrialAnswer(const QString& line) {
  TrialAnswerLbl->setText(line);
  TrialAnswerLbl->resize(line.isEmpty() ? 0 : TrialAnswerLbl->sizeHint().width(),
                         TrialAnswerLbl->height());
  PlaceTrialDetail();
}

void TAdvancedPage::SetTrialStale(bool stale) {
  if (stale == trialStale_) return;
  trialStale_ = stale;
  // As the panel greys its answer: an effect, the font left alone.
  for (QLabel* label : {TrialAnswerLbl, TrialDetailLbl}) {
    QGraphicsOpacityEffect* faint = nullptr;
    if (stale) {
      faint = new QGraphicsOpacityEffect;
      faint->setOpacity(StaleOpacity);
    }
    label->setGraphicsEffect(faint);
  }
  TrialAnswerLbl->setToolTip(stale ? StaleTipText() : TrialAnswerLbl->text());
}

void TAdvancedPage::PlaceTrialDetail() {
  const int left = TrialAnswerLbl->text().isEmpty()
                       ? TrialAnswerLbl->x()
                       : TrialAnswerLbl->geometry().right() + 1 + ResultGap;
  TrialDetailLbl->move(left, TrialAnswerLbl->y());
  TrialDetailLbl->adjustSize();
  const int widest = SaveBBtn->x() - ResultGap - left;
  const bool cut = TrialDetailLbl->width() > widest;
  if (cut) TrialDetailLbl->resize(std::max(0, widest), TrialDetailLbl->height());
  TrialDetailLbl->setToolTip(cut ? TrialDetailLbl->text() : QString());
}

bool TAdvancedPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == sheet_ && event->type() == QEvent::LanguageChange) Retranslate();
  if (watched == TrialAnswerLbl &&
      (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
    PlaceTrialDetail();
  }
  return QObject::eventFilter(watched, event);
}

QPoint TAdvancedPage::OptionMenuPoint() const {
  const QSize screen = options_.ScreenSize();
  // Integer division truncates toward zero.
  return {(screen.width() - 50) / 2, (screen.height() - 50) / 2};
}

void TAdvancedPage::OptionBtnClick() {
  PopupMenu1->popup(OptionMenuPoint());
}

void TAdvancedPage::PopupOpenFolderClick() {
  // Before the first activation no folder is decided yet.
  if (problemFolder_.empty()) return;
  const QString folder = ToQt(problemFolder_);
  if (QDesktopServices::openUrl(QUrl::fromLocalFile(folder))) return;
  // No file manager took it: the user can still go there by hand.
  panel_.Dialogs().ShowMessage(platform::Arg(
      platform::Translate("AdvancedPage",
                          "No file manager opened the library folder. It is the folder\r%1"),
      {FromQt(QDir::toNativeSeparators(folder))}));
}

void TAdvancedPage::PopupDrawItem(QAction* Sender, QPainter& ACanvas, const QRect& ARect,
                                  bool Selected) {
  const QPalette palette = QApplication::palette();
  const QColor buttonFace = palette.color(QPalette::Button);
  ACanvas.fillRect(ARect, buttonFace);
  QFont font = ACanvas.font();
  font.setBold(true);
  font.setPointSize(9);
  ACanvas.setFont(font);
  // The pen mode would only matter for lines drawn with the pen; none is.
  const QColor brush = Selected ? QColor(Qt::blue) : buttonFace;
  // The button face's own text colour: black on a light face, light on the
  // dark face of a dark palette.
  const QColor text = Selected ? QColor(Qt::white) : palette.color(QPalette::ButtonText);
  // The caption without the accelerator marker in front of its first letter.
  const QString caption = Sender->text().mid(1);
  const QFontMetrics metrics(font, ACanvas.device());
  const QRect textRect(ARect.topLeft() + QPoint(2, 2),
                       QSize(metrics.horizontalAdvance(caption), metrics.height()));
  // The text's own background takes the brush colour.
  ACanvas.fillRect(textRect, brush);
  ACanvas.setPen(text);
  ACanvas.drawText(textRect.left(), textRect.top() + metrics.ascent(), caption);
}

// ---- Actions ------------------------------------------------------------------------

void TAdvancedPage::StartupAction() {
  Parser = std::make_unique<TExParser>();
}

void TAdvancedPage::LibraryStartupAction() {
  // Runs after the first activation has set the program's folder.
  problemFolder_ = options_.ProblemFolder.empty()
                       ? library::ChooseProblemFolder(panel_.ProgramFolderPath())
                       : options_.ProblemFolder;
  Problems = std::make_unique<library::TProblemLibrary>(*view_, panel_.Dialogs(), problemFolder_);
}

void TAdvancedPage::EntryAction() {
  if (Problems) Problems->PageEntryAction();
}

void TAdvancedPage::SolveAction() {
  if (const auto refusal = OneTrialRangeMessage(AdvancedTrialProb)) {
    panel_.Dialogs().ShowMessage(*refusal);
    return;
  }
  if (AdvancedTrialProb == 0) panel_.Dialogs().ShowMessage(Shown(ZeroProbabilityWarning));
  panel_.SolveForProbability(AdvancedTrialProb);
}

bool TAdvancedPage::InsertProblem(const std::string& description, const std::string& expression,
                                  const std::string (&explanation)[4]) {
  if (!Problems) return false;
  const std::size_t before = Problems->ProblemNames.size();
  Problems->PopupInsertClick();
  if (Problems->ProblemNames.size() == before) return false;
  view_->SetDescEdtText(description);
  view_->SetExpressionEdtText(expression);
  view_->RationaleMemoClear();
  for (const std::string& line : explanation) view_->RationaleMemoAddLine(line);
  Problems->SaveBtnClick();
  return true;
}

bool TAdvancedPage::CloseQuestion() {
  return Problems ? Problems->CloseQuestion() : true;
}

void TAdvancedPage::CloseAction() {
  if (Problems) Problems->CloseAction();
}

// ---- Installation -----------------------------------------------------------------------

TAdvancedPage& InstallAdvancedPage(TForm1& form, TAdvancedPageOptions options) {
  auto* page = new TAdvancedPage(form.AdvancedSheet, form, std::move(options));
  form.AdvancedPage = page;
  TActionPoints& actions = form.Actions();
  // After the Bernoulli page's start-up action, which the window added.
  actions.AddStartup([page] { page->StartupAction(); });
  actions.AddStartup([page] { page->LibraryStartupAction(); });
  actions.SetEntry(TPage::Advanced, [page] { page->EntryAction(); });
  actions.SetSolve(TPage::Advanced, [page] { page->SolveAction(); });
  actions.SetCloseQuestion([page] { return page->CloseQuestion(); });
  actions.SetCloseAction([page] { page->CloseAction(); });
  return *page;
}

TAdvancedPage* AdvancedPageOf(const TForm1& form) {
  return form.AdvancedPage;
}

}  // namespace ui
