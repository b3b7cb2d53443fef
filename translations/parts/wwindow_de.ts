<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Accessibility</name>
    <message>
        <location filename="../../src/ui/window/Accessibility.cpp" line="+48"/>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The terms explained</source>
        <translation>Die Begriffe erklärt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About Bernoulli trials</source>
        <translation>Über Bernoulli-Ketten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bernoulli samples</source>
        <translation>Bernoulli-Beispiele</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outcome table</source>
        <translation>Ergebnistabelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hypergeometric samples</source>
        <translation>Hypergeometrische Beispiele</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About hypergeometric trials</source>
        <translation>Über das Ziehen ohne Zurücklegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Total items</source>
        <translation>Elemente insgesamt</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Ways to pick success</source>
        <translation>Davon Treffer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calculate probability of</source>
        <translation>Wahrscheinlichkeit für</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>successes</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>trials</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solve</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solution</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solution in detail</source>
        <translation>Lösung im Einzelnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solution in symbols</source>
        <translation>Lösung in Symbolen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every tail</source>
        <translation>Alle Ränder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Table of the distribution</source>
        <translation>Verteilungstabelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find n</source>
        <translation>n bestimmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History of answers</source>
        <translation>Verlauf der Antworten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User guide</source>
        <translation>Anleitung</translation>
    </message>
</context>
<context>
    <name>AnswerDisplay</name>
    <message>
        <location filename="../../src/ui/window/AnswerDisplay.cpp" line="+38"/>
        <source>nothing checked</source>
        <translation>nichts angekreuzt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> + </source>
        <translation> + </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 items, %2 of them successes, %3 drawn, k = %4: %5</source>
        <translation>%1 Elemente, davon %2 Treffer, %3 gezogen, k = %4: %5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 trials, p = %2, k = %3: %4</source>
        <translation>%1 Versuche, p = %2, k = %3: %4</translation>
    </message>
</context>
<context>
    <name>DistributionChart</name>
    <message>
        <location filename="../../src/ui/widgets/DistributionChart.cpp" line="+198"/>
        <location line="+51"/>
        <source>Distribution chart</source>
        <translation>Diagramm der Verteilung</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>Save chart as…</source>
        <translation>Diagramm speichern unter…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy chart</source>
        <translation>Diagramm kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log scale</source>
        <translation>Logarithmische Skala</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean and sd</source>
        <translation>Erwartungswert und Standardabweichung</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>No distribution: press Solve</source>
        <translation>Keine Verteilung: Klicken Sie auf „Berechnen“</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bars of P(i) for i = %1 to %2, the bar of k = %3 marked</source>
        <translation>Balken von P(i) für i = %1 bis %2, der Balken von k = %3 markiert</translation>
    </message>
    <message>
        <location line="+372"/>
        <source>i, successes</source>
        <translation>i, Treffer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>P(X = i), log scale</source>
        <translation>P(X = i), logarithmisch</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Chart of P(i) after Solve</source>
        <translation>Diagramm von P(i) nach „Berechnen“</translation>
    </message>
</context>
<context>
    <name>DistributionTable</name>
    <message>
        <location filename="../../src/ui/widgets/DistributionTable.cpp" line="+31"/>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Quorix - distribution table</source>
        <translation>Quorix - Verteilungstabelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Distribution table</source>
        <translation>Verteilungstabelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy the table as tab-separated text</source>
        <translation>Die Tabelle als Text mit Tabulatoren kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as CSV...</source>
        <translation>Als CSV speichern...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+16"/>
        <source>No distribution: press Solve on the panel.</source>
        <translation>Keine Verteilung: Klicken Sie unten auf „Berechnen“.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Copying the table...</source>
        <translation>Die Tabelle wird kopiert...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save the distribution as CSV</source>
        <translation>Die Verteilung als CSV speichern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Writing the table...</source>
        <translation>Die Tabelle wird geschrieben...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not save the table to %1<byte value="xd"/>%2</source>
        <translation>Die Tabelle konnte nicht unter %1 gespeichert werden<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <location filename="../../src/ui/dialogs/FindDialog.cpp" line="+87"/>
        <source>Quorix - find n</source>
        <translation>Quorix - n bestimmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target probability t:</source>
        <translation>Zielwahrscheinlichkeit t:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A decimal, a fraction or a percent: 0.95, 19/20, 95%</source>
        <translation>Eine Dezimalzahl, ein Bruch oder Prozent: 0.95, 19/20, 95%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the answer at least t</source>
        <translation>die Antwort mindestens t</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the answer at most t</source>
        <translation>die Antwort höchstens t</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find</source>
        <translation>Bestimmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use n = %1 and solve</source>
        <translation>n = %1 übernehmen und berechnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use this n and solve</source>
        <translation>Dieses n übernehmen und berechnen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>At n = %1:
