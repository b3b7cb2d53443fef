// The window on screens other than the one it was laid out on: where it
// starts on a screen, how its pages scroll when the window is smaller than
// the design size, and which controls take the room when it is larger.
//
// At the design size every control stands at its design place. Each page
// stands in a scroll area whose sheet never gets smaller than the design's
// page, so a smaller window scrolls the page instead of squeezing it. Above
// the design size a growth table says which control moves or grows by which
// share of the extra width and height; a control added to a page later is
// given its share with one more row.
#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <functional>
#include <span>
#include <vector>

class QScrollArea;
class QTabWidget;
class QWidget;

namespace ui {

// The window's client area at the design resolution.
inline constexpr QSize DesignClientSize(975, 719);

// The client rectangle a window starts with on a screen whose available area
// is `available`, when its frame adds `frame` around the client area: the
// design size where it fits with its frame, otherwise as much of it as the
// available area leaves, but never less than the window's `minimum`;
// centred, and never with the frame (its title bar) above or left of the
// available area: a window that cannot get small enough runs off at the
// right and the bottom.
QRect StartGeometry(const QRect& available, const QSize& design, const QSize& minimum,
                    const QMargins& frame);

// Sizes and places a top-level window, before it is first shown, by
// StartGeometry on the screen it will open on. Its frame is the one the
// platform tells for the window once made; a desktop that tells it only
// after the window is mapped gets the style's title bar and frame widths as
// a stand-in.
void PlaceOnScreen(QWidget& window);

// One control's share of the room beyond the design size: it moves right by
// MoveX of the extra width and down by MoveY of the extra height, and grows
// by GrowWidth and GrowHeight of them. A control whose height is whole rows
// grows in steps of HeightStep pixels, and one that stands under it moves
// down in steps of MoveStep. A control laid out by its
// parent's layout is given a larger fixed (or minimum) size instead, and the
// layout places it.
struct TGrowth {
  const char* Name;  // the control's object name, under the widget watched
  double MoveX = 0;
  double MoveY = 0;
  double GrowWidth = 0;
  double GrowHeight = 0;
  int MoveStep = 1;
  int HeightStep = 1;
};

// The rectangle of a control with design rectangle `design` when the room
// exceeds the design size by `extra` (never negative).
QRect GrownRect(const QRect& design, const TGrowth& growth, const QSize& extra);

// Applies a growth table to the controls under `watched` each time it is
// resized: the extra room is watched's size less `designSize` (the design
// size is asked each time, as a page's is known only once the window has
// been laid out). Each control's design rectangle is taken the first time
// the rule meets it, before the rule has moved it.
class TGrowthRule : public QObject {
 public:
  TGrowthRule(QWidget* watched, std::function<QSize()> designSize, std::span<const TGrowth> table);

  void Apply();
  QSize Extra() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* watched_;
  std::function<QSize()> designSize_;
  std::span<const TGrowth> table_;
};

// Puts `sheet` into a scroll area of its own that scrolls both ways as
// needed, the area named after the sheet with "Area" added.
QScrollArea* MakePageArea(QWidget* sheet);

// The sheet a page area holds, or the page itself when it is no area.
QWidget* SheetOf(QWidget* page);

// Gives the sheets `held` of the pages of `pages` (each a MakePageArea)
// their design size as the smallest they get, once the tab widget has been
// laid out and the room its tab bar and frame take is known; `designPages`
// is the size of the whole tab widget at the design size. A sheet not held
// gets as small as its layout lets it. Keeps the control that takes the
// keyboard focus in view: a page scrolls to it.
void KeepPagesAtDesignSize(QTabWidget* pages, QSize designPages, std::vector<QWidget*> held);

// The size of a page's sheet at the design size; empty until known.
QSize DesignSheetSize(const QTabWidget* pages);

}  // namespace ui
