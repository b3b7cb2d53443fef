// The explanatory texts of the Introduction, Bernoulli trials and
// hypergeometric trials pages, in the language chosen when they are called.
#pragma once

#include <QString>

namespace ui {

QString IntroductionText();
QString BernoulliText();
QString HypergeometricText();

}  // namespace ui
