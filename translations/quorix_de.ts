<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Accessibility</name>
    <message>
        <location filename="../src/ui/window/Accessibility.cpp" line="+47"/>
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
    <name>AdvancedPage</name>
    <message>
        <location filename="../src/ui/pages/AdvancedPage.cpp" line="+52"/>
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
        <location filename="../src/ui/pages/AdvancedProblemView.cpp" line="+137"/>
        <source>Problem name here</source>
        <translation>Name der Aufgabe</translation>
    </message>
</context>
<context>
    <name>AnswerPanel</name>
    <message>
        <location filename="../src/ui/window/AnswerPanel.cpp" line="+32"/>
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
    <name>AnswerText</name>
    <message>
        <location filename="../src/engine/text/AnswerText.cpp" line="+68"/>
        <source>P(one trial) = %1</source>
        <translation>P(ein Versuch) = %1</translation>
    </message>
</context>
<context>
    <name>DistributionChart</name>
    <message>
        <location filename="../src/ui/widgets/DistributionChart.cpp" line="+199"/>
        <location line="+61"/>
        <source>Distribution chart</source>
        <translation>Diagramm der Verteilung</translation>
    </message>
    <message>
        <location line="-60"/>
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
        <location line="+80"/>
        <source>No distribution: press Solve</source>
        <translation>Keine Verteilung: Klicken Sie auf „Berechnen“</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bars of P(i) for i = %1 to %2, the bar of k = %3 marked</source>
        <translation>Balken von P(i) für i = %1 bis %2, der Balken von k = %3 markiert</translation>
    </message>
    <message>
        <location line="+416"/>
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
        <location filename="../src/ui/widgets/DistributionTable.cpp" line="+31"/>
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
    <name>DistributionText</name>
    <message>
        <location filename="../src/engine/text/DistributionText.cpp" line="+230"/>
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
    <name>Errors</name>
    <message>
        <location filename="../src/platform/Errors.cpp" line="+20"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <location filename="../src/platform/Errors.h" line="+28"/>
        <source>Floating point division by zero</source>
        <translation>Gleitkomma-Division durch null</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Floating point overflow</source>
        <translation>Gleitkomma-Überlauf</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Division by zero</source>
        <translation>Division durch null</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <location filename="../src/library/FileLock.cpp" line="+248"/>
        <source>a folder stands in the place of the lock file %1</source>
        <translation>an der Stelle der Sperrdatei %1 steht ein Ordner</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the folder is read-only (%1)</source>
        <translation>der Ordner ist schreibgeschützt (%1)</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <location filename="../src/library/FileOps.cpp" line="+94"/>
        <source>the file is read-only (%1)</source>
        <translation>die Datei ist schreibgeschützt (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the folder is read-only (%1)</source>
        <translation>der Ordner ist schreibgeschützt (%1)</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>the file belongs to another user (%1)</source>
        <translation>die Datei gehört einem anderen Benutzer (%1)</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <location filename="../src/ui/dialogs/FindDialog.cpp" line="+87"/>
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
    <name>History</name>
    <message>
        <location filename="../src/engine/history/History.cpp" line="+43"/>
        <source>none</source>
        <translation>keines</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1  %2: %3</source>
        <translation>%1  %2: %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1  %2: %3 (%4)</source>
        <translation>%1  %2: %3 (%4)</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <location filename="../src/ui/dialogs/HistoryDialog.cpp" line="+51"/>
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
    <name>Hypergeometric</name>
    <message>
        <location filename="../src/engine/exact/Hypergeometric.cpp" line="+49"/>
        <source>There are only %1 items: %2 of them cannot be successes</source>
        <translation>Es gibt nur %1 Elemente: %2 davon können keine Treffer sein</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot draw %1 items from %2</source>
        <translation>Aus %2 Elementen lassen sich keine %1 ziehen</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <location filename="../src/library/IniFile.cpp" line="+210"/>
        <source>a folder stands in its place</source>
        <translation>an ihrer Stelle steht ein Ordner</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Unable to read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+160"/>
        <source>the file is in the Windows-1252 code page, which cannot hold every character of the text</source>
        <translation>die Datei ist in der Codepage Windows-1252 gespeichert, die nicht jedes Zeichen des Textes darstellen kann</translation>
    </message>
    <message>
        <location filename="../src/library/IniFile.h" line="+83"/>
        <source>Unable to write to %1: %2</source>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The problem library is in use by another Quorix window</source>
        <translation>Die Aufgabensammlung wird von einem anderen Quorix-Fenster verwendet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The problem library is in use by another Quorix window (process %1)</source>
        <translation>Die Aufgabensammlung wird von einem anderen Quorix-Fenster verwendet (Prozess %1)</translation>
    </message>
</context>
<context>
    <name>IntervalBar</name>
    <message>
        <location filename="../src/ui/widgets/IntervalBar.cpp" line="+56"/>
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
    <name>Language</name>
    <message>
        <location filename="../src/ui/start/Language.cpp" line="+118"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The language of the window</source>
        <translation>Die Sprache des Fensters</translation>
    </message>
</context>
<context>
    <name>LawAnswers</name>
    <message>
        <location filename="../src/engine/laws/LawAnswers.cpp" line="+52"/>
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
        <location filename="../src/engine/laws/LawPageAnswers.cpp" line="+24"/>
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
    <name>LawsPage</name>
    <message>
        <location filename="../src/ui/pages/LawsPage.cpp" line="+45"/>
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
    <name>MathsLib</name>
    <message>
        <location filename="../src/valuetext/MathsLib.cpp" line="+45"/>
        <source>misplaced &apos;.&apos;</source>
        <translation>&apos;.&apos; an falscher Stelle</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Misplaced space </source>
        <translation>Leerzeichen an falscher Stelle </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Misplaced &apos;/&apos;</source>
        <translation>&apos;/&apos; an falscher Stelle</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>%1 at position %2</source>
        <translation>%1 an Position %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Numbers cannot contain decimal and &apos;/&apos;</source>
        <translation>Zahlen können nicht zugleich ein Dezimaltrennzeichen und &apos;/&apos; enthalten</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Invalid fraction</source>
        <translation>Ungültiger Bruch</translation>
    </message>
</context>
<context>
    <name>OutcomeTable</name>
    <message>
        <location filename="../src/engine/exact/OutcomeTable.cpp" line="+45"/>
        <source>Probability value in column %1 is invalid<byte value="xd"/>Must be decimal value in range 0.0 to 1.0</source>
        <translation>Der Wahrscheinlichkeitswert in Spalte %1 ist ungültig<byte value="xd"/>Er muss eine Dezimalzahl von 0.0 bis 1.0 sein</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sum of outcome probabilities is %7.4f<byte value="xd"/>Should = 1</source>
        <translation>Die Summe der Wahrscheinlichkeiten der Ergebnisse ist %7.4f<byte value="xd"/>Sollte = 1 sein</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>At least one outcome must be defined as success</source>
        <translation>Mindestens ein Ergebnis muss als Treffer festgelegt sein</translation>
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

Bernoulli-Kette: Beschreiben Sie ein Experiment als Ergebnistabelle mit den Wahrscheinlichkeiten und markieren Sie die Treffer, oder beginnen Sie mit einem der Beispiele.

Ohne Zurücklegen: Geben Sie den Umfang der Grundgesamtheit und die Anzahl der Treffer darin an.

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
    <name>ParserErrors</name>
    <message>
        <location filename="../src/parser/ParserErrors.h" line="+29"/>
        <source>Expression is too complex</source>
        <translation>Der Ausdruck ist zu komplex</translation>
    </message>
</context>
<context>
    <name>PlanInput</name>
    <message>
        <location filename="../src/engine/plans/PlanInput.cpp" line="+64"/>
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
        <location filename="../src/engine/plans/PlanInput.h" line="+29"/>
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
        <location filename="../src/engine/plans/PlanReport.cpp" line="+26"/>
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
        <location line="+12"/>
        <source>Without the lot size:</source>
        <translation>Ohne den Losumfang:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>That plan on the lot: %1</source>
        <translation>Dieser Prüfplan auf dem Los: %1</translation>
    </message>
</context>
<context>
    <name>PlanText</name>
    <message>
        <location filename="../src/engine/plans/PlanText.cpp" line="+49"/>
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
    <message numerus="yes">
        <location line="+116"/>
        <source>n = %1, c = %2 (accept at most %2 defectives in %1; %3)</source>
        <comment>n = %1, c = %2 (accept at most %2 defective in %1; %3)</comment>
        <translation>
            <numerusform>n = %1, c = %2 (höchstens %2 fehlerhaftes Stück in %1 annehmen; %3)</numerusform>
            <numerusform>n = %1, c = %2 (höchstens %2 fehlerhafte Stücke in %1 annehmen; %3)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProblemLibrary</name>
    <message>
        <location filename="../src/library/ProblemLibrary.cpp" line="+231"/>
        <source>Save problem %1 first?</source>
        <translation>Aufgabe %1 zuerst speichern?</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Save a copy</source>
        <translation>Kopie speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter a new name for %1</source>
        <translation>Geben Sie einen neuen Namen für %1 ein</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Rename problem</source>
        <translation>Aufgabe umbenennen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter a new name for this problem</source>
        <translation>Geben Sie einen neuen Namen für diese Aufgabe ein</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>New problem</source>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter a name for this problem</source>
        <translation>Geben Sie einen Namen für diese Aufgabe ein</translation>
    </message>
    <message>
        <location filename="../src/library/ProblemLibrary.h" line="+147"/>
        <source>Delete problem %1?</source>
        <translation>Aufgabe %1 löschen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Problem name already exists, please chooose another name</source>
        <translation>Dieser Aufgabenname ist schon vergeben, bitte wählen Sie einen anderen Namen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A problem name must not be empty or contain &quot;[&quot;, &quot;]&quot;, a line break or another control character</source>
        <translation>Ein Aufgabenname darf weder leer sein noch &quot;[&quot;, &quot;]&quot;, einen Zeilenumbruch oder ein anderes Steuerzeichen enthalten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is no problem to save. Use &quot;Insert new...&quot; to add one.</source>
        <translation>Es gibt keine Aufgabe zum Speichern. Fügen Sie mit &quot;Neu einfügen...&quot; eine hinzu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The problem file is saved in the Windows-1252 code page, which cannot hold every character of this problem. Save the whole file in UTF-8 instead?</source>
        <translation>Die Aufgabendatei ist in der Codepage Windows-1252 gespeichert, die nicht jedes Zeichen dieser Aufgabe darstellen kann. Die ganze Datei stattdessen in UTF-8 speichern?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Problem name here</source>
        <translation>Aufgabenname</translation>
    </message>
</context>
<context>
    <name>ProportionInput</name>
    <message>
        <location filename="../src/engine/stats/ProportionInput.cpp" line="+17"/>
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
    <name>QuestionHandlers</name>
    <message>
        <location filename="../src/ui/window/QuestionHandlers.cpp" line="+40"/>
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
        <location line="+197"/>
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
        <location filename="../src/ui/window/QuestionReading.cpp" line="+130"/>
        <source>There are only %1 items: %2 of them cannot be successes</source>
        <translation>Es gibt nur %1 Elemente: %2 davon können keine Treffer sein</translation>
    </message>
</context>
<context>
    <name>QuestionText</name>
    <message>
        <location filename="../src/engine/text/QuestionText.cpp" line="+42"/>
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
        <location line="+6"/>
        <source>%1 from %2 with %3</source>
        <translation>%1 aus %2, davon %3</translation>
    </message>
    <message numerus="yes">
        <location line="-40"/>
        <source>%1 successes</source>
        <comment>%1 success</comment>
        <translation>
            <numerusform>%1 Treffer</numerusform>
            <numerusform>%1 Treffer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 items</source>
        <comment>%1 item</comment>
        <translation>
            <numerusform>%1 Element</numerusform>
            <numerusform>%1 Elemente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+36"/>
        <source>%1 draws</source>
        <comment>%1 draw</comment>
        <translation>
            <numerusform>%1 Ziehung</numerusform>
            <numerusform>%1 Ziehungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 trials</source>
        <comment>%1 trial</comment>
        <translation>
            <numerusform>%1 Versuch</numerusform>
            <numerusform>%1 Versuche</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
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
    <name>Questions</name>
    <message>
        <location filename="../src/engine/questions/Questions.cpp" line="+95"/>
        <source>The target must lie between 0 and 1 (0% and 100%), neither included</source>
        <translation>Der Zielwert muss zwischen 0 und 1 (0% und 100%) liegen, beide ausgeschlossen</translation>
    </message>
</context>
<context>
    <name>RepeatedTrials</name>
    <message>
        <location filename="../src/engine/exact/RepeatedTrials.cpp" line="+54"/>
        <source>Bernoulli result failed for this case</source>
        <translation>Die Bernoulli-Rechnung ist in diesem Fall gescheitert</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Problem too large for current implementation</source>
        <translation>Die Aufgabe ist für die jetzige Umsetzung zu groß</translation>
    </message>
</context>
<context>
    <name>Samples</name>
    <message>
        <location filename="../src/ui/pages/Samples.cpp" line="+11"/>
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
        <translation>99 Münzen, 42 K, 57 Z. Blind 22 auswählen, Treffer = Kopf   (anfangs p=42/99)</translation>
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
        <location filename="../src/ui/pages/SamplingPlanPage.cpp" line="+119"/>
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
        <location filename="../src/ui/pages/StandalonePages.cpp" line="+14"/>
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
<context>
    <name>StatsPage</name>
    <message>
        <location filename="../src/ui/pages/StatsPage.cpp" line="+59"/>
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
        <location line="+43"/>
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
<context>
    <name>StatsText</name>
    <message>
        <location filename="../src/engine/stats/StatsText.cpp" line="+21"/>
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
<context>
    <name>TypedProbability</name>
    <message>
        <location filename="../src/engine/exact/TypedProbability.cpp" line="+28"/>
        <source>The probability of a success must lie between 0 and 1</source>
        <translation>Die Trefferwahrscheinlichkeit muss zwischen 0 und 1 liegen</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Unexpected character &apos;%1&apos; at position %2</source>
        <translation>Unerwartetes Zeichen &apos;%1&apos; an Position %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Expected digits after &apos;%1&apos; at position %2</source>
        <translation>Nach &apos;%1&apos; an Position %2 werden Ziffern erwartet</translation>
    </message>
    <message>
        <location line="+65"/>
        <location line="+142"/>
        <source>Invalid fraction</source>
        <translation>Ungültiger Bruch</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Type p with at most 17 decimals</source>
        <translation>Geben Sie p mit höchstens 17 Nachkommastellen ein</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Type p as a fraction of at most 18 digits</source>
        <translation>Geben Sie p als Bruch mit höchstens 18 Ziffern ein</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Probability</source>
        <translation>Wahrscheinlichkeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Define success</source>
        <translation>Treffer festlegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Success</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failure</source>
        <translation>Niete</translation>
    </message>
</context>
<context>
    <name>UP10Build</name>
    <message>
        <location filename="../src/parser/UP10Build.cpp" line="+23"/>
        <source>Error parsing expression:<byte value="xd"/>%1<byte value="xd"/>%2</source>
        <translation>Fehler im Ausdruck:<byte value="xd"/>%1<byte value="xd"/>%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error parsing expression:<byte value="xd"/>%1</source>
        <translation>Fehler im Ausdruck:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Expression contains too many nestings</source>
        <translation>Der Ausdruck ist zu tief verschachtelt</translation>
    </message>
    <message>
        <location line="+180"/>
        <source>Expression has blanks</source>
        <translation>Der Ausdruck enthält Leerzeichen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Missing brackets in expression</source>
        <translation>Im Ausdruck fehlen Klammern</translation>
    </message>
</context>
<context>
    <name>U_Quorix2</name>
    <message>
        <location filename="../src/ui/window/U_Quorix2.cpp" line="+56"/>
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
        <location line="+195"/>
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
        <location line="+72"/>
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
        <location filename="../src/ui/window/WindowDesign.h" line="+18"/>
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
        <location filename="../src/ui/window/AnswerPanel.cpp" line="-17"/>
        <location filename="../src/ui/window/WindowLayout.cpp" line="+535"/>
        <source>less than</source>
        <translation>weniger als</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/window/WindowLayout.cpp" line="+1"/>
        <source>exactly</source>
        <translation>genau</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/ui/window/WindowLayout.cpp" line="+1"/>
        <source>more than</source>
        <translation>mehr als</translation>
    </message>
    <message>
        <location filename="../src/ui/window/WindowLayout.cpp" line="-59"/>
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
<context>
    <name>uBigIntsV3_AddMul</name>
    <message>
        <location filename="../src/bignum/uBigIntsV3_AddMul.cpp" line="+88"/>
        <source>Subtract error</source>
        <translation>Fehler beim Subtrahieren</translation>
    </message>
</context>
<context>
    <name>uBigIntsV3_Core</name>
    <message>
        <location filename="../src/bignum/uBigIntsV3_Core.cpp" line="+66"/>
        <source>Warning - Base value changed,<byte value="xd"/>all scratchpad variables have been released</source>
        <translation>Warnung - Basiswert geändert,<byte value="xd"/>alle Zwischenspeicher wurden freigegeben</translation>
    </message>
</context>
<context>
    <name>uBigIntsV3_Divide</name>
    <message>
        <location filename="../src/bignum/uBigIntsV3_Divide.cpp" line="+218"/>
        <source>Difference Overflow</source>
        <translation>Überlauf der Differenz</translation>
    </message>
</context>
<context>
    <name>ubigFloatV3_Arith</name>
    <message>
        <location filename="../src/bignum/ubigFloatV3_Arith.cpp" line="+408"/>
        <source>Can&apos;t divide by 0</source>
        <translation>Division durch 0 nicht möglich</translation>
    </message>
</context>
<context>
    <name>ubigFloatV3_Core</name>
    <message>
        <location filename="../src/bignum/ubigFloatV3_Core.cpp" line="+218"/>
        <source>Misplaced + or - sign</source>
        <translation>Vorzeichen + oder - an falscher Stelle</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Invalid character in number</source>
        <translation>Ungültiges Zeichen in der Zahl</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>ConvertToExtended ERROR: Number too big</source>
        <translation>ConvertToExtended-FEHLER: Zahl zu groß</translation>
    </message>
</context>
</TS>
