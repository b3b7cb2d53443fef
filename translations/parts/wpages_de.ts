<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AdvancedPage</name>
    <message>
        <location filename="../../src/ui/pages/AdvancedPage.cpp" line="+52"/>
        <source>Probability for single trial =</source>
        <translation>Einzelwahrscheinlichkeit =</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Probability for a single trial =</source>
        <translation>Wahrscheinlichkeit je Versuch =</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Probability for single trial = %1</source>
        <translation>Einzelwahrscheinlichkeit = %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Probability of a single trial is zero,<byte value="xd"/>be sure to click the appropriate &quot;Solve Single Trial&quot; button above first.</source>
        <translation>Die Wahrscheinlichkeit eines Versuchs ist null,<byte value="xd"/>klicken Sie zuerst oben auf die passende Schaltfläche „Versuch berechnen“.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The expression is limited to 2,047 characters: the text past them was cut</source>
        <translation>Der Ausdruck ist auf 2.047 Zeichen begrenzt: Der Text danach wurde abgeschnitten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The description is limited to 2,047 characters: the text past them was cut</source>
        <translation>Die Beschreibung ist auf 2.047 Zeichen begrenzt: Der Text danach wurde abgeschnitten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The rationale is limited to 4 lines of 2,047 characters each: the text past them was cut</source>
        <translation>Die Begründung ist auf 4 Zeilen mit je 2.047 Zeichen begrenzt: Der Text danach wurde abgeschnitten</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The probability for one trial must lie between 0 and 1; this expression gives %1</source>
        <translation>Die Wahrscheinlichkeit eines Versuchs muss zwischen 0 und 1 liegen; dieser Ausdruck ergibt %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>no finite number</source>
        <translation>keine endliche Zahl</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No small set of templates covers every probability problem, so this page offers a general expression parser: write the probability as the number of successes over the number of equally likely outcomes of one trial.  In expressions &quot;Fact&quot; is the factorial and &quot;Combo&quot; the number of combinations; in the rationale &quot;n!&quot; stands for &quot;Fact(n)&quot; and &quot;nCk&quot; for &quot;Combo(n,k)&quot;.
The Description, Probability and Rationale of a problem may be edited and saved, and &quot;More options...&quot; copies, renames, creates or deletes problems.  &quot;Solve for one trial&quot; evaluates the expression; the Solve button at the bottom of the page then computes repeated trials for any of the problems.</source>
        <translation>Keine kleine Sammlung von Vorlagen deckt jede Wahrscheinlichkeitsaufgabe ab, deshalb bietet diese Seite einen allgemeinen Ausdrucksrechner: Schreiben Sie die Wahrscheinlichkeit als Anzahl der Treffer geteilt durch die Anzahl der gleich wahrscheinlichen Ergebnisse eines Versuchs.  In Ausdrücken ist „Fact“ die Fakultät und „Combo“ die Anzahl der Kombinationen (Binomialkoeffizient); in der Begründung steht „n!“ für „Fact(n)“ und „nCk“ für „Combo(n,k)“.
Beschreibung, Wahrscheinlichkeit und Begründung einer Aufgabe können bearbeitet und gespeichert werden, und „Weitere Optionen...“ kopiert, benennt um, legt an oder löscht Aufgaben.  „Versuch berechnen“ wertet den Ausdruck aus; die Schaltfläche „Berechnen“ unten auf der Seite berechnet dann wiederholte Versuche für jede der Aufgaben.</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Probability=</source>
        <translation>Wahrscheinlichkeit=</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rationale for the Probability expression</source>
        <translation>Begründung des Wahrscheinlichkeitsausdrucks</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Solve for one trial</source>
        <translation>Versuch berechnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save this problem</source>
        <translation>Aufgabe speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More options...</source>
        <translation>Weitere Optionen...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Delete current</source>
        <translation>&amp;Aktuelle Aufgabe löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save copy  as...</source>
        <translation>&amp;Kopie speichern unter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rename...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Insert new...</source>
        <translation>&amp;Neu einfügen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open library folder</source>
        <translation>&amp;Ordner der Aufgabensammlung öffnen</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>About advanced problems</source>
        <translation>Über erweiterte Aufgaben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Problems</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <location line="+196"/>
        <source>No file manager opened the library folder. It is the folder<byte value="xd"/>%1</source>
        <translation>Kein Dateimanager hat den Ordner der Aufgabensammlung geöffnet. Es ist der Ordner<byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>AdvancedProblemView</name>
    <message>
        <location filename="../../src/ui/pages/AdvancedProblemView.cpp" line="+134"/>
        <source>Problem name here</source>
        <translation>Name der Aufgabe</translation>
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
        <translation>Willkommen bei Quorix, einem Rechner für Wahrscheinlichkeitsaufgaben.

Zuerst einige Begriffe:

