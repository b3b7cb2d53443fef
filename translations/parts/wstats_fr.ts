<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>LawsPage</name>
    <message>
        <location filename="../../src/ui/pages/LawsPage.cpp" line="+45"/>
        <source>No answer yet: type the inputs and press Solve or Find</source>
        <translation>Pas encore de réponse : saisissez les valeurs et cliquez sur Calculer ou Trouver</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Waiting for the r-th success</source>
        <translation>Temps d&apos;attente du r-ième succès</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poisson counts</source>
        <translation>Loi de Poisson</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Binomial and its normal approximation</source>
        <translation>Loi binomiale et approximation normale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At least one success</source>
        <translation>Au moins un succès</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>T counts the trials up to and with the r-th success (T &gt;= r), not the failures before it; r = 1 is the geometric law (the trial of the first success)</source>
        <translation>T compte les épreuves jusqu&apos;au r-ième succès inclus (T &gt;= r), non les échecs qui le précèdent ; r = 1 est la loi géométrique (l&apos;épreuve du premier succès)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>X counts the events, X = 0, 1, 2, ...; lambda is their mean, typed as 3, 2.5, 1/3 or n * p</source>
        <translation>X compte les événements, X = 0, 1, 2, ... ; lambda est leur espérance, saisie comme 3, 2.5, 1/3 ou n * p</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exact binomial values beside the normal law: mu = n p, sigma = sqrt(n p (1 - p)), the sigma rules with whole-number bounds</source>
        <translation>Valeurs exactes de la loi binomiale à côté de la loi normale : mu = n p, sigma = sqrt(n p (1 - p)), les règles des sigmas avec des bornes entières</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>P(at least one success in n trials) = 1 - (1 - p)^n; Find gives the smallest n reaching t</source>
        <translation>P(au moins un succès en n épreuves) = 1 - (1 - p)^n ; Trouver donne le plus petit n qui atteint t</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+289"/>
        <source>Chart of the distribution</source>
        <translation>Diagramme de la loi</translation>
    </message>
    <message>
        <location line="-190"/>
        <source>r, the number of successes waited for (%1 to %2)</source>
        <translation>r, le nombre de succès attendus (%1 à %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>p, the probability of a success (0.3, 1/6 or 30%)</source>
        <translation>p, la probabilité de succès (0.3, 1/6 ou 30%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>m, the trial asked about (%1 to %2)</source>
        <translation>m, l&apos;épreuve demandée (%1 à %2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successes r =</source>
        <translation>Succès r =</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trial m =</source>
        <translation>Épreuve m =</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>lambda, the mean count (%3 to %2, or n * p)</source>
        <translation>lambda, le nombre moyen (%3 à %2, ou n * p)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>k, the count asked about</source>
        <translation>k, le nombre demandé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean lambda =</source>
        <translation>Paramètre lambda =</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count k =</source>
        <translation>Nombre k =</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>n, the number of trials (%1 to %2)</source>
        <translation>n, le nombre d&apos;épreuves (%1 à %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>p, the probability of a success, strictly between 0 and 1</source>
        <translation>p, la probabilité de succès, strictement entre 0 et 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>k, the number of successes asked about (0 to n)</source>
        <translation>k, le nombre de succès demandé (0 à n)</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+16"/>
        <source>Trials n =</source>
        <translation>Épreuves n =</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Successes k =</source>
        <translation>Succès k =</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>p, the probability of a success in one trial</source>
        <translation>p, la probabilité de succès en une épreuve</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>n, the number of trials (%1 to 10^15)</source>
        <translation>n, le nombre d&apos;épreuves (%1 à 10^15)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>t, the probability Find is to reach</source>
        <translation>t, la probabilité que Trouver doit atteindre</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Probability of</source>
        <translation>Probabilité de</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Find with t =</source>
        <translation>Trouver avec t =</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Law</source>
        <translation>Loi</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The law</source>
        <translation>La loi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The laws to choose from</source>
        <translation>Les lois au choix</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Continuity correction</source>
        <translation>Correction de continuité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal curve on the chart</source>
        <translation>Courbe normale sur le diagramme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>less than</source>
        <translation>moins de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>exactly</source>
        <translation>exactement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>more than</source>
        <translation>plus de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solve</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solve the chosen law&apos;s question</source>
        <translation>Calculer le problème de la loi choisie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find</source>
        <translation>Trouver</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find the smallest value reaching t</source>
        <translation>Trouver la plus petite valeur qui atteint t</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The smallest value whose cumulative probability reaches t</source>
        <translation>La plus petite valeur dont la probabilité cumulée atteint t</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>From the Bernoulli page</source>
        <translation>Depuis la page Bernoulli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Takes p from the Bernoulli page&apos;s outcome table and n from the panel (for Poisson, lambda = n * p)</source>
        <translation>Reprend p du tableau des issues de la page Bernoulli et n du panneau (pour Poisson, lambda = n * p)</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>i (every %1)</source>
        <translation>i (pas de %1)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1: %2 (%3)</source>
        <translation>%1 : %2 (%3)</translation>
    </message>
</context>
<context>
    <name>StatsPage</name>
    <message>
        <location filename="../../src/ui/pages/StatsPage.cpp" line="+59"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exact binomial test</source>
        <translation>Test binomial exact</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rejection region, α, β</source>
        <translation>Zone de rejet, α, β</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confidence interval for p</source>
        <translation>Intervalle de confiance pour p</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample size for a test</source>
        <translation>Taille d&apos;échantillon (test)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample size for a margin</source>
        <translation>Taille d&apos;échantillon (marge)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fisher&apos;s exact test</source>
        <translation>Test exact de Fisher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sum of P(X = i) ≤ P(X = x)</source>
        <translation>somme des P(X = i) ≤ P(X = x)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>twice the smaller tail</source>
        <translation>le double de la plus petite queue</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left, {X ≤ cL}: p &lt; p0</source>
        <translation>à gauche, {X ≤ cL} : p &lt; p0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>right, {X ≥ cR}: p &gt; p0</source>
        <translation>à droite, {X ≥ cR} : p &gt; p0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>both tails ≤ α/2: p ≠ p0</source>
        <translation>deux queues ≤ α/2 : p ≠ p0</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clopper-Pearson (exact)</source>
        <translation>Clopper-Pearson (exact)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wilson (score)</source>
        <translation>Wilson (score)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wilson, continuity corrected</source>
        <translation>Wilson, avec correction de continuité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jeffreys</source>
        <translation>Jeffreys</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wald (with warning)</source>
        <translation>Wald (avec avertissement)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>two-sided</source>
        <translation>bilatéral</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lower bound</source>
        <translation>borne inférieure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>upper bound</source>
        <translation>borne supérieure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trials n</source>
        <translation>Épreuves n</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successes x</source>
        <translation>Succès x</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H0: p0 =</source>
        <translation>H0 : p0 =</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternative</source>
        <translation>Hypothèse alternative</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level α</source>
        <translation>Seuil α</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confidence</source>
        <translation>Niveau de confiance</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Type %1 as a whole number from %2 to %3</source>
        <translation>Saisissez %1 sous forme de nombre entier de %2 à %3</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>power P(rejected | p1) over p1 from 0 to 1</source>
        <translation>puissance P(rejet | p1) selon p1 de 0 à 1</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>Two-sided rule</source>
        <translation>Règle bilatérale</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>True p1 (for β)</source>
        <translation>p1 réel (pour β)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bounds</source>
        <translation>Bornes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>True p1 =</source>
        <translation>p1 réel =</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power 1 − β</source>
        <translation>Puissance 1 − β</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Planned p</source>
        <translation>p prévu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Margin ±</source>
        <translation>Marge ±</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a (row 1, column 1)</source>
        <translation>a (ligne 1, colonne 1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>b (row 1, column 2)</source>
        <translation>b (ligne 1, colonne 2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>c (row 2, column 1)</source>
        <translation>c (ligne 2, colonne 1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>d (row 2, column 2)</source>
        <translation>d (ligne 2, colonne 2)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Trials n of the test</source>
        <translation>Épreuves n du test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successes x of the test</source>
        <translation>Succès x du test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>p0 of the test</source>
        <translation>p0 du test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level alpha of the test</source>
        <translation>Seuil alpha du test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternative of the test</source>
        <translation>Hypothèse alternative du test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two-sided rule of the test</source>
        <translation>Règle bilatérale du test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trials n of the region</source>
        <translation>Épreuves n de la zone de rejet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>p0 of the region</source>
        <translation>p0 de la zone de rejet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level alpha of the region</source>
        <translation>Seuil alpha de la zone de rejet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>True p1 for beta</source>
        <translation>p1 réel pour bêta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alternative of the region</source>
        <translation>Hypothèse alternative de la zone de rejet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the power curve</source>
        <translation>Afficher la courbe de puissance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trials n of the interval</source>
        <translation>Épreuves n de l&apos;intervalle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successes x of the interval</source>
        <translation>Succès x de l&apos;intervalle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confidence of the interval</source>
        <translation>Niveau de confiance de l&apos;intervalle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Method of the interval</source>
        <translation>Méthode de l&apos;intervalle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bounds of the interval</source>
        <translation>Bornes de l&apos;intervalle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>p0 of the sample size</source>
        <translation>p0 de la taille d&apos;échantillon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>True p1 of the sample size</source>
        <translation>p1 réel de la taille d&apos;échantillon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level alpha of the sample size</source>
        <translation>Seuil alpha de la taille d&apos;échantillon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power of the sample size</source>
        <translation>Puissance de la taille d&apos;échantillon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Planned p of the margin</source>
        <translation>p prévu de la marge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Margin of error</source>
        <translation>Marge d&apos;erreur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confidence of the margin</source>
        <translation>Niveau de confiance de la marge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell a of the table</source>
        <translation>Case a du tableau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell b of the table</source>
        <translation>Case b du tableau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell c of the table</source>
        <translation>Case c du tableau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell d of the table</source>
        <translation>Case d du tableau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solve the statistics question</source>
        <translation>Calculer la question de statistique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Statistics answer</source>
        <translation>Réponse de statistique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Statistics detail</source>
        <translation>Détail de statistique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chart of the statistics answer</source>
        <translation>Diagramme de la réponse de statistique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Table of the statistics answer</source>
        <translation>Tableau de la réponse de statistique</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>show the power curve</source>
        <translation>afficher la courbe de puissance</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Solve</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, list</source>
        <translation>%1, liste</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2 (%3)</source>
        <translation>%1 : %2 (%3)</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>p-value = %1  (%2)
%3</source>
        <translation>p-valeur = %1  (%2)
%3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>P(X = i | p0); red: the values counted in the p-value</source>
        <translation>P(X = i | p0) ; en rouge : les valeurs comptées dans la p-valeur</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Rejection region %1  (%2)
actual α = %3  (P(region | p = p0))</source>
        <translation>Zone de rejet %1  (%2)
α effectif = %3  (P(zone | p = p0))</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>
β = %1  (P(not rejected | p = %2)), power = %3  (P(rejected | p = %2))</source>
        <translation>
β = %1  (P(non rejeté | p = %2)), puissance = %3  (P(rejeté | p = %2))</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 under p0 = %2</source>
        <translation>%1 sous p0 = %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>P(X = i | p0); red: the rejection region</source>
        <translation>P(X = i | p0) ; en rouge : la zone de rejet</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+58"/>
        <source>the confidence</source>
        <translation>le niveau de confiance</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>p1 must differ from p0</source>
        <translation>p1 doit être différent de p0</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the power</source>
        <translation>la puissance</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>right-tailed, rejecting X ≥ %1 at n = %2, β = %3</source>
        <translation>unilatéral à droite, rejet si X ≥ %1 pour n = %2, β = %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>left-tailed, rejecting X ≤ %1 at n = %2, β = %3</source>
        <translation>unilatéral à gauche, rejet si X ≤ %1 pour n = %2, β = %3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the margin</source>
        <translation>la marge</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The table may hold at most %1 counts in all</source>
        <translation>Les cases du tableau peuvent totaliser au plus %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A = top-left cell, hypergeometric with the margins fixed: N = %1, column 1 = %2, row 1 = %3</source>
        <translation>A = case en haut à gauche, loi hypergéométrique à marges fixées : N = %1, colonne 1 = %2, ligne 1 = %3</translation>
    </message>
</context>
</TS>
