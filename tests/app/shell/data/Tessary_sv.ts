<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>TessaryApplication</name>
    <message><source>Appearance</source><translation>Utseende</translation></message>
    <message><source>Language</source><translation>Språk</translation></message>
    <message><source>Swedish</source><translation>Svenska</translation></message>
</context>
<context>
    <name>hx::ui::widgets::LoadingPage</name>
    <message><source>Loading</source><translation>Laddar</translation></message>
</context>
</TS>
