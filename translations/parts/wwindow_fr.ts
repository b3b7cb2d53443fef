<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Accessibility</name>
    <message>
        <location filename="../../src/ui/window/Accessibility.cpp" line="+48"/>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The terms explained</source>
        <translation>Les notions expliquées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About Bernoulli trials</source>
        <translation>À propos des schémas de Bernoulli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bernoulli samples</source>
        <translation>Exemples de Bernoulli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outcome table</source>
        <translation>Tableau des issues</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hypergeometric samples</source>
        <translation>Exemples hypergéométriques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About hypergeometric trials</source>
        <translation>À propos des tirages sans remise</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Total items</source>
        <translation>Effectif total</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Ways to pick success</source>
        <translation>Éléments favorables</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calculate probability of</source>
        <translation>Probabilité d&apos;obtenir</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>successes</source>
        <translation>succès</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>trials</source>
        <translation>épreuves</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solve</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solution</source>
        <translation>Solution</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solution in detail</source>
        <translation>Solution détaillée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solution in symbols</source>
        <translation>Solution en symboles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every tail</source>
        <translation>Toutes les queues</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Table of the distribution</source>
        <translation>Tableau de la loi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find n</source>
        <translation>Trouver n</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History of answers</source>
        <translation>Historique des réponses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User guide</source>
        <translation>Guide</translation>
    </message>
</context>
<context>
    <name>AnswerDisplay</name>
    <message>
        <location filename="../../src/ui/window/AnswerDisplay.cpp" line="+38"/>
        <source>nothing checked</source>
        <translation>rien de coché</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> + </source>
        <translation> + </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 items, %2 of them successes, %3 drawn, k = %4: %5</source>
        <translation>%1 éléments, dont %2 succès, %3 tirés, k = %4 : %5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 trials, p = %2, k = %3: %4</source>
        <translation>%1 épreuves, p = %2, k = %3 : %4</translation>
    </message>
</context>
<context>
    <name>DistributionChart</name>
    <message>
        <location filename="../../src/ui/widgets/DistributionChart.cpp" line="+198"/>
        <location line="+51"/>
        <source>Distribution chart</source>
        <translation>Diagramme de la loi</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>Save chart as…</source>
        <translation>Enregistrer le diagramme sous…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy chart</source>
        <translation>Copier le diagramme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log scale</source>
        <translation>Échelle logarithmique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean and sd</source>
        <translation>Espérance et écart type</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>No distribution: press Solve</source>
        <translation>Pas de loi : cliquez sur « Calculer »</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bars of P(i) for i = %1 to %2, the bar of k = %3 marked</source>
        <translation>Barres de P(i) pour i = %1 à %2, la barre de k = %3 marquée</translation>
    </message>
    <message>
        <location line="+372"/>
        <source>i, successes</source>
        <translation>i, succès</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>P(X = i), log scale</source>
        <translation>P(X = i), échelle logarithmique</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Chart of P(i) after Solve</source>
        <translation>Diagramme de P(i) après « Calculer »</translation>
    </message>
</context>
<context>
    <name>DistributionTable</name>
    <message>
        <location filename="../../src/ui/widgets/DistributionTable.cpp" line="+31"/>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Quorix - distribution table</source>
        <translation>Quorix - tableau de la loi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Distribution table</source>
        <translation>Tableau de la loi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy the table as tab-separated text</source>
        <translation>Copier le tableau en texte séparé par des tabulations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as CSV...</source>
        <translation>Enregistrer en CSV...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+16"/>
        <source>No distribution: press Solve on the panel.</source>
        <translation>Pas de loi : cliquez sur « Calculer » en bas.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Copying the table...</source>
        <translation>Copie du tableau...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save the distribution as CSV</source>
        <translation>Enregistrer la loi en CSV</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Writing the table...</source>
        <translation>Écriture du tableau...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not save the table to %1<byte value="xd"/>%2</source>
        <translation>Impossible d&apos;enregistrer le tableau dans %1<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <location filename="../../src/ui/dialogs/FindDialog.cpp" line="+87"/>
        <source>Quorix - find n</source>
        <translation>Quorix - trouver n</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target probability t:</source>
        <translation>Probabilité visée t :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A decimal, a fraction or a percent: 0.95, 19/20, 95%</source>
        <translation>Un nombre décimal, une fraction ou un pourcentage : 0.95, 19/20, 95%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the answer at least t</source>
        <translation>la réponse au moins t</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the answer at most t</source>
        <translation>la réponse au plus t</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find</source>
        <translation>Trouver</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use n = %1 and solve</source>
        <translation>Prendre n = %1 et calculer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use this n and solve</source>
        <translation>Prendre ce n et calculer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>At n = %1:
