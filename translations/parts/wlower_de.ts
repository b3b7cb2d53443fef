<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Errors</name>
    <message>
        <location filename="../../src/platform/Errors.cpp" line="+20"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <location filename="../../src/platform/Errors.h" line="+28"/>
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
        <location filename="../../src/library/FileLock.cpp" line="+248"/>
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
        <location filename="../../src/library/FileOps.cpp" line="+94"/>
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
    <name>History</name>
    <message>
        <location filename="../../src/engine/history/History.cpp" line="+21"/>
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
    <name>Hypergeometric</name>
    <message>
        <location filename="../../src/engine/exact/Hypergeometric.cpp" line="+49"/>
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
        <location filename="../../src/library/IniFile.cpp" line="+210"/>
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
        <location filename="../../src/library/IniFile.h" line="+83"/>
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
    <name>MathsLib</name>
    <message>
        <location filename="../../src/valuetext/MathsLib.cpp" line="+45"/>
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
        <location filename="../../src/engine/exact/OutcomeTable.cpp" line="+45"/>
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
    <name>ParserErrors</name>
    <message>
        <location filename="../../src/parser/ParserErrors.h" line="+29"/>
        <source>Expression is too complex</source>
        <translation>Der Ausdruck ist zu komplex</translation>
    </message>
</context>
<context>
    <name>ProblemLibrary</name>
    <message>
        <location filename="../../src/library/ProblemLibrary.cpp" line="+231"/>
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
        <location filename="../../src/library/ProblemLibrary.h" line="+147"/>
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
    <name>Questions</name>
    <message>
        <location filename="../../src/engine/questions/Questions.cpp" line="+71"/>
        <source>The target must lie between 0 and 1 (0% and 100%), neither included</source>
        <translation>Der Zielwert muss zwischen 0 und 1 (0% und 100%) liegen, beide ausgeschlossen</translation>
    </message>
</context>
<context>
    <name>RepeatedTrials</name>
    <message>
        <location filename="../../src/engine/exact/RepeatedTrials.cpp" line="+54"/>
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
    <name>TypedProbability</name>
    <message>
        <location filename="../../src/engine/exact/TypedProbability.cpp" line="+28"/>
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
        <location filename="../../src/parser/UP10Build.cpp" line="+23"/>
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
    <name>uBigIntsV3_AddMul</name>
    <message>
        <location filename="../../src/bignum/uBigIntsV3_AddMul.cpp" line="+88"/>
        <source>Subtract error</source>
        <translation>Fehler beim Subtrahieren</translation>
    </message>
</context>
<context>
    <name>uBigIntsV3_Core</name>
    <message>
        <location filename="../../src/bignum/uBigIntsV3_Core.cpp" line="+66"/>
        <source>Warning - Base value changed,<byte value="xd"/>all scratchpad variables have been released</source>
        <translation>Warnung - Basiswert geändert,<byte value="xd"/>alle Zwischenspeicher wurden freigegeben</translation>
    </message>
</context>
<context>
    <name>uBigIntsV3_Divide</name>
    <message>
        <location filename="../../src/bignum/uBigIntsV3_Divide.cpp" line="+218"/>
        <source>Difference Overflow</source>
        <translation>Überlauf der Differenz</translation>
    </message>
</context>
<context>
    <name>ubigFloatV3_Arith</name>
    <message>
        <location filename="../../src/bignum/ubigFloatV3_Arith.cpp" line="+408"/>
        <source>Can&apos;t divide by 0</source>
        <translation>Division durch 0 nicht möglich</translation>
    </message>
</context>
<context>
    <name>ubigFloatV3_Core</name>
    <message>
        <location filename="../../src/bignum/ubigFloatV3_Core.cpp" line="+218"/>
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
