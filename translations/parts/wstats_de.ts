<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>LawsPage</name>
    <message>
        <location filename="../../src/ui/pages/LawsPage.cpp" line="+45"/>
        <source>No answer yet: type the inputs and press Solve or Find</source>
        <translation>Noch keine Antwort: Geben Sie die Werte ein und klicken Sie auf Berechnen oder Bestimmen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Waiting for the r-th success</source>
        <translation>Wartezeit bis zum r-ten Treffer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poisson counts</source>
        <translation>Poisson-Verteilung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Binomial and its normal approximation</source>
        <translation>Binomialverteilung, Normalnäherung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At least one success</source>
        <translation>Mindestens ein Treffer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>T counts the trials up to and with the r-th success (T &gt;= r), not the failures before it; r = 1 is the geometric law (the trial of the first success)</source>
        <translation>T zählt die Versuche bis einschließlich zum r-ten Treffer (T &gt;= r), nicht die Nieten davor; r = 1 ist die geometrische Verteilung (erster Treffer)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>X counts the events, X = 0, 1, 2, ...; lambda is their mean, typed as 3, 2.5, 1/3 or n * p</source>
        <translation>X zählt die Ereignisse, X = 0, 1, 2, ...; lambda ist ihr Erwartungswert, eingegeben als 3, 2.5, 1/3 oder n * p</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exact binomial values beside the normal law: mu = n p, sigma = sqrt(n p (1 - p)), the sigma rules with whole-number bounds</source>
        <translation>Exakte Werte der Binomialverteilung neben der Normalverteilung: mu = n p, sigma = sqrt(n p (1 - p)), die Sigma-Regeln mit ganzzahligen Grenzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>P(at least one success in n trials) = 1 - (1 - p)^n; Find gives the smallest n reaching t</source>
        <translation>P(mindestens ein Treffer bei n Versuchen) = 1 - (1 - p)^n; Bestimmen gibt das kleinste n, das t erreicht</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+289"/>
        <source>Chart of the distribution</source>
        <translation>Diagramm der Verteilung</translation>
    </message>
    <message>
        <location line="-190"/>
        <source>r, the number of successes waited for (%1 to %2)</source>
        <translation>r, die Anzahl der abgewarteten Treffer (%1 bis %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>p, the probability of a success (0.3, 1/6 or 30%)</source>
        <translation>p, die Trefferwahrscheinlichkeit (0.3, 1/6 oder 30%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>m, the trial asked about (%1 to %2)</source>
        <translation>m, der gefragte Versuch (%1 bis %2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successes r =</source>
        <translation>Treffer r =</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trial m =</source>
        <translation>Versuch m =</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>lambda, the mean count (%3 to %2, or n * p)</source>
        <translation>lambda, die mittlere Anzahl (%3 bis %2, oder n * p)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>k, the count asked about</source>
        <translation>k, die gefragte Anzahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean lambda =</source>
        <translation>Rate lambda =</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count k =</source>
        <translation>Anzahl k =</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>n, the number of trials (%1 to %2)</source>
        <translation>n, die Anzahl der Versuche (%1 bis %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>p, the probability of a success, strictly between 0 and 1</source>
        <translation>p, die Trefferwahrscheinlichkeit, echt zwischen 0 und 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>k, the number of successes asked about (0 to n)</source>
        <translation>k, die gefragte Anzahl der Treffer (0 bis n)</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+16"/>
        <source>Trials n =</source>
        <translation>Versuche n =</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Successes k =</source>
        <translation>Treffer k =</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>p, the probability of a success in one trial</source>
        <translation>p, die Trefferwahrscheinlichkeit bei einem Versuch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>n, the number of trials (%1 to 10^15)</source>
        <translation>n, die Anzahl der Versuche (%1 bis 10^15)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>t, the probability Find is to reach</source>
        <translation>t, die Wahrscheinlichkeit, die Bestimmen erreichen soll</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Probability of</source>
        <translation>Wahrscheinlichkeit für</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Find with t =</source>
        <translation>Bestimmen mit t =</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Law</source>
        <translation>Verteilung</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The law</source>
        <translation>Die Verteilung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The laws to choose from</source>
        <translation>Die wählbaren Verteilungen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Continuity correction</source>
        <translation>Stetigkeitskorrektur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal curve on the chart</source>
        <translation>Normalkurve im Diagramm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>less than</source>
        <translation>weniger als</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>exactly</source>
        <translation>genau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>more than</source>
        <translation>mehr als</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solve</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solve the chosen law&apos;s question</source>
        <translation>Die Aufgabe zur gewählten Verteilung berechnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find</source>
        <translation>Bestimmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find the smallest value reaching t</source>
        <translation>Den kleinsten Wert bestimmen, der t erreicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The smallest value whose cumulative probability reaches t</source>
        <translation>Der kleinste Wert, dessen kumulierte Wahrscheinlichkeit t erreicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>From the Bernoulli page</source>
        <translation>Von der Bernoulli-Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Takes p from the Bernoulli page&apos;s outcome table and n from the panel (for Poisson, lambda = n * p)</source>
        <translation>Übernimmt p aus der Ergebnistabelle der Bernoulli-Seite und n aus dem Bedienfeld (für Poisson: lambda = n * p)</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>i (every %1)</source>
        <translation>i (Schritt %1)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
</context>
<context>
    <name>StatsPage</name>
    <message>
        <location filename="../../src/ui/pages/StatsPage.cpp" line="+59"/>
        <source>Question</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exact binomial test</source>
        <translation>Exakter Binomialtest</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rejection region, α, β</source>
        <translation>Ablehnungsbereich, α, β</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confidence interval for p</source>
        <translation>Konfidenzintervall für p</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample size for a test</source>
        <translation>Stichprobenumfang (Test)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample size for a margin</source>
        <translation>Stichprobenumfang (Fehlerspanne)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fisher&apos;s exact test</source>
        <translation>Exakter Test nach Fisher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sum of P(X = i) ≤ P(X = x)</source>
        <translation>Summe der P(X = i) ≤ P(X = x)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>twice the smaller tail</source>
        <translation>das Doppelte des kleineren Rands</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left, {X ≤ cL}: p &lt; p0</source>
        <translation>linksseitig, {X ≤ cL}: p &lt; p0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>right, {X ≥ cR}: p &gt; p0</source>
        <translation>rechtsseitig, {X ≥ cR}: p &gt; p0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>both tails ≤ α/2: p ≠ p0</source>
        <translation>beide Ränder ≤ α/2: p ≠ p0</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clopper-Pearson (exact)</source>
        <translation>Clopper-Pearson (exakt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wilson (score)</source>
        <translation>Wilson (Score)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wilson, continuity corrected</source>
        <translation>Wilson, stetigkeitskorrigiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jeffreys</source>
        <translation>Jeffreys</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wald (with warning)</source>
        <translation>Wald (mit Warnung)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>two-sided</source>
        <translation>zweiseitig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lower bound</source>
        <translation>untere Grenze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>upper bound</source>
        <translation>obere Grenze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trials n</source>
        <translation>Versuche n</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successes x</source>
        <translation>Treffer x</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H0: p0 =</source>
        <translation>H0: p0 =</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternative</source>
        <translation>Gegenhypothese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level α</source>
        <translation>Signifikanzniveau α</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confidence</source>
        <translation>Konfidenzniveau</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Type %1 as a whole number from %2 to %3</source>
        <translation>Geben Sie %1 als ganze Zahl von %2 bis %3 ein</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>power P(rejected | p1) over p1 from 0 to 1</source>
        <translation>Güte P(abgelehnt | p1) über p1 von 0 bis 1</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>Two-sided rule</source>
        <translation>Zweiseitige Regel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>True p1 (for β)</source>
        <translation>Wahres p1 (für β)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Method</source>
        <translation>Verfahren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bounds</source>
        <translation>Grenzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>True p1 =</source>
        <translation>Wahres p1 =</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power 1 − β</source>
        <translation>Güte 1 − β</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Planned p</source>
        <translation>Geplantes p</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Margin ±</source>
        <translation>Fehlerspanne ±</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a (row 1, column 1)</source>
        <translation>a (Zeile 1, Spalte 1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>b (row 1, column 2)</source>
        <translation>b (Zeile 1, Spalte 2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>c (row 2, column 1)</source>
        <translation>c (Zeile 2, Spalte 1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>d (row 2, column 2)</source>
        <translation>d (Zeile 2, Spalte 2)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Trials n of the test</source>
        <translation>Versuche n des Tests</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successes x of the test</source>
        <translation>Treffer x des Tests</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>p0 of the test</source>
        <translation>p0 des Tests</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level alpha of the test</source>
        <translation>Signifikanzniveau alpha des Tests</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternative of the test</source>
        <translation>Gegenhypothese des Tests</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two-sided rule of the test</source>
        <translation>Zweiseitige Regel des Tests</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trials n of the region</source>
        <translation>Versuche n des Ablehnungsbereichs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>p0 of the region</source>
        <translation>p0 des Ablehnungsbereichs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level alpha of the region</source>
        <translation>Signifikanzniveau alpha des Ablehnungsbereichs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>True p1 for beta</source>
        <translation>Wahres p1 für beta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternative of the region</source>
        <translation>Gegenhypothese des Ablehnungsbereichs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the power curve</source>
        <translation>Gütefunktion zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trials n of the interval</source>
        <translation>Versuche n des Intervalls</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successes x of the interval</source>
        <translation>Treffer x des Intervalls</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confidence of the interval</source>
        <translation>Konfidenzniveau des Intervalls</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Method of the interval</source>
        <translation>Verfahren des Intervalls</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bounds of the interval</source>
        <translation>Grenzen des Intervalls</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>p0 of the sample size</source>
        <translation>p0 des Stichprobenumfangs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>True p1 of the sample size</source>
        <translation>Wahres p1 des Stichprobenumfangs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level alpha of the sample size</source>
        <translation>Signifikanzniveau alpha des Stichprobenumfangs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of the sample size</source>
        <translation>Güte des Stichprobenumfangs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Planned p of the margin</source>
        <translation>Geplantes p der Fehlerspanne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Margin of error</source>
        <translation>Fehlerspanne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confidence of the margin</source>
        <translation>Konfidenzniveau der Fehlerspanne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell a of the table</source>
        <translation>Feld a der Tabelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell b of the table</source>
        <translation>Feld b der Tabelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell c of the table</source>
        <translation>Feld c der Tabelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell d of the table</source>
        <translation>Feld d der Tabelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solve the statistics question</source>
        <translation>Die Statistikaufgabe berechnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Statistics answer</source>
        <translation>Antwort der Statistik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Statistics detail</source>
        <translation>Einzelheiten der Statistik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chart of the statistics answer</source>
        <translation>Diagramm der Statistikantwort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Table of the statistics answer</source>
        <translation>Tabelle der Statistikantwort</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>show the power curve</source>
        <translation>Gütefunktion zeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Solve</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, list</source>
        <translation>%1, Liste</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>p-value = %1  (%2)
%3</source>
        <translation>p-Wert = %1  (%2)
%3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>P(X = i | p0); red: the values counted in the p-value</source>
        <translation>P(X = i | p0); rot: die Werte, die in den p-Wert eingehen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Rejection region %1  (%2)
actual α = %3  (P(region | p = p0))</source>
        <translation>Ablehnungsbereich %1  (%2)
tatsächliches α = %3  (P(Bereich | p = p0))</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>
β = %1  (P(not rejected | p = %2)), power = %3  (P(rejected | p = %2))</source>
        <translation>
β = %1  (P(nicht abgelehnt | p = %2)), Güte = %3  (P(abgelehnt | p = %2))</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 under p0 = %2</source>
        <translation>%1 unter p0 = %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>P(X = i | p0); red: the rejection region</source>
        <translation>P(X = i | p0); rot: der Ablehnungsbereich</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+58"/>
        <source>the confidence</source>
        <translation>das Konfidenzniveau</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>p1 must differ from p0</source>
        <translation>p1 muss sich von p0 unterscheiden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the power</source>
        <translation>die Güte</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>right-tailed, rejecting X ≥ %1 at n = %2, β = %3</source>
        <translation>rechtsseitig, Ablehnung bei X ≥ %1 für n = %2, β = %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>left-tailed, rejecting X ≤ %1 at n = %2, β = %3</source>
        <translation>linksseitig, Ablehnung bei X ≤ %1 für n = %2, β = %3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the margin</source>
        <translation>die Fehlerspanne</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The table may hold at most %1 counts in all</source>
        <translation>Die Felder der Tabelle dürfen zusammen höchstens %1 ergeben</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A = top-left cell, hypergeometric with the margins fixed: N = %1, column 1 = %2, row 1 = %3</source>
        <translation>A = Feld oben links, hypergeometrisch verteilt bei festen Randsummen: N = %1, Spalte 1 = %2, Zeile 1 = %3</translation>
    </message>
</context>
</TS>