%2</source>
        <translation>Pour n = %1 :
%2</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <location filename="../../src/ui/dialogs/HistoryDialog.cpp" line="+51"/>
        <source>Quorix - history</source>
        <translation>Quorix - historique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>History of answers</source>
        <translation>Historique des réponses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy the selected lines as text</source>
        <translation>Copier les lignes sélectionnées en texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>IntervalBar</name>
    <message>
        <location filename="../../src/ui/widgets/IntervalBar.cpp" line="+56"/>
        <source>a, the first row of the range</source>
        <translation>a, la première ligne de la plage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>b, the last row of the range</source>
        <translation>b, la dernière ligne de la plage</translation>
    </message>
</context>
<context>
    <name>QuestionHandlers</name>
    <message>
        <location filename="../../src/ui/window/QuestionHandlers.cpp" line="+39"/>
        <source>PNG pictures (*.png);;SVG drawings (*.svg);;All files (*)</source>
        <translation>Images PNG (*.png);;Dessins SVG (*.svg);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Size of the chart</source>
        <translation>Taille du diagramme</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Save chart as…</source>
        <translation>Enregistrer le diagramme sous…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Could not save the chart to %1</source>
        <translation>Impossible d&apos;enregistrer le diagramme dans %1</translation>
    </message>
</context>
<context>
    <name>QuestionReading</name>
    <message>
        <location filename="../../src/ui/window/QuestionReading.cpp" line="+130"/>
        <source>There are only %1 items: %2 of them cannot be successes</source>
        <translation>Il n&apos;y a que %1 éléments : %2 d&apos;entre eux ne peuvent pas être des succès</translation>
    </message>
