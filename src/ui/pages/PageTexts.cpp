// The explanatory texts of the pages, in the window's language. They are
// plain text with line breaks; the text boxes wrap them at their width.
#include "ui/pages/PageTexts.h"

#include <QCoreApplication>

namespace ui {

// Builds the three long explanatory texts and looks each one up in the current translation when it
// is called. Nothing is cached, so a page that stays open across a change of language has to call
// the function again and set its box anew. The functions are independent of each other and take no
// input. They share only the translation context "PageTexts", under which a translator finds them.
// Formulas and examples are part of the prose and are not computed.
QString IntroductionText() {
  // The adjacent literals are joined into one string, which is the lookup key as a whole. Changing
  // even a space in the English leaves an existing translation unmatched, and translate then gives
  // back the English. Each piece carries its own trailing space or line break, since the joining
  // adds none.
  return QCoreApplication::translate(
      "PageTexts",
      "Welcome to Quorix, a calculator for probability problems.\n"
      "\n"
      "A few terms first:\n"
      "\n"
      "Experiment (or trial): one action whose result is left to chance, such as "
      "flipping a coin, throwing a die or drawing a ball from a bag.\n"
      "\n"
      "Outcome: one possible result of an experiment: heads or tails, a 1 to 6 on "
      "the die, a red, blue or green ball.\n"
      "\n"
      "Sample space: the set of all possible outcomes of the experiment. Each "
      "outcome has a probability between 0 and 1, and the probabilities of all "
      "outcomes in the sample space add up to 1.\n"
      "\n"
      "Success: the outcome, or the group of outcomes, that you are counting. "
      "\"Success\" need not be good news: a six on the die, a green ball or a face "
      "card can all be defined as the success of a trial.\n"
      "\n"
      "Repeating an experiment n times raises the question of how likely it is to "
      "see fewer than, exactly, or more than k successes. The answer depends on "
      "how the trials are repeated:\n"
      "\n"
      "Bernoulli trials: every trial is independent of the others and has the same "
      "probability of success, because the coin is flipped again or the ball is "
      "put back before the next draw. The number of successes then follows the "
      "binomial distribution.\n"
      "\n"
      "Hypergeometric trials: items are drawn from a population and not put back, "
      "as when balls are taken from a bag or cards are dealt. Every draw changes "
      "what is left, so the probability of success changes from one draw to the "
      "next. The number of successes then follows the hypergeometric "
      "distribution.\n"
      "\n"
      "The pages of this program:\n"
      "\n"
      "Bernoulli Trials: describe one experiment as a table of outcomes with their "
      "probabilities and mark the successes, or start from one of the samples.\n"
      "\n"
      "HyperGeometric Trials: give the size of the population and the number of "
      "success items in it.\n"
      "\n"
      "Advanced Problems: a library of problems whose probability of success is "
      "written as an expression, for the cases no table covers.\n"
      "\n"
      "On each of these pages the panel at the bottom asks for the number of "
      "successes and the number of trials; check \"less than\", \"exactly\" and/or "
      "\"more than\" and press Solve.");
}

// The worked figures in this text can be checked by hand: 3 · 1/36 · 5/6 = 15/216, which rounds to
// 0.0694. The three sums it describes split 0 to n without overlap. With n = 3 and k = 2, "less
// than" takes the terms 0 and 1, "exactly" takes 2, and "more than" takes 3.
QString BernoulliText() {
  // The middle dots are not ASCII, and translate reads its source text as UTF-8, so the source has
  // to stay in that encoding for the formulas to show correctly and for the key to match.
  return QCoreApplication::translate(
      "PageTexts",
      "Bernoulli trials are repeated, independent experiments that have the same "
      "probability of success every time: flipping a coin several times, throwing "
      "a die again and again, or drawing a coloured ball from a bag and putting it "
      "back before the next draw.\n"
      "\n"
      "Describe one trial in the table: each column is one outcome, with its name "
      "in the first row and its probability in the second, as a decimal (0.5), a "
      "fraction (1/6) or a mixed number. The probabilities of all outcomes must "
      "add up to 1.\n"
      "\n"
      "Mark each outcome that counts as a success with an X in the third row. A "
      "success may cover several outcomes: \"an even number\" on a die is 2, 4 or "
      "6, and its probability is the sum 1/6 + 1/6 + 1/6 = 1/2. This sum is p, the "
      "probability of success in one trial.\n"
      "\n"
      "The probability of exactly k successes in n trials is\n"
      "\n"
      "   P = Combo(n,k) · p^k · (1-p)^(n-k)\n"
      "\n"
      "where Combo(n,k) is the number of ways to choose which k of the n trials "
      "are the successes.\n"
      "\n"
      "Example: the chance of exactly two sixes when throwing three dice is\n"
      "   Combo(3,2) · (1/6)^2 · (5/6)^1 = 3 · 1/36 · 5/6 = 0.0694\n"
      "\n"
      "The three check boxes of the panel below add up these terms for 0 to n "
      "successes: \"less than\" sums the terms for 0 to k-1 successes, \"exactly\" "
      "takes the term for k, and \"more than\" sums the terms for k+1 to n. Check "
      "\"less than\" and \"exactly\" together for \"at most k\", or \"exactly\" and "
      "\"more than\" for \"at least k\".");
}

// The formula can be tried on a bag of N = 6 balls with K = 3 successes and n = 3 draws: exactly k
// = 2 gives 3 · 3 / 20 = 0.45. Capital K is the successes in the population and small k the
// successes drawn, so a translation must keep the two apart.
QString HypergeometricText() {
  // The formula line starts with three spaces as its only layout, because the text is plain and
  // has no markup.
  return QCoreApplication::translate(
      "PageTexts",
      "When items are drawn without putting them back, such as balls taken from a "
      "bag or cards dealt from a deck, every draw changes what is left, so the "
      "odds of a success change after each draw. The number of successes then "
      "follows the hypergeometric distribution rather than the binomial one.\n"
      "\n"
      "Give the number of items in all and the number of them that count as a "
      "success; the panel below takes the number of items drawn (trials) and the "
      "number of successes asked about.\n"
      "\n"
      "For a population of N items of which K are successes, the probability of "
      "exactly k successes in n draws is\n"
      "   Combo(K,k) · Combo(N-K,n-k) / Combo(N,n)\n"
      "\n"
      "The probabilities of fewer than k, exactly k and more than k successes "
      "always sum to 1.0.");
}

}  // namespace ui