%2</source>
        <translation>Bei n = %1:
%2</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <location filename="../../src/ui/dialogs/HistoryDialog.cpp" line="+51"/>
        <source>Quorix - history</source>
        <translation>Quorix - Verlauf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>History of answers</source>
        <translation>Verlauf der Antworten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy the selected lines as text</source>
        <translation>Die ausgewählten Zeilen als Text kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>IntervalBar</name>
    <message>
        <location filename="../../src/ui/widgets/IntervalBar.cpp" line="+56"/>
        <source>a, the first row of the range</source>
        <translation>a, die erste Zeile des Bereichs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>b, the last row of the range</source>
        <translation>b, die letzte Zeile des Bereichs</translation>
    </message>
</context>
<context>
    <name>QuestionHandlers</name>
    <message>
        <location filename="../../src/ui/window/QuestionHandlers.cpp" line="+39"/>
        <source>PNG pictures (*.png);;SVG drawings (*.svg);;All files (*)</source>
        <translation>PNG-Bilder (*.png);;SVG-Zeichnungen (*.svg);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Size of the chart</source>
        <translation>Größe des Diagramms</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>none</source>
        <translation>keines</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Save chart as…</source>
        <translation>Diagramm speichern unter…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Could not save the chart to %1</source>
        <translation>Das Diagramm konnte nicht unter %1 gespeichert werden</translation>
    </message>
</context>
<context>
    <name>QuestionReading</name>
    <message>
        <location filename="../../src/ui/window/QuestionReading.cpp" line="+130"/>
        <source>There are only %1 items: %2 of them cannot be successes</source>
        <translation>Es gibt nur %1 Elemente: %2 davon können keine Treffer sein</translation>
    </message>
