<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Accessibility</name>
    <message>
        <location filename="../src/ui/window/Accessibility.cpp" line="+47"/>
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
    <name>AdvancedPage</name>
    <message>
        <location filename="../src/ui/pages/AdvancedPage.cpp" line="+52"/>
        <source>Probability for single trial =</source>
        <translation>Probabilité d&apos;une épreuve =</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Probability for a single trial =</source>
        <translation>Probabilité par épreuve =</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Probability for single trial = %1</source>
        <translation>Probabilité d&apos;une épreuve = %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Probability of a single trial is zero,<byte value="xd"/>be sure to click the appropriate &quot;Solve Single Trial&quot; button above first.</source>
        <translation>La probabilité d&apos;une épreuve est nulle,<byte value="xd"/>cliquez d&apos;abord sur le bouton « Calculer l&apos;épreuve » ci-dessus.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The expression is limited to 2,047 characters: the text past them was cut</source>
        <translation>L&apos;expression est limitée à 2 047 caractères : le texte au-delà a été coupé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The description is limited to 2,047 characters: the text past them was cut</source>
        <translation>La description est limitée à 2 047 caractères : le texte au-delà a été coupé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The rationale is limited to 4 lines of 2,047 characters each: the text past them was cut</source>
        <translation>La justification est limitée à 4 lignes de 2 047 caractères chacune : le texte au-delà a été coupé</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The probability for one trial must lie between 0 and 1; this expression gives %1</source>
        <translation>La probabilité d&apos;une épreuve doit être comprise entre 0 et 1 ; cette expression donne %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>no finite number</source>
        <translation>un nombre non fini</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No small set of templates covers every probability problem, so this page offers a general expression parser: write the probability as the number of successes over the number of equally likely outcomes of one trial.  In expressions &quot;Fact&quot; is the factorial and &quot;Combo&quot; the number of combinations; in the rationale &quot;n!&quot; stands for &quot;Fact(n)&quot; and &quot;nCk&quot; for &quot;Combo(n,k)&quot;.
The Description, Probability and Rationale of a problem may be edited and saved, and &quot;More options...&quot; copies, renames, creates or deletes problems.  &quot;Solve for one trial&quot; evaluates the expression; the Solve button at the bottom of the page then computes repeated trials for any of the problems.</source>
        <translation>Aucun petit jeu de modèles ne couvre tous les problèmes de probabilité ; cette page offre donc un évaluateur d&apos;expressions général : écrivez la probabilité comme le nombre de succès divisé par le nombre d&apos;issues équiprobables d&apos;une épreuve.  Dans les expressions, « Fact » est la factorielle et « Combo » le nombre de combinaisons ; dans la justification, « n! » signifie « Fact(n) » et « nCk » « Combo(n,k) ».
La description, la probabilité et la justification d&apos;un problème peuvent être modifiées et enregistrées, et « Plus d&apos;options... » copie, renomme, crée ou supprime des problèmes.  « Calculer l&apos;épreuve » évalue l&apos;expression ; le bouton « Calculer » en bas de la page calcule ensuite les épreuves répétées pour n&apos;importe lequel des problèmes.</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Probability=</source>
        <translation>Probabilité=</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rationale for the Probability expression</source>
        <translation>Justification de l&apos;expression de la probabilité</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Solve for one trial</source>
        <translation>Calculer l&apos;épreuve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save this problem</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More options...</source>
        <translation>Plus d&apos;options...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Delete current</source>
        <translation>&amp;Supprimer le problème actuel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save copy  as...</source>
        <translation>&amp;Enregistrer une copie sous...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rename...</source>
        <translation>&amp;Renommer...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Insert new...</source>
        <translation>&amp;Insérer un nouveau...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open library folder</source>
        <translation>&amp;Ouvrir le dossier de la bibliothèque</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>About advanced problems</source>
        <translation>À propos des problèmes avancés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Problems</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <location line="+196"/>
        <source>No file manager opened the library folder. It is the folder<byte value="xd"/>%1</source>
        <translation>Aucun gestionnaire de fichiers n&apos;a ouvert le dossier de la bibliothèque. C&apos;est le dossier<byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>AdvancedProblemView</name>
    <message>
        <location filename="../src/ui/pages/AdvancedProblemView.cpp" line="+137"/>
        <source>Problem name here</source>
        <translation>Nom du problème</translation>
    </message>
</context>
<context>
    <name>AnswerPanel</name>
    <message>
        <location filename="../src/ui/window/AnswerPanel.cpp" line="+32"/>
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
    <name>AnswerText</name>
    <message>
        <location filename="../src/engine/text/AnswerText.cpp" line="+68"/>
        <source>P(one trial) = %1</source>
        <translation>P(une épreuve) = %1</translation>
    </message>
