// The statistics page ("Statistics"): the exact binomial test, its
// rejection region with actual alpha, beta and power, confidence intervals
// for p, sample sizes and Fisher's exact test. A question is picked in the
// group on the left; its inputs stand beside it; Solve makes one engine
// call (engine/stats) and writes the answer with the convention in use
// beside each number, a history line, and the chart of the law under p0
// with the region (or the tail counted) marked, or the power curve.
// Ctrl+C on the answer copies the question in words with the answer. Every
// text is in the window's language, set again when the language changes.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/stats/RejectionRegion.h"
#include "engine/stats/StatsChart.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace ui {

struct TPageServices;
class TRadioGroup;

// Bars of P(X = i | p0), the marked ones in the region's colour, or the
// power curve over p1 from 0 to 1.
class TStatsChart : public QWidget {
 public:
  explicit TStatsChart(QWidget* parent = nullptr);
  // legend is the English caption; the chart shows it in the window's
  // language each time it is drawn.
  void ShowBars(std::vector<engine::stats::TBar> bars, const char* legend);
  void ShowCurve(std::vector<engine::stats::TPowerPoint> curve);
  void Clear();
  const std::vector<engine::stats::TBar>& Bars() const { return bars_; }
  const std::vector<engine::stats::TPowerPoint>& Curve() const { return curve_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<engine::stats::TBar> bars_;
  std::vector<engine::stats::TPowerPoint> curve_;
  const char* legend_ = nullptr;
};

class TStatsPage : public QWidget {
 public:
  // The questions, in the order of QuestionGroup's items.
  enum TQuestion { Test, Region, Interval, TestSize, MarginSize, Fisher };

  explicit TStatsPage(TPageServices& services, QWidget* parent = nullptr);

  TRadioGroup* QuestionGroup;
  QStackedWidget* Inputs;
  // The exact test.
  QLineEdit *TestTrials, *TestSuccesses, *TestP0, *TestAlpha;
  QComboBox *TestAlternative, *TestRule;
  // The rejection region.
  QLineEdit *RegionTrials, *RegionP0, *RegionAlpha, *RegionP1;
  QComboBox* RegionAlternative;
  QCheckBox* PowerCurveBox;
  // The interval.
  QLineEdit *IntervalTrials, *IntervalSuccesses;
  QComboBox *IntervalConfidence, *IntervalMethod, *IntervalSides;
  // The sample sizes.
  QLineEdit *SizeP0, *SizeP1, *SizeAlpha, *SizePower;
  QLineEdit *MarginP, *MarginWidth, *MarginConfidence;
  // Fisher's table.
  QLineEdit *FisherA, *FisherB, *FisherC, *FisherD;

  QPushButton* SolveBtn;
  QLabel* AnswerLbl;
  QLabel* DetailLbl;
  TStatsChart* Chart;
  // i, P(X = i), P(X <= i), P(X >= i) for the chart's bars, the marked rows
  // tinted.
  QTableWidget* Table;

  // The question and answer Ctrl+C copies ("" before a Solve).
  std::string CopyText() const;

  // Sets every text of the page again in the window's language, and writes
  // the answer on show again in it (the numbers are not solved again). The
  // page calls it when the application's language changes.
  void Retranslate();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void SolveBtnClick();
  void SolveTest();
  void SolveRegion();
  void SolveInterval();
  void SolveTestSize();
  void SolveMarginSize();
  void SolveFisher();
  struct TAnswerTexts {
    std::string Question, Answer, Detail;
  };
  // Shows the texts that texts writes, and keeps it to write them again in
  // another language; the history gets them once.
  void Answer(std::function<TAnswerTexts()> texts);
  void ShowAnswerTexts();
  void NoAnswer();
  void ShowBars(std::vector<engine::stats::TBar> bars, std::int32_t n, Extended p0,
                const char* legend);
  QWidget* Form(const std::vector<std::pair<const char*, QWidget*>>& rows);

  TPageServices& services_;
  std::string question_, answer_, detail_;
  std::function<TAnswerTexts()> texts_;
  // The forms' captions and the controls' spoken names, with their English.
  std::vector<std::pair<QLabel*, const char*>> captions_;
  std::vector<std::pair<QWidget*, const char*>> spoken_;
};

// The page's sheet for the window's list of pages.
QWidget* MakeStatsPage(TPageServices& services);

}  // namespace ui