Zufallsexperiment (oder Versuch): ein Vorgang, dessen Ergebnis vom Zufall abhängt, etwa das Werfen einer Münze, das Werfen eines Würfels oder das Ziehen einer Kugel aus einer Urne.

Ergebnis: ein möglicher Ausgang eines Experiments: Kopf oder Zahl, eine 1 bis 6 auf dem Würfel, eine rote, blaue oder grüne Kugel.

Ergebnismenge: die Menge aller möglichen Ergebnisse des Experiments. Jedes Ergebnis hat eine Wahrscheinlichkeit zwischen 0 und 1, und die Wahrscheinlichkeiten aller Ergebnisse der Ergebnismenge ergeben zusammen 1.

Treffer: das Ergebnis oder die Gruppe von Ergebnissen, die Sie zählen. Ein „Treffer“ muss nichts Gutes sein: Eine Sechs auf dem Würfel, eine grüne Kugel oder eine Bildkarte können alle als Treffer eines Versuchs festgelegt werden.

Wird ein Experiment n-mal wiederholt, stellt sich die Frage, wie wahrscheinlich weniger als, genau oder mehr als k Treffer sind. Die Antwort hängt davon ab, wie die Versuche wiederholt werden:

Bernoulli-Versuche: Jeder Versuch ist von den anderen unabhängig und hat dieselbe Trefferwahrscheinlichkeit, weil die Münze erneut geworfen oder die Kugel vor dem nächsten Zug zurückgelegt wird. Die Anzahl der Treffer folgt dann der Binomialverteilung.

Hypergeometrische Versuche: Aus einer Grundgesamtheit wird ohne Zurücklegen gezogen, etwa wenn Kugeln aus einer Urne genommen oder Karten ausgeteilt werden. Jeder Zug verändert, was übrig bleibt, daher ändert sich die Trefferwahrscheinlichkeit von Zug zu Zug. Die Anzahl der Treffer folgt dann der hypergeometrischen Verteilung.

Die Seiten dieses Programms:

Bernoulli-Versuche: Beschreiben Sie ein Experiment als Ergebnistabelle mit den Wahrscheinlichkeiten und markieren Sie die Treffer, oder beginnen Sie mit einem der Beispiele.

Hypergeometrische Versuche: Geben Sie den Umfang der Grundgesamtheit und die Anzahl der Treffer darin an.

Erweiterte Aufgaben: eine Aufgabensammlung, in der die Trefferwahrscheinlichkeit als Ausdruck geschrieben wird, für die Fälle, die keine Tabelle abdeckt.

Auf jeder dieser Seiten fragt der Bereich unten nach der Anzahl der Treffer und der Anzahl der Versuche; kreuzen Sie „weniger als“, „genau“ und/oder „mehr als“ an und klicken Sie auf „Berechnen“.</translation>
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
        <translation>Bernoulli-Versuche sind wiederholte, unabhängige Experimente mit jedes Mal derselben Trefferwahrscheinlichkeit: eine Münze mehrmals werfen, einen Würfel immer wieder werfen oder eine farbige Kugel aus einer Urne ziehen und sie vor dem nächsten Zug zurücklegen.

Beschreiben Sie einen Versuch in der Tabelle: Jede Spalte ist ein Ergebnis, mit seinem Namen in der ersten Zeile und seiner Wahrscheinlichkeit in der zweiten, als Dezimalzahl (0.5), Bruch (1/6) oder gemischte Zahl. Die Wahrscheinlichkeiten aller Ergebnisse müssen zusammen 1 ergeben.

Markieren Sie jedes Ergebnis, das als Treffer zählt, mit einem X in der dritten Zeile. Ein Treffer kann mehrere Ergebnisse umfassen: „eine gerade Zahl“ auf einem Würfel ist 2, 4 oder 6, und ihre Wahrscheinlichkeit ist die Summe 1/6 + 1/6 + 1/6 = 1/2. Diese Summe ist p, die Trefferwahrscheinlichkeit bei einem Versuch.

Die Wahrscheinlichkeit für genau k Treffer bei n Versuchen ist

   P = Combo(n,k) · p^k · (1-p)^(n-k)

wobei Combo(n,k) die Anzahl der Möglichkeiten ist, auszuwählen, welche k der n Versuche die Treffer sind.

Beispiel: Die Wahrscheinlichkeit für genau zwei Sechsen beim Werfen von drei Würfeln ist
   Combo(3,2) · (1/6)^2 · (5/6)^1 = 3 · 1/36 · 5/6 = 0.0694

