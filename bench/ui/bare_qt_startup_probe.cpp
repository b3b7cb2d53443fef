// A bare Qt window with the calculator's widgets and texts of the same
// length, and none of its code: the yardstick for the start-up time. It
// ends at the same point as the calculator's probe, two turns of the event
// loop after the window is shown.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdlib>

namespace {

QFont Sans(int pixels) {
  QFont font;
  // Qt tries the families in order, so Liberation Sans serves where Arial is not installed.
  font.setFamilies({"Arial", "Liberation Sans"});
  font.setPixelSize(pixels);
  return font;
}

QPlainTextEdit* Memo(int words) {
  // The memo has no parent yet; the layout it is added to hands it to that layout's widget, which
  // then deletes it. Memo(300) holds 300 * 12 = 3600 characters.
  auto* memo = new QPlainTextEdit(QString("probability ").repeated(words));
  memo->setFont(Sans(17));
  return memo;
}

QGroupBox* Radios(int count) {
  auto* group = new QGroupBox("Samples");
  auto* layout = new QVBoxLayout(group);
  for (int i = 0; i < count; ++i) {
    auto* button = new QRadioButton(QString("Sample number %1 with a long description").arg(i));
    // Radio buttons under one parent exclude each other, so the first stays the only one checked.
    button->setChecked(i == 0);
    layout->addWidget(button);
  }
  return group;
}

QSpinBox* UpDown(int maximum, int value) {
  auto* spin = new QSpinBox;
  // The range must come first: a spin box starts at 0 to 99 and clamps setValue, so a value of 100
  // set earlier would become 99.
  spin->setRange(0, maximum);
  spin->setValue(value);
  return spin;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("Quorix  V2.0");
  // Children without a font of their own inherit this one; the memos and the grid keep their
  // smaller sizes.
  window.setFont(Sans(20));
  auto* pages = new QTabWidget;

  auto* intro = new QWidget;
  (new QVBoxLayout(intro))->addWidget(Memo(300));
  pages->addTab(intro, "Introduction");

  auto* bernoulli = new QWidget;
  auto* grid = new QTableWidget(3, 2);
  grid->setFont(Sans(13));
  auto* right = new QVBoxLayout;
  right->addWidget(Radios(6));
  right->addWidget(grid);
  right->addWidget(
      new QLabel("You can modify a problem definition by adding or removing outcomes."));
  auto* bernoulliLayout = new QHBoxLayout(bernoulli);
  bernoulliLayout->addWidget(Memo(200));
  bernoulliLayout->addLayout(right);
  pages->addTab(bernoulli, "Bernoulli Trials");

  auto* hyper = new QWidget;
  auto* hyperLayout = new QVBoxLayout(hyper);
  hyperLayout->addWidget(Radios(3));
  auto* lower = new QHBoxLayout;
  lower->addWidget(Memo(100));
  lower->addWidget(new QLabel("Total items "));
  lower->addWidget(UpDown(100, 99));
  lower->addWidget(new QLabel("Ways to pick success"));
  lower->addWidget(UpDown(100, 42));
  hyperLayout->addLayout(lower);
  pages->addTab(hyper, "HyperGeometric Trials");
  pages->addTab(new QWidget, "Advanced Problems");

  auto* panel = new QWidget;
  auto* panelLayout = new QHBoxLayout(panel);
  panelLayout->addWidget(new QLabel("Calculate  probability of "));
  auto* conditions = new QListWidget;
  for (const char* text : {"less than", "exactly", "more than"}) {
    auto* item = new QListWidgetItem(text, conditions);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // The check state is what makes the list draw a box; the flag only lets the user toggle it.
    item->setCheckState(Qt::Unchecked);
  }
  panelLayout->addWidget(conditions);
  panelLayout->addWidget(UpDown(100, 3));
  panelLayout->addWidget(new QLabel("successes out of "));
  panelLayout->addWidget(UpDown(50, 4));
  panelLayout->addWidget(new QLabel("trials"));
  panelLayout->addWidget(new QPushButton("Solve"));
  panelLayout->addWidget(new QLabel("Solution here"));
  // An explicit hide outlasts window.show(), which shows only children not hidden this way. The
  // panel's widgets are thus built but not painted.
  panel->hide();

  auto* layout = new QVBoxLayout(&window);
  // Stretch 1 gives the spare height to the tabs.
  layout->addWidget(pages, 1);
  layout->addWidget(panel);
  layout->addWidget(new QLabel("Quorix V2.0 - user guide"));
  window.resize(975, 719);
  window.show();
  // The inner timer is set only when the outer one fires, which forces the second turn. _Exit
  // skips destructors and exit handlers, so teardown stays out of the measured time, and status 0
  // is what RunProbe in the start-up benchmark takes as success.
  QTimer::singleShot(0, &window,
                     [&window] { QTimer::singleShot(0, &window, [] { std::_Exit(0); }); });
  return application.exec();
}
