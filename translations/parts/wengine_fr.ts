<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AnswerText</name>
    <message>
        <location filename="../../src/engine/text/AnswerText.cpp" line="+68"/>
        <source>P(one trial) = %1</source>
        <translation>P(une épreuve) = %1</translation>
    </message>
</context>
<context>
    <name>DistributionText</name>
    <message>
        <location filename="../../src/engine/text/DistributionText.cpp" line="+230"/>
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
    <name>LawAnswers</name>
    <message>
        <location filename="../../src/engine/laws/LawAnswers.cpp" line="+52"/>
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
        <location filename="../../src/engine/laws/LawPageAnswers.cpp" line="+24"/>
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
    <name>PlanInput</name>
    <message>
        <location filename="../../src/engine/plans/PlanInput.cpp" line="+64"/>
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
        <location filename="../../src/engine/plans/PlanInput.h" line="+29"/>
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
        <location filename="../../src/engine/plans/PlanReport.cpp" line="+26"/>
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
        <location line="+11"/>
        <source>Without the lot size:</source>
        <translation>Sans l&apos;effectif du lot :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>That plan on the lot: %1</source>
        <translation>Ce plan sur le lot : %1</translation>
    </message>
</context>
<context>
    <name>PlanText</name>
    <message>
        <location filename="../../src/engine/plans/PlanText.cpp" line="+49"/>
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
    <message>
        <location line="+117"/>
        <source>n = %1, c = %2 (accept at most %2 defective in %1; %3)</source>
        <translation>n = %1, c = %2 (accepter au plus %2 pièce défectueuse sur %1 ; %3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>n = %1, c = %2 (accept at most %2 defectives in %1; %3)</source>
        <translation>n = %1, c = %2 (accepter au plus %2 pièces défectueuses sur %1 ; %3)</translation>
    </message>
</context>
<context>
    <name>ProportionInput</name>
    <message>
        <location filename="../../src/engine/stats/ProportionInput.cpp" line="+17"/>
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
    <name>QuestionText</name>
    <message>
        <location filename="../../src/engine/text/QuestionText.cpp" line="+25"/>
        <source>%1 success</source>
        <translation>%1 succès</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 successes</source>
        <translation>%1 succès</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 item</source>
        <translation>%1 élément</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 items</source>
        <translation>%1 éléments</translation>
    </message>
    <message>
        <location line="+15"/>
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
        <location line="+5"/>
        <source>%1 from %2 with %3</source>
        <translation>%1 parmi %2 dont %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 draw</source>
        <translation>%1 tirage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 draws</source>
        <translation>%1 tirages</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 trial</source>
        <translation>%1 épreuve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 trials</source>
        <translation>%1 épreuves</translation>
    </message>
    <message>
        <location line="+16"/>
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
    <name>StatsText</name>
    <message>
        <location filename="../../src/engine/stats/StatsText.cpp" line="+21"/>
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
</TS>
