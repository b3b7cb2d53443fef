<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Errors</name>
    <message>
        <location filename="../../src/platform/Errors.cpp" line="+20"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <location filename="../../src/platform/Errors.h" line="+28"/>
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
        <location filename="../../src/library/FileLock.cpp" line="+248"/>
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
        <location filename="../../src/library/FileOps.cpp" line="+94"/>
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
    <name>History</name>
    <message>
        <location filename="../../src/engine/history/History.cpp" line="+21"/>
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
    <name>Hypergeometric</name>
    <message>
        <location filename="../../src/engine/exact/Hypergeometric.cpp" line="+49"/>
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
        <location filename="../../src/library/IniFile.cpp" line="+210"/>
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
        <location filename="../../src/library/IniFile.h" line="+83"/>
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
    <name>MathsLib</name>
    <message>
        <location filename="../../src/valuetext/MathsLib.cpp" line="+45"/>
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
        <location filename="../../src/engine/exact/OutcomeTable.cpp" line="+45"/>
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
    <name>ParserErrors</name>
    <message>
        <location filename="../../src/parser/ParserErrors.h" line="+29"/>
        <source>Expression is too complex</source>
        <translation>L&apos;expression est trop complexe</translation>
    </message>
</context>
<context>
    <name>ProblemLibrary</name>
    <message>
        <location filename="../../src/library/ProblemLibrary.cpp" line="+231"/>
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
        <location filename="../../src/library/ProblemLibrary.h" line="+147"/>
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
    <name>Questions</name>
    <message>
        <location filename="../../src/engine/questions/Questions.cpp" line="+71"/>
        <source>The target must lie between 0 and 1 (0% and 100%), neither included</source>
        <translation>La valeur visée doit être comprise entre 0 et 1 (0% et 100%), bornes exclues</translation>
    </message>
</context>
<context>
    <name>RepeatedTrials</name>
    <message>
        <location filename="../../src/engine/exact/RepeatedTrials.cpp" line="+54"/>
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
    <name>TypedProbability</name>
    <message>
        <location filename="../../src/engine/exact/TypedProbability.cpp" line="+28"/>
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
        <location filename="../../src/parser/UP10Build.cpp" line="+23"/>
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
    <name>uBigIntsV3_AddMul</name>
    <message>
        <location filename="../../src/bignum/uBigIntsV3_AddMul.cpp" line="+88"/>
        <source>Subtract error</source>
        <translation>Erreur de soustraction</translation>
    </message>
</context>
<context>
    <name>uBigIntsV3_Core</name>
    <message>
        <location filename="../../src/bignum/uBigIntsV3_Core.cpp" line="+66"/>
        <source>Warning - Base value changed,<byte value="xd"/>all scratchpad variables have been released</source>
        <translation>Attention - valeur de base modifiée,<byte value="xd"/>toutes les variables temporaires ont été libérées</translation>
    </message>
</context>
<context>
    <name>uBigIntsV3_Divide</name>
    <message>
        <location filename="../../src/bignum/uBigIntsV3_Divide.cpp" line="+218"/>
        <source>Difference Overflow</source>
        <translation>Dépassement de la différence</translation>
    </message>
</context>
<context>
    <name>ubigFloatV3_Arith</name>
    <message>
        <location filename="../../src/bignum/ubigFloatV3_Arith.cpp" line="+408"/>
        <source>Can&apos;t divide by 0</source>
        <translation>Division par 0 impossible</translation>
    </message>
</context>
<context>
    <name>ubigFloatV3_Core</name>
    <message>
        <location filename="../../src/bignum/ubigFloatV3_Core.cpp" line="+218"/>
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
