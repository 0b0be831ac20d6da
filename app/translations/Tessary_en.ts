<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>BoardWindow</name>
    <message numerus="yes">
        <source>%n file(s) were skipped because they changed while the dialog was open.</source>
        <translation>
            <numerusform>%n file was skipped because it changed while the dialog was open.</numerusform>
            <numerusform>%n files were skipped because they changed while the dialog was open.</numerusform>
        </translation>
    </message>
</context>
</TS>