Die drei Kontrollkästchen im Bereich unten addieren diese Terme für 0 bis n Treffer: „weniger als“ summiert die Terme für 0 bis k-1 Treffer, „genau“ nimmt den Term für k, und „mehr als“ summiert die Terme für k+1 bis n. Kreuzen Sie „weniger als“ und „genau“ zusammen für „höchstens k“ an, oder „genau“ und „mehr als“ für „mindestens k“.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>When items are drawn without putting them back, such as balls taken from a bag or cards dealt from a deck, every draw changes what is left, so the odds of a success change after each draw. The number of successes then follows the hypergeometric distribution rather than the binomial one.

Give the number of items in all and the number of them that count as a success; the panel below takes the number of items drawn (trials) and the number of successes asked about.

For a population of N items of which K are successes, the probability of exactly k successes in n draws is
   Combo(K,k) · Combo(N-K,n-k) / Combo(N,n)

The probabilities of fewer than k, exactly k and more than k successes always sum to 1.0.</source>
        <translation>Wird ohne Zurücklegen gezogen, etwa Kugeln aus einer Urne oder Karten aus einem Kartenspiel, verändert jeder Zug, was übrig bleibt, daher ändert sich die Trefferwahrscheinlichkeit nach jedem Zug. Die Anzahl der Treffer folgt dann der hypergeometrischen Verteilung statt der Binomialverteilung.

Geben Sie die Anzahl aller Elemente an und wie viele davon als Treffer zählen; der Bereich unten nimmt die Anzahl der gezogenen Elemente (Versuche) und die gefragte Anzahl der Treffer.

Bei einer Grundgesamtheit von N Elementen, von denen K Treffer sind, ist die Wahrscheinlichkeit für genau k Treffer bei n Zügen
   Combo(K,k) · Combo(N-K,n-k) / Combo(N,n)

Die Wahrscheinlichkeiten für weniger als k, genau k und mehr als k Treffer ergeben zusammen immer 1.0.</translation>
    </message>
</context>
<context>
    <name>Samples</name>
    <message>
        <location filename="../../src/ui/pages/Samples.cpp" line="+11"/>
        <source>Flip a fair coin: Success=Heads </source>
        <translation>Faire Münze werfen: Treffer=Kopf </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Flip an unfair coin biased toward heads. Success = Heads</source>
        <translation>Unfaire Münze, die Kopf bevorzugt, werfen. Treffer = Kopf</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Draw a ball from a bag with 1R, 1B, 1G.  Succes=Green</source>
        <translation>Eine Kugel aus einer Urne mit 1R, 1B, 1G ziehen.  Treffer=Grün</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Draw a ball from a bag with 3 R, 2 B, 1 G. Success=Green</source>
        <translation>Eine Kugel aus einer Urne mit 3 R, 2 B, 1 G ziehen. Treffer=Grün</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Throw a 6 sided die.  Success=6</source>
        <translation>Einen sechsseitigen Würfel werfen.  Treffer=6</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Throw a 6 sided die.  Success = even number (2 or 4 or 6).  </source>
        <translation>Einen sechsseitigen Würfel werfen.  Treffer = gerade Zahl (2 oder 4 oder 6).  </translation>
    </message>
    <message>
        <location line="+27"/>
        <source>99 coins laid out, 42H, 57T. Select 22 while blindfolded, success = Heads   (Initial p=42/99)</source>
        <translation>99 Münzen ausgelegt, 42 K, 57 Z. Mit verbundenen Augen 22 auswählen, Treffer = Kopf   (anfangs p=42/99)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Draw 3 balls from a bag with 3 R, 2 B, 1 G. Success=Red (Initial p= 3/6)</source>
        <translation>3 Kugeln aus einer Urne mit 3 R, 2 B, 1 G ziehen. Treffer=Rot (anfangs p= 3/6)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Deal 5 cards randomly froma 52 card deck.  Success = Face card (Initial p= 12/52) .  </source>
        <translation>5 Karten zufällig aus einem Spiel mit 52 Karten austeilen.  Treffer = Bildkarte (anfangs p= 12/52) .  </translation>
    </message>