</context>
<context>
    <name>U_Quorix2</name>
    <message>
        <location filename="../../src/ui/window/U_Quorix2.cpp" line="+56"/>
        <source>Enter Id of possible outcomes</source>
        <translation>Saisissez le nom des issues possibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter probability of above outcome</source>
        <translation>Saisissez la probabilité de l&apos;issue au-dessus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter&apos;X&apos; if above outcome is a success</source>
        <translation>Saisissez « X » si l&apos;issue au-dessus est un succès</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>Outcome</source>
        <translation>Issue</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Probability</source>
        <translation>Probabilité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Define success</source>
        <translation>Succès (X)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Prob.</source>
        <translation>Prob.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>The number of items must be between %1 and %2</source>
        <translation>Le nombre d&apos;éléments doit être entre %1 et %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The number of successes among the items must be between %1 and %2</source>
        <translation>Le nombre de succès parmi les éléments doit être entre %1 et %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The number of successes must be between %1 and %2</source>
        <translation>Le nombre de succès doit être entre %1 et %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The number of trials must be between %1 and %2</source>
        <translation>Le nombre d&apos;épreuves doit être entre %1 et %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The least number of successes must be between %1 and %2</source>
        <translation>Le plus petit nombre de succès doit être entre %1 et %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The greatest number of successes must be between %1 and %2</source>
        <translation>Le plus grand nombre de succès doit être entre %1 et %2</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Quorix V2.0  (c) the Quorix developers  -  user guide: %1</source>
        <translation>Quorix V2.0  (c) les développeurs de Quorix  -  guide : %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No browser opened the user guide. It is the file<byte value="xd"/>%1</source>
        <translation>Aucun navigateur n&apos;a ouvert le guide. C&apos;est le fichier<byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>WindowDesign</name>
    <message>
        <location filename="../../src/ui/window/WindowDesign.h" line="+18"/>
        <source>Solution here</source>
        <translation>Solution ici</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press Solve for the new question</source>
        <translation>Cliquez sur « Calculer » pour la nouvelle question</translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <location filename="../../src/ui/window/AnswerDisplay.cpp" line="-17"/>
        <location filename="../../src/ui/window/WindowLayout.cpp" line="+525"/>
        <source>less than</source>
        <translation>moins de</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/ui/window/WindowLayout.cpp" line="+1"/>
        <source>exactly</source>
        <translation>exactement</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/ui/window/WindowLayout.cpp" line="+1"/>
        <source>more than</source>
        <translation>plus de</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/WindowLayout.cpp" line="-59"/>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bernoulli Trials</source>
        <translation>Schéma de Bernoulli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HyperGeometric Trials</source>
        <translation>Sans remise</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Advanced Problems</source>
        <translation>Problèmes avancés</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+20"/>
        <source>Samples</source>
        <translation>Exemples</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Type the probability of a success (0.3, 1/6, 30% or 5E-4) and press Enter: the grid gets the two outcomes Success and Failure</source>
        <translation>Saisissez la probabilité de succès (0.3, 1/6, 30% ou 5E-4) et appuyez sur Entrée : le tableau reçoit les deux issues succès et échec</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>p, the probability of a success</source>
        <translation>p, la probabilité de succès</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can modify a problem definition by adding or removing outcomes.  Clicking the final column will add a new column.  Probabilities in the 2nd row for named outcomes in the 1st row must sum to 1.0,  Success is defined by X&apos;s in the 3rd row.</source>
        <translation>Vous pouvez modifier un problème en ajoutant ou en supprimant des issues.  Un clic dans la dernière colonne ajoute une nouvelle colonne.  Les probabilités de la 2e ligne pour les issues nommées dans la 1re ligne doivent avoir pour somme 1.0,  les succès sont marqués par des X dans la 3e ligne.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Total items </source>
        <translation>Effectif total </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ways to pick success</source>
        <translation>Éléments favorables</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calculate  probability of </source>
        <translation>Probabilité d&apos;obtenir </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>successes out of </source>
        <translation>succès sur </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>trials</source>
        <translation>épreuves</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>between</source>
        <translation>entre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The probability of a to b successes, both counted, in place of the checked conditions</source>
        <translation>La probabilité de a à b succès, bornes comprises, au lieu des conditions cochées</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>and</source>
        <translation>et</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a, the least number of successes</source>
        <translation>a, le plus petit nombre de succès</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>b, the greatest number of successes</source>
        <translation>b, le plus grand nombre de succès</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solve</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tails</source>
        <translation>Queues</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every tail of k at once, in place of the detail line</source>
        <translation>Toutes les queues de k à la fois, au lieu de la ligne de détail</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click to ask for this tail; right-click to copy it</source>
        <translation>Cliquez pour demander cette queue ; clic droit pour la copier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Table...</source>
        <translation>Tableau...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The whole distribution as a table, to copy or save</source>
        <translation>Toute la loi sous forme de tableau, à copier ou à enregistrer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find n…</source>
        <translation>Trouver n…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How many trials until the answer reaches a target, and which k holds it</source>
        <translation>Combien d&apos;épreuves jusqu&apos;à ce que la réponse atteigne une cible, et pour quel k elle est atteinte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>History…</source>
        <translation>Historique…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The questions answered so far; double-click one to ask it again</source>
        <translation>Les questions traitées jusqu&apos;ici ; un double-clic en repose une</translation>
    </message>
</context>
</TS>