</context>
<context>
    <name>U_Quorix2</name>
    <message>
        <location filename="../../src/ui/window/U_Quorix2.cpp" line="+56"/>
        <source>Enter Id of possible outcomes</source>
        <translation>Geben Sie die Namen der möglichen Ergebnisse ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter probability of above outcome</source>
        <translation>Geben Sie die Wahrscheinlichkeit des Ergebnisses darüber ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter&apos;X&apos; if above outcome is a success</source>
        <translation>Geben Sie „X“ ein, wenn das Ergebnis darüber ein Treffer ist</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Probability</source>
        <translation>Wahrscheinlichkeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Define success</source>
        <translation>Treffer (X)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Prob.</source>
        <translation>Wahrsch.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Success</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>The number of items must be between %1 and %2</source>
        <translation>Die Anzahl der Elemente muss zwischen %1 und %2 liegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The number of successes among the items must be between %1 and %2</source>
        <translation>Die Anzahl der Treffer unter den Elementen muss zwischen %1 und %2 liegen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The number of successes must be between %1 and %2</source>
        <translation>Die Anzahl der Treffer muss zwischen %1 und %2 liegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The number of trials must be between %1 and %2</source>
        <translation>Die Anzahl der Versuche muss zwischen %1 und %2 liegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The least number of successes must be between %1 and %2</source>
        <translation>Die kleinste Anzahl der Treffer muss zwischen %1 und %2 liegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The greatest number of successes must be between %1 and %2</source>
        <translation>Die größte Anzahl der Treffer muss zwischen %1 und %2 liegen</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Quorix V2.0  (c) the Quorix developers  -  user guide: %1</source>
        <translation>Quorix V2.0  (c) die Quorix-Entwickler  -  Anleitung: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No browser opened the user guide. It is the file<byte value="xd"/>%1</source>
        <translation>Kein Browser hat die Anleitung geöffnet. Sie ist die Datei<byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>WindowDesign</name>
    <message>
        <location filename="../../src/ui/window/WindowDesign.h" line="+18"/>
        <source>Solution here</source>
        <translation>Lösung hier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press Solve for the new question</source>
        <translation>Klicken Sie auf „Berechnen“ für die neue Frage</translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <location filename="../../src/ui/window/AnswerDisplay.cpp" line="-17"/>
        <location filename="../../src/ui/window/WindowLayout.cpp" line="+525"/>
        <source>less than</source>
        <translation>weniger als</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/ui/window/WindowLayout.cpp" line="+1"/>
        <source>exactly</source>
        <translation>genau</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/ui/window/WindowLayout.cpp" line="+1"/>
        <source>more than</source>
        <translation>mehr als</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/WindowLayout.cpp" line="-59"/>
        <source>Introduction</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bernoulli Trials</source>
        <translation>Bernoulli-Kette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HyperGeometric Trials</source>
        <translation>Ohne Zurücklegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Advanced Problems</source>
        <translation>Erweiterte Aufgaben</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+20"/>
        <source>Samples</source>
        <translation>Beispiele</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Type the probability of a success (0.3, 1/6, 30% or 5E-4) and press Enter: the grid gets the two outcomes Success and Failure</source>
        <translation>Geben Sie die Trefferwahrscheinlichkeit ein (0.3, 1/6, 30% oder 5E-4) und drücken Sie die Eingabetaste: Die Tabelle erhält die zwei Ergebnisse Treffer und Niete</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>p, the probability of a success</source>
        <translation>p, die Trefferwahrscheinlichkeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can modify a problem definition by adding or removing outcomes.  Clicking the final column will add a new column.  Probabilities in the 2nd row for named outcomes in the 1st row must sum to 1.0,  Success is defined by X&apos;s in the 3rd row.</source>
        <translation>Sie können eine Aufgabe ändern, indem Sie Ergebnisse hinzufügen oder entfernen.  Ein Klick in die letzte Spalte fügt eine neue Spalte hinzu.  Die Wahrscheinlichkeiten in der 2. Zeile für die Ergebnisse in der 1. Zeile müssen zusammen 1.0 ergeben,  Treffer sind mit X in der 3. Zeile markiert.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Total items </source>
        <translation>Elemente insgesamt </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ways to pick success</source>
        <translation>Davon Treffer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calculate  probability of </source>
        <translation>Wahrscheinlichkeit für </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>successes out of </source>
        <translation>Treffer bei </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>trials</source>
        <translation>Versuchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>between</source>
        <translation>zwischen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The probability of a to b successes, both counted, in place of the checked conditions</source>
        <translation>Die Wahrscheinlichkeit für a bis b Treffer, beide mitgezählt, statt der angekreuzten Bedingungen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a, the least number of successes</source>
        <translation>a, die kleinste Anzahl der Treffer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>b, the greatest number of successes</source>
        <translation>b, die größte Anzahl der Treffer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solve</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tails</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every tail of k at once, in place of the detail line</source>
        <translation>Alle Ränder von k auf einmal, statt der Detailzeile</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click to ask for this tail; right-click to copy it</source>
        <translation>Klicken Sie, um nach diesem Rand zu fragen; Rechtsklick kopiert ihn</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Table...</source>
        <translation>Tabelle...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The whole distribution as a table, to copy or save</source>
        <translation>Die ganze Verteilung als Tabelle, zum Kopieren oder Speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find n…</source>
        <translation>n bestimmen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How many trials until the answer reaches a target, and which k holds it</source>
        <translation>Wie viele Versuche, bis die Antwort ein Ziel erreicht, und bei welchem k es gilt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>History…</source>
        <translation>Verlauf…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The questions answered so far; double-click one to ask it again</source>
        <translation>Die bisher beantworteten Fragen; ein Doppelklick stellt eine erneut</translation>
    </message>
</context>
</TS>