</context>
<context>
    <name>SamplingPlanPage</name>
    <message>
        <location filename="../../src/ui/pages/SamplingPlanPage.cpp" line="+119"/>
        <source>AQL</source>
        <translation>AQL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LTPD</source>
        <translation>LTPD</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Plan: draw n, accept at most c defective</source>
        <translation>Plan: n ziehen, annehmen bei höchstens c fehlerhaften</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The sample size n: the parts drawn from each lot</source>
        <translation>Der Stichprobenumfang n: die aus jedem Los gezogenen Stücke</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The acceptance number c: the lot is accepted with at most c defective</source>
        <translation>Die Annahmezahl c: Das Los wird mit höchstens c fehlerhaften Stücken angenommen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The lot size N; empty for the binomial (parts from a stream). With N the hypergeometric law with D = floor(p N + 1/2) defectives in the lot</source>
        <translation>Der Losumfang N; leer für die Binomialverteilung (Stücke aus laufender Fertigung). Mit N die hypergeometrische Verteilung mit D = floor(p N + 1/2) fehlerhaften Stücken im Los</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>n, the sample size</source>
        <translation>n, der Stichprobenumfang</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>c, the acceptance number</source>
        <translation>c, die Annahmezahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N, the lot size</source>
        <translation>N, der Losumfang</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lot size N =</source>
        <translation>Losumfang N =</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Risks (rates as 0.01, 1/100 or 1%)</source>
        <translation>Risiken (Anteile als 0.01, 1/100 oder 1%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The acceptable quality level: a defect rate the producer expects</source>
        <translation>Die annehmbare Qualitätsgrenzlage (AQL): ein Fehleranteil, den der Lieferant erwartet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The producer&apos;s risk: the largest P(reject) at the AQL</source>
        <translation>Das Lieferantenrisiko: die größte P(reject) bei der AQL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The lot tolerance percent defective: a rate to be rejected</source>
        <translation>Die rückzuweisende Qualitätsgrenzlage (LTPD): ein Anteil, der abgelehnt werden soll</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The consumer&apos;s risk: the largest P(accept) at the LTPD</source>
        <translation>Das Abnehmerrisiko: die größte P(accept) bei der LTPD</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>AQL, the acceptable quality level</source>
        <translation>AQL, die annehmbare Qualitätsgrenzlage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>alpha, the producer&apos;s risk</source>
        <translation>alpha, das Lieferantenrisiko</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LTPD, the lot tolerance percent defective</source>
        <translation>LTPD, die rückzuweisende Qualitätsgrenzlage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>beta, the consumer&apos;s risk</source>
        <translation>beta, das Abnehmerrisiko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AQL =</source>
        <translation>AQL =</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LTPD =</source>
        <translation>LTPD =</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Solve</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The plan&apos;s OC curve, its risks at the AQL and the LTPD, and with a lot AOQ, AOQL and ATI</source>
        <translation>Die Annahmekennlinie (OC-Kurve) des Plans, seine Risiken bei AQL und LTPD und mit einem Los AOQ, AOQL und ATI</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Solve the sampling plan</source>
        <translation>Den Stichprobenprüfplan berechnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find plan</source>
        <translation>Plan &amp;suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The smallest n, with the smallest c for it, that keeps both risks</source>
        <translation>Das kleinste n, mit dem kleinsten c dazu, das beide Risiken einhält</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy &amp;table</source>
        <translation>&amp;Tabelle kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export CSV...</source>
        <translation>CSV-&amp;Export...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as &amp;problem...</source>
        <translation>Als &amp;Aufgabe...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saves the plan as a problem of the problem library (description, expression and explanation lines), under a name you give; the Advanced page shows it</source>
        <translation>Speichert den Plan als Aufgabe der Aufgabensammlung (Beschreibung, Ausdruck und Erklärungszeilen) unter einem Namen, den Sie angeben; die Seite Erweitert zeigt sie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Lo&amp;ad plan...</source>
        <translation>Plan &amp;laden...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loads the plan of a problem of the problem library (its first explanation line holds the plan), or of a problem&apos;s text on the clipboard</source>
        <translation>Lädt den Plan einer Aufgabe der Aufgabensammlung (ihre erste Erklärungszeile enthält den Plan) oder aus dem Text einer Aufgabe in der Zwischenablage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>P(accept)</source>
        <translation>P(accept)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AOQ (with a lot)</source>
        <translation>AOQ (mit Los)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ATI (with a lot)</source>
        <translation>ATI (mit Los)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>The curve the chart draws</source>
        <translation>Die Kurve, die das Diagramm zeigt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Curves to draw</source>
        <translation>Darzustellende Kurven</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Press Solve or Find plan first: there is no curve to copy</source>
        <translation>Klicken Sie zuerst auf „Berechnen“ oder „Plan suchen“: Es gibt keine Kurve zum Kopieren</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Press Solve or Find plan first: there is no curve to export</source>
        <translation>Klicken Sie zuerst auf „Berechnen“ oder „Plan suchen“: Es gibt keine Kurve zum Exportieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export the OC curve</source>
        <translation>Annahmekennlinie exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not write %1</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>From the clipboard</source>
        <translation>Aus der Zwischenablage</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The clipboard holds no sampling plan: copy a plan&apos;s problem, or the explanation of a problem saved from a plan</source>
        <translation>Die Zwischenablage enthält keinen Stichprobenprüfplan: Kopieren Sie die Aufgabe eines Plans oder die Erklärung einer aus einem Plan gespeicherten Aufgabe</translation>
    </message>
</context>
<context>
    <name>StandalonePages</name>
    <message>
        <location filename="../../src/ui/pages/StandalonePages.cpp" line="+14"/>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Laws</source>
        <translation>Verteilungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sampling</source>
        <translation>Prüfplan</translation>
    </message>
</context>
</TS>
