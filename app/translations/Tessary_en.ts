<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>BoardCanvas</name>
    <message numerus="yes">
        <source>%n item(s) downloaded</source>
        <translation>
            <numerusform>%n item downloaded</numerusform>
            <numerusform>%n items downloaded</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) extracted</source>
        <translation>
            <numerusform>%n frame extracted</numerusform>
            <numerusform>%n frames extracted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be written to &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n item could not be written to &quot;%1&quot;.</numerusform>
            <numerusform>%n items could not be written to &quot;%1&quot;.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardWindow</name>
    <message numerus="yes">
        <source>%n file(s) were skipped because they changed while the dialog was open.</source>
        <translation>
            <numerusform>%n file was skipped because it changed while the dialog was open.</numerusform>
            <numerusform>%n files were skipped because they changed while the dialog was open.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) could not be tagged. Open the AI Tagging panel for details.</source>
        <translation>
            <numerusform>%n image could not be tagged. Open the AI Tagging panel for details.</numerusform>
            <numerusform>%n images could not be tagged. Open the AI Tagging panel for details.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) could not be tagged: %1</source>
        <translation>
            <numerusform>%n image could not be tagged: %1</numerusform>
            <numerusform>%n images could not be tagged: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be captioned. Open the AI Captioning panel for details.</source>
        <translation>
            <numerusform>%n item could not be captioned. Open the AI Captioning panel for details.</numerusform>
            <numerusform>%n items could not be captioned. Open the AI Captioning panel for details.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be captioned: %1</source>
        <translation>
            <numerusform>%n item could not be captioned: %1</numerusform>
            <numerusform>%n items could not be captioned: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %n unused file(s) in the project.
Do you want to skip copying them?</source>
        <translation>
            <numerusform>There is %n unused file in the project.
Do you want to skip copying it?</numerusform>
            <numerusform>There are %n unused files in the project.
Do you want to skip copying them?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n selected file(s) are stored outside the board folder and will not be deleted. Only files inside the board folder can be deleted.</source>
        <translation>
            <numerusform>%n selected file is stored outside the board folder and will not be deleted. Only files inside the board folder can be deleted.</numerusform>
            <numerusform>%n selected files are stored outside the board folder and will not be deleted. Only files inside the board folder can be deleted.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restored %1 of %n missing file(s) (%2 failed).</source>
        <translation>
            <numerusform>Restored %1 of %n missing file (%2 failed).</numerusform>
            <numerusform>Restored %1 of %n missing files (%2 failed).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were kept because a board still uses them.</source>
        <translation>
            <numerusform>%n file was kept because a board still uses it.</numerusform>
            <numerusform>%n files were kept because a board still uses them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) of &quot;%1&quot; held a transform that cannot be inverted. They keep their place, without their scale, turn or shear.</source>
        <translation>
            <numerusform>%n item of &quot;%1&quot; held a transform that cannot be inverted. It keeps its place, without its scale, turn or shear.</numerusform>
            <numerusform>%n items of &quot;%1&quot; held a transform that cannot be inverted. They keep their place, without their scale, turn or shear.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageCaptioningSubsystem</name>
    <message numerus="yes">
        <source>%n item(s) captioned</source>
        <translation>
            <numerusform>%n item captioned</numerusform>
            <numerusform>%n items captioned</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageCaptioningView</name>
    <message numerus="yes">
        <source>%n item remaining</source>
        <comment>%n items remaining</comment>
        <translation>
            <numerusform>%n item remaining</numerusform>
            <numerusform>%n items remaining</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageTaggingSubsystem</name>
    <message numerus="yes">
        <source>%n image(s) tagged</source>
        <translation>
            <numerusform>%n image tagged</numerusform>
            <numerusform>%n images tagged</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageTaggingView</name>
    <message numerus="yes">
        <source>%n image remaining</source>
        <comment>%n images remaining</comment>
        <translation>
            <numerusform>%n image remaining</numerusform>
            <numerusform>%n images remaining</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>%n duplicate file(s) (%1) found. Selected files will be moved to trash and all board references updated to the kept file. File removal is not undoable! Only files inside this board&apos;s content folder are scanned; files referenced outside it are never modified or removed.</source>
        <translation>
            <numerusform>%n duplicate file (%1) found. Selected files will be moved to trash and all board references updated to the kept file. File removal is not undoable! Only files inside this board&apos;s content folder are scanned; files referenced outside it are never modified or removed.</numerusform>
            <numerusform>%n duplicate files (%1) found. Selected files will be moved to trash and all board references updated to the kept file. File removal is not undoable! Only files inside this board&apos;s content folder are scanned; files referenced outside it are never modified or removed.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptingService</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
</context>
</TS>
