<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Language</name>
    <message>
        <location filename="../src/ui/start/Language.cpp" line="+116"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The language of the window</source>
        <translation>La langue de la fenêtre</translation>
    </message>
</context>
</TS>
