<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AnswerText</name>
    <message>
        <location filename="../../src/engine/text/AnswerText.cpp" line="+68"/>
        <source>P(one trial) = %1</source>
        <translation>P(ein Versuch) = %1</translation>
    </message>
</context>
<context>
    <name>DistributionText</name>
    <message>
        <location filename="../../src/engine/text/DistributionText.cpp" line="+230"/>
        <source>out of range</source>
        <translation>außerhalb des Bereichs</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>P out of range</source>
        <translation>P außerhalb des Bereichs</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>, about 1 in %1</source>
        <translation>, etwa 1 von %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>; mean %1, sd %2</source>
        <translation>; μ = %1, σ = %2</translation>
    </message>
</context>
<context>
    <name>LawAnswers</name>
    <message>
        <location filename="../../src/engine/laws/LawAnswers.cpp" line="+52"/>
        <location line="+51"/>
        <source>Type %1 with at most 17 decimals</source>
        <translation>Geben Sie %1 mit höchstens 17 Nachkommastellen ein</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>%1 must be a whole number from %2 to %3</source>
        <translation>%1 muss eine ganze Zahl von %2 bis %3 sein</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>%1 must lie between 0 and 1</source>
        <translation>%1 muss zwischen 0 und 1 liegen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the rate</source>
        <translation>die Rate</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The rate must lie between 0.000000001 and 1,000,000,000</source>
        <translation>Die Rate muss zwischen 0.000000001 und 1,000,000,000 liegen</translation>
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
        <translation>beliebiges %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Check at least one of less than, exactly, more than</source>
        <translation>Wählen Sie mindestens eines von weniger als, genau, mehr als</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1th</source>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1st</source>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1nd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1rd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>t must be above 0</source>
        <translation>t muss größer als 0 sein</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>p must be above 0: with p = 0 no success ever comes</source>
        <translation>p muss größer als 0 sein: bei p = 0 gibt es nie einen Treffer</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Poisson law of rate n p = %1: %2, difference %3</source>
        <translation>Poisson-Verteilung mit Rate n p = %1: %2, Differenz %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>mu +- %1 sigma: P(%2 &lt;= X &lt;= %3) = %4 exactly; 2 Phi(%1) - 1 = %5</source>
        <translation>mu +- %1 sigma: P(%2 &lt;= X &lt;= %3) = %4 exakt; 2 Phi(%1) - 1 = %5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>T counts trials (T &gt;= 1), not failures: the geometric law</source>
        <translation>T zählt Versuche (T &gt;= 1), nicht Nieten: die geometrische Verteilung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>T counts trials (T &gt;= r), not failures</source>
        <translation>T zählt Versuche (T &gt;= r), nicht Nieten</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Trial T of the %1 success with p = %2: P(%3)</source>
        <translation>Versuch T des %1 Treffers bei p = %2: P(%3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failures before the %1 success F = T - r: mean %2</source>
        <translation>Nieten vor dem %1 Treffer F = T - r: Erwartungswert %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Smallest m with P(T &lt;= m) &gt;= %1, T the trial of the %2 success with p = %3</source>
        <translation>Kleinstes m mit P(T &lt;= m) &gt;= %1, T der Versuch des %2 Treffers bei p = %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No m up to %1</source>
        <translation>Kein m bis %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Poisson count X with rate %1: P(%2)</source>
        <translation>Poisson-verteilte Anzahl X mit Rate %1: P(%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>; X counts events, X &gt;= 0</source>
        <translation>; X zählt Ereignisse, X &gt;= 0</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Smallest k with P(X &lt;= k) &gt;= %1, X a Poisson count with rate %2</source>
        <translation>Kleinstes k mit P(X &lt;= k) &gt;= %1, X Poisson-verteilt mit Rate %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No k up to %1</source>
        <translation>Kein k bis %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>p must lie strictly between 0 and 1 for the normal approximation</source>
        <translation>Für die Näherung durch die Normalverteilung muss p echt zwischen 0 und 1 liegen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Binomial X of %1 trials with p = %2: P(%3) exactly and by the normal law</source>
        <translation>Binomialverteiltes X mit %1 Versuchen und p = %2: P(%3) exakt und mit der Normalverteilung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>P(%1) = %2 exactly</source>
        <translation>P(%1) = %2 exakt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>; normal with continuity correction</source>
        <translation>; Normalverteilung mit Stetigkeitskorrektur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>; normal without continuity correction</source>
        <translation>; Normalverteilung ohne Stetigkeitskorrektur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Normal approximation with continuity correction: %1</source>
        <translation>Näherung durch die Normalverteilung mit Stetigkeitskorrektur: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Normal approximation without continuity correction: %1</source>
        <translation>Näherung durch die Normalverteilung ohne Stetigkeitskorrektur: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error of the approximation: %1 absolute, %2 % of the exact value</source>
        <translation>Fehler der Näherung: %1 absolut, %2 % des exakten Werts</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error of the approximation: %1 absolute</source>
        <translation>Fehler der Näherung: %1 absolut</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Smallest n with P(at least one success in n trials) &gt;= %1 with p = %2</source>
        <translation>Kleinstes n mit P(mindestens ein Treffer in n Versuchen) &gt;= %1 bei p = %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No n up to %1</source>
        <translation>Kein n bis %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+4"/>
        <source>P(at least one in %1) = %2</source>
        <translation>P(mindestens ein Treffer in %1) = %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 - (1 - p)^n reaching t exactly counts</source>
        <translation>1 - (1 - p)^n: genau t zu erreichen zählt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>At least one success in %1 trials with p = %2</source>
        <translation>Mindestens ein Treffer in %1 Versuchen bei p = %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>P(at least one) = %1</source>
        <translation>P(mindestens ein Treffer) = %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>P(no success) = %1</source>
        <translation>P(kein Treffer) = %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 - (1 - p)^n and (1 - p)^n</source>
        <translation>1 - (1 - p)^n und (1 - p)^n</translation>
    </message>
</context>
<context>
    <name>PlanInput</name>
    <message>
        <location filename="../../src/engine/plans/PlanInput.cpp" line="+64"/>
        <source>Type %1 as a whole number from %2 to %3</source>
        <translation>Geben Sie %1 als ganze Zahl von %2 bis %3 ein</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Type the %1 as a decimal, a fraction or a percent from 0 to 1</source>
        <translation>Geben Sie %1 als Dezimalzahl, Bruch oder Prozentwert von 0 bis 1 ein</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The %1 must lie strictly between 0 and 1</source>
        <translation>%1 muss echt zwischen 0 und 1 liegen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the lot size N</source>
        <translation>den Losumfang N</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the sample size n</source>
        <translation>den Stichprobenumfang n</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the acceptance number c</source>
        <translation>die Annahmezahl c</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>AQL</source>
        <translation>die AQL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LTPD</source>
        <translation>die LTPD</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>producer&apos;s risk alpha</source>
        <translation>Das Lieferantenrisiko alpha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>consumer&apos;s risk beta</source>
        <translation>Das Abnehmerrisiko beta</translation>
    </message>
    <message>
        <location filename="../../src/engine/plans/PlanInput.h" line="+29"/>
        <source>The acceptance number c must not exceed the sample size n</source>
        <translation>Die Annahmezahl c darf den Stichprobenumfang n nicht übersteigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The sample size n must not exceed the lot size N</source>
        <translation>Der Stichprobenumfang n darf den Losumfang N nicht übersteigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The AQL must be below the LTPD</source>
        <translation>Die AQL muss unter der LTPD liegen</translation>
    </message>
</context>
<context>
    <name>PlanReport</name>
    <message>
        <location filename="../../src/engine/plans/PlanReport.cpp" line="+26"/>
        <source>n = %1, c = %2: alpha = %3, beta = %4 (keeps both risks)</source>
        <translation>n = %1, c = %2: alpha = %3, beta = %4 (hält beide Risiken ein)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>n = %1, c = %2: alpha = %3, beta = %4 (fails a risk)</source>
        <translation>n = %1, c = %2: alpha = %3, beta = %4 (verfehlt ein Risiko)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>alpha &lt;= %1 at AQL %2, beta &lt;= %3 at LTPD %4</source>
        <translation>alpha &lt;= %1 bei AQL %2, beta &lt;= %3 bei LTPD %4</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No plan keeps both risks (%1, n up to %2, c up to %3)</source>
        <translation>Kein Prüfplan hält beide Risiken ein (%1, n bis %2, c bis %3)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Smallest plan: %1</source>
        <translation>Kleinster Prüfplan: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Next n: %1</source>
        <translation>Nächstes n: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With c + 1: %1</source>
        <translation>Mit c + 1: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OC of the plan %1 at AQL %2 and LTPD %3</source>
        <translation>Annahmekennlinie des Prüfplans %1 bei AQL %2 und LTPD %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>alpha = %1, beta = %2</source>
        <translation>alpha = %1, beta = %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1; accept when X &lt;= %2</source>
        <translation>%1; annehmen, wenn X &lt;= %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>AOQL = %1 at D = %2 (p = %3; %4)</source>
        <translation>AOQL = %1 bei D = %2 (p = %3; %4)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>AOQL = %1 at p = %2 (binomial P(accept), times (N - n)/N)</source>
        <translation>AOQL = %1 bei p = %2 (binomiales P(Annahme), mal (N - n)/N)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ATI = %1 at the AQL, %2 at the LTPD (parts inspected per lot, rejected lots sorted whole)</source>
        <translation>ATI = %1 bei der AQL, %2 bei der LTPD (geprüfte Stücke je Los, abgelehnte Lose ganz sortiert)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>; AOQL %1 at D = %2</source>
        <translation>; AOQL %1 bei D = %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Smallest sampling plan with %1 (%2)</source>
        <translation>Kleinster Stichprobenprüfplan mit %1 (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no plan</source>
        <translation>kein Prüfplan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>alpha %1, beta %2; %3</source>
        <translation>alpha %1, beta %2; %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Without the lot size:</source>
        <translation>Ohne den Losumfang:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>That plan on the lot: %1</source>
        <translation>Dieser Prüfplan auf dem Los: %1</translation>
    </message>
</context>
<context>
    <name>PlanText</name>
    <message>
        <location filename="../../src/engine/plans/PlanText.cpp" line="+49"/>
        <source>binomial</source>
        <translation>binomial</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hypergeometric, lot of %1</source>
        <translation>hypergeometrisch, Los von %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Producer&apos;s risk alpha = P(reject | %1) = P(X &gt; %2) = %3 (P(accept) = %4); consumer&apos;s risk beta = P(accept | %5) = P(X &lt;= %2) = %6 (%7)</source>
        <translation>Lieferantenrisiko alpha = P(Ablehnung | %1) = P(X &gt; %2) = %3 (P(Annahme) = %4); Abnehmerrisiko beta = P(Annahme | %5) = P(X &lt;= %2) = %6 (%7)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>AQL</source>
        <translation>AQL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LTPD</source>
        <translation>LTPD</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>n = %1, c = %2 (accept at most %2 defective in %1; %3)</source>
        <translation>n = %1, c = %2 (höchstens %2 fehlerhaftes Stück in %1 annehmen; %3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>n = %1, c = %2 (accept at most %2 defectives in %1; %3)</source>
        <translation>n = %1, c = %2 (höchstens %2 fehlerhafte Stücke in %1 annehmen; %3)</translation>
    </message>
</context>
<context>
    <name>ProportionInput</name>
    <message>
        <location filename="../../src/engine/stats/ProportionInput.cpp" line="+17"/>
        <source>Type %1 as a decimal, a fraction or a percent</source>
        <translation>Geben Sie %1 als Dezimalzahl, Bruch oder Prozentwert ein</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 must lie strictly between 0 and 1</source>
        <translation>%1 muss echt zwischen 0 und 1 liegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 must lie between 0 and 1</source>
        <translation>%1 muss zwischen 0 und 1 liegen</translation>
    </message>
</context>
<context>
    <name>QuestionText</name>
    <message>
        <location filename="../../src/engine/text/QuestionText.cpp" line="+25"/>
        <source>%1 success</source>
        <translation>%1 Treffer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 successes</source>
        <translation>%1 Treffer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 item</source>
        <translation>%1 Element</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 items</source>
        <translation>%1 Elemente</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>no condition checked</source>
        <translation>keine Bedingung gewählt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>any number of successes</source>
        <translation>beliebig viele Treffer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>fewer than %1</source>
        <translation>weniger als %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>exactly %1</source>
        <translation>genau %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>more than %1</source>
        <translation>mehr als %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>at most %1</source>
        <translation>höchstens %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>at least %1</source>
        <translation>mindestens %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not exactly %1</source>
        <translation>nicht genau %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 from %2 with %3</source>
        <translation>%1 aus %2, davon %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 draw</source>
        <translation>%1 Ziehung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 draws</source>
        <translation>%1 Ziehungen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 trial</source>
        <translation>%1 Versuch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 trials</source>
        <translation>%1 Versuche</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No n up to %1 reaches %2</source>
        <translation>Kein n bis %1 erreicht %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No n up to %1 comes down to %2</source>
        <translation>Kein n bis %1 sinkt auf %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>n = %1: P = %2; at n = %3, P = %4</source>
        <translation>n = %1: P = %2; bei n = %3: P = %4</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 does not depend on n</source>
        <translation>%1 hängt nicht von n ab</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not monotone in n: it rises, then falls, so every n up to its turn was tried</source>
        <translation>%1 ist in n nicht monoton: es steigt und fällt dann, daher wurde jedes n bis zur Wende geprüft</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not monotone in n: it falls, then rises, so every n up to its turn was tried</source>
        <translation>%1 ist in n nicht monoton: es fällt und steigt dann, daher wurde jedes n bis zur Wende geprüft</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Smallest k with P(X &lt;= k) &gt;= %1: k = %2, P(X &lt;= %2) = %3</source>
        <translation>Kleinstes k mit P(X &lt;= k) &gt;= %1: k = %2, P(X &lt;= %2) = %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Largest k with P(X &gt;= k) &gt;= %1: k = %2, P(X &gt;= %2) = %3</source>
        <translation>Größtes k mit P(X &gt;= k) &gt;= %1: k = %2, P(X &gt;= %2) = %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 with %2</source>
        <translation>%1, davon %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Find n: %1, %2, at least %3</source>
        <translation>n bestimmen: %1, %2, mindestens %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find n: %1, %2, at most %3</source>
        <translation>n bestimmen: %1, %2, höchstens %3</translation>
    </message>
</context>
<context>
    <name>StatsText</name>
    <message>
        <location filename="../../src/engine/stats/StatsText.cpp" line="+21"/>
        <source>left-tailed</source>
        <translation>linksseitig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>right-tailed</source>
        <translation>rechtsseitig</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+6"/>
        <source>two-sided</source>
        <translation>zweiseitig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one-sided lower bound</source>
        <translation>einseitige untere Grenze</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>one-sided upper bound</source>
        <translation>einseitige obere Grenze</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>one-sided, P(X ≤ %1)</source>
        <translation>einseitig, P(X ≤ %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one-sided, P(X ≥ %1)</source>
        <translation>einseitig, P(X ≥ %1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>two-sided, twice the smaller tail (at most 1)</source>
        <translation>zweiseitig, doppelter kleinerer Rand (höchstens 1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>two-sided, sum of P(X = i) ≤ P(X = %1)</source>
        <translation>zweiseitig, Summe der P(X = i) ≤ P(X = %1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>reject H0 at %1: p-value %2 ≤ %3</source>
        <translation>H0 auf dem Niveau %1 ablehnen: p-Wert %2 ≤ %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>do not reject H0 at %1: p-value %2 &gt; %3</source>
        <translation>H0 auf dem Niveau %1 nicht ablehnen: p-Wert %2 &gt; %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Exact binomial test: x = %1 of n = %2, H0: p = %3 against %4, α = %5</source>
        <translation>Exakter Binomialtest: x = %1 von n = %2, H0: p = %3 gegen %4, α = %5</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>empty (no tail is small enough)</source>
        <translation>leer (kein Rand ist klein genug)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>each tail ≤ α/2 = %1 (two-sided, school convention)</source>
        <translation>jeder Rand ≤ α/2 = %1 (zweiseitig, Schulkonvention)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tail ≤ α = %1 (%2)</source>
        <translation>Rand ≤ α = %1 (%2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Rejection region: n = %1, H0: p = %2 against %3, α = %4</source>
        <translation>Ablehnungsbereich: n = %1, H0: p = %2 gegen %3, α = %4</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clopper-Pearson (exact)</source>
        <translation>Clopper-Pearson (exakt)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wilson (score)</source>
        <translation>Wilson (Score)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wilson with continuity correction</source>
        <translation>Wilson mit Stetigkeitskorrektur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Wald (normal approximation)</source>
        <translation>Wald (Normalverteilungsnäherung)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>p ≥ %1 (one-sided)</source>
        <translation>p ≥ %1 (einseitig)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>p ≤ %1 (one-sided)</source>
        <translation>p ≤ %1 (einseitig)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Confidence interval for p: x = %1 of n = %2, %3 %4, %5</source>
        <translation>Konfidenzintervall für p: x = %1 von n = %2, %3 %4, %5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Warning: the Wald interval leaves [0, 1]; use Wilson or Clopper-Pearson</source>
        <translation>Warnung: Das Wald-Intervall verlässt [0, 1]; verwenden Sie Wilson oder Clopper-Pearson</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: n·p̂ or n·(1 − p̂) is below 10, where the Wald interval is unreliable</source>
        <translation>Warnung: n·p̂ oder n·(1 − p̂) liegt unter 10, wo das Wald-Intervall unzuverlässig ist</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sample size: exact one-sided test of p = %1 against p = %2, α = %3, power ≥ %4</source>
        <translation>Stichprobenumfang: exakter einseitiger Test von p = %1 gegen p = %2, α = %3, Güte ≥ %4</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no n up to %1 reaches the power</source>
        <translation>kein n bis %1 erreicht die Güte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>n = %1 (power ≥ %2 first reached); every larger n reaches it too</source>
        <translation>n = %1 (Güte ≥ %2 erstmals erreicht); jedes größere n erreicht sie auch</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>n = %1 (power ≥ %2 first reached); the power is a saw-tooth in n and drops below it again: from n = %3 on it never does</source>
        <translation>n = %1 (Güte ≥ %2 erstmals erreicht); die Güte verläuft in n sägezahnförmig und fällt wieder darunter: ab n = %3 nie mehr</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sample size for a margin of error ± %1 at %2 confidence, planned p = %3</source>
        <translation>Stichprobenumfang für eine Fehlergrenze ± %1 bei Konfidenzniveau %2, geplantes p = %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>n = %1 (Wilson half-width); n = %2 by the Wald formula</source>
        <translation>n = %1 (Wilson-Halbbreite); n = %2 nach der Wald-Formel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fisher&apos;s exact test: table [[%1, %2], [%3, %4]]</source>
        <translation>Exakter Test nach Fisher: Tafel [[%1, %2], [%3, %4]]</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>two-sided p = %1 (sum of P(A = k) ≤ P(A = a)); less p = %2 (P(A ≤ a)); greater p = %3 (P(A ≥ a))</source>
        <translation>zweiseitig p = %1 (Summe der P(A = k) ≤ P(A = a)); kleiner p = %2 (P(A ≤ a)); größer p = %3 (P(A ≥ a))</translation>
    </message>
</context>
</TS>
