<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AdvancedPage</name>
    <message>
        <location filename="../../src/ui/pages/AdvancedPage.cpp" line="+52"/>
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
        <location filename="../../src/ui/pages/AdvancedProblemView.cpp" line="+134"/>
        <source>Problem name here</source>
        <translation>Nom du problème</translation>
    </message>
</context>
<context>
    <name>PageTexts</name>
    <message>
        <location filename="../../src/ui/pages/PageTexts.cpp" line="+10"/>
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

Épreuves de Bernoulli : décrivez une expérience par un tableau des issues avec leurs probabilités et marquez les succès, ou partez de l&apos;un des exemples.

Épreuves hypergéométriques : indiquez l&apos;effectif de la population et le nombre de succès qu&apos;elle contient.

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
    <name>Samples</name>
    <message>
        <location filename="../../src/ui/pages/Samples.cpp" line="+11"/>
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
        <location filename="../../src/ui/pages/SamplingPlanPage.cpp" line="+119"/>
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
        <location filename="../../src/ui/pages/StandalonePages.cpp" line="+14"/>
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
        <translation>Échantillonnage</translation>
    </message>
</context>
</TS>