</context>
<context>
    <name>DistributionChart</name>
    <message>
        <location filename="../src/ui/widgets/DistributionChart.cpp" line="+199"/>
        <location line="+61"/>
        <source>Distribution chart</source>
        <translation>Diagramme de la loi</translation>
    </message>
    <message>
        <location line="-60"/>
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
        <location line="+80"/>
        <source>No distribution: press Solve</source>
        <translation>Pas de loi : cliquez sur « Calculer »</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bars of P(i) for i = %1 to %2, the bar of k = %3 marked</source>
        <translation>Barres de P(i) pour i = %1 à %2, la barre de k = %3 marquée</translation>
    </message>
    <message>
        <location line="+416"/>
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
        <location filename="../src/ui/widgets/DistributionTable.cpp" line="+31"/>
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
    <name>DistributionText</name>
    <message>
        <location filename="../src/engine/text/DistributionText.cpp" line="+230"/>
        <source>out of range</source>
        <translation>hors limites</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>P out of range</source>
        <translation>P hors limites</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>, about 1 in %1</source>
        <translation>, environ 1 sur %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>; mean %1, sd %2</source>
        <translation> ; μ = %1, σ = %2</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <location filename="../src/platform/Errors.cpp" line="+20"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <location filename="../src/platform/Errors.h" line="+28"/>
        <source>Floating point division by zero</source>
        <translation>Division par zéro en virgule flottante</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Floating point overflow</source>
        <translation>Dépassement de capacité en virgule flottante</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante non valide</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Division by zero</source>
        <translation>Division par zéro</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <location filename="../src/library/FileLock.cpp" line="+248"/>
        <source>a folder stands in the place of the lock file %1</source>
        <translation>un dossier occupe la place du fichier de verrouillage %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the folder is read-only (%1)</source>
        <translation>le dossier est en lecture seule (%1)</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <location filename="../src/library/FileOps.cpp" line="+94"/>
        <source>the file is read-only (%1)</source>
        <translation>le fichier est en lecture seule (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the folder is read-only (%1)</source>
        <translation>le dossier est en lecture seule (%1)</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>the file belongs to another user (%1)</source>
        <translation>le fichier appartient à un autre utilisateur (%1)</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <location filename="../src/ui/dialogs/FindDialog.cpp" line="+87"/>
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
    <name>History</name>
    <message>
        <location filename="../src/engine/history/History.cpp" line="+43"/>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1  %2: %3</source>
        <translation>%1  %2 : %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1  %2: %3 (%4)</source>
        <translation>%1  %2 : %3 (%4)</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <location filename="../src/ui/dialogs/HistoryDialog.cpp" line="+51"/>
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
    <name>Hypergeometric</name>
    <message>
        <location filename="../src/engine/exact/Hypergeometric.cpp" line="+49"/>
        <source>There are only %1 items: %2 of them cannot be successes</source>
        <translation>Il n&apos;y a que %1 éléments : %2 d&apos;entre eux ne peuvent pas être des succès</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot draw %1 items from %2</source>
        <translation>Impossible de tirer %1 éléments parmi %2</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <location filename="../src/library/IniFile.cpp" line="+210"/>
        <source>a folder stands in its place</source>
        <translation>un dossier occupe sa place</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Unable to read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <location line="+160"/>
        <source>the file is in the Windows-1252 code page, which cannot hold every character of the text</source>
        <translation>le fichier est dans la page de codes Windows-1252, qui ne peut pas représenter tous les caractères du texte</translation>
    </message>
    <message>
        <location filename="../src/library/IniFile.h" line="+83"/>
        <source>Unable to write to %1: %2</source>
        <translation>Impossible d&apos;écrire dans %1 : %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The problem library is in use by another Quorix window</source>
        <translation>La bibliothèque de problèmes est utilisée par une autre fenêtre de Quorix</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The problem library is in use by another Quorix window (process %1)</source>
        <translation>La bibliothèque de problèmes est utilisée par une autre fenêtre de Quorix (processus %1)</translation>
    </message>
</context>
<context>
    <name>IntervalBar</name>
    <message>
        <location filename="../src/ui/widgets/IntervalBar.cpp" line="+56"/>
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
    <name>Language</name>
    <message>
        <location filename="../src/ui/start/Language.cpp" line="+118"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The language of the window</source>
        <translation>La langue de la fenêtre</translation>
    </message>
</context>
<context>
    <name>LawAnswers</name>
    <message>
        <location filename="../src/engine/laws/LawAnswers.cpp" line="+52"/>
        <location line="+51"/>
        <source>Type %1 with at most 17 decimals</source>
        <translation>Saisissez %1 avec au plus 17 décimales</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>%1 must be a whole number from %2 to %3</source>
        <translation>%1 doit être un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>%1 must lie between 0 and 1</source>
        <translation>%1 doit être compris entre 0 et 1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the rate</source>
        <translation>le paramètre</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The rate must lie between 0.000000001 and 1,000,000,000</source>
        <translation>Le paramètre doit être compris entre 0.000000001 et 1,000,000,000</translation>
    </message>
</context>
<context>
    <name>LawPageAnswers</name>
    <message>
        <location filename="../src/engine/laws/LawPageAnswers.cpp" line="+24"/>
        <source>mean %1, sd %2</source>
        <translation>μ = %1, σ = %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>any %1</source>
        <translation>%1 quelconque</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Check at least one of less than, exactly, more than</source>
        <translation>Cochez au moins une des cases moins de, exactement, plus de</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1th</source>
        <translation>%1e</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1st</source>
        <translation>%1e</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1nd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1rd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>t must be above 0</source>
        <translation>t doit être supérieur à 0</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>p must be above 0: with p = 0 no success ever comes</source>
        <translation>p doit être supérieur à 0 : avec p = 0, aucun succès ne vient jamais</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Poisson law of rate n p = %1: %2, difference %3</source>
        <translation>Loi de Poisson de paramètre n p = %1 : %2, différence %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>mu +- %1 sigma: P(%2 &lt;= X &lt;= %3) = %4 exactly; 2 Phi(%1) - 1 = %5</source>
        <translation>mu +- %1 sigma : P(%2 &lt;= X &lt;= %3) = %4 exactement ; 2 Phi(%1) - 1 = %5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>T counts trials (T &gt;= 1), not failures: the geometric law</source>
        <translation>T compte les épreuves (T &gt;= 1), pas les échecs : la loi géométrique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>T counts trials (T &gt;= r), not failures</source>
        <translation>T compte les épreuves (T &gt;= r), pas les échecs</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Trial T of the %1 success with p = %2: P(%3)</source>
        <translation>Épreuve T du %1 succès avec p = %2 : P(%3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failures before the %1 success F = T - r: mean %2</source>
        <translation>Échecs avant le %1 succès F = T - r : espérance %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Smallest m with P(T &lt;= m) &gt;= %1, T the trial of the %2 success with p = %3</source>
        <translation>Plus petit m tel que P(T &lt;= m) &gt;= %1, T l&apos;épreuve du %2 succès avec p = %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No m up to %1</source>
        <translation>Aucun m jusqu&apos;à %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Poisson count X with rate %1: P(%2)</source>
        <translation>Nombre X de loi de Poisson de paramètre %1 : P(%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>; X counts events, X &gt;= 0</source>
        <translation> ; X compte les événements, X &gt;= 0</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Smallest k with P(X &lt;= k) &gt;= %1, X a Poisson count with rate %2</source>
        <translation>Plus petit k tel que P(X &lt;= k) &gt;= %1, X de loi de Poisson de paramètre %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No k up to %1</source>
        <translation>Aucun k jusqu&apos;à %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>p must lie strictly between 0 and 1 for the normal approximation</source>
        <translation>Pour l&apos;approximation par la loi normale, p doit être strictement compris entre 0 et 1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Binomial X of %1 trials with p = %2: P(%3) exactly and by the normal law</source>
        <translation>X de loi binomiale à %1 épreuves avec p = %2 : P(%3) exacte et par la loi normale</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>P(%1) = %2 exactly</source>
        <translation>P(%1) = %2 exactement</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>; normal with continuity correction</source>
        <translation> ; loi normale avec correction de continuité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>; normal without continuity correction</source>
        <translation> ; loi normale sans correction de continuité</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Normal approximation with continuity correction: %1</source>
        <translation>Approximation par la loi normale avec correction de continuité : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Normal approximation without continuity correction: %1</source>
        <translation>Approximation par la loi normale sans correction de continuité : %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error of the approximation: %1 absolute, %2 % of the exact value</source>
        <translation>Erreur de l&apos;approximation : %1 en absolu, %2 % de la valeur exacte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error of the approximation: %1 absolute</source>
        <translation>Erreur de l&apos;approximation : %1 en absolu</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Smallest n with P(at least one success in n trials) &gt;= %1 with p = %2</source>
        <translation>Plus petit n tel que P(au moins un succès en n épreuves) &gt;= %1 avec p = %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No n up to %1</source>
        <translation>Aucun n jusqu&apos;à %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+4"/>
        <source>P(at least one in %1) = %2</source>
        <translation>P(au moins un en %1) = %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 - (1 - p)^n reaching t exactly counts</source>
        <translation>1 - (1 - p)^n : atteindre t exactement compte</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>At least one success in %1 trials with p = %2</source>
        <translation>Au moins un succès en %1 épreuves avec p = %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>P(at least one) = %1</source>
        <translation>P(au moins un) = %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>P(no success) = %1</source>
        <translation>P(aucun succès) = %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 - (1 - p)^n and (1 - p)^n</source>
        <translation>1 - (1 - p)^n et (1 - p)^n</translation>
    </message>
</context>
<context>
    <name>LawsPage</name>
    <message>
        <location filename="../src/ui/pages/LawsPage.cpp" line="+45"/>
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
    <name>MathsLib</name>
    <message>
        <location filename="../src/valuetext/MathsLib.cpp" line="+45"/>
        <source>misplaced &apos;.&apos;</source>
        <translation>&apos;.&apos; mal placé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Misplaced space </source>
        <translation>Espace mal placé </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Misplaced &apos;/&apos;</source>
        <translation>&apos;/&apos; mal placé</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>%1 at position %2</source>
        <translation>%1 à la position %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Numbers cannot contain decimal and &apos;/&apos;</source>
        <translation>Un nombre ne peut pas contenir à la fois un séparateur décimal et &apos;/&apos;</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Invalid fraction</source>
        <translation>Fraction non valide</translation>
    </message>
</context>
<context>
    <name>OutcomeTable</name>
    <message>
        <location filename="../src/engine/exact/OutcomeTable.cpp" line="+45"/>
        <source>Probability value in column %1 is invalid<byte value="xd"/>Must be decimal value in range 0.0 to 1.0</source>
        <translation>La probabilité de la colonne %1 n&apos;est pas valide<byte value="xd"/>Elle doit être un nombre décimal de 0.0 à 1.0</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sum of outcome probabilities is %7.4f<byte value="xd"/>Should = 1</source>
        <translation>La somme des probabilités des issues vaut %7.4f<byte value="xd"/>Devrait être = 1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>At least one outcome must be defined as success</source>
        <translation>Au moins une issue doit être définie comme succès</translation>
    </message>
</context>
<context>
    <name>PageTexts</name>
    <message>
        <location filename="../src/ui/pages/PageTexts.cpp" line="+10"/>
        <source>Welcome to Quorix, a calculator for probability problems.

A few terms first:

Experiment (or trial): one action whose result is left to chance, such as flipping a coin, throwing a die or drawing a ball from a bag.

Outcome: one possible result of an experiment: heads or tails, a 1 to 6 on the die, a red, blue or green ball.

Sample space: the set of all possible outcomes of the experiment. Each outcome has a probability between 0 and 1, and the probabilities of all outcomes in the sample space add up to 1.

Success: the outcome, or the group of outcomes, that you are counting. &quot;Success&quot; need not be good news: a six on the die, a green ball or a face card can all be defined as the success of a trial.

Repeating an experiment n times raises the question of how likely it is to see fewer than, exactly, or more than k successes. The answer depends on how the trials are repeated:

Bernoulli trials: every trial is independent of the others and has the same probability of success, because the coin is flipped again or the ball is put back before the next draw. The number of successes then follows the binomial distribution.

Hypergeometric trials: items are drawn from a population and not put back, as when balls are taken from a bag or cards are dealt. Every draw changes what is left, so the probability of success changes from one draw to the next. The number of successes then follows the hypergeometric distribution.

The pages of this program:

Bernoulli Trials: describe one experiment as a table of outcomes with their probabilities and mark the successes, or start from one of the samples.

HyperGeometric Trials: give the size of the population and the number of success items in it.

Advanced Problems: a library of problems whose probability of success is written as an expression, for the cases no table covers.

On each of these pages the panel at the bottom asks for the number of successes and the number of trials; check &quot;less than&quot;, &quot;exactly&quot; and/or &quot;more than&quot; and press Solve.</source>
        <translation>Bienvenue dans Quorix, une calculatrice pour les problèmes de probabilité.

Quelques termes d&apos;abord :

Expérience (ou épreuve) : une action dont le résultat dépend du hasard, comme lancer une pièce, lancer un dé ou tirer une boule d&apos;une urne.

Issue : un résultat possible d&apos;une expérience : pile ou face, un nombre de 1 à 6 sur le dé, une boule rouge, bleue ou verte.

Univers : l&apos;ensemble de toutes les issues possibles de l&apos;expérience. Chaque issue a une probabilité comprise entre 0 et 1, et les probabilités de toutes les issues de l&apos;univers ont pour somme 1.

Succès : l&apos;issue, ou le groupe d&apos;issues, que vous comptez. Un « succès » n&apos;est pas forcément une bonne nouvelle : un six sur le dé, une boule verte ou une figure peuvent tous être définis comme le succès d&apos;une épreuve.

Répéter une expérience n fois pose la question de la probabilité d&apos;obtenir moins de, exactement ou plus de k succès. La réponse dépend de la façon dont les épreuves sont répétées :

Épreuves de Bernoulli : chaque épreuve est indépendante des autres et a la même probabilité de succès, parce que la pièce est relancée ou que la boule est remise avant le tirage suivant. Le nombre de succès suit alors la loi binomiale.

Épreuves hypergéométriques : on tire sans remise dans une population, comme lorsqu&apos;on prend des boules dans une urne ou qu&apos;on distribue des cartes. Chaque tirage change ce qui reste, donc la probabilité de succès change d&apos;un tirage à l&apos;autre. Le nombre de succès suit alors la loi hypergéométrique.

Les pages de ce programme :

Schéma de Bernoulli : décrivez une expérience par un tableau des issues avec leurs probabilités et marquez les succès, ou partez de l&apos;un des exemples.

Sans remise : indiquez l&apos;effectif de la population et le nombre de succès qu&apos;elle contient.

Problèmes avancés : une bibliothèque de problèmes dont la probabilité de succès est écrite sous forme d&apos;expression, pour les cas qu&apos;aucun tableau ne couvre.

Sur chacune de ces pages, le panneau du bas demande le nombre de succès et le nombre d&apos;épreuves ; cochez « moins de », « exactement » et/ou « plus de » et cliquez sur « Calculer ».</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Bernoulli trials are repeated, independent experiments that have the same probability of success every time: flipping a coin several times, throwing a die again and again, or drawing a coloured ball from a bag and putting it back before the next draw.

Describe one trial in the table: each column is one outcome, with its name in the first row and its probability in the second, as a decimal (0.5), a fraction (1/6) or a mixed number. The probabilities of all outcomes must add up to 1.

Mark each outcome that counts as a success with an X in the third row. A success may cover several outcomes: &quot;an even number&quot; on a die is 2, 4 or 6, and its probability is the sum 1/6 + 1/6 + 1/6 = 1/2. This sum is p, the probability of success in one trial.

The probability of exactly k successes in n trials is

   P = Combo(n,k) · p^k · (1-p)^(n-k)

where Combo(n,k) is the number of ways to choose which k of the n trials are the successes.

Example: the chance of exactly two sixes when throwing three dice is
   Combo(3,2) · (1/6)^2 · (5/6)^1 = 3 · 1/36 · 5/6 = 0.0694

The three check boxes of the panel below add up these terms for 0 to n successes: &quot;less than&quot; sums the terms for 0 to k-1 successes, &quot;exactly&quot; takes the term for k, and &quot;more than&quot; sums the terms for k+1 to n. Check &quot;less than&quot; and &quot;exactly&quot; together for &quot;at most k&quot;, or &quot;exactly&quot; and &quot;more than&quot; for &quot;at least k&quot;.</source>
        <translation>Les épreuves de Bernoulli sont des expériences répétées et indépendantes qui ont chaque fois la même probabilité de succès : lancer une pièce plusieurs fois, lancer un dé encore et encore, ou tirer une boule de couleur d&apos;une urne et la remettre avant le tirage suivant.

Décrivez une épreuve dans le tableau : chaque colonne est une issue, avec son nom dans la première ligne et sa probabilité dans la deuxième, sous forme de nombre décimal (0.5), de fraction (1/6) ou de nombre mixte. Les probabilités de toutes les issues doivent avoir pour somme 1.

Marquez d&apos;un X dans la troisième ligne chaque issue qui compte comme un succès. Un succès peut regrouper plusieurs issues : « un nombre pair » sur un dé, c&apos;est 2, 4 ou 6, et sa probabilité est la somme 1/6 + 1/6 + 1/6 = 1/2. Cette somme est p, la probabilité de succès d&apos;une épreuve.

La probabilité d&apos;obtenir exactement k succès en n épreuves est

   P = Combo(n,k) · p^k · (1-p)^(n-k)

où Combo(n,k) est le nombre de façons de choisir lesquelles des n épreuves sont les k succès.

Exemple : la probabilité d&apos;obtenir exactement deux six en lançant trois dés est
   Combo(3,2) · (1/6)^2 · (5/6)^1 = 3 · 1/36 · 5/6 = 0.0694

Les trois cases à cocher du panneau ci-dessous additionnent ces termes pour 0 à n succès : « moins de » additionne les termes pour 0 à k-1 succès, « exactement » prend le terme pour k, et « plus de » additionne les termes pour k+1 à n. Cochez « moins de » et « exactement » ensemble pour « au plus k », ou « exactement » et « plus de » pour « au moins k ».</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>When items are drawn without putting them back, such as balls taken from a bag or cards dealt from a deck, every draw changes what is left, so the odds of a success change after each draw. The number of successes then follows the hypergeometric distribution rather than the binomial one.

Give the number of items in all and the number of them that count as a success; the panel below takes the number of items drawn (trials) and the number of successes asked about.

For a population of N items of which K are successes, the probability of exactly k successes in n draws is
   Combo(K,k) · Combo(N-K,n-k) / Combo(N,n)

The probabilities of fewer than k, exactly k and more than k successes always sum to 1.0.</source>
        <translation>Lorsqu&apos;on tire sans remise, comme des boules prises dans une urne ou des cartes distribuées d&apos;un jeu, chaque tirage change ce qui reste, donc la probabilité de succès change après chaque tirage. Le nombre de succès suit alors la loi hypergéométrique et non la loi binomiale.

Indiquez le nombre total d&apos;éléments et combien d&apos;entre eux comptent comme des succès ; le panneau ci-dessous prend le nombre d&apos;éléments tirés (épreuves) et le nombre de succès demandé.

Pour une population de N éléments dont K sont des succès, la probabilité d&apos;obtenir exactement k succès en n tirages est
   Combo(K,k) · Combo(N-K,n-k) / Combo(N,n)

Les probabilités de moins de k, exactement k et plus de k succès ont toujours pour somme 1.0.</translation>
    </message>
</context>
<context>
    <name>ParserErrors</name>
    <message>
        <location filename="../src/parser/ParserErrors.h" line="+29"/>
        <source>Expression is too complex</source>
        <translation>L&apos;expression est trop complexe</translation>
    </message>
</context>
<context>
    <name>PlanInput</name>
    <message>
        <location filename="../src/engine/plans/PlanInput.cpp" line="+64"/>
        <source>Type %1 as a whole number from %2 to %3</source>
        <translation>Saisissez %1 sous forme de nombre entier de %2 à %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Type the %1 as a decimal, a fraction or a percent from 0 to 1</source>
        <translation>Saisissez %1 sous forme de nombre décimal, de fraction ou de pourcentage de 0 à 1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The %1 must lie strictly between 0 and 1</source>
        <translation>%1 doit être strictement compris entre 0 et 1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the lot size N</source>
        <translation>l&apos;effectif du lot N</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the sample size n</source>
        <translation>la taille de l&apos;échantillon n</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the acceptance number c</source>
        <translation>le critère d&apos;acceptation c</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>AQL</source>
        <translation>le NQA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LTPD</source>
        <translation>le NQT</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>producer&apos;s risk alpha</source>
        <translation>Le risque du fournisseur alpha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>consumer&apos;s risk beta</source>
        <translation>Le risque du client beta</translation>
    </message>
    <message>
        <location filename="../src/engine/plans/PlanInput.h" line="+29"/>
        <source>The acceptance number c must not exceed the sample size n</source>
        <translation>Le critère d&apos;acceptation c ne doit pas dépasser la taille de l&apos;échantillon n</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The sample size n must not exceed the lot size N</source>
        <translation>La taille de l&apos;échantillon n ne doit pas dépasser l&apos;effectif du lot N</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The AQL must be below the LTPD</source>
        <translation>Le NQA doit être inférieur au NQT</translation>
    </message>
</context>
<context>
    <name>PlanReport</name>
    <message>
        <location filename="../src/engine/plans/PlanReport.cpp" line="+26"/>
        <source>n = %1, c = %2: alpha = %3, beta = %4 (keeps both risks)</source>
        <translation>n = %1, c = %2 : alpha = %3, beta = %4 (respecte les deux risques)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>n = %1, c = %2: alpha = %3, beta = %4 (fails a risk)</source>
        <translation>n = %1, c = %2 : alpha = %3, beta = %4 (dépasse un risque)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>alpha &lt;= %1 at AQL %2, beta &lt;= %3 at LTPD %4</source>
        <translation>alpha &lt;= %1 au NQA %2, beta &lt;= %3 au NQT %4</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No plan keeps both risks (%1, n up to %2, c up to %3)</source>
        <translation>Aucun plan ne respecte les deux risques (%1, n jusqu&apos;à %2, c jusqu&apos;à %3)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Smallest plan: %1</source>
        <translation>Plus petit plan : %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Next n: %1</source>
        <translation>n suivant : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With c + 1: %1</source>
        <translation>Avec c + 1 : %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OC of the plan %1 at AQL %2 and LTPD %3</source>
        <translation>Courbe d&apos;efficacité du plan %1 au NQA %2 et au NQT %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>alpha = %1, beta = %2</source>
        <translation>alpha = %1, beta = %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1; accept when X &lt;= %2</source>
        <translation>%1 ; accepter si X &lt;= %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>AOQL = %1 at D = %2 (p = %3; %4)</source>
        <translation>AOQL = %1 pour D = %2 (p = %3 ; %4)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>AOQL = %1 at p = %2 (binomial P(accept), times (N - n)/N)</source>
        <translation>AOQL = %1 pour p = %2 (P(acceptation) binomiale, fois (N - n)/N)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ATI = %1 at the AQL, %2 at the LTPD (parts inspected per lot, rejected lots sorted whole)</source>
        <translation>ATI = %1 au NQA, %2 au NQT (pièces contrôlées par lot, lots refusés triés en entier)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>; AOQL %1 at D = %2</source>
        <translation> ; AOQL %1 pour D = %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Smallest sampling plan with %1 (%2)</source>
        <translation>Plus petit plan d&apos;échantillonnage avec %1 (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no plan</source>
        <translation>aucun plan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>alpha %1, beta %2; %3</source>
        <translation>alpha %1, beta %2 ; %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Without the lot size:</source>
        <translation>Sans l&apos;effectif du lot :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>That plan on the lot: %1</source>
        <translation>Ce plan sur le lot : %1</translation>
    </message>
</context>
<context>
    <name>PlanText</name>
    <message>
        <location filename="../src/engine/plans/PlanText.cpp" line="+49"/>
        <source>binomial</source>
        <translation>binomiale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hypergeometric, lot of %1</source>
        <translation>hypergéométrique, lot de %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Producer&apos;s risk alpha = P(reject | %1) = P(X &gt; %2) = %3 (P(accept) = %4); consumer&apos;s risk beta = P(accept | %5) = P(X &lt;= %2) = %6 (%7)</source>
        <translation>Risque du fournisseur alpha = P(refus | %1) = P(X &gt; %2) = %3 (P(acceptation) = %4) ; risque du client beta = P(acceptation | %5) = P(X &lt;= %2) = %6 (%7)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>AQL</source>
        <translation>NQA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LTPD</source>
        <translation>NQT</translation>
    </message>
    <message numerus="yes">
        <location line="+116"/>
        <source>n = %1, c = %2 (accept at most %2 defectives in %1; %3)</source>
        <comment>n = %1, c = %2 (accept at most %2 defective in %1; %3)</comment>
        <translation>
            <numerusform>n = %1, c = %2 (accepter au plus %2 pièce défectueuse sur %1 ; %3)</numerusform>
            <numerusform>n = %1, c = %2 (accepter au plus %2 pièces défectueuses sur %1 ; %3)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProblemLibrary</name>
    <message>
        <location filename="../src/library/ProblemLibrary.cpp" line="+231"/>
        <source>Save problem %1 first?</source>
        <translation>Enregistrer d&apos;abord le problème %1 ?</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Save a copy</source>
        <translation>Enregistrer une copie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter a new name for %1</source>
        <translation>Entrez un nouveau nom pour %1</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Rename problem</source>
        <translation>Renommer le problème</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter a new name for this problem</source>
        <translation>Entrez un nouveau nom pour ce problème</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>New problem</source>
        <translation>Nouveau problème</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter a name for this problem</source>
        <translation>Entrez un nom pour ce problème</translation>
    </message>
    <message>
        <location filename="../src/library/ProblemLibrary.h" line="+147"/>
        <source>Delete problem %1?</source>
        <translation>Supprimer le problème %1 ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Problem name already exists, please chooose another name</source>
        <translation>Ce nom de problème existe déjà, veuillez choisir un autre nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A problem name must not be empty or contain &quot;[&quot;, &quot;]&quot;, a line break or another control character</source>
        <translation>Un nom de problème ne doit pas être vide ni contenir &quot;[&quot;, &quot;]&quot;, un saut de ligne ou un autre caractère de contrôle</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is no problem to save. Use &quot;Insert new...&quot; to add one.</source>
        <translation>Il n&apos;y a aucun problème à enregistrer. Utilisez &quot;Insérer un nouveau...&quot; pour en ajouter un.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The problem file is saved in the Windows-1252 code page, which cannot hold every character of this problem. Save the whole file in UTF-8 instead?</source>
        <translation>Le fichier des problèmes est enregistré dans la page de codes Windows-1252, qui ne peut pas représenter tous les caractères de ce problème. Enregistrer plutôt tout le fichier en UTF-8 ?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Problem name here</source>
        <translation>Nom du problème</translation>
    </message>
</context>
<context>
    <name>ProportionInput</name>
    <message>
        <location filename="../src/engine/stats/ProportionInput.cpp" line="+17"/>
        <source>Type %1 as a decimal, a fraction or a percent</source>
        <translation>Saisissez %1 sous forme de nombre décimal, de fraction ou de pourcentage</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 must lie strictly between 0 and 1</source>
        <translation>%1 doit être strictement compris entre 0 et 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 must lie between 0 and 1</source>
        <translation>%1 doit être compris entre 0 et 1</translation>
    </message>
</context>
<context>
    <name>QuestionHandlers</name>
    <message>
        <location filename="../src/ui/window/QuestionHandlers.cpp" line="+40"/>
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
        <location line="+197"/>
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
        <location filename="../src/ui/window/QuestionReading.cpp" line="+130"/>
        <source>There are only %1 items: %2 of them cannot be successes</source>
        <translation>Il n&apos;y a que %1 éléments : %2 d&apos;entre eux ne peuvent pas être des succès</translation>
    </message>
</context>
<context>
    <name>QuestionText</name>
    <message>
        <location filename="../src/engine/text/QuestionText.cpp" line="+42"/>
        <source>no condition checked</source>
        <translation>aucune condition cochée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>any number of successes</source>
        <translation>un nombre quelconque de succès</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>fewer than %1</source>
        <translation>moins de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>exactly %1</source>
        <translation>exactement %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>more than %1</source>
        <translation>plus de %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>at most %1</source>
        <translation>au plus %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>at least %1</source>
        <translation>au moins %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not exactly %1</source>
        <translation>pas exactement %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 from %2 with %3</source>
        <translation>%1 parmi %2 dont %3</translation>
    </message>
    <message numerus="yes">
        <location line="-40"/>
        <source>%1 successes</source>
        <comment>%1 success</comment>
        <translation>
            <numerusform>%1 succès</numerusform>
            <numerusform>%1 succès</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 items</source>
        <comment>%1 item</comment>
        <translation>
            <numerusform>%1 élément</numerusform>
            <numerusform>%1 éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+36"/>
        <source>%1 draws</source>
        <comment>%1 draw</comment>
        <translation>
            <numerusform>%1 tirage</numerusform>
            <numerusform>%1 tirages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 trials</source>
        <comment>%1 trial</comment>
        <translation>
            <numerusform>%1 épreuve</numerusform>
            <numerusform>%1 épreuves</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No n up to %1 reaches %2</source>
        <translation>Aucun n jusqu&apos;à %1 n&apos;atteint %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No n up to %1 comes down to %2</source>
        <translation>Aucun n jusqu&apos;à %1 ne descend à %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>n = %1: P = %2; at n = %3, P = %4</source>
        <translation>n = %1 : P = %2 ; pour n = %3, P = %4</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 does not depend on n</source>
        <translation>%1 ne dépend pas de n</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not monotone in n: it rises, then falls, so every n up to its turn was tried</source>
        <translation>%1 n&apos;est pas monotone en n : elle croît puis décroît, donc chaque n jusqu&apos;au retournement a été essayé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not monotone in n: it falls, then rises, so every n up to its turn was tried</source>
        <translation>%1 n&apos;est pas monotone en n : elle décroît puis croît, donc chaque n jusqu&apos;au retournement a été essayé</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Smallest k with P(X &lt;= k) &gt;= %1: k = %2, P(X &lt;= %2) = %3</source>
        <translation>Plus petit k tel que P(X &lt;= k) &gt;= %1 : k = %2, P(X &lt;= %2) = %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Largest k with P(X &gt;= k) &gt;= %1: k = %2, P(X &gt;= %2) = %3</source>
        <translation>Plus grand k tel que P(X &gt;= k) &gt;= %1 : k = %2, P(X &gt;= %2) = %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 with %2</source>
        <translation>%1 dont %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Find n: %1, %2, at least %3</source>
        <translation>Trouver n : %1, %2, au moins %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find n: %1, %2, at most %3</source>
        <translation>Trouver n : %1, %2, au plus %3</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <location filename="../src/engine/questions/Questions.cpp" line="+95"/>
        <source>The target must lie between 0 and 1 (0% and 100%), neither included</source>
        <translation>La valeur visée doit être comprise entre 0 et 1 (0% et 100%), bornes exclues</translation>
    </message>
</context>
<context>
    <name>RepeatedTrials</name>
    <message>
        <location filename="../src/engine/exact/RepeatedTrials.cpp" line="+54"/>
        <source>Bernoulli result failed for this case</source>
        <translation>Le calcul de Bernoulli a échoué dans ce cas</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Problem too large for current implementation</source>
        <translation>Problème trop grand pour l&apos;implémentation actuelle</translation>
    </message>
</context>
<context>
    <name>Samples</name>
    <message>
        <location filename="../src/ui/pages/Samples.cpp" line="+11"/>
        <source>Flip a fair coin: Success=Heads </source>
        <translation>Lancer une pièce équilibrée : succès=face </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Flip an unfair coin biased toward heads. Success = Heads</source>
        <translation>Lancer une pièce truquée qui favorise face. Succès = face</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Draw a ball from a bag with 1R, 1B, 1G.  Succes=Green</source>
        <translation>Tirer une boule d&apos;une urne avec 1R, 1B, 1G.  Succès=verte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Draw a ball from a bag with 3 R, 2 B, 1 G. Success=Green</source>
        <translation>Tirer une boule d&apos;une urne avec 3 R, 2 B, 1 G. Succès=verte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Throw a 6 sided die.  Success=6</source>
        <translation>Lancer un dé à 6 faces.  Succès=6</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Throw a 6 sided die.  Success = even number (2 or 4 or 6).  </source>
        <translation>Lancer un dé à 6 faces.  Succès = nombre pair (2 ou 4 ou 6).  </translation>
    </message>
    <message>
        <location line="+27"/>
        <source>99 coins laid out, 42H, 57T. Select 22 while blindfolded, success = Heads   (Initial p=42/99)</source>
        <translation>99 pièces posées, 42 F, 57 P. En choisir 22 les yeux bandés, succès = face   (p initial=42/99)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Draw 3 balls from a bag with 3 R, 2 B, 1 G. Success=Red (Initial p= 3/6)</source>
        <translation>Tirer 3 boules d&apos;une urne avec 3 R, 2 B, 1 G. Succès=rouge (p initial= 3/6)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Deal 5 cards randomly froma 52 card deck.  Success = Face card (Initial p= 12/52) .  </source>
        <translation>Distribuer au hasard 5 cartes d&apos;un jeu de 52 cartes.  Succès = figure (p initial= 12/52) .  </translation>
    </message>
</context>
<context>
    <name>SamplingPlanPage</name>
    <message>
        <location filename="../src/ui/pages/SamplingPlanPage.cpp" line="+119"/>
        <source>AQL</source>
        <translation>NQA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LTPD</source>
        <translation>NQT</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Plan: draw n, accept at most c defective</source>
        <translation>Plan : tirer n, accepter si au plus c défectueux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The sample size n: the parts drawn from each lot</source>
        <translation>La taille de l&apos;échantillon n : les pièces tirées de chaque lot</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The acceptance number c: the lot is accepted with at most c defective</source>
        <translation>Le critère d&apos;acceptation c : le lot est accepté avec au plus c pièces défectueuses</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The lot size N; empty for the binomial (parts from a stream). With N the hypergeometric law with D = floor(p N + 1/2) defectives in the lot</source>
        <translation>L&apos;effectif du lot N ; vide pour la loi binomiale (pièces d&apos;une production continue). Avec N, la loi hypergéométrique avec D = floor(p N + 1/2) pièces défectueuses dans le lot</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>n, the sample size</source>
        <translation>n, la taille de l&apos;échantillon</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>c, the acceptance number</source>
        <translation>c, le critère d&apos;acceptation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N, the lot size</source>
        <translation>N, l&apos;effectif du lot</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lot size N =</source>
        <translation>Effectif du lot N =</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Risks (rates as 0.01, 1/100 or 1%)</source>
        <translation>Risques (taux en 0.01, 1/100 ou 1%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The acceptable quality level: a defect rate the producer expects</source>
        <translation>Le niveau de qualité acceptable (NQA) : un taux de défauts que le fournisseur prévoit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The producer&apos;s risk: the largest P(reject) at the AQL</source>
        <translation>Le risque du fournisseur : la plus grande P(reject) au NQA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The lot tolerance percent defective: a rate to be rejected</source>
        <translation>Le niveau de qualité toléré (NQT) : un taux à refuser</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The consumer&apos;s risk: the largest P(accept) at the LTPD</source>
        <translation>Le risque du client : la plus grande P(accept) au NQT</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>AQL, the acceptable quality level</source>
        <translation>NQA, le niveau de qualité acceptable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>alpha, the producer&apos;s risk</source>
        <translation>alpha, le risque du fournisseur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LTPD, the lot tolerance percent defective</source>
        <translation>NQT, le niveau de qualité toléré</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>beta, the consumer&apos;s risk</source>
        <translation>beta, le risque du client</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AQL =</source>
        <translation>NQA =</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LTPD =</source>
        <translation>NQT =</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Solve</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The plan&apos;s OC curve, its risks at the AQL and the LTPD, and with a lot AOQ, AOQL and ATI</source>
        <translation>La courbe d&apos;efficacité (courbe OC) du plan, ses risques au NQA et au NQT, et avec un lot AOQ, AOQL et ATI</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Solve the sampling plan</source>
        <translation>Calculer le plan d&apos;échantillonnage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find plan</source>
        <translation>Trouver un &amp;plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The smallest n, with the smallest c for it, that keeps both risks</source>
        <translation>Le plus petit n, avec le plus petit c pour lui, qui respecte les deux risques</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy &amp;table</source>
        <translation>Copier le &amp;tableau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export CSV...</source>
        <translation>E&amp;xporter CSV...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as &amp;problem...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saves the plan as a problem of the problem library (description, expression and explanation lines), under a name you give; the Advanced page shows it</source>
        <translation>Enregistre le plan comme problème de la bibliothèque de problèmes (description, expression et lignes d&apos;explication), sous un nom que vous donnez ; la page Avancé l&apos;affiche</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Lo&amp;ad plan...</source>
        <translation>Char&amp;ger...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loads the plan of a problem of the problem library (its first explanation line holds the plan), or of a problem&apos;s text on the clipboard</source>
        <translation>Charge le plan d&apos;un problème de la bibliothèque de problèmes (sa première ligne d&apos;explication contient le plan), ou du texte d&apos;un problème dans le presse-papiers</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>P(accept)</source>
        <translation>P(accept)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AOQ (with a lot)</source>
        <translation>AOQ (avec lot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ATI (with a lot)</source>
        <translation>ATI (avec lot)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>The curve the chart draws</source>
        <translation>La courbe que trace le diagramme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Curves to draw</source>
        <translation>Courbes à tracer</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Press Solve or Find plan first: there is no curve to copy</source>
        <translation>Cliquez d&apos;abord sur Calculer ou Trouver un plan : il n&apos;y a aucune courbe à copier</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Press Solve or Find plan first: there is no curve to export</source>
        <translation>Cliquez d&apos;abord sur Calculer ou Trouver un plan : il n&apos;y a aucune courbe à exporter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export the OC curve</source>
        <translation>Exporter la courbe d&apos;efficacité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>From the clipboard</source>
        <translation>Depuis le presse-papiers</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The clipboard holds no sampling plan: copy a plan&apos;s problem, or the explanation of a problem saved from a plan</source>
        <translation>Le presse-papiers ne contient aucun plan d&apos;échantillonnage : copiez le problème d&apos;un plan, ou l&apos;explication d&apos;un problème enregistré à partir d&apos;un plan</translation>
    </message>
</context>
<context>
    <name>StandalonePages</name>
    <message>
        <location filename="../src/ui/pages/StandalonePages.cpp" line="+14"/>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Laws</source>
        <translation>Lois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sampling</source>
        <translation>Contrôle</translation>
    </message>
</context>
<context>
    <name>StatsPage</name>
    <message>
        <location filename="../src/ui/pages/StatsPage.cpp" line="+59"/>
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
        <location line="+43"/>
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
<context>
    <name>StatsText</name>
    <message>
        <location filename="../src/engine/stats/StatsText.cpp" line="+21"/>
        <source>left-tailed</source>
        <translation>unilatéral à gauche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>right-tailed</source>
        <translation>unilatéral à droite</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+6"/>
        <source>two-sided</source>
        <translation>bilatéral</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one-sided lower bound</source>
        <translation>borne inférieure unilatérale</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>one-sided upper bound</source>
        <translation>borne supérieure unilatérale</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>one-sided, P(X ≤ %1)</source>
        <translation>unilatéral, P(X ≤ %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one-sided, P(X ≥ %1)</source>
        <translation>unilatéral, P(X ≥ %1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>two-sided, twice the smaller tail (at most 1)</source>
        <translation>bilatéral, double de la plus petite queue (au plus 1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>two-sided, sum of P(X = i) ≤ P(X = %1)</source>
        <translation>bilatéral, somme des P(X = i) ≤ P(X = %1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>reject H0 at %1: p-value %2 ≤ %3</source>
        <translation>rejeter H0 au seuil de %1 : p-valeur %2 ≤ %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>do not reject H0 at %1: p-value %2 &gt; %3</source>
        <translation>ne pas rejeter H0 au seuil de %1 : p-valeur %2 &gt; %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Exact binomial test: x = %1 of n = %2, H0: p = %3 against %4, α = %5</source>
        <translation>Test binomial exact : x = %1 sur n = %2, H0 : p = %3 contre %4, α = %5</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>empty (no tail is small enough)</source>
        <translation>vide (aucune queue n&apos;est assez petite)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>each tail ≤ α/2 = %1 (two-sided, school convention)</source>
        <translation>chaque queue ≤ α/2 = %1 (bilatéral, convention scolaire)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tail ≤ α = %1 (%2)</source>
        <translation>queue ≤ α = %1 (%2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Rejection region: n = %1, H0: p = %2 against %3, α = %4</source>
        <translation>Zone de rejet : n = %1, H0 : p = %2 contre %3, α = %4</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clopper-Pearson (exact)</source>
        <translation>Clopper-Pearson (exact)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wilson (score)</source>
        <translation>Wilson (score)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wilson with continuity correction</source>
        <translation>Wilson avec correction de continuité</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Wald (normal approximation)</source>
        <translation>Wald (approximation normale)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>p ≥ %1 (one-sided)</source>
        <translation>p ≥ %1 (unilatéral)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>p ≤ %1 (one-sided)</source>
        <translation>p ≤ %1 (unilatéral)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Confidence interval for p: x = %1 of n = %2, %3 %4, %5</source>
        <translation>Intervalle de confiance pour p : x = %1 sur n = %2, %3 %4, %5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Warning: the Wald interval leaves [0, 1]; use Wilson or Clopper-Pearson</source>
        <translation>Attention : l&apos;intervalle de Wald sort de [0, 1] ; utilisez Wilson ou Clopper-Pearson</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: n·p̂ or n·(1 − p̂) is below 10, where the Wald interval is unreliable</source>
        <translation>Attention : n·p̂ ou n·(1 − p̂) est inférieur à 10, où l&apos;intervalle de Wald n&apos;est pas fiable</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sample size: exact one-sided test of p = %1 against p = %2, α = %3, power ≥ %4</source>
        <translation>Taille de l&apos;échantillon : test unilatéral exact de p = %1 contre p = %2, α = %3, puissance ≥ %4</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no n up to %1 reaches the power</source>
        <translation>aucun n jusqu&apos;à %1 n&apos;atteint la puissance</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>n = %1 (power ≥ %2 first reached); every larger n reaches it too</source>
        <translation>n = %1 (puissance ≥ %2 atteinte pour la première fois) ; tout n plus grand l&apos;atteint aussi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>n = %1 (power ≥ %2 first reached); the power is a saw-tooth in n and drops below it again: from n = %3 on it never does</source>
        <translation>n = %1 (puissance ≥ %2 atteinte pour la première fois) ; la puissance est en dents de scie en n et repasse en dessous : à partir de n = %3, plus jamais</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sample size for a margin of error ± %1 at %2 confidence, planned p = %3</source>
        <translation>Taille de l&apos;échantillon pour une marge d&apos;erreur ± %1 au niveau de confiance %2, p prévu = %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>n = %1 (Wilson half-width); n = %2 by the Wald formula</source>
        <translation>n = %1 (demi-largeur de Wilson) ; n = %2 par la formule de Wald</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fisher&apos;s exact test: table [[%1, %2], [%3, %4]]</source>
        <translation>Test exact de Fisher : tableau [[%1, %2], [%3, %4]]</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>two-sided p = %1 (sum of P(A = k) ≤ P(A = a)); less p = %2 (P(A ≤ a)); greater p = %3 (P(A ≥ a))</source>
        <translation>bilatéral p = %1 (somme des P(A = k) ≤ P(A = a)) ; inférieur p = %2 (P(A ≤ a)) ; supérieur p = %3 (P(A ≥ a))</translation>
    </message>
</context>
<context>
    <name>TypedProbability</name>
    <message>
        <location filename="../src/engine/exact/TypedProbability.cpp" line="+28"/>
        <source>The probability of a success must lie between 0 and 1</source>
        <translation>La probabilité de succès doit être comprise entre 0 et 1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Unexpected character &apos;%1&apos; at position %2</source>
        <translation>Caractère inattendu &apos;%1&apos; à la position %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Expected digits after &apos;%1&apos; at position %2</source>
        <translation>Chiffres attendus après &apos;%1&apos; à la position %2</translation>
    </message>
    <message>
        <location line="+65"/>
        <location line="+142"/>
        <source>Invalid fraction</source>
        <translation>Fraction non valide</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Type p with at most 17 decimals</source>
        <translation>Entrez p avec au plus 17 décimales</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Type p as a fraction of at most 18 digits</source>
        <translation>Entrez p sous forme de fraction d&apos;au plus 18 chiffres</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Outcome</source>
        <translation>Issue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Probability</source>
        <translation>Probabilité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Define success</source>
        <translation>Définir le succès</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failure</source>
        <translation>Échec</translation>
    </message>
</context>
<context>
    <name>UP10Build</name>
    <message>
        <location filename="../src/parser/UP10Build.cpp" line="+23"/>
        <source>Error parsing expression:<byte value="xd"/>%1<byte value="xd"/>%2</source>
        <translation>Erreur dans l&apos;expression :<byte value="xd"/>%1<byte value="xd"/>%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error parsing expression:<byte value="xd"/>%1</source>
        <translation>Erreur dans l&apos;expression :<byte value="xd"/>%1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Expression contains too many nestings</source>
        <translation>L&apos;expression contient trop d&apos;imbrications</translation>
    </message>
    <message>
        <location line="+180"/>
        <source>Expression has blanks</source>
        <translation>L&apos;expression contient des espaces</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Missing brackets in expression</source>
        <translation>Parenthèses manquantes dans l&apos;expression</translation>
    </message>
</context>
<context>
    <name>U_Quorix2</name>
    <message>
        <location filename="../src/ui/window/U_Quorix2.cpp" line="+56"/>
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
        <location line="+195"/>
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
        <location line="+72"/>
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
        <location filename="../src/ui/window/WindowDesign.h" line="+18"/>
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
        <location filename="../src/ui/window/AnswerPanel.cpp" line="-17"/>
        <location filename="../src/ui/window/WindowLayout.cpp" line="+535"/>
        <source>less than</source>
        <translation>moins de</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/window/WindowLayout.cpp" line="+1"/>
        <source>exactly</source>
        <translation>exactement</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/window/WindowLayout.cpp" line="+1"/>
        <source>more than</source>
        <translation>plus de</translation>
    </message>
    <message>
        <location filename="../src/ui/window/WindowLayout.cpp" line="-59"/>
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
<context>
    <name>uBigIntsV3_AddMul</name>
    <message>
        <location filename="../src/bignum/uBigIntsV3_AddMul.cpp" line="+88"/>
        <source>Subtract error</source>
        <translation>Erreur de soustraction</translation>
    </message>
</context>
<context>
    <name>uBigIntsV3_Core</name>
    <message>
        <location filename="../src/bignum/uBigIntsV3_Core.cpp" line="+66"/>
        <source>Warning - Base value changed,<byte value="xd"/>all scratchpad variables have been released</source>
        <translation>Attention - valeur de base modifiée,<byte value="xd"/>toutes les variables temporaires ont été libérées</translation>
    </message>
</context>
<context>
    <name>uBigIntsV3_Divide</name>
    <message>
        <location filename="../src/bignum/uBigIntsV3_Divide.cpp" line="+218"/>
        <source>Difference Overflow</source>
        <translation>Dépassement de la différence</translation>
    </message>
</context>
<context>
    <name>ubigFloatV3_Arith</name>
    <message>
        <location filename="../src/bignum/ubigFloatV3_Arith.cpp" line="+408"/>
        <source>Can&apos;t divide by 0</source>
        <translation>Division par 0 impossible</translation>
    </message>
</context>
<context>
    <name>ubigFloatV3_Core</name>
    <message>
        <location filename="../src/bignum/ubigFloatV3_Core.cpp" line="+218"/>
        <source>Misplaced + or - sign</source>
        <translation>Signe + ou - mal placé</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Invalid character in number</source>
        <translation>Caractère non valide dans le nombre</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>ConvertToExtended ERROR: Number too big</source>
        <translation>ERREUR ConvertToExtended : nombre trop grand</translation>
    </message>
</context>
</TS>
