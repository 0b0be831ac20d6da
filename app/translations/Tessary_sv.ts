<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>AiAttachmentsWidget</name>
    <message>
        <source>Add media...</source>
        <translation>Lägg till media...</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot; — %2 exceeds the %3 MB media limit.</source>
        <translation>”%1” hoppades över – %2 överskrider mediegränsen på %3 MB.</translation>
    </message>
    <message>
        <source>Add media</source>
        <translation>Lägg till media</translation>
    </message>
    <message>
        <source>Media (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.tif *.tiff *.mp4 *.webm *.mov *.mkv *.avi *.m4v)</source>
        <translation>Media (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.tif *.tiff *.mp4 *.webm *.mov *.mkv *.avi *.m4v)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>video</translation>
    </message>
    <message>
        <source>img</source>
        <translation>bild</translation>
    </message>
    <message>
        <source>✕</source>
        <translation>✕</translation>
    </message>
    <message>
        <source>Remove media</source>
        <translation>Ta bort media</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
</context>
<context>
    <name>AiEditorPanel</name>
    <message>
        <source>AI Edit</source>
        <translation>AI-redigering</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Kör</translation>
    </message>
    <message>
        <source>Additional parameters</source>
        <translation>Ytterligare parametrar</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>type your prompt here...</source>
        <translation>skriv din prompt här...</translation>
    </message>
    <message>
        <source>Reset all</source>
        <translation>Återställ alla</translation>
    </message>
    <message>
        <source>Media limit</source>
        <translation>Mediegräns</translation>
    </message>
</context>
<context>
    <name>AiImageEditor</name>
    <message>
        <source>AI Edit</source>
        <translation>AI-redigering</translation>
    </message>
    <message>
        <source>No AI model supports the current selection.</source>
        <translation>Ingen AI-modell stöder den aktuella markeringen.</translation>
    </message>
    <message>
        <source>The selected AI model is no longer available.</source>
        <translation>Den valda AI-modellen är inte längre tillgänglig.</translation>
    </message>
    <message>
        <source>AI service returned no usable job.</source>
        <translation>AI-tjänsten returnerade inget användbart jobb.</translation>
    </message>
    <message>
        <source>AI service returned no output.</source>
        <translation>AI-tjänsten returnerade inget resultat.</translation>
    </message>
    <message>
        <source>AI service returned a result address that is not a web address.</source>
        <translation>AI-tjänsten returnerade en resultatadress som inte är en webbadress.</translation>
    </message>
    <message>
        <source>AI service did not return a usable job.</source>
        <translation>AI-tjänsten returnerade inte något användbart jobb.</translation>
    </message>
    <message>
        <source>AI edit timed out.</source>
        <translation>Tidsgränsen för AI-redigeringen överskreds.</translation>
    </message>
    <message>
        <source>Failed to download the result.</source>
        <translation>Det gick inte att ladda ned resultatet.</translation>
    </message>
    <message>
        <source>Running AI edit...</source>
        <translation>Kör AI-redigering...</translation>
    </message>
    <message>
        <source>AI edit complete</source>
        <translation>AI-redigeringen är klar</translation>
    </message>
    <message>
        <source>The generated video was added to your board.</source>
        <translation>Den genererade videon har lagts till på tavlan.</translation>
    </message>
    <message>
        <source>The generated image was added to your board.</source>
        <translation>Den genererade bilden har lagts till på tavlan.</translation>
    </message>
    <message>
        <source>Show result</source>
        <translation>Visa resultat</translation>
    </message>
    <message>
        <source>Insufficient credits</source>
        <translation>Otillräckligt med krediter</translation>
    </message>
    <message>
        <source>This model costs %1 per run.
You do not have enough credits. Top up your balance to continue?</source>
        <translation>Den här modellen kostar %1 per körning.
Du har inte tillräckligt med krediter. Vill du fylla på ditt saldo för att fortsätta?</translation>
    </message>
    <message>
        <source>Top up</source>
        <translation>Fyll på</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Credits dashboard URL is not configured.</source>
        <translation>Webbadressen till kreditpanelen är inte konfigurerad.</translation>
    </message>
    <message>
        <source>Could not open the credits dashboard.</source>
        <translation>Det gick inte att öppna kreditpanelen.</translation>
    </message>
    <message>
        <source>Credits dashboard opened</source>
        <translation>Kreditpanelen har öppnats</translation>
    </message>
    <message>
        <source>Top up your credits in the browser, then retry the AI edit.</source>
        <translation>Fyll på dina krediter i webbläsaren och försök sedan med AI-redigeringen igen.</translation>
    </message>
    <message>
        <source>AI edit failed</source>
        <translation>AI-redigeringen misslyckades</translation>
    </message>
    <message>
        <source>The board was closed before the AI edit finished.</source>
        <translation>Tavlan stängdes innan AI-redigeringen var klar.</translation>
    </message>
    <message>
        <source>The board is read-only.</source>
        <translation>Tavlan är skrivskyddad.</translation>
    </message>
    <message>
        <source>The result could not be added to the board.</source>
        <translation>Resultatet kunde inte läggas till på tavlan.</translation>
    </message>
</context>
<context>
    <name>AiImageRequestSubsystem</name>
    <message>
        <source>AI %1 timed out.</source>
        <translation>Tidsgränsen för AI-funktionen ”%1” överskreds.</translation>
    </message>
    <message>
        <source>Could not prepare the image.</source>
        <translation>Det gick inte att förbereda bilden.</translation>
    </message>
    <message>
        <source>Sign in required to use AI %1.</source>
        <translation>Du måste logga in för att använda AI-funktionen ”%1”.</translation>
    </message>
    <message>
        <source>Not enough credits for AI %1.</source>
        <translation>Inte tillräckligt med krediter för AI-funktionen ”%1”.</translation>
    </message>
    <message>
        <source>AI %1 failed.</source>
        <translation>AI-funktionen ”%1” misslyckades.</translation>
    </message>
</context>
<context>
    <name>AiInferenceClient</name>
    <message>
        <source>Request payload is %1 — max allowed is %2 MB.</source>
        <translation>Begäran är %1 – högst %2 MB tillåts.</translation>
    </message>
    <message>
        <source>The AI platform is not configured.</source>
        <translation>AI-plattformen är inte konfigurerad.</translation>
    </message>
    <message>
        <source>Authentication is not configured.</source>
        <translation>Autentisering är inte konfigurerad.</translation>
    </message>
    <message>
        <source>Sign in to use AI features.</source>
        <translation>Logga in för att använda AI-funktioner.</translation>
    </message>
</context>
<context>
    <name>AnimationTagDropdown</name>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
</context>
<context>
    <name>AnnotationEditorWindow</name>
    <message>
        <source>Annotation</source>
        <translation>Annotering</translation>
    </message>
    <message>
        <source>Media Frame</source>
        <translation>Mediebildruta</translation>
    </message>
    <message>
        <source>The project content folder is not available.</source>
        <translation>Projektets innehållsmapp är inte tillgänglig.</translation>
    </message>
    <message>
        <source>Rendering annotation...</source>
        <translation>Renderar annotering...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Annotera</translation>
    </message>
    <message>
        <source>Preparing frames...</source>
        <translation>Förbereder bildrutor...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigering</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Uppspelning</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Annotate - %1</source>
        <translation>Annotera – %1</translation>
    </message>
    <message>
        <source>Save changes to this annotation before closing?</source>
        <translation>Vill du spara ändringarna i den här annoteringen innan du stänger?</translation>
    </message>
    <message>
        <source>Could not determine the media properties for this item.</source>
        <translation>Det gick inte att fastställa medieegenskaperna för det här objektet.</translation>
    </message>
    <message>
        <source>The annotation file of this item cannot be read: a newer version of the program may have written it, or it is damaged. Saving replaces it with this drawing. Save anyway?</source>
        <translation>Objektets anteckningsfil kan inte läsas: en nyare version av programmet kan ha skrivit den, eller så är den skadad. Att spara ersätter den med den här teckningen. Spara ändå?</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2</source>
        <translation>Det går inte att öppna ”%1”:
%2</translation>
    </message>
    <message>
        <source>The annotation of this item was changed on the board since the editor read it. Saving replaces that with this drawing. Save anyway?</source>
        <translation>Det här objektets anteckning ändrades på tavlan efter att redigeraren läste den. Att spara ersätter den med den här teckningen. Spara ändå?</translation>
    </message>
    <message>
        <source>The board is read-only, so the annotation cannot be saved. It stays here until the board can take it.</source>
        <translation>Tavlan är skrivskyddad, så anteckningen kan inte sparas. Den stannar här tills tavlan kan ta emot den.</translation>
    </message>
    <message>
        <source>Could not remove &apos;%1&apos;.</source>
        <translation>Kunde inte ta bort &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The item was removed before its annotation was saved, and its drawing could not be kept.</source>
        <translation>Objektet togs bort innan dess anteckning sparades, och dess teckning kunde inte behållas.</translation>
    </message>
</context>
<context>
    <name>AnnotationFileWriter</name>
    <message>
        <source>Failed to encode annotation frame %1.</source>
        <translation>Det gick inte att koda annoteringsbildruta %1.</translation>
    </message>
    <message>
        <source>Annotation manifest is too large.</source>
        <translation>Annoteringsmanifestet är för stort.</translation>
    </message>
    <message>
        <source>Could not write &apos;%1&apos;.</source>
        <translation>Det gick inte att skriva ”%1”.</translation>
    </message>
</context>
<context>
    <name>AnnotationFrameCache</name>
    <message>
        <source>Could not start the frame extraction thread.</source>
        <translation>Det gick inte att starta tråden för extrahering av bildrutor.</translation>
    </message>
    <message>
        <source>Frame extraction was cancelled.</source>
        <translation>Extraheringen av bildrutor avbröts.</translation>
    </message>
    <message>
        <source>No frames could be extracted.</source>
        <translation>Inga bildrutor kunde extraheras.</translation>
    </message>
    <message>
        <source>Could not read the GIF file.</source>
        <translation>Det gick inte att läsa GIF-filen.</translation>
    </message>
    <message>
        <source>Could not read the image file.</source>
        <translation>Det gick inte att läsa bildfilen.</translation>
    </message>
    <message>
        <source>Could not create a temporary folder.</source>
        <translation>Det gick inte att skapa en tillfällig mapp.</translation>
    </message>
    <message>
        <source>Could not write extracted frame %1.</source>
        <translation>Det gick inte att skriva extraherad bildruta %1.</translation>
    </message>
    <message>
        <source>Could not start ffmpeg: %1</source>
        <translation>Det gick inte att starta ffmpeg: %1</translation>
    </message>
    <message>
        <source>ffmpeg failed to extract frames: %1</source>
        <translation>ffmpeg kunde inte extrahera bildrutor: %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>okänt fel</translation>
    </message>
    <message>
        <source>ffmpeg did not produce any frames.</source>
        <translation>ffmpeg skapade inga bildrutor.</translation>
    </message>
    <message>
        <source>Could not open the video file.</source>
        <translation>Det gick inte att öppna videofilen.</translation>
    </message>
</context>
<context>
    <name>ArrowItemsEditor</name>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
</context>
<context>
    <name>AudioUtilsSubsystem</name>
    <message>
        <source>Invalid file path or duration</source>
        <translation>Ogiltig filsökväg eller längd</translation>
    </message>
    <message>
        <source>Failed to decode waveform</source>
        <translation>Det gick inte att avkoda vågformen</translation>
    </message>
</context>
<context>
    <name>AuthManager</name>
    <message>
        <source>Sign-in is not configured.</source>
        <translation>Inloggning är inte konfigurerad.</translation>
    </message>
    <message>
        <source>Unable to start local callback server</source>
        <translation>Det gick inte att starta den lokala återanropsservern</translation>
    </message>
    <message>
        <source>The browser&apos;s answer was not a sign-in callback.</source>
        <translation>Webbläsarens svar var inget inloggningsåteranrop.</translation>
    </message>
    <message>
        <source>OAuth state mismatch</source>
        <translation>OAuth-parametern state matchar inte</translation>
    </message>
    <message>
        <source>Authorization code missing</source>
        <translation>Auktoriseringskod saknas</translation>
    </message>
    <message>
        <source>Token exchange failed</source>
        <translation>Tokenutbytet misslyckades</translation>
    </message>
    <message>
        <source>No refresh token available</source>
        <translation>Ingen uppdateringstoken finns</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Sessionen har gått ut</translation>
    </message>
    <message>
        <source>Refresh response missing token</source>
        <translation>Svaret på uppdateringen saknar token</translation>
    </message>
</context>
<context>
    <name>BaseRectItem</name>
    <message>
        <source>Opacity</source>
        <translation>Opacitet</translation>
    </message>
    <message>
        <source>Set Z Value</source>
        <translation>Ange Z-värde</translation>
    </message>
</context>
<context>
    <name>BoardCanvas</name>
    <message>
        <source>Note</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>Customize hotbar</source>
        <translation>Anpassa snabbpanelen</translation>
    </message>
    <message>
        <source>Downloading complete</source>
        <translation>Nedladdningen är klar</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Drop items</source>
        <translation>Släpp objekt</translation>
    </message>
    <message>
        <source>Add items from folder</source>
        <translation>Lägg till objekt från mapp</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>Extrahera ljud</translation>
    </message>
    <message>
        <source>Cannot extract audio: no active project.</source>
        <translation>Det går inte att extrahera ljud: inget aktivt projekt.</translation>
    </message>
    <message>
        <source>Invalid selection</source>
        <translation>Ogiltig markering</translation>
    </message>
    <message>
        <source>Select exactly one image, video, pdf or gif item</source>
        <translation>Markera exakt ett bild-, video-, PDF- eller GIF-objekt</translation>
    </message>
    <message>
        <source>Select desired number of colors</source>
        <translation>Välj önskat antal färger</translation>
    </message>
    <message>
        <source>Create palette</source>
        <translation>Skapa palett</translation>
    </message>
    <message>
        <source>Go to time</source>
        <translation>Gå till tid</translation>
    </message>
    <message>
        <source>Select export folder</source>
        <translation>Välj exportmapp</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Failed to get video info: %1</source>
        <translation>Det gick inte att hämta videoinformation: %1</translation>
    </message>
    <message>
        <source>Resizing video...</source>
        <translation>Ändrar storlek på videon...</translation>
    </message>
    <message>
        <source>Video resize error</source>
        <translation>Fel vid storleksändring av video</translation>
    </message>
    <message>
        <source>Resize Video</source>
        <translation>Ändra storlek på video</translation>
    </message>
    <message>
        <source>Enter target width (px):</source>
        <translation>Ange önskad bredd (px):</translation>
    </message>
    <message>
        <source>Exporting selection...</source>
        <translation>Exporterar markeringen...</translation>
    </message>
    <message>
        <source>Preparing high-res frames...</source>
        <translation>Förbereder högupplösta bildrutor...</translation>
    </message>
    <message>
        <source>Rendering frames...</source>
        <translation>Renderar bildrutor...</translation>
    </message>
    <message>
        <source>Extract frames</source>
        <translation>Extrahera bildrutor</translation>
    </message>
    <message>
        <source>Rendering selection...</source>
        <translation>Renderar markeringen...</translation>
    </message>
    <message>
        <source>Rendering selection (high-res)...</source>
        <translation>Renderar markeringen (hög upplösning)...</translation>
    </message>
    <message>
        <source>Saving image to disk...</source>
        <translation>Sparar bilden på disk...</translation>
    </message>
    <message>
        <source>Extract Selection</source>
        <translation>Extrahera markering</translation>
    </message>
    <message>
        <source>Copying image to clipboard...</source>
        <translation>Kopierar bilden till Urklipp...</translation>
    </message>
    <message>
        <source>Trimming...</source>
        <translation>Trimmar...</translation>
    </message>
    <message>
        <source>Trim complete</source>
        <translation>Trimningen är klar</translation>
    </message>
    <message>
        <source>Show result</source>
        <translation>Visa resultat</translation>
    </message>
    <message>
        <source>Extracting frames...</source>
        <translation>Extraherar bildrutor...</translation>
    </message>
    <message>
        <source>Frames extracted</source>
        <translation>Bildrutor extraherade</translation>
    </message>
    <message>
        <source>Could not convert audio</source>
        <translation>Det gick inte att konvertera ljudet</translation>
    </message>
    <message>
        <source>The selected audio file could not be loaded into the recorder.</source>
        <translation>Den valda ljudfilen kunde inte läsas in i inspelaren.</translation>
    </message>
    <message>
        <source>Could not load audio</source>
        <translation>Det gick inte att läsa in ljudet</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Nedladdningen misslyckades</translation>
    </message>
    <message>
        <source>Nothing could be downloaded from the dropped address</source>
        <translation>Ingenting kunde hämtas från den släppta adressen</translation>
    </message>
    <message>
        <source>Could not save the voice memo</source>
        <translation>Det gick inte att spara röstmemot</translation>
    </message>
    <message>
        <source>The memo could not be written to the project&apos;s content folder.</source>
        <translation>Det gick inte att skriva memot till projektets innehållsmapp.</translation>
    </message>
    <message>
        <source>Edit Voice Memo</source>
        <translation>Redigera röstmemo</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) downloaded</source>
        <translation>
            <numerusform>%n objekt har laddats ned</numerusform>
            <numerusform>%n objekt har laddats ned</numerusform>
        </translation>
    </message>
    <message>
        <source>Trim failed</source>
        <translation>Trimningen misslyckades</translation>
    </message>
    <message>
        <source>Nothing could be exported from &quot;%1&quot;.</source>
        <translation>Ingenting kunde exporteras från &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied, so the board shows it from where it is.</source>
        <translation>”%1” kunde inte kopieras, så tavlan visar filen där den ligger.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied (%2), so the board shows it from where it is.</source>
        <translation>”%1” kunde inte kopieras (%2), så tavlan visar filen där den ligger.</translation>
    </message>
    <message>
        <source>File not copied into the project</source>
        <translation>Filen kopierades inte till projektet</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) extracted</source>
        <translation>
            <numerusform>%n bildruta extraherad</numerusform>
            <numerusform>%n bildrutor extraherade</numerusform>
        </translation>
    </message>
    <message>
        <source>No colors found</source>
        <translation>Inga färger hittades</translation>
    </message>
    <message>
        <source>The image could not be read.</source>
        <translation>Bilden kunde inte läsas.</translation>
    </message>
    <message>
        <source>The image has no visible pixels.</source>
        <translation>Bilden har inga synliga pixlar.</translation>
    </message>
    <message>
        <source>Export incomplete</source>
        <translation>Exporten är ofullständig</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be written to &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n objekt kunde inte skrivas till &quot;%1&quot;.</numerusform>
            <numerusform>%n objekt kunde inte skrivas till &quot;%1&quot;.</numerusform>
        </translation>
    </message>
    <message>
        <source>The picture could not be saved in the board&apos;s folder.</source>
        <translation>Bilden kunde inte sparas i tavelmappen.</translation>
    </message>
    <message>
        <source>Nothing could be downloaded from the pasted address</source>
        <translation>Ingenting kunde hämtas från den inklistrade adressen</translation>
    </message>
    <message>
        <source>The board is read-only.</source>
        <translation>Tavlan är skrivskyddad.</translation>
    </message>
    <message>
        <source>Trim result not added</source>
        <translation>Trimningens resultat lades inte till</translation>
    </message>
    <message>
        <source>The board is read-only, so the result of the trim could not be added to it.</source>
        <translation>Tavlan är skrivskyddad, så trimningens resultat kunde inte läggas till på den.</translation>
    </message>
    <message>
        <source>The board is read-only, so the result could not be added to it.</source>
        <translation>Tavlan är skrivskyddad, så resultatet kunde inte läggas till på den.</translation>
    </message>
    <message>
        <source>The board could not take the result of the trim.</source>
        <translation>Tavlan kunde inte ta emot trimningens resultat.</translation>
    </message>
    <message>
        <source>The memo could not be written to the project&apos;s content folder (%1).</source>
        <translation>Det gick inte att skriva memot till projektets innehållsmapp (%1).</translation>
    </message>
    <message>
        <source>The board did not take the memo.</source>
        <translation>Tavlan tog inte emot memot.</translation>
    </message>
    <message>
        <source>Copy Selection as Image</source>
        <translation>Kopiera markering som bild</translation>
    </message>
    <message>
        <source>The selection is too large for one picture. Select fewer items, or items that lie closer together.</source>
        <translation>Markeringen är för stor för en enda bild. Markera färre objekt, eller objekt som ligger närmare varandra.</translation>
    </message>
    <message>
        <source>The video has no sound track.</source>
        <translation>Videon har inget ljudspår.</translation>
    </message>
    <message>
        <source>Adding %1 of %2 files...</source>
        <translation>Lägger till %1 av %2 filer...</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>Kontrollerar filer...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>BoardLoader</name>
    <message>
        <source>Could not open the board file.</source>
        <translation>Det gick inte att öppna tavelfilen.</translation>
    </message>
    <message>
        <source>Could not parse the board file: %1</source>
        <translation>Det gick inte att tolka tavelfilen: %1</translation>
    </message>
    <message>
        <source>The board file does not contain an object.</source>
        <translation>Tavelfilen innehåller inget objekt.</translation>
    </message>
    <message>
        <source>The board file does not contain a board.</source>
        <translation>Tavelfilen innehåller ingen tavla.</translation>
    </message>
    <message>
        <source>The board file is too large to open.</source>
        <translation>Tavelfilen är för stor för att öppnas.</translation>
    </message>
</context>
<context>
    <name>BoardPackManifest</name>
    <message>
        <source>missing container manifest</source>
        <translation>containermanifest saknas</translation>
    </message>
    <message>
        <source>the board package was created by a newer Tessary version</source>
        <translation>tavelpaketet skapades med en nyare version av Tessary</translation>
    </message>
</context>
<context>
    <name>BoardTab</name>
    <message>
        <source>Untitled</source>
        <translation>Namnlös</translation>
    </message>
    <message>
        <source>Unsaved board</source>
        <translation>Osparad tavla</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Skrivskyddad</translation>
    </message>
</context>
<context>
    <name>BoardTabBar</name>
    <message>
        <source>Close tab</source>
        <translation>Stäng flik</translation>
    </message>
    <message>
        <source>All tabs</source>
        <translation>Alla flikar</translation>
    </message>
</context>
<context>
    <name>BoardTabButton</name>
    <message>
        <source>Close tab</source>
        <translation>Stäng flik</translation>
    </message>
</context>
<context>
    <name>BoardWindow</name>
    <message>
        <source>Open AI editor</source>
        <translation>Öppna AI-redigeraren</translation>
    </message>
    <message>
        <source>Open the AI editor for the selected items</source>
        <translation>Öppna AI-redigeraren för de markerade objekten</translation>
    </message>
    <message>
        <source>Tag selected images</source>
        <translation>Tagga markerade bilder</translation>
    </message>
    <message>
        <source>Tag the selected images with AI</source>
        <translation>Tagga de markerade bilderna med AI</translation>
    </message>
    <message>
        <source>Caption selected items</source>
        <translation>Skapa bildtexter för markerade objekt</translation>
    </message>
    <message>
        <source>Write an AI caption on the selected items</source>
        <translation>Låt AI skriva bildtexter för de markerade objekten</translation>
    </message>
    <message>
        <source>AI Login</source>
        <translation>Logga in på AI</translation>
    </message>
    <message>
        <source>Check Balance</source>
        <translation>Kontrollera saldo</translation>
    </message>
    <message>
        <source>Check your AI credit balance</source>
        <translation>Kontrollera ditt saldo av AI-krediter</translation>
    </message>
    <message>
        <source>Add Funds</source>
        <translation>Fyll på saldo</translation>
    </message>
    <message>
        <source>Add funds to your AI credits in the browser</source>
        <translation>Fyll på dina AI-krediter i webbläsaren</translation>
    </message>
    <message>
        <source>Go to account</source>
        <translation>Gå till kontot</translation>
    </message>
    <message>
        <source>Open the dashboard in your browser</source>
        <translation>Öppna kontopanelen i webbläsaren</translation>
    </message>
    <message>
        <source>AI Login...</source>
        <translation>Loggar in på AI...</translation>
    </message>
    <message>
        <source>Sign in to the AI service</source>
        <translation>Logga in på AI-tjänsten</translation>
    </message>
    <message>
        <source>AI Log Out</source>
        <translation>Logga ut från AI</translation>
    </message>
    <message>
        <source>Sign out of the AI service</source>
        <translation>Logga ut från AI-tjänsten</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>AI API base URL is not configured.</source>
        <translation>Bas-URL:en för AI-API:t är inte konfigurerad.</translation>
    </message>
    <message>
        <source>Sign in to check your AI credit balance.</source>
        <translation>Logga in för att kontrollera ditt saldo av AI-krediter.</translation>
    </message>
    <message>
        <source>Failed to check balance: %1</source>
        <translation>Det gick inte att kontrollera saldot: %1</translation>
    </message>
    <message>
        <source>the answer holds no balance.</source>
        <translation>svaret innehåller inget saldo.</translation>
    </message>
    <message>
        <source>Your AI credit balance is $%1</source>
        <translation>Ditt saldo av AI-krediter är $%1</translation>
    </message>
    <message>
        <source>Frontend base URL is not configured.</source>
        <translation>Bas-URL:en för webbgränssnittet är inte konfigurerad.</translation>
    </message>
    <message>
        <source>Select one or more images to tag.</source>
        <translation>Markera en eller flera bilder att tagga.</translation>
    </message>
    <message>
        <source>Sign in to use AI tagging.</source>
        <translation>Logga in för att använda AI-taggning.</translation>
    </message>
    <message>
        <source>AI tagging is available after you open a project.</source>
        <translation>AI-taggning är tillgänglig när du har öppnat ett projekt.</translation>
    </message>
    <message>
        <source>Auto-tag image</source>
        <translation>Autotagga bild</translation>
    </message>
    <message>
        <source>Select one or more images, videos, PDFs or link cards to caption.</source>
        <translation>Markera en eller flera bilder, videor, PDF-filer eller länkkort att skapa bildtexter för.</translation>
    </message>
    <message>
        <source>Sign in to use AI captioning.</source>
        <translation>Logga in för att använda AI-bildtexter.</translation>
    </message>
    <message>
        <source>AI captioning is available after you open a project.</source>
        <translation>AI-bildtexter är tillgängliga när du har öppnat ett projekt.</translation>
    </message>
    <message>
        <source>Auto-caption item</source>
        <translation>Automatisk bildtext</translation>
    </message>
    <message>
        <source>The selected items have no image to caption.</source>
        <translation>De markerade objekten har ingen bild att skapa bildtext för.</translation>
    </message>
    <message>
        <source>Go To Homepage</source>
        <translation>Gå till startsidan</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>Gå till startsidan</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Open application preferences</source>
        <translation>Öppna programinställningarna</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Exit application</source>
        <translation>Avsluta programmet</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Skapa</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Markering</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformera</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Uppspelning</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Read-only mode</source>
        <translation>Skrivskyddat läge</translation>
    </message>
    <message>
        <source>The board has unsaved changes. Save them before entering read-only mode?

Changes made while in read-only mode are never saved.</source>
        <translation>Tavlan har osparade ändringar. Vill du spara dem innan du går över till skrivskyddat läge?

Ändringar som görs i skrivskyddat läge sparas aldrig.</translation>
    </message>
    <message>
        <source>Hold Shift to open a board in a new tab</source>
        <translation>Håll ned Shift för att öppna en tavla i en ny flik</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linje</translation>
    </message>
    <message>
        <source>Create a line</source>
        <translation>Skapa en linje</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Create text</source>
        <translation>Skapa text</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Teckning</translation>
    </message>
    <message>
        <source>Start drawing</source>
        <translation>Börja rita</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Former</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rektangel</translation>
    </message>
    <message>
        <source>Create rectangle shape</source>
        <translation>Skapa en rektangel</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cirkel</translation>
    </message>
    <message>
        <source>Create circle shape</source>
        <translation>Skapa en cirkel</translation>
    </message>
    <message>
        <source>Color Swatch</source>
        <translation>Färgprov</translation>
    </message>
    <message>
        <source>Create a color swatch</source>
        <translation>Skapa ett färgprov</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>Create a note</source>
        <translation>Skapa en anteckning</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>Att göra</translation>
    </message>
    <message>
        <source>Create a to-do list</source>
        <translation>Skapa en att göra-lista</translation>
    </message>
    <message>
        <source>Portal</source>
        <translation>Portal</translation>
    </message>
    <message>
        <source>Spawn two connected portals</source>
        <translation>Skapa två sammankopplade portaler</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Länk</translation>
    </message>
    <message>
        <source>Add a web link</source>
        <translation>Lägg till en webblänk</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Lägg till länk</translation>
    </message>
    <message>
        <source>Paste a URL</source>
        <translation>Klistra in en URL</translation>
    </message>
    <message>
        <source>Download from social media</source>
        <translation>Ladda ned från sociala medier</translation>
    </message>
    <message>
        <source>Paste url here</source>
        <translation>Klistra in URL här</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Laddar ned...</translation>
    </message>
    <message>
        <source>Download error</source>
        <translation>Nedladdningsfel</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>Ångra den senaste åtgärden</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Redo last undone action</source>
        <translation>Gör om den senast ångrade åtgärden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Copy selected items</source>
        <translation>Kopiera markerade objekt</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Cut selected items</source>
        <translation>Klipp ut markerade objekt</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Paste items from clipboard</source>
        <translation>Klistra in objekt från Urklipp</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Delete selected items</source>
        <translation>Ta bort markerade objekt</translation>
    </message>
    <message>
        <source>Delete with File</source>
        <translation>Ta bort med fil</translation>
    </message>
    <message>
        <source>Delete selected items and their source files</source>
        <translation>Ta bort markerade objekt och deras källfiler</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Ny...</translation>
    </message>
    <message>
        <source>Create a new board</source>
        <translation>Skapa en ny tavla</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öppna...</translation>
    </message>
    <message>
        <source>Open an existing board</source>
        <translation>Öppna en befintlig tavla</translation>
    </message>
    <message>
        <source>Open (Read Only)...</source>
        <translation>Öppna (skrivskyddad)...</translation>
    </message>
    <message>
        <source>Open an existing board in browse-only mode</source>
        <translation>Öppna en befintlig tavla i visningsläge</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save current board</source>
        <translation>Spara den aktuella tavlan</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Spara som...</translation>
    </message>
    <message>
        <source>Save board with new name</source>
        <translation>Spara tavlan med ett nytt namn</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Stäng flik</translation>
    </message>
    <message>
        <source>Close the current tab</source>
        <translation>Stäng den aktuella fliken</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Stäng alla</translation>
    </message>
    <message>
        <source>Close all open tabs</source>
        <translation>Stäng alla öppna flikar</translation>
    </message>
    <message>
        <source>Open Board Folder...</source>
        <translation>Öppna tavelmappen...</translation>
    </message>
    <message>
        <source>Opens board directory in explorer</source>
        <translation>Öppnar tavelmappen i filhanteraren</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Show application information</source>
        <translation>Visa information om programmet</translation>
    </message>
    <message>
        <source>Open Documentation</source>
        <translation>Öppna dokumentationen</translation>
    </message>
    <message>
        <source>Open the online documentation in your browser</source>
        <translation>Öppna onlinedokumentationen i webbläsaren</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>Gå med i Discord</translation>
    </message>
    <message>
        <source>Join our discord for support and feature suggestions!</source>
        <translation>Gå med i vår Discord för support och förslag på nya funktioner!</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Check for new version</source>
        <translation>Sök efter en ny version</translation>
    </message>
    <message>
        <source>A reference board application for creative work</source>
        <translation>Ett program för referenstavlor för kreativt arbete</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Annotera</translation>
    </message>
    <message>
        <source>Select an image, GIF, or video item to annotate.</source>
        <translation>Markera en bild, GIF eller video att annotera.</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Annotering</translation>
    </message>
    <message>
        <source>The selected items have no annotation.</source>
        <translation>De markerade objekten har ingen annotering.</translation>
    </message>
    <message>
        <source>Compare Media</source>
        <translation>Jämför media</translation>
    </message>
    <message>
        <source>Select exactly two images, GIFs, or videos to compare.</source>
        <translation>Markera exakt två bilder, GIF-filer eller videor att jämföra.</translation>
    </message>
    <message>
        <source>Go to next frame</source>
        <translation>Gå till nästa bildruta</translation>
    </message>
    <message>
        <source>Go to the next frame of the selected item</source>
        <translation>Gå till nästa bildruta i det markerade objektet</translation>
    </message>
    <message>
        <source>Go to previous frame</source>
        <translation>Gå till föregående bildruta</translation>
    </message>
    <message>
        <source>Go to the previous frame of the selected item</source>
        <translation>Gå till föregående bildruta i det markerade objektet</translation>
    </message>
    <message>
        <source>Go to time</source>
        <translation>Gå till tid</translation>
    </message>
    <message>
        <source>Go to a specific time in the selected video</source>
        <translation>Gå till en viss tidpunkt i den markerade videon</translation>
    </message>
    <message>
        <source>Toggle play/pause</source>
        <translation>Spela upp/pausa</translation>
    </message>
    <message>
        <source>Toggle play/pause for the selected item</source>
        <translation>Spela upp eller pausa det markerade objektet</translation>
    </message>
    <message>
        <source>Go to start</source>
        <translation>Gå till början</translation>
    </message>
    <message>
        <source>Go to the start of the selected item</source>
        <translation>Gå till början av det markerade objektet</translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation>Gå till slutet</translation>
    </message>
    <message>
        <source>Go to the end of the selected item</source>
        <translation>Gå till slutet av det markerade objektet</translation>
    </message>
    <message>
        <source>Toggle muted</source>
        <translation>Ljud av/på</translation>
    </message>
    <message>
        <source>Toggle mute for the selected item</source>
        <translation>Slå av eller på ljudet för det markerade objektet</translation>
    </message>
    <message>
        <source>Add volume</source>
        <translation>Höj volymen</translation>
    </message>
    <message>
        <source>Increase the volume of the selected item</source>
        <translation>Höj volymen för det markerade objektet</translation>
    </message>
    <message>
        <source>Reduce volume</source>
        <translation>Sänk volymen</translation>
    </message>
    <message>
        <source>Decrease the volume of the selected item</source>
        <translation>Sänk volymen för det markerade objektet</translation>
    </message>
    <message>
        <source>Jump back 10 frames</source>
        <translation>Hoppa bakåt 10 bildrutor</translation>
    </message>
    <message>
        <source>Jump forward 10 frames</source>
        <translation>Hoppa framåt 10 bildrutor</translation>
    </message>
    <message>
        <source>Examples: 00:05:30.250 or 5m 30s</source>
        <translation>Exempel: 00:05:30.250 eller 5m 30s</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera allt</translation>
    </message>
    <message>
        <source>Select all items on canvas</source>
        <translation>Markera alla objekt på arbetsytan</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Avmarkera allt</translation>
    </message>
    <message>
        <source>Clear current selection</source>
        <translation>Rensa den aktuella markeringen</translation>
    </message>
    <message>
        <source>Frame Selection</source>
        <translation>Visa markeringen</translation>
    </message>
    <message>
        <source>Center view on selected items</source>
        <translation>Centrera vyn på markerade objekt</translation>
    </message>
    <message>
        <source>Group Selection</source>
        <translation>Gruppera markering</translation>
    </message>
    <message>
        <source>Group selected items together</source>
        <translation>Gruppera markerade objekt</translation>
    </message>
    <message>
        <source>Ungroup Selection</source>
        <translation>Dela upp grupp</translation>
    </message>
    <message>
        <source>Ungroup selected items</source>
        <translation>Dela upp markerade grupper</translation>
    </message>
    <message>
        <source>Bring to front</source>
        <translation>Placera längst fram</translation>
    </message>
    <message>
        <source>Move selected items to front</source>
        <translation>Flytta markerade objekt längst fram</translation>
    </message>
    <message>
        <source>Put to back</source>
        <translation>Placera längst bak</translation>
    </message>
    <message>
        <source>Move selected items to back</source>
        <translation>Flytta markerade objekt längst bak</translation>
    </message>
    <message>
        <source>Toggle grayscale</source>
        <translation>Gråskala av/på</translation>
    </message>
    <message>
        <source>Toggle grayscale on selected items</source>
        <translation>Växla gråskala för markerade objekt</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Justering</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Justera vänster</translation>
    </message>
    <message>
        <source>Align items to left</source>
        <translation>Justera objekten till vänster</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Justera höger</translation>
    </message>
    <message>
        <source>Align items to right</source>
        <translation>Justera objekten till höger</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Justera överkant</translation>
    </message>
    <message>
        <source>Align items to top</source>
        <translation>Justera objekten mot överkanten</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Justera nederkant</translation>
    </message>
    <message>
        <source>Align items to bottom</source>
        <translation>Justera objekten mot nederkanten</translation>
    </message>
    <message>
        <source>Align vertical center</source>
        <translation>Centrera lodrätt</translation>
    </message>
    <message>
        <source>Align items to vertical center</source>
        <translation>Centrera objekten lodrätt</translation>
    </message>
    <message>
        <source>Align horizontal center</source>
        <translation>Centrera vågrätt</translation>
    </message>
    <message>
        <source>Align items to horizontal center</source>
        <translation>Centrera objekten vågrätt</translation>
    </message>
    <message>
        <source>Distribute vertical</source>
        <translation>Fördela lodrätt</translation>
    </message>
    <message>
        <source>Distribute items vertically</source>
        <translation>Fördela objekten lodrätt</translation>
    </message>
    <message>
        <source>Distribute horizontally</source>
        <translation>Fördela vågrätt</translation>
    </message>
    <message>
        <source>Distribute items horizontally</source>
        <translation>Fördela objekten vågrätt</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Ordning</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Ordna</translation>
    </message>
    <message>
        <source>Arrange selected items using default algorithm selected in preferences</source>
        <translation>Ordna markerade objekt med standardalgoritmen som valts i inställningarna</translation>
    </message>
    <message>
        <source>Arrange Best Fit Decreasing Height</source>
        <translation>Ordna: bästa passning, fallande höjd</translation>
    </message>
    <message>
        <source>Arrange by height, tallest first</source>
        <translation>Ordna efter höjd, högst först</translation>
    </message>
    <message>
        <source>Arrange Best Fit Decreasing Width</source>
        <translation>Ordna: bästa passning, fallande bredd</translation>
    </message>
    <message>
        <source>Arrange by width, widest first</source>
        <translation>Ordna efter bredd, bredast först</translation>
    </message>
    <message>
        <source>Arrange Maximal Empty Rectangles</source>
        <translation>Ordna: maximala tomma rektanglar</translation>
    </message>
    <message>
        <source>Arrange using empty space algorithm</source>
        <translation>Ordna med algoritmen för tomt utrymme</translation>
    </message>
    <message>
        <source>Arrange by Added Date</source>
        <translation>Ordna efter datum tillagt</translation>
    </message>
    <message>
        <source>Arrange by when items were added</source>
        <translation>Ordna efter när objekten lades till</translation>
    </message>
    <message>
        <source>Arrange by File Creation Date</source>
        <translation>Ordna efter filens skapandedatum</translation>
    </message>
    <message>
        <source>Arrange by file creation date</source>
        <translation>Ordna efter filens skapandedatum</translation>
    </message>
    <message>
        <source>Arrange by File Modification Date</source>
        <translation>Ordna efter filens ändringsdatum</translation>
    </message>
    <message>
        <source>Arrange by file modification date</source>
        <translation>Ordna efter filens ändringsdatum</translation>
    </message>
    <message>
        <source>Arrange by File Name</source>
        <translation>Ordna efter filnamn</translation>
    </message>
    <message>
        <source>Arrange alphabetically by filename</source>
        <translation>Ordna alfabetiskt efter filnamn</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Find anything</source>
        <translation>Sök efter vad som helst</translation>
    </message>
    <message>
        <source>Try to download video from social media (YouTube, X, Twitch, and more)</source>
        <translation>Försök ladda ned video från sociala medier (YouTube, X, Twitch med flera)</translation>
    </message>
    <message>
        <source>Open Source File</source>
        <translation>Öppna källfil</translation>
    </message>
    <message>
        <source>Open file associated with this item</source>
        <translation>Öppna filen som hör till det här objektet</translation>
    </message>
    <message>
        <source>Open Source Folder</source>
        <translation>Öppna källmapp</translation>
    </message>
    <message>
        <source>Open the folder where the file associated with this item is located</source>
        <translation>Öppna mappen där filen som hör till det här objektet finns</translation>
    </message>
    <message>
        <source>Relink Missing File...</source>
        <translation>Länka om saknad fil...</translation>
    </message>
    <message>
        <source>Choose a new source file for the selected item</source>
        <translation>Välj en ny källfil för det markerade objektet</translation>
    </message>
    <message>
        <source>Redownload Missing Files...</source>
        <translation>Ladda ned saknade filer igen...</translation>
    </message>
    <message>
        <source>Download all missing files from their source URLs</source>
        <translation>Ladda ned alla saknade filer från deras käll-URL:er</translation>
    </message>
    <message>
        <source>Open Item Web URL</source>
        <translation>Öppna objektets webbadress</translation>
    </message>
    <message>
        <source>Open the web URL associated with this item</source>
        <translation>Öppna webbadressen som hör till det här objektet</translation>
    </message>
    <message>
        <source>Copy Item Web URL</source>
        <translation>Kopiera objektets webbadress</translation>
    </message>
    <message>
        <source>Copy the web URL associated with this item</source>
        <translation>Kopiera webbadressen som hör till det här objektet</translation>
    </message>
    <message>
        <source>Refresh Link Preview</source>
        <translation>Uppdatera länkförhandsvisning</translation>
    </message>
    <message>
        <source>Re-fetch the preview for the selected link</source>
        <translation>Hämta förhandsvisningen för den markerade länken igen</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Beskär</translation>
    </message>
    <message>
        <source>Crop the active canvas selection</source>
        <translation>Beskär den aktuella markeringen på arbetsytan</translation>
    </message>
    <message>
        <source>Reset Crop</source>
        <translation>Återställ beskärning</translation>
    </message>
    <message>
        <source>Reset the selected items cropping</source>
        <translation>Återställ beskärningen för de markerade objekten</translation>
    </message>
    <message>
        <source>Extract Frame</source>
        <translation>Extrahera bildruta</translation>
    </message>
    <message>
        <source>For each selected item, save current frame as image</source>
        <translation>Spara den aktuella bildrutan för varje markerat objekt som en bild</translation>
    </message>
    <message>
        <source>Annotate...</source>
        <translation>Annotera...</translation>
    </message>
    <message>
        <source>Draw on each frame of the selected image, GIF, or video</source>
        <translation>Rita på varje bildruta i den markerade bilden, GIF-filen eller videon</translation>
    </message>
    <message>
        <source>Remove Annotation</source>
        <translation>Ta bort annotering</translation>
    </message>
    <message>
        <source>Delete the annotations attached to the selected items</source>
        <translation>Ta bort annoteringarna som hör till de markerade objekten</translation>
    </message>
    <message>
        <source>Compare...</source>
        <translation>Jämför...</translation>
    </message>
    <message>
        <source>Compare two selected images, GIFs, or videos with a wipe slider</source>
        <translation>Jämför två markerade bilder, GIF-filer eller videor med en dragbar delningslinje</translation>
    </message>
    <message>
        <source>Apply Composition Overlay...</source>
        <translation>Använd kompositionsöverlägg...</translation>
    </message>
    <message>
        <source>Attach a geometric composition armature to the selected items</source>
        <translation>Lägg en geometrisk kompositionsmall över de markerade objekten</translation>
    </message>
    <message>
        <source>Cycle Composition Overlays</source>
        <translation>Växla kompositionsöverlägg</translation>
    </message>
    <message>
        <source>Advance the selected items to the next composition overlay</source>
        <translation>Byt till nästa kompositionsöverlägg för de markerade objekten</translation>
    </message>
    <message>
        <source>Cycle Composition Overlays Backward</source>
        <translation>Växla kompositionsöverlägg bakåt</translation>
    </message>
    <message>
        <source>Advance the selected items to the previous composition overlay</source>
        <translation>Byt till föregående kompositionsöverlägg för de markerade objekten</translation>
    </message>
    <message>
        <source>Remove Composition Overlays</source>
        <translation>Ta bort kompositionsöverlägg</translation>
    </message>
    <message>
        <source>Detach all composition overlays from the selected items</source>
        <translation>Ta bort alla kompositionsöverlägg från de markerade objekten</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>Extrahera ljud</translation>
    </message>
    <message>
        <source>Extract audio track from the selected video as MP3</source>
        <translation>Extrahera ljudspåret från den markerade videon som MP3</translation>
    </message>
    <message>
        <source>Extract Selection as Image</source>
        <translation>Extrahera markering som bild</translation>
    </message>
    <message>
        <source>Save the selected items as a single image</source>
        <translation>Spara de markerade objekten som en enda bild</translation>
    </message>
    <message>
        <source>Copy Selection as Image</source>
        <translation>Kopiera markering som bild</translation>
    </message>
    <message>
        <source>Render the selected items and copy the image to the clipboard</source>
        <translation>Rendera de markerade objekten och kopiera bilden till Urklipp</translation>
    </message>
    <message>
        <source>Export Selection to Folder</source>
        <translation>Exportera markering till mapp</translation>
    </message>
    <message>
        <source>Export the selected items to an external folder</source>
        <translation>Exportera de markerade objekten till en extern mapp</translation>
    </message>
    <message>
        <source>Reload Modified Images</source>
        <translation>Läs in ändrade bilder igen</translation>
    </message>
    <message>
        <source>Reload modified images from their original sources</source>
        <translation>Läs in ändrade bilder igen från deras ursprungliga källor</translation>
    </message>
    <message>
        <source>Toggle Antialiasing</source>
        <translation>Kantutjämning av/på</translation>
    </message>
    <message>
        <source>Toggle antialiasing for the selected items</source>
        <translation>Växla kantutjämning för de markerade objekten</translation>
    </message>
    <message>
        <source>Select PDF Page</source>
        <translation>Välj PDF-sida</translation>
    </message>
    <message>
        <source>Select a specific page from the selected PDF item</source>
        <translation>Välj en viss sida i det markerade PDF-objektet</translation>
    </message>
    <message>
        <source>Trim selected item</source>
        <translation>Trimma markerat objekt</translation>
    </message>
    <message>
        <source>Open trim editor for selected item</source>
        <translation>Öppna trimningsredigeraren för det markerade objektet</translation>
    </message>
    <message>
        <source>Record Voice Memo</source>
        <translation>Spela in röstmemo</translation>
    </message>
    <message>
        <source>Record a voice memo and add it to the board</source>
        <translation>Spela in ett röstmemo och lägg till det på tavlan</translation>
    </message>
    <message>
        <source>Resize selected video</source>
        <translation>Ändra storlek på markerad video</translation>
    </message>
    <message>
        <source>Change dimentions of source video file</source>
        <translation>Ändra dimensionerna för källvideofilen</translation>
    </message>
    <message>
        <source>Extract Palette</source>
        <translation>Extrahera palett</translation>
    </message>
    <message>
        <source>Copy Swatch Color</source>
        <translation>Kopiera färgprovets färg</translation>
    </message>
    <message>
        <source>Copy the color of the selected swatch</source>
        <translation>Kopiera färgen för det markerade färgprovet</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>Kopiera filsökväg</translation>
    </message>
    <message>
        <source>Copy the file path of the selected item</source>
        <translation>Kopiera filsökvägen för det markerade objektet</translation>
    </message>
    <message>
        <source>Copy File URLs</source>
        <translation>Kopiera fil-URL:er</translation>
    </message>
    <message>
        <source>Copy the file URLs of selected items</source>
        <translation>Kopiera fil-URL:erna för markerade objekt</translation>
    </message>
    <message>
        <source>Copy Image Data</source>
        <translation>Kopiera bilddata</translation>
    </message>
    <message>
        <source>Copy the image data of the selected item. For videos/gifs/pdfs current frame/page will be taken</source>
        <translation>Kopiera bilddata för det markerade objektet. För videor, GIF-filer och PDF-filer används den aktuella bildrutan eller sidan</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>Rensa...</translation>
    </message>
    <message>
        <source>Remove unused files from the board</source>
        <translation>Ta bort oanvända filer från tavlan</translation>
    </message>
    <message>
        <source>Remove Duplicate Files...</source>
        <translation>Ta bort dubblettfiler...</translation>
    </message>
    <message>
        <source>Find and remove files with identical content</source>
        <translation>Hitta och ta bort filer med identiskt innehåll</translation>
    </message>
    <message>
        <source>Pack Board...</source>
        <translation>Packa tavla...</translation>
    </message>
    <message>
        <source>Create a shareable .tspack package of the current board</source>
        <translation>Skapa ett delbart .tspack-paket av den aktuella tavlan</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Vänd vågrätt</translation>
    </message>
    <message>
        <source>Flip the selected items horizontally</source>
        <translation>Vänd de markerade objekten vågrätt</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vänd lodrätt</translation>
    </message>
    <message>
        <source>Flip the selected items vertically</source>
        <translation>Vänd de markerade objekten lodrätt</translation>
    </message>
    <message>
        <source>Reset Local Pan Zoom</source>
        <translation>Återställ lokal panorering och zoom</translation>
    </message>
    <message>
        <source>Reset the selected items local pan and zoom</source>
        <translation>Återställ lokal panorering och zoom för de markerade objekten</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Återställ rotation</translation>
    </message>
    <message>
        <source>Reset the selected items rotation</source>
        <translation>Återställ rotationen för de markerade objekten</translation>
    </message>
    <message>
        <source>Reset Transform</source>
        <translation>Återställ transformering</translation>
    </message>
    <message>
        <source>Reset the selected items transforms</source>
        <translation>Återställ transformeringen för de markerade objekten</translation>
    </message>
    <message>
        <source>Resize to Source</source>
        <translation>Originalstorlek</translation>
    </message>
    <message>
        <source>Resize the selected items to the source file dimensions</source>
        <translation>Ändra storlek på de markerade objekten till källfilens dimensioner</translation>
    </message>
    <message>
        <source>Randomize Rotation</source>
        <translation>Slumpmässig rotation</translation>
    </message>
    <message>
        <source>Randomize the rotation of the selected items</source>
        <translation>Slumpa rotationen för de markerade objekten</translation>
    </message>
    <message>
        <source>Normalize Size</source>
        <translation>Normalisera storlek</translation>
    </message>
    <message>
        <source>Normalize the size of the selected items by area</source>
        <translation>Normalisera storleken på de markerade objekten efter yta</translation>
    </message>
    <message>
        <source>Normalize by Height</source>
        <translation>Normalisera efter höjd</translation>
    </message>
    <message>
        <source>Normalize the height of the selected items</source>
        <translation>Normalisera höjden på de markerade objekten</translation>
    </message>
    <message>
        <source>Normalize by Width</source>
        <translation>Normalisera efter bredd</translation>
    </message>
    <message>
        <source>Normalize the width of the selected items</source>
        <translation>Normalisera bredden på de markerade objekten</translation>
    </message>
    <message>
        <source>Teleport to Connected Portal</source>
        <translation>Teleportera till ansluten portal</translation>
    </message>
    <message>
        <source>Jump view to the portal connected to the selected portal</source>
        <translation>Flytta vyn till portalen som är ansluten till den markerade portalen</translation>
    </message>
    <message>
        <source>Next Tab</source>
        <translation>Nästa flik</translation>
    </message>
    <message>
        <source>Switch to the next open board</source>
        <translation>Växla till nästa öppna tavla</translation>
    </message>
    <message>
        <source>Previous Tab</source>
        <translation>Föregående flik</translation>
    </message>
    <message>
        <source>Switch to the previous open board</source>
        <translation>Växla till föregående öppna tavla</translation>
    </message>
    <message>
        <source>Undo History</source>
        <translation>Ångrahistorik</translation>
    </message>
    <message>
        <source>Show undo history</source>
        <translation>Visa ångrahistoriken</translation>
    </message>
    <message>
        <source>AI Tagging</source>
        <translation>AI-taggning</translation>
    </message>
    <message>
        <source>Show AI tagging queue</source>
        <translation>Visa kön för AI-taggning</translation>
    </message>
    <message>
        <source>AI Captioning</source>
        <translation>AI-bildtexter</translation>
    </message>
    <message>
        <source>Show AI captioning queue</source>
        <translation>Visa kön för AI-bildtexter</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Alltid överst</translation>
    </message>
    <message>
        <source>Toggle always on top</source>
        <translation>Växla alltid överst</translation>
    </message>
    <message>
        <source>Toggle Frameless</source>
        <translation>Ramlöst fönster av/på</translation>
    </message>
    <message>
        <source>Toggle window frameless mode</source>
        <translation>Växla ramlöst läge för fönstret</translation>
    </message>
    <message>
        <source>Toggle Top Bar</source>
        <translation>Övre fält av/på</translation>
    </message>
    <message>
        <source>Toggle canvas top bar</source>
        <translation>Visa eller dölj arbetsytans övre fält</translation>
    </message>
    <message>
        <source>Increase Opacity</source>
        <translation>Öka opaciteten</translation>
    </message>
    <message>
        <source>Increase window opacity</source>
        <translation>Öka fönstrets opacitet</translation>
    </message>
    <message>
        <source>Decrease Opacity</source>
        <translation>Minska opaciteten</translation>
    </message>
    <message>
        <source>Decrease window opacity</source>
        <translation>Minska fönstrets opacitet</translation>
    </message>
    <message>
        <source>Browse the board without being able to modify it</source>
        <translation>Bläddra i tavlan utan att kunna ändra den</translation>
    </message>
    <message>
        <source>Hotbar slot %1</source>
        <translation>Plats %1 på snabbpanelen</translation>
    </message>
    <message>
        <source>Key that triggers the action assigned to hotbar slot %1</source>
        <translation>Tangent som utlöser åtgärden på plats %1 på snabbpanelen</translation>
    </message>
    <message>
        <source>Loading workspace...</source>
        <translation>Läser in arbetsmiljön...</translation>
    </message>
    <message>
        <source>Wait for the current AI edit to finish before switching boards.</source>
        <translation>Vänta tills den pågående AI-redigeringen är klar innan du byter tavla.</translation>
    </message>
    <message>
        <source>Sign-in confirmed. Finishing up...</source>
        <translation>Inloggningen har bekräftats. Slutför...</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Inloggad som %1</translation>
    </message>
    <message>
        <source>Sign-in complete. Welcome, %1.</source>
        <translation>Inloggningen är klar. Välkommen, %1.</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Loggar in...</translation>
    </message>
    <message>
        <source>Signed in.</source>
        <translation>Inloggad.</translation>
    </message>
    <message>
        <source>Opening browser for sign-in...</source>
        <translation>Öppnar webbläsaren för inloggning...</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>Inloggningen misslyckades</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Reading board...</source>
        <translation>Läser tavlan...</translation>
    </message>
    <message>
        <source>Creating items...</source>
        <translation>Skapar objekt...</translation>
    </message>
    <message>
        <source>Creating items %1/%2...</source>
        <translation>Skapar objekt %1/%2...</translation>
    </message>
    <message>
        <source>Loading failed.</source>
        <translation>Inläsningen misslyckades.</translation>
    </message>
    <message>
        <source>Startup Error</source>
        <translation>Startfel</translation>
    </message>
    <message>
        <source>Failed to open the board.

Error: %1</source>
        <translation>Det gick inte att öppna tavlan.

Fel: %1</translation>
    </message>
    <message>
        <source>Tessary Board Package (*.%1)</source>
        <translation>Tessary-tavelpaket (*.%1)</translation>
    </message>
    <message>
        <source>Missing or unresolved resources (%1):</source>
        <translation>Saknade eller olösta resurser (%1):</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pack Board</source>
        <translation>Packa tavla</translation>
    </message>
    <message>
        <source>Open a board before packing it.</source>
        <translation>Öppna en tavla innan du packar den.</translation>
    </message>
    <message>
        <source>The board has unsaved changes. Save them before packing?</source>
        <translation>Tavlan har osparade ändringar. Vill du spara dem innan du packar?</translation>
    </message>
    <message>
        <source>The selected folder is not a valid board.</source>
        <translation>Den valda mappen är ingen giltig tavla.</translation>
    </message>
    <message>
        <source>Packing board...</source>
        <translation>Packar tavlan...</translation>
    </message>
    <message>
        <source>Board packed successfully:
%1</source>
        <translation>Tavlan har packats:
%1</translation>
    </message>
    <message>
        <source>Import Board</source>
        <translation>Importera tavla</translation>
    </message>
    <message>
        <source>Cannot import into the selected folder: %1</source>
        <translation>Det går inte att importera till den valda mappen: %1</translation>
    </message>
    <message>
        <source>Importing board...</source>
        <translation>Importerar tavlan...</translation>
    </message>
    <message>
        <source>Extract the board package to a folder:</source>
        <translation>Packa upp tavelpaketet till en mapp:</translation>
    </message>
    <message>
        <source>Open in read-only mode</source>
        <translation>Öppna i skrivskyddat läge</translation>
    </message>
    <message>
        <source>Open (Read Only)</source>
        <translation>Öppna (skrivskyddad)</translation>
    </message>
    <message>
        <source>The selected file is not part of a valid board.</source>
        <translation>Den valda filen ingår inte i någon giltig tavla.</translation>
    </message>
    <message>
        <source>Failed to create project folder: %1</source>
        <translation>Det gick inte att skapa projektmappen: %1</translation>
    </message>
    <message>
        <source>Failed to copy file: %1</source>
        <translation>Det gick inte att kopiera filen: %1</translation>
    </message>
    <message>
        <source>Copying %1...</source>
        <translation>Kopierar %1...</translation>
    </message>
    <message>
        <source>Failed to read note file: %1</source>
        <translation>Det gick inte att läsa anteckningsfilen: %1</translation>
    </message>
    <message>
        <source>Failed to save board file: %1</source>
        <translation>Det gick inte att spara tavelfilen: %1</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Spara projekt som</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Cannot save to a non-empty directory!</source>
        <translation>Det går inte att spara i en mapp som inte är tom!</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Spara projekt</translation>
    </message>
    <message>
        <source>Saving project...</source>
        <translation>Sparar projektet...</translation>
    </message>
    <message>
        <source>Failed to save board file</source>
        <translation>Det gick inte att spara tavelfilen</translation>
    </message>
    <message>
        <source>Failed to save file!</source>
        <translation>Det gick inte att spara filen!</translation>
    </message>
    <message>
        <source>%1

Error: %2</source>
        <translation>%1

Fel: %2</translation>
    </message>
    <message>
        <source>Cannot save under another project!</source>
        <translation>Det går inte att spara inuti ett annat projekt!</translation>
    </message>
    <message>
        <source>Opening board...</source>
        <translation>Öppnar tavlan...</translation>
    </message>
    <message>
        <source>Failed to open the last board.

Error: %1</source>
        <translation>Det gick inte att öppna den senaste tavlan.

Fel: %1</translation>
    </message>
    <message>
        <source>An unexpected error occurred while opening the last board.</source>
        <translation>Ett oväntat fel uppstod när den senaste tavlan öppnades.</translation>
    </message>
    <message>
        <source>Scanning for duplicate files...</source>
        <translation>Söker efter dubblettfiler...</translation>
    </message>
    <message>
        <source>Remove Duplicate Files</source>
        <translation>Ta bort dubblettfiler</translation>
    </message>
    <message>
        <source>No duplicate files were found.</source>
        <translation>Inga dubblettfiler hittades.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were skipped because they changed while the dialog was open.</source>
        <translation>
            <numerusform>%n fil hoppades över eftersom den ändrades medan dialogrutan var öppen.</numerusform>
            <numerusform>%n filer hoppades över eftersom de ändrades medan dialogrutan var öppen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>Visa inte den här varningen igen</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Filer som stöds (%1)</translation>
    </message>
    <message>
        <source>Relink Missing File</source>
        <translation>Länka om saknad fil</translation>
    </message>
    <message>
        <source>The selected file type is not supported by this item.</source>
        <translation>Den valda filtypen stöds inte av det här objektet.</translation>
    </message>
    <message>
        <source>Failed to import the selected file into the project folder.</source>
        <translation>Det gick inte att importera den valda filen till projektmappen.</translation>
    </message>
    <message>
        <source>Failed to relink the selected file.</source>
        <translation>Det gick inte att länka om den valda filen.</translation>
    </message>
    <message>
        <source>Redownload Missing File</source>
        <translation>Ladda ned saknad fil igen</translation>
    </message>
    <message>
        <source>No missing files with a redownload URL.</source>
        <translation>Det finns inga saknade filer med en URL för ny nedladdning.</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>remove duplicate files</comment>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Commit</source>
        <comment>delete unused files</comment>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Following files are not used in project. Move to trash? This operation is not undoable!</source>
        <translation>Följande filer används inte i projektet. Vill du flytta dem till papperskorgen? Åtgärden kan inte ångras!</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Osparade ändringar</translation>
    </message>
    <message>
        <source>Do you want to save changes to the current file?</source>
        <translation>Vill du spara ändringarna i den aktuella filen?</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>%1 (Read-only)</source>
        <translation>%1 (skrivskyddad)</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Redownload missing files</source>
        <translation>Ladda ned saknade filer igen</translation>
    </message>
    <message>
        <source>AI features need a sign-in service, and none is configured.</source>
        <translation>AI-funktionerna behöver en inloggningstjänst, och ingen är konfigurerad.</translation>
    </message>
    <message>
        <source>Tessary Files (*.%1)</source>
        <translation>Tessary-filer (*.%1)</translation>
    </message>
    <message>
        <source>Board Packages (*.%1)</source>
        <translation>Tavelpaket (*.%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>”%1” finns redan. Vill du ersätta den?</translation>
    </message>
    <message>
        <source>This board is not kept in a project folder, so it has no files of its own to look through.</source>
        <translation>Den här tavlan ligger inte i någon projektmapp och har därför inga egna filer att gå igenom.</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>The board file was saved by a newer version of %1. Saving over it would lose what this version does not know; save a copy instead.</source>
        <translation>Tavelfilen sparades av en nyare version av %1. Att spara över den skulle förlora det som den här versionen inte känner till; spara en kopia i stället.</translation>
    </message>
    <message>
        <source>Newer board file</source>
        <translation>Nyare tavelfil</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved by a newer version of %2. It opens read-only, since saving it here would lose what this version does not know.</source>
        <translation>&quot;%1&quot; sparades av en nyare version av %2. Den öppnas skrivskyddad, eftersom det som den här versionen inte känner till skulle gå förlorat om den sparades här.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Om %1</translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) could not be tagged. Open the AI Tagging panel for details.</source>
        <translation>
            <numerusform>%n bild kunde inte taggas. Öppna panelen AI-taggning för mer information.</numerusform>
            <numerusform>%n bilder kunde inte taggas. Öppna panelen AI-taggning för mer information.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) could not be tagged: %1</source>
        <translation>
            <numerusform>%n bild kunde inte taggas: %1</numerusform>
            <numerusform>%n bilder kunde inte taggas: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be captioned. Open the AI Captioning panel for details.</source>
        <translation>
            <numerusform>Det gick inte att skapa bildtext för %n objekt. Öppna panelen AI-bildtexter för mer information.</numerusform>
            <numerusform>Det gick inte att skapa bildtext för %n objekt. Öppna panelen AI-bildtexter för mer information.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be captioned: %1</source>
        <translation>
            <numerusform>Det gick inte att skapa bildtext för %n objekt: %1</numerusform>
            <numerusform>Det gick inte att skapa bildtext för %n objekt: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %n unused file(s) in the project.
Do you want to skip copying them?</source>
        <translation>
            <numerusform>Det finns %n oanvänd fil i projektet.
Vill du hoppa över att kopiera den?</numerusform>
            <numerusform>Det finns %n oanvända filer i projektet.
Vill du hoppa över att kopiera dem?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n selected file(s) are stored outside the board folder and will not be deleted. Only files inside the board folder can be deleted.</source>
        <translation>
            <numerusform>%n markerad fil ligger utanför tavlans mapp och tas inte bort. Bara filer i tavlans mapp kan tas bort.</numerusform>
            <numerusform>%n markerade filer ligger utanför tavlans mapp och tas inte bort. Bara filer i tavlans mapp kan tas bort.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restored %1 of %n missing file(s) (%2 failed).</source>
        <translation>
            <numerusform>%1 av %n saknad fil återställdes (%2 misslyckades).</numerusform>
            <numerusform>%1 av %n saknade filer återställdes (%2 misslyckades).</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: the board of its folder is &quot;%2&quot;, and a folder holds only one board.</source>
        <translation>&quot;%1&quot; kan inte öppnas: mappens tavla är &quot;%2&quot;, och en mapp rymmer bara en tavla.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were kept because a board still uses them.</source>
        <translation>
            <numerusform>%n fil behölls eftersom en tavla fortfarande använder den.</numerusform>
            <numerusform>%n filer behölls eftersom en tavla fortfarande använder dem.</numerusform>
        </translation>
    </message>
    <message>
        <source>Items without their transform</source>
        <translation>Objekt utan sin transformering</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) of &quot;%1&quot; held a transform that cannot be inverted. They keep their place, without their scale, turn or shear.</source>
        <translation>
            <numerusform>%n objekt i &quot;%1&quot; hade en transformering som inte kan inverteras. Det behåller sin plats, utan skala, vridning eller skjuvning.</numerusform>
            <numerusform>%n objekt i &quot;%1&quot; hade en transformering som inte kan inverteras. De behåller sin plats, utan skala, vridning eller skjuvning.</numerusform>
        </translation>
    </message>
    <message>
        <source>Preferences not saved</source>
        <translation>Inställningarna sparades inte</translation>
    </message>
    <message>
        <source>The preferences could not be written to %1: %2. They apply until the program ends.</source>
        <translation>Inställningarna kunde inte skrivas till %1: %2. De gäller tills programmet avslutas.</translation>
    </message>
    <message>
        <source>The board could not be saved, so its files stay where they are.</source>
        <translation>Tavlan kunde inte sparas, så dess filer ligger kvar där de är.</translation>
    </message>
    <message>
        <source>Signed in for this session only</source>
        <translation>Inloggad bara tills programmet stängs</translation>
    </message>
    <message>
        <source>The system&apos;s credential store did not keep the sign-in: you will be asked to sign in again at the next start.</source>
        <translation>Systemets lager för inloggningsuppgifter sparade inte inloggningen: du behöver logga in igen vid nästa start.</translation>
    </message>
    <message>
        <source>An item&apos;s picture is not loaded, and its file could not be read as a picture.</source>
        <translation>Ett objekts bild är inte inläst, och dess fil kunde inte läsas som en bild.</translation>
    </message>
    <message>
        <source>The selected images have no picture to tag.</source>
        <translation>De markerade bilderna har ingen bild att tagga.</translation>
    </message>
    <message>
        <source>There is no board that can be saved as a project.</source>
        <translation>Det finns ingen tavla som kan sparas som ett projekt.</translation>
    </message>
    <message>
        <source>An open editor of the board could not be closed.</source>
        <translation>En öppen redigerare för tavlan kunde inte stängas.</translation>
    </message>
    <message>
        <source>Saving the project was cancelled.</source>
        <translation>Sparandet av projektet avbröts.</translation>
    </message>
    <message>
        <source>This board cannot be saved now.</source>
        <translation>Den här tavlan kan inte sparas nu.</translation>
    </message>
    <message>
        <source>Board is read-only</source>
        <translation>Tavlan är skrivskyddad</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Arrange Items</source>
        <translation>Ordna objekt</translation>
    </message>
    <message>
        <source>Duplicate items</source>
        <translation>Duplicera objekt</translation>
    </message>
    <message>
        <source>Transform Items</source>
        <translation>Transformera objekt</translation>
    </message>
    <message>
        <source>Group Items</source>
        <translation>Gruppera objekt</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Crop selection</source>
        <translation>Beskär markeringen</translation>
    </message>
    <message>
        <source>Reset Items Crop</source>
        <translation>Återställ beskärning av objekt</translation>
    </message>
    <message>
        <source>Reset local pan and zoom</source>
        <translation>Återställ lokal panorering och zoom</translation>
    </message>
    <message>
        <source>Group Selection</source>
        <translation>Gruppera markering</translation>
    </message>
    <message>
        <source>Ungroup Selection</source>
        <translation>Dela upp markering</translation>
    </message>
    <message>
        <source>Delete selection</source>
        <translation>Ta bort markering</translation>
    </message>
    <message>
        <source>Apply Composition Overlay</source>
        <translation>Använd kompositionsöverlägg</translation>
    </message>
    <message>
        <source>Remove Composition Overlays</source>
        <translation>Ta bort kompositionsöverlägg</translation>
    </message>
    <message>
        <source>Next Composition Overlay</source>
        <translation>Nästa kompositionsöverlägg</translation>
    </message>
    <message>
        <source>Previous Composition Overlay</source>
        <translation>Föregående kompositionsöverlägg</translation>
    </message>
    <message>
        <source>UnRotate Items</source>
        <translation>Återställ rotation av objekt</translation>
    </message>
    <message>
        <source>Randomize Rotations</source>
        <translation>Slumpmässig rotation</translation>
    </message>
    <message>
        <source>Normalize Items Size By Area</source>
        <translation>Normalisera objektstorlek efter yta</translation>
    </message>
    <message>
        <source>Normalize Items Size By Height</source>
        <translation>Normalisera objektstorlek efter höjd</translation>
    </message>
    <message>
        <source>Normalize Items Size By Width</source>
        <translation>Normalisera objektstorlek efter bredd</translation>
    </message>
    <message>
        <source>Reset Items Transform</source>
        <translation>Återställ transformering av objekt</translation>
    </message>
    <message>
        <source>Resize To Source File</source>
        <translation>Ändra till källfilens storlek</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>Att göra</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Skrivskyddad</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Gif</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Pdf</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linje</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Color Swatch</source>
        <translation>Färgprov</translation>
    </message>
    <message>
        <source>Svg</source>
        <translation>SVG</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
    <message>
        <source>%1 frames</source>
        <translation>Bildrutor: %1</translation>
    </message>
    <message>
        <source>Set Property</source>
        <translation>Ange egenskap</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Vänd vågrätt</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Vänd lodrätt</translation>
    </message>
</context>
<context>
    <name>CanvasState</name>
    <message>
        <source>Commit</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Apply changes and exit</source>
        <translation>Verkställ ändringarna och avsluta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Discard changes and exit</source>
        <translation>Förkasta ändringarna och avsluta</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Rulla</translation>
    </message>
    <message>
        <source>%1 drag</source>
        <translation>%1 + dra</translation>
    </message>
</context>
<context>
    <name>CategoriesManager</name>
    <message>
        <source>The unreadable file %1 could not be moved aside</source>
        <translation>Den oläsbara filen %1 kunde inte flyttas undan</translation>
    </message>
</context>
<context>
    <name>CategoryListView</name>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Edit Category</source>
        <translation>Redigera kategori</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation>Ta bort kategori</translation>
    </message>
</context>
<context>
    <name>ColorSwatchItemEditor</name>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>RGBA</source>
        <translation>RGBA</translation>
    </message>
    <message>
        <source>HSL</source>
        <translation>HSL</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Show Caption</source>
        <translation>Visa bildtext</translation>
    </message>
</context>
<context>
    <name>CompositionOverlays</name>
    <message>
        <source>Basic Drawing Grids</source>
        <translation>Grundläggande ritrutnät</translation>
    </message>
    <message>
        <source>Artist Guides</source>
        <translation>Konstnärsguider</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Komposition</translation>
    </message>
    <message>
        <source>Advanced Composition</source>
        <translation>Avancerad komposition</translation>
    </message>
    <message>
        <source>Dynamic Symmetry</source>
        <translation>Dynamisk symmetri</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspektiv</translation>
    </message>
    <message>
        <source>Specialty Grids</source>
        <translation>Specialrutnät</translation>
    </message>
    <message>
        <source>Sacred Geometry</source>
        <translation>Helig geometri</translation>
    </message>
    <message>
        <source>Typography Grids</source>
        <translation>Typografiska rutnät</translation>
    </message>
    <message>
        <source>Design Templates</source>
        <translation>Designmallar</translation>
    </message>
    <message>
        <source>Architecture Grids</source>
        <translation>Arkitekturrutnät</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Övrigt</translation>
    </message>
    <message>
        <source>Structural Grid</source>
        <translation>Konstruktionsrutnät</translation>
    </message>
    <message>
        <source>Le Corbusier Modulor</source>
        <translation>Le Corbusiers Modulor</translation>
    </message>
    <message>
        <source>Tartan Grid</source>
        <translation>Tartanrutnät</translation>
    </message>
    <message>
        <source>Armature 14-line</source>
        <translation>Armatur med 14 linjer</translation>
    </message>
    <message>
        <source>Rabatment</source>
        <translation>Rabatment</translation>
    </message>
    <message>
        <source>Baroque Diagonal</source>
        <translation>Barockdiagonal</translation>
    </message>
    <message>
        <source>Sinister Diagonal</source>
        <translation>Sinisterdiagonal</translation>
    </message>
    <message>
        <source>Reciprocal Lines</source>
        <translation>Reciproka linjer</translation>
    </message>
    <message>
        <source>Dynamic Symmetry Armature</source>
        <translation>Armatur för dynamisk symmetri</translation>
    </message>
    <message>
        <source>Harmonic Armature</source>
        <translation>Harmonisk armatur</translation>
    </message>
    <message>
        <source>Portrait Face Guide</source>
        <translation>Ansiktsguide för porträtt</translation>
    </message>
    <message>
        <source>Figure Proportion</source>
        <translation>Figurproportioner</translation>
    </message>
    <message>
        <source>Mural Scaling</source>
        <translation>Skalning för väggmålning</translation>
    </message>
    <message>
        <source>Loomis Head</source>
        <translation>Loomis-huvud</translation>
    </message>
    <message>
        <source>Diagonal Cell</source>
        <translation>Diagonal cell</translation>
    </message>
    <message>
        <source>Cross-Diagonal</source>
        <translation>Korsdiagonaler</translation>
    </message>
    <message>
        <source>Square Grid</source>
        <translation>Kvadratiskt rutnät</translation>
    </message>
    <message>
        <source>Square Grid 8x8</source>
        <translation>Kvadratiskt rutnät 8x8</translation>
    </message>
    <message>
        <source>Rectangular Grid</source>
        <translation>Rektangulärt rutnät</translation>
    </message>
    <message>
        <source>Rule of Thirds</source>
        <translation>Tredjedelsregeln</translation>
    </message>
    <message>
        <source>Golden Ratio</source>
        <translation>Gyllene snittet</translation>
    </message>
    <message>
        <source>Golden Spiral</source>
        <translation>Gyllene spiralen</translation>
    </message>
    <message>
        <source>Golden Triangle</source>
        <translation>Gyllene triangeln</translation>
    </message>
    <message>
        <source>Diagonal Method</source>
        <translation>Diagonalmetoden</translation>
    </message>
    <message>
        <source>Centre Cross</source>
        <translation>Mittkors</translation>
    </message>
    <message>
        <source>Rule of Fifths</source>
        <translation>Femtedelsregeln</translation>
    </message>
    <message>
        <source>Quadrant</source>
        <translation>Kvadranter</translation>
    </message>
    <message>
        <source>Comic Panel</source>
        <translation>Serierutor</translation>
    </message>
    <message>
        <source>Storyboard Frame</source>
        <translation>Storyboardruta</translation>
    </message>
    <message>
        <source>Logo Construction</source>
        <translation>Logokonstruktion</translation>
    </message>
    <message>
        <source>Icon Grid</source>
        <translation>Ikonrutnät</translation>
    </message>
    <message>
        <source>Mobile App Layout</source>
        <translation>Layout för mobilapp</translation>
    </message>
    <message>
        <source>Poster &amp; Editorial</source>
        <translation>Affisch- och redaktionell layout</translation>
    </message>
    <message>
        <source>Social Media Safe</source>
        <translation>Säker yta för sociala medier</translation>
    </message>
    <message>
        <source>Safe Area</source>
        <translation>Säker yta</translation>
    </message>
    <message>
        <source>Frame in Frame</source>
        <translation>Ram i ram</translation>
    </message>
    <message>
        <source>Root 2 Rectangle</source>
        <translation>√2-rektangel</translation>
    </message>
    <message>
        <source>Root 3 Rectangle</source>
        <translation>√3-rektangel</translation>
    </message>
    <message>
        <source>Root 4 Rectangle</source>
        <translation>√4-rektangel</translation>
    </message>
    <message>
        <source>Root 5 Rectangle</source>
        <translation>√5-rektangel</translation>
    </message>
    <message>
        <source>Phi Rectangle</source>
        <translation>φ-rektangel</translation>
    </message>
    <message>
        <source>1.5 Rectangle</source>
        <translation>1,5-rektangel</translation>
    </message>
    <message>
        <source>Root Rectangle</source>
        <translation>Rotrektangel</translation>
    </message>
    <message>
        <source>1-Point Perspective</source>
        <translation>Enpunktsperspektiv</translation>
    </message>
    <message>
        <source>2-Point Perspective</source>
        <translation>Tvåpunktsperspektiv</translation>
    </message>
    <message>
        <source>3-Point Perspective</source>
        <translation>Trepunktsperspektiv</translation>
    </message>
    <message>
        <source>Isometric</source>
        <translation>Isometrisk</translation>
    </message>
    <message>
        <source>Dimetric</source>
        <translation>Dimetrisk</translation>
    </message>
    <message>
        <source>Trimetric</source>
        <translation>Trimetrisk</translation>
    </message>
    <message>
        <source>5-Point / Fisheye</source>
        <translation>Fempunkts / fisheye</translation>
    </message>
    <message>
        <source>Flower of Life</source>
        <translation>Livets blomma</translation>
    </message>
    <message>
        <source>Seed of Life</source>
        <translation>Livets frö</translation>
    </message>
    <message>
        <source>Metatron&apos;s Cube</source>
        <translation>Metatrons kub</translation>
    </message>
    <message>
        <source>Vesica Piscis</source>
        <translation>Vesica piscis</translation>
    </message>
    <message>
        <source>Sri Yantra</source>
        <translation>Sri Yantra</translation>
    </message>
    <message>
        <source>Tree of Life</source>
        <translation>Livets träd</translation>
    </message>
    <message>
        <source>Merkaba</source>
        <translation>Merkaba</translation>
    </message>
    <message>
        <source>Hexagram</source>
        <translation>Hexagram</translation>
    </message>
    <message>
        <source>Pentagram</source>
        <translation>Pentagram</translation>
    </message>
    <message>
        <source>Egg of Life</source>
        <translation>Livets ägg</translation>
    </message>
    <message>
        <source>Fruit of Life</source>
        <translation>Livets frukt</translation>
    </message>
    <message>
        <source>Yin-Yang</source>
        <translation>Yin och yang</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <source>Islamic 8-Point Star</source>
        <translation>Islamisk åttauddig stjärna</translation>
    </message>
    <message>
        <source>Islamic 12-Point Star</source>
        <translation>Islamisk tolvuddig stjärna</translation>
    </message>
    <message>
        <source>Borromean Rings</source>
        <translation>Borromeiska ringar</translation>
    </message>
    <message>
        <source>Torus Field</source>
        <translation>Torusfält</translation>
    </message>
    <message>
        <source>Ain Soph</source>
        <translation>Ain Soph</translation>
    </message>
    <message>
        <source>Celtic Triquetra</source>
        <translation>Keltisk triquetra</translation>
    </message>
    <message>
        <source>Platonic Solids</source>
        <translation>Platonska kroppar</translation>
    </message>
    <message>
        <source>Triangular</source>
        <translation>Triangulärt</translation>
    </message>
    <message>
        <source>Hexagonal</source>
        <translation>Hexagonalt</translation>
    </message>
    <message>
        <source>Radial / Circular</source>
        <translation>Radiellt / cirkulärt</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Punkter</translation>
    </message>
    <message>
        <source>Diamond / Rhombus</source>
        <translation>Romb</translation>
    </message>
    <message>
        <source>Polar / Spiral</source>
        <translation>Polärt / spiral</translation>
    </message>
    <message>
        <source>Cross-Hair</source>
        <translation>Hårkors</translation>
    </message>
    <message>
        <source>Column Grid</source>
        <translation>Kolumnrutnät</translation>
    </message>
    <message>
        <source>Modular Grid</source>
        <translation>Modulärt rutnät</translation>
    </message>
    <message>
        <source>Baseline Grid</source>
        <translation>Baslinjerutnät</translation>
    </message>
    <message>
        <source>Manuscript Grid</source>
        <translation>Manuskriptrutnät</translation>
    </message>
    <message>
        <source>Hierarchical Grid</source>
        <translation>Hierarkiskt rutnät</translation>
    </message>
    <message>
        <source>8pt &amp; 4pt Spacing</source>
        <translation>Avstånd 8 pt och 4 pt</translation>
    </message>
    <message>
        <source>12-Column Web Grid</source>
        <translation>Webbrutnät med 12 kolumner</translation>
    </message>
</context>
<context>
    <name>CropSelectionState</name>
    <message>
        <source>Crop Images</source>
        <translation>Beskär bilder</translation>
    </message>
    <message>
        <source>To zoom</source>
        <translation>Zooma</translation>
    </message>
    <message>
        <source>To pan</source>
        <translation>Panorera</translation>
    </message>
    <message>
        <source>Click and drag to create crop area</source>
        <translation>Klicka och dra för att skapa ett beskärningsområde</translation>
    </message>
    <message>
        <source>To move crop area</source>
        <translation>Flytta beskärningsområdet</translation>
    </message>
</context>
<context>
    <name>DrawingState</name>
    <message>
        <source>Draw</source>
        <translation>Rita</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Suddgummi</translation>
    </message>
    <message>
        <source>Color sampler</source>
        <translation>Färgpipett</translation>
    </message>
    <message>
        <source>Brush radius</source>
        <translation>Penselradie</translation>
    </message>
    <message>
        <source>Straight line</source>
        <translation>Rak linje</translation>
    </message>
    <message>
        <source>Continue drawing on the selected SVG</source>
        <translation>Fortsätt rita på den markerade SVG-filen</translation>
    </message>
    <message>
        <source>Accept color</source>
        <translation>Godkänn färg</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Color picker</source>
        <translation>Färgväljare</translation>
    </message>
</context>
<context>
    <name>EdgeCreationState</name>
    <message>
        <source>Create edge</source>
        <translation>Skapa koppling</translation>
    </message>
    <message>
        <source>To zoom</source>
        <translation>Zooma</translation>
    </message>
    <message>
        <source>To pan</source>
        <translation>Panorera</translation>
    </message>
    <message>
        <source>Drag to another item to connect</source>
        <translation>Dra till ett annat objekt för att koppla ihop</translation>
    </message>
    <message>
        <source>Drop on empty space to create a linked item</source>
        <translation>Släpp på en tom yta för att skapa ett kopplat objekt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Create linked item</source>
        <translation>Skapa kopplat objekt</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Anteckning</translation>
    </message>
</context>
<context>
    <name>EdgeItemsEditor</name>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>One direction</source>
        <translation>En riktning</translation>
    </message>
    <message>
        <source>Both directions</source>
        <translation>Båda riktningarna</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Line direction</source>
        <translation>Linjeriktning</translation>
    </message>
</context>
<context>
    <name>EmptyBoardWidget</name>
    <message>
        <source>Drag &amp;&amp; Drop</source>
        <translation>Dra och släpp</translation>
    </message>
    <message>
        <source>images, videos or urls</source>
        <translation>bilder, videor eller länkar</translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>There is no folder to download into</source>
        <translation>Det finns ingen mapp att ladda ned till</translation>
    </message>
    <message>
        <source>The server answered %1 instead of the file</source>
        <translation>Servern svarade %1 i stället för att skicka filen</translation>
    </message>
    <message>
        <source>The download did not end in the time allowed</source>
        <translation>Hämtningen blev inte klar inom den tillåtna tiden</translation>
    </message>
    <message>
        <source>The file is larger than the %1 MB allowed</source>
        <translation>Filen är större än de tillåtna %1 MB</translation>
    </message>
</context>
<context>
    <name>Gizmo</name>
    <message>
        <source>Transform Items</source>
        <translation>Transformera objekt</translation>
    </message>
</context>
<context>
    <name>GroupLabel</name>
    <message>
        <source>Change group label</source>
        <translation>Ändra gruppetikett</translation>
    </message>
</context>
<context>
    <name>IdleState</name>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Cancel Re-encoding</source>
        <translation>Avbryt omkodning</translation>
    </message>
    <message>
        <source>Cancel all Re-encoding</source>
        <translation>Avbryt all omkodning</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>Koda om</translation>
    </message>
    <message>
        <source>Re-encode all to H.264</source>
        <translation>Koda om allt till H.264</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Markering</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformera</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Komposition</translation>
    </message>
    <message>
        <source>Portal</source>
        <translation>Portal</translation>
    </message>
</context>
<context>
    <name>ImageCaptioningSubsystem</name>
    <message>
        <source>Captioning timed out.</source>
        <translation>Tidsgränsen för bildtexten överskreds.</translation>
    </message>
    <message>
        <source>Could not generate a caption for the image.</source>
        <translation>Det gick inte att skapa en bildtext för bilden.</translation>
    </message>
    <message>
        <source>AI captioning complete</source>
        <translation>AI-bildtexterna är klara</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) captioned</source>
        <translation>
            <numerusform>Bildtext skapad för %n objekt</numerusform>
            <numerusform>Bildtexter skapade för %n objekt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageCaptioningView</name>
    <message>
        <source>AI Captioning</source>
        <translation>AI-bildtexter</translation>
    </message>
    <message>
        <source>Captioning…</source>
        <translation>Skapar bildtexter…</translation>
    </message>
    <message numerus="yes">
        <source>%n item remaining</source>
        <comment>%n items remaining</comment>
        <translation>
            <numerusform>%n objekt återstår</numerusform>
            <numerusform>%n objekt återstår</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageItem</name>
    <message>
        <source>The downloaded file could not be saved</source>
        <translation>Den nedladdade filen kunde inte sparas</translation>
    </message>
    <message>
        <source>Failed to rename file</source>
        <translation>Det gick inte att byta namn på filen</translation>
    </message>
    <message>
        <source>missed file: %1</source>
        <translation>fil saknas: %1</translation>
    </message>
    <message>
        <source>unable to load file: %1</source>
        <translation>det gick inte att läsa in filen: %1</translation>
    </message>
    <message>
        <source>The address gave something other than the file</source>
        <translation>Adressen gav något annat än filen</translation>
    </message>
</context>
<context>
    <name>ImageQueueView</name>
    <message>
        <source>No active project</source>
        <translation>Inget aktivt projekt</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausad</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Återuppta</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Avbryt alla</translation>
    </message>
</context>
<context>
    <name>ImageTaggingSubsystem</name>
    <message>
        <source>Tagging timed out.</source>
        <translation>Tidsgränsen för taggningen överskreds.</translation>
    </message>
    <message>
        <source>AI tagging complete</source>
        <translation>AI-taggningen är klar</translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) tagged</source>
        <translation>
            <numerusform>%n bild taggad</numerusform>
            <numerusform>%n bilder taggade</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not find tags for the image.</source>
        <translation>Inga taggar kunde hittas för bilden.</translation>
    </message>
</context>
<context>
    <name>ImageTaggingView</name>
    <message>
        <source>AI Tagging</source>
        <translation>AI-taggning</translation>
    </message>
    <message>
        <source>Tagging…</source>
        <translation>Taggar…</translation>
    </message>
    <message numerus="yes">
        <source>%n image remaining</source>
        <comment>%n images remaining</comment>
        <translation>
            <numerusform>%n bild återstår</numerusform>
            <numerusform>%n bilder återstår</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemCreationState</name>
    <message>
        <source>Create Item</source>
        <translation>Skapa objekt</translation>
    </message>
</context>
<context>
    <name>LineItem</name>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cirkel</translation>
    </message>
    <message>
        <source>Circle Filled</source>
        <translation>Cirkel (fylld)</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Romb</translation>
    </message>
    <message>
        <source>Diamond Filled</source>
        <translation>Romb (fylld)</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pil</translation>
    </message>
    <message>
        <source>Arrow Opened</source>
        <translation>Pil (öppen)</translation>
    </message>
    <message>
        <source>Arrow Filled</source>
        <translation>Pil (fylld)</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Streck</translation>
    </message>
    <message>
        <source>Crows Foot (One)</source>
        <translation>Kråkfot (en)</translation>
    </message>
    <message>
        <source>Crows Foot (Many)</source>
        <translation>Kråkfot (många)</translation>
    </message>
    <message>
        <source>Crows Foot (One+Many)</source>
        <translation>Kråkfot (en+många)</translation>
    </message>
</context>
<context>
    <name>LinkPreviewFetcher</name>
    <message>
        <source>Unsupported URL</source>
        <translation>URL:en stöds inte</translation>
    </message>
    <message>
        <source>The page did not answer in the time allowed</source>
        <translation>Sidan svarade inte inom den tillåtna tiden</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Invalid language code: %1</source>
        <translation>Ogiltig språkkod: %1</translation>
    </message>
    <message>
        <source>Failed to load translation file: %1</source>
        <translation>Det gick inte att läsa in översättningsfilen: %1</translation>
    </message>
    <message>
        <source>Failed to install translator for language: %1</source>
        <translation>Det gick inte att installera översättningen för språket: %1</translation>
    </message>
    <message>
        <source>Failed to switch language</source>
        <translation>Det gick inte att byta språk</translation>
    </message>
</context>
<context>
    <name>NoteEditorWindow</name>
    <message>
        <source>%1 (Read-only)</source>
        <translation>%1 (skrivskyddad)</translation>
    </message>
    <message>
        <source>Untitled Note</source>
        <translation>Namnlös anteckning</translation>
    </message>
    <message>
        <source>Note not saved</source>
        <translation>Anteckningen sparades inte</translation>
    </message>
    <message>
        <source>The note could not be saved: %1</source>
        <translation>Det gick inte att spara anteckningen: %1</translation>
    </message>
    <message>
        <source>The note could not be saved: %1

Close it and lose the changes?</source>
        <translation>Det gick inte att spara anteckningen: %1

Vill du stänga den och förlora ändringarna?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied, so the note shows it from where it is.</source>
        <translation>”%1” kunde inte kopieras, så anteckningen visar filen där den ligger.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied (%2), so the note shows it from where it is.</source>
        <translation>”%1” kunde inte kopieras (%2), så anteckningen visar filen där den ligger.</translation>
    </message>
    <message>
        <source>File not copied into the project</source>
        <translation>Filen kopierades inte till projektet</translation>
    </message>
</context>
<context>
    <name>NoteItem</name>
    <message>
        <source>Untitled Note</source>
        <translation>Namnlös anteckning</translation>
    </message>
</context>
<context>
    <name>NoteItemEditor</name>
    <message>
        <source>Edit note</source>
        <translation>Redigera anteckning</translation>
    </message>
</context>
<context>
    <name>PortalPairCreationState</name>
    <message>
        <source>Place portal pair</source>
        <translation>Placera portalpar</translation>
    </message>
    <message>
        <source>To zoom</source>
        <translation>Zooma</translation>
    </message>
    <message>
        <source>To pan</source>
        <translation>Panorera</translation>
    </message>
    <message>
        <source>Place the second portal</source>
        <translation>Placera den andra portalen</translation>
    </message>
    <message>
        <source>Place the first portal</source>
        <translation>Placera den första portalen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Create portal pair</source>
        <translation>Skapa portalpar</translation>
    </message>
</context>
<context>
    <name>ProgressItem</name>
    <message>
        <source>Working...</source>
        <translation>Arbetar...</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>Invalid folder for new project</source>
        <translation>Ogiltig mapp för nytt projekt</translation>
    </message>
    <message>
        <source>Cannot create project inside another project</source>
        <translation>Det går inte att skapa ett projekt inuti ett annat projekt</translation>
    </message>
    <message>
        <source>Select New Project Location</source>
        <translation>Välj plats för det nya projektet</translation>
    </message>
</context>
<context>
    <name>ProjectsPage</name>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Tavlor</translation>
    </message>
    <message>
        <source>Toggle sidebar</source>
        <translation>Visa/dölj sidopanelen</translation>
    </message>
    <message>
        <source>Search Boards...</source>
        <translation>Sök tavlor...</translation>
    </message>
    <message>
        <source>Reload boards</source>
        <translation>Läs in tavlor igen</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorier</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>Lägg till kategori</translation>
    </message>
    <message>
        <source>Open existing board</source>
        <translation>Öppna befintlig tavla</translation>
    </message>
    <message>
        <source>Open selected boards</source>
        <translation>Öppna markerade tavlor</translation>
    </message>
    <message>
        <source>Right click to pick an image</source>
        <translation>Högerklicka för att välja en bild</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Rename Project</source>
        <translation>Byt namn på projekt</translation>
    </message>
    <message>
        <source>Type new project name</source>
        <translation>Ange ett nytt projektnamn</translation>
    </message>
    <message>
        <source>Failed to parse project file: %1</source>
        <translation>Det gick inte att tolka projektfilen: %1</translation>
    </message>
    <message>
        <source>Failed to save the thumbnail.</source>
        <translation>Det gick inte att spara miniatyren.</translation>
    </message>
    <message>
        <source>Delete Projects</source>
        <translation>Ta bort projekt</translation>
    </message>
    <message>
        <source>Are you sure you want to move the selected projects to trash?</source>
        <translation>Vill du flytta de markerade projekten till papperskorgen?</translation>
    </message>
    <message>
        <source>Your system does not support trash. Delete project permanently?</source>
        <translation>Systemet har ingen papperskorg. Vill du ta bort projektet permanent?</translation>
    </message>
    <message>
        <source>Delete Project Permanently</source>
        <translation>Ta bort projektet permanent</translation>
    </message>
    <message>
        <source>Failed to move project to trash</source>
        <translation>Det gick inte att flytta projektet till papperskorgen</translation>
    </message>
    <message>
        <source>Failed to delete project</source>
        <translation>Det gick inte att ta bort projektet</translation>
    </message>
    <message>
        <source>Failed to create project folder: %1</source>
        <translation>Det gick inte att skapa projektmappen: %1</translation>
    </message>
    <message>
        <source>Select projects folder</source>
        <translation>Välj projektmapp</translation>
    </message>
    <message>
        <source>Invalid Projects Folder</source>
        <translation>Ogiltig projektmapp</translation>
    </message>
    <message>
        <source>Selected folder is a project. Choose another one</source>
        <translation>Den valda mappen är ett projekt. Välj en annan</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Delete and don&apos;t ask again</source>
        <translation>Ta bort och fråga inte igen</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation>Ta bort kategori</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the category &apos;%1&apos;?
Projects in this category will become uncategorized.</source>
        <translation>Vill du ta bort kategorin ”%1”?
Projekten i den här kategorin blir okategoriserade.</translation>
    </message>
    <message>
        <source>No categories available</source>
        <translation>Inga kategorier tillgängliga</translation>
    </message>
    <message>
        <source>Add board</source>
        <translation>Lägg till tavla</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Öppna projekt</translation>
    </message>
    <message>
        <source>Open (Read Only)</source>
        <translation>Öppna (skrivskyddad)</translation>
    </message>
    <message>
        <source>Pack board...</source>
        <translation>Packa tavla...</translation>
    </message>
    <message>
        <source>Import board...</source>
        <translation>Importera tavla...</translation>
    </message>
    <message>
        <source>Rename project</source>
        <translation>Byt namn på projekt</translation>
    </message>
    <message>
        <source>Edit thumbnail</source>
        <translation>Redigera miniatyr</translation>
    </message>
    <message>
        <source>Reveal in File Explorer</source>
        <translation>Visa i filhanteraren</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Assign to Category</source>
        <translation>Tilldela kategori</translation>
    </message>
    <message>
        <source>Remove from Category</source>
        <translation>Ta bort från kategori</translation>
    </message>
    <message>
        <source>Remove from Tessary</source>
        <translation>Ta bort från Tessary</translation>
    </message>
    <message>
        <source>Delete selected projects</source>
        <translation>Ta bort markerade projekt</translation>
    </message>
    <message>
        <source>A project name cannot contain a slash.</source>
        <translation>Ett projektnamn får inte innehålla snedstreck.</translation>
    </message>
    <message>
        <source>Failed to rename project: %1</source>
        <translation>Det gick inte att byta namn på projektet: %1</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Öppna %1</translation>
    </message>
    <message>
        <source>The categories could not be read from %1, so none are shown. The file will be kept as %2 when the categories next change.</source>
        <translation>Kategorierna kunde inte läsas från %1, så inga visas. Filen sparas som %2 nästa gång kategorierna ändras.</translation>
    </message>
    <message>
        <source>The change to the categories was taken back, because %1 could not be written: %2</source>
        <translation>Ändringen av kategorierna togs tillbaka, eftersom %1 inte kunde skrivas: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in a tab. Close its tab first.</source>
        <translation>”%1” är öppen i en flik. Stäng dess flik först.</translation>
    </message>
</context>
<context>
    <name>PropertiesWidget</name>
    <message>
        <source>Rating</source>
        <translation>Betyg</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Taggar</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Justera</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Ordna</translation>
    </message>
    <message>
        <source>Merge drawings</source>
        <translation>Slå ihop teckningar</translation>
    </message>
    <message>
        <source>Trim video</source>
        <translation>Trimma video</translation>
    </message>
    <message>
        <source>AI edit</source>
        <translation>AI-redigering</translation>
    </message>
    <message>
        <source>Relink missing file</source>
        <translation>Länka om saknad fil</translation>
    </message>
    <message>
        <source>Redownload</source>
        <translation>Ladda ned igen</translation>
    </message>
    <message>
        <source>Redownload the missing file from the web</source>
        <translation>Ladda ned den saknade filen från webben igen</translation>
    </message>
    <message>
        <source>Teleport to connected portal</source>
        <translation>Teleportera till ansluten portal</translation>
    </message>
    <message>
        <source>Update portal zoom (uses current canvas zoom for teleporting)</source>
        <translation>Uppdatera portalens zoom (arbetsytans aktuella zoom används vid teleportering)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Lock item transform</source>
        <translation>Lås objektets transformering</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Redigera etikett</translation>
    </message>
    <message>
        <source>Playback range</source>
        <translation>Uppspelningsintervall</translation>
    </message>
    <message>
        <source>Generate caption</source>
        <translation>Skapa bildtext</translation>
    </message>
    <message>
        <source>Generating…</source>
        <translation>Genererar…</translation>
    </message>
    <message>
        <source>Edit link</source>
        <translation>Redigera länk</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Rubrik</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Choose preview image</source>
        <translation>Välj bild för förhandsvisning</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</translation>
    </message>
    <message>
        <source>Toggle Footer</source>
        <translation>Visa/dölj sidfot</translation>
    </message>
    <message>
        <source>Redownload Missing File</source>
        <translation>Ladda ned saknad fil igen</translation>
    </message>
    <message>
        <source>Failed to redownload the file.</source>
        <translation>Det gick inte att ladda ned filen igen.</translation>
    </message>
    <message>
        <source>Toggle Lock</source>
        <translation>Lås/lås upp</translation>
    </message>
    <message>
        <source>Change arrows left head</source>
        <translation>Ändra vänster pilspets</translation>
    </message>
    <message>
        <source>Change arrows right head</source>
        <translation>Ändra höger pilspets</translation>
    </message>
    <message>
        <source>Set Images Opacity</source>
        <translation>Ange opacitet för bilder</translation>
    </message>
    <message>
        <source>Set Images Color</source>
        <translation>Ange färg för bilder</translation>
    </message>
    <message>
        <source>Set Group Opacity</source>
        <translation>Ange opacitet för grupp</translation>
    </message>
    <message>
        <source>Set Group Color</source>
        <translation>Ange färg för grupp</translation>
    </message>
    <message>
        <source>Set Gif Opacity</source>
        <translation>Ange opacitet för GIF</translation>
    </message>
    <message>
        <source>Set Gif Color</source>
        <translation>Ange färg för GIF</translation>
    </message>
    <message>
        <source>Set Video Opacity</source>
        <translation>Ange opacitet för video</translation>
    </message>
    <message>
        <source>Set Videos Color</source>
        <translation>Ange färg för videor</translation>
    </message>
    <message>
        <source>Set Items Opacity</source>
        <translation>Ange opacitet för objekt</translation>
    </message>
    <message>
        <source>Set Items Color</source>
        <translation>Ange färg för objekt</translation>
    </message>
    <message>
        <source>Set Drawing Color</source>
        <translation>Ange färg för teckning</translation>
    </message>
    <message>
        <source>Set Corner Radius</source>
        <translation>Ange hörnradie</translation>
    </message>
    <message>
        <source>Set Border Width</source>
        <translation>Ange kantlinjebredd</translation>
    </message>
    <message>
        <source>Set Color</source>
        <translation>Ange färg</translation>
    </message>
    <message>
        <source>Set Border Style</source>
        <translation>Ange kantlinjestil</translation>
    </message>
    <message>
        <source>Reset Item Border</source>
        <translation>Återställ objektets kantlinje</translation>
    </message>
    <message>
        <source>Set Color Swatch Color</source>
        <translation>Ange färg för färgprov</translation>
    </message>
    <message>
        <source>Set Color Swatch Format</source>
        <translation>Ange format för färgprov</translation>
    </message>
    <message>
        <source>Toggle Color Swatch Caption</source>
        <translation>Visa/dölj färgprovets bildtext</translation>
    </message>
    <message>
        <source>Set Note Color</source>
        <translation>Ange färg för anteckning</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>type text...</source>
        <translation>skriv text...</translation>
    </message>
    <message>
        <source>Set Label</source>
        <translation>Ange etikett</translation>
    </message>
    <message>
        <source>AI Captioning</source>
        <translation>AI-bildtexter</translation>
    </message>
    <message>
        <source>This item has no image to caption.</source>
        <translation>Det här objektet har ingen bild att skapa bildtext för.</translation>
    </message>
    <message>
        <source>Rename Audio</source>
        <translation>Byt namn på ljud</translation>
    </message>
    <message>
        <source>Enter a display name for the audio file:</source>
        <translation>Ange ett visningsnamn för ljudfilen:</translation>
    </message>
    <message>
        <source>Edit tags</source>
        <translation>Redigera taggar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Type tags below. Double click to add new tag, or use context menu</source>
        <translation>Skriv taggar nedan. Dubbelklicka för att lägga till en ny tagg eller använd snabbmenyn</translation>
    </message>
    <message>
        <source>Set tags</source>
        <translation>Ange taggar</translation>
    </message>
    <message>
        <source>AI Tagging</source>
        <translation>AI-taggning</translation>
    </message>
</context>
<context>
    <name>QKeySequenceEdit</name>
    <message>
        <source>Press shortcut</source>
        <translation>Tryck på ett kortkommando</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Resizing large images...</source>
        <translation>Ändrar storlek på stora bilder...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Audio extracted</source>
        <translation>Ljudet har extraherats</translation>
    </message>
    <message>
        <source>Audio saved to %1</source>
        <translation>Ljudet har sparats i %1</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>Extrahera ljud</translation>
    </message>
    <message>
        <source>Failed to extract audio: %1</source>
        <translation>Det gick inte att extrahera ljudet: %1</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Keep: %1  (%2)</source>
        <translation>Behåll: %1  (%2)</translation>
    </message>
    <message>
        <source>%1  (%2, referenced by %3)</source>
        <translation>%1  (%2, refereras %3 gånger)</translation>
    </message>
    <message>
        <source>Shortcut &apos;%1&apos; is used by %2</source>
        <translation>Kortkommandot ”%1” används av %2</translation>
    </message>
    <message>
        <source>Keyboard shortcut conflicts</source>
        <translation>Konflikter mellan kortkommandon</translation>
    </message>
    <message>
        <source>Open shortcut settings</source>
        <translation>Öppna inställningar för kortkommandon</translation>
    </message>
    <message>
        <source>Download cancelled</source>
        <translation>Nedladdningen avbröts</translation>
    </message>
    <message>
        <source>Only http and https links can be downloaded</source>
        <translation>Endast http- och https-länkar kan laddas ned</translation>
    </message>
    <message>
        <source>Resource not found in board content: %1</source>
        <translation>Resursen hittades inte i tavlans innehåll: %1</translation>
    </message>
    <message>
        <source>External resource is missing: %1</source>
        <translation>Extern resurs saknas: %1</translation>
    </message>
    <message>
        <source>Could not resolve a unique name for %1</source>
        <translation>Det gick inte att hitta ett unikt namn för %1</translation>
    </message>
    <message>
        <source>Failed to copy resource %1</source>
        <translation>Det gick inte att kopiera resursen %1</translation>
    </message>
    <message>
        <source>Failed to parse note file, copying as is: %1</source>
        <translation>Det gick inte att tolka anteckningsfilen, den kopieras som den är: %1</translation>
    </message>
    <message>
        <source>Failed to read note file: %1</source>
        <translation>Det gick inte att läsa anteckningsfilen: %1</translation>
    </message>
    <message>
        <source>Failed to write note file: %1</source>
        <translation>Det gick inte att skriva anteckningsfilen: %1</translation>
    </message>
    <message>
        <source>Packing %1...</source>
        <translation>Packar %1...</translation>
    </message>
    <message>
        <source>Writing manifest...</source>
        <translation>Skriver manifest...</translation>
    </message>
    <message>
        <source>Failed to write the package manifest: %1</source>
        <translation>Det gick inte att skriva paketmanifestet: %1</translation>
    </message>
    <message>
        <source>Writing board file...</source>
        <translation>Skriver tavelfilen...</translation>
    </message>
    <message>
        <source>Failed to write the board file: %1</source>
        <translation>Det gick inte att skriva tavelfilen: %1</translation>
    </message>
    <message>
        <source>Failed to write note data: %1</source>
        <translation>Det gick inte att skriva anteckningsdata: %1</translation>
    </message>
    <message>
        <source>Failed to create the board package: %1</source>
        <translation>Det gick inte att skapa tavelpaketet: %1</translation>
    </message>
    <message>
        <source>Packing was canceled</source>
        <translation>Packningen avbröts</translation>
    </message>
    <message>
        <source>Failed to pack file %1: %2</source>
        <translation>Det gick inte att packa filen %1: %2</translation>
    </message>
    <message>
        <source>Failed to finalize the board package: %1</source>
        <translation>Det gick inte att slutföra tavelpaketet: %1</translation>
    </message>
    <message>
        <source>Board folder does not exist: %1</source>
        <translation>Tavelmappen finns inte: %1</translation>
    </message>
    <message>
        <source>No destination file was specified</source>
        <translation>Ingen målfil angavs</translation>
    </message>
    <message>
        <source>The selected folder is not a valid board (no board file)</source>
        <translation>Den valda mappen är ingen giltig tavla (tavelfil saknas)</translation>
    </message>
    <message>
        <source>The selected folder is not a valid board (no content folder)</source>
        <translation>Den valda mappen är ingen giltig tavla (innehållsmapp saknas)</translation>
    </message>
    <message>
        <source>Failed to read the board file: %1</source>
        <translation>Det gick inte att läsa tavelfilen: %1</translation>
    </message>
    <message>
        <source>Board package not found: %1</source>
        <translation>Tavelpaketet hittades inte: %1</translation>
    </message>
    <message>
        <source>Failed to open the board package: %1</source>
        <translation>Det gick inte att öppna tavelpaketet: %1</translation>
    </message>
    <message>
        <source>The file is not a Tessary board package</source>
        <translation>Filen är inget tavelpaket från Tessary</translation>
    </message>
    <message>
        <source>Failed to read the package manifest: %1</source>
        <translation>Det gick inte att läsa paketmanifestet: %1</translation>
    </message>
    <message>
        <source>The manifest is unexpectedly large</source>
        <translation>Manifestet är oväntat stort</translation>
    </message>
    <message>
        <source>The package manifest is corrupted</source>
        <translation>Paketmanifestet är skadat</translation>
    </message>
    <message>
        <source>The board package contains too many files</source>
        <translation>Tavelpaketet innehåller för många filer</translation>
    </message>
    <message>
        <source>The board package contains an invalid entry</source>
        <translation>Tavelpaketet innehåller en ogiltig post</translation>
    </message>
    <message>
        <source>The board package contains an unsafe path: %1</source>
        <translation>Tavelpaketet innehåller en osäker sökväg: %1</translation>
    </message>
    <message>
        <source>The board package contains a symbolic link, which is not allowed</source>
        <translation>Tavelpaketet innehåller en symbolisk länk, vilket inte är tillåtet</translation>
    </message>
    <message>
        <source>Failed to inspect the board package: %1</source>
        <translation>Det gick inte att granska tavelpaketet: %1</translation>
    </message>
    <message>
        <source>The board package is unexpectedly large</source>
        <translation>Tavelpaketet är oväntat stort</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Det gick inte att läsa %1: %2</translation>
    </message>
    <message>
        <source>Failed to write %1</source>
        <translation>Det gick inte att skriva %1</translation>
    </message>
    <message>
        <source>Import was canceled</source>
        <translation>Importen avbröts</translation>
    </message>
    <message>
        <source>The board package has no board file</source>
        <translation>Tavelpaketet saknar tavelfil</translation>
    </message>
    <message>
        <source>The board package has no content folder</source>
        <translation>Tavelpaketet saknar innehållsmapp</translation>
    </message>
    <message>
        <source>The destination folder is not empty: %1</source>
        <translation>Målmappen är inte tom: %1</translation>
    </message>
    <message>
        <source>Failed to create the destination folder: %1</source>
        <translation>Det gick inte att skapa målmappen: %1</translation>
    </message>
    <message>
        <source>Failed to finalize the import: %1</source>
        <translation>Det gick inte att slutföra importen: %1</translation>
    </message>
    <message>
        <source>The part of Tessary that reads and writes zip archives is missing</source>
        <translation>Den del av Tessary som läser och skriver zip-arkiv saknas</translation>
    </message>
    <message>
        <source>The entry is larger than it claims to be</source>
        <translation>Posten är större än den uppger</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Färg:</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>Ikon:</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Ny kategori</translation>
    </message>
    <message>
        <source>Untitled Note</source>
        <translation>Namnlös anteckning</translation>
    </message>
    <message>
        <source>Set Visibility</source>
        <translation>Ange synlighet</translation>
    </message>
    <message>
        <source>Failed to finalize the board package %1: %2</source>
        <translation>Det gick inte att slutföra tavelpaketet %1: %2</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Det gick inte att skriva %1: %2</translation>
    </message>
    <message>
        <source>Failed to create the destination folder %1: %2</source>
        <translation>Det gick inte att skapa målmappen %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate file(s) (%1) found. Selected files will be moved to trash and all board references updated to the kept file. File removal is not undoable! Only files inside this board&apos;s content folder are scanned; files referenced outside it are never modified or removed.</source>
        <translation>
            <numerusform>%n dubblettfil (%1) hittades. Markerade filer flyttas till papperskorgen och alla referenser på tavlan uppdateras till den fil som behålls. Borttagningen av filer kan inte ångras! Endast filer i tavlans innehållsmapp genomsöks; filer som refereras utanför den ändras aldrig och tas aldrig bort.</numerusform>
            <numerusform>%n dubblettfiler (%1) hittades. Markerade filer flyttas till papperskorgen och alla referenser på tavlan uppdateras till den fil som behålls. Borttagningen av filer kan inte ångras! Endast filer i tavlans innehållsmapp genomsöks; filer som refereras utanför den ändras aldrig och tas aldrig bort.</numerusform>
        </translation>
    </message>
    <message>
        <source>The download did not end in the time allowed</source>
        <translation>Hämtningen blev inte klar inom den tillåtna tiden</translation>
    </message>
    <message>
        <source>References are counted on the open boards only: a board that is not open may use these files too.</source>
        <translation>Referenser räknas bara på öppna tavlor: en tavla som inte är öppen kan också använda de här filerna.</translation>
    </message>
    <message>
        <source>Resource in board content is not a regular file: %1</source>
        <translation>Resursen i tavlans innehåll är ingen vanlig fil: %1</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>(empty)</source>
        <translation>(tom)</translation>
    </message>
</context>
<context>
    <name>ScriptCompletion</name>
    <message>
        <source>local variable</source>
        <translation>lokal variabel</translation>
    </message>
    <message>
        <source>Optional filter table: uid, type, labelContains, tag or tags.</source>
        <translation>Valfri filtertabell: uid, type, labelContains, tag eller tags.</translation>
    </message>
    <message>
        <source>File paths, or a single path.</source>
        <translation>Filsökvägar eller en enda sökväg.</translation>
    </message>
    <message>
        <source>Arrangement mode: bfdw, bfdh, mer, added_date, file_creation_date, file_modification_date or file_name.</source>
        <translation>Ordningsläge: bfdw, bfdh, mer, added_date, file_creation_date, file_modification_date eller file_name.</translation>
    </message>
    <message>
        <source>Items or UIDs. An empty list clears the selection.</source>
        <translation>Objekt eller UID:er. En tom lista rensar markeringen.</translation>
    </message>
    <message>
        <source>Board id from boards.list().</source>
        <translation>Tavel-id från boards.list().</translation>
    </message>
    <message>
        <source>Stable action id from actions.list().</source>
        <translation>Stabilt åtgärds-id från actions.list().</translation>
    </message>
    <message>
        <source>Form description table: title, text and fields.</source>
        <translation>Tabell som beskriver formuläret: title, text och fields.</translation>
    </message>
    <message>
        <source>Text to search for.</source>
        <translation>Text att söka efter.</translation>
    </message>
    <message>
        <source>Horizontal scene offset or position.</source>
        <translation>Vågrät förskjutning eller position i scenen.</translation>
    </message>
    <message>
        <source>Vertical scene offset or position.</source>
        <translation>Lodrät förskjutning eller position i scenen.</translation>
    </message>
    <message>
        <source>Scene point table or another item handle.</source>
        <translation>Tabell med en scenpunkt eller ett annat objekts handtag.</translation>
    </message>
    <message>
        <source>Capture options: maxSize and format.</source>
        <translation>Alternativ för ögonblicksbilden: maxSize och format.</translation>
    </message>
    <message>
        <source>Luau builtin.</source>
        <translation>Inbyggt i Luau.</translation>
    </message>
    <message>
        <source>Shows a form built from a data table and returns a Future that resolves to a table keyed by field key, or nil when cancelled.</source>
        <translation>Visar ett formulär som byggs från en datatabell och returnerar en Future som ger en tabell indexerad efter fältnyckel, eller nil om formuläret avbryts.</translation>
    </message>
    <message>
        <source>Field types: string, int, float, bool and choice. Optional keys: placeholder (string), min/max (numbers), values (string list for choice) and a 1-based default index for choice fields.</source>
        <translation>Fälttyper: string, int, float, bool och choice. Valfria nycklar: placeholder (sträng), min/max (tal), values (stränglista för choice) och ett standardindex som börjar på 1 för choice-fält.</translation>
    </message>
    <message>
        <source>builtin</source>
        <translation>inbyggd funktion</translation>
    </message>
    <message>
        <source>Tessary API</source>
        <translation>Tessary-API</translation>
    </message>
    <message>
        <source>Entry point of the Tessary scripting API. All application access goes through this table.</source>
        <translation>Startpunkten för Tessarys skript-API. All åtkomst till programmet går via den här tabellen.</translation>
    </message>
    <message>
        <source>Open boards</source>
        <translation>Öppna tavlor</translation>
    </message>
    <message>
        <source>Open boards. Use boards.active() for the focused board and boards.list() for all.</source>
        <translation>Öppna tavlor. boards.active() ger den aktiva tavlan och boards.list() alla.</translation>
    </message>
    <message>
        <source>Current selection</source>
        <translation>Aktuell markering</translation>
    </message>
    <message>
        <source>The current board selection. Changes are reflected on the canvas immediately.</source>
        <translation>Tavlans aktuella markering. Ändringar visas direkt på arbetsytan.</translation>
    </message>
    <message>
        <source>Canvas items</source>
        <translation>Objekt på arbetsytan</translation>
    </message>
    <message>
        <source>Canvas items: query, import, create, delete, group, duplicate and arrange.</source>
        <translation>Objekt på arbetsytan: sök, importera, skapa, ta bort, gruppera, duplicera och ordna.</translation>
    </message>
    <message>
        <source>Application actions</source>
        <translation>Programåtgärder</translation>
    </message>
    <message>
        <source>Application actions. run() triggers an action by its stable id.</source>
        <translation>Programåtgärder. run() kör en åtgärd utifrån dess stabila id.</translation>
    </message>
    <message>
        <source>Undo stack</source>
        <translation>Ångrastack</translation>
    </message>
    <message>
        <source>Undo access. A whole script run is already one undo step; begin()/commit() group explicitly.</source>
        <translation>Åtkomst till ångra. En hel skriptkörning är redan ett ångrasteg; begin()/commit() grupperar uttryckligen.</translation>
    </message>
    <message>
        <source>Event subscriptions</source>
        <translation>Händelseprenumerationer</translation>
    </message>
    <message>
        <source>Board events for plugins. Events are only available to installed plugins, not to transient console scripts.</source>
        <translation>Tavelhändelser för tillägg. Händelser är bara tillgängliga för installerade tillägg, inte för tillfälliga skript i konsolen.</translation>
    </message>
    <message>
        <source>Deferred callbacks</source>
        <translation>Fördröjda återanrop</translation>
    </message>
    <message>
        <source>Deferred callbacks. Only available to installed plugins.</source>
        <translation>Fördröjda återanrop. Bara tillgängligt för installerade tillägg.</translation>
    </message>
    <message>
        <source>Plugin storage</source>
        <translation>Tilläggslagring</translation>
    </message>
    <message>
        <source>Per-plugin JSON storage. Only available to installed plugins.</source>
        <translation>JSON-lagring per tillägg. Bara tillgänglig för installerade tillägg.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Read and write allowlisted preferences.</source>
        <translation>Läs och skriv tillåtna inställningar.</translation>
    </message>
    <message>
        <source>Current project</source>
        <translation>Aktuellt projekt</translation>
    </message>
    <message>
        <source>The current project folder and save operations.</source>
        <translation>Det aktuella projektets mapp och sparåtgärder.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Urklipp</translation>
    </message>
    <message>
        <source>Copy, cut and paste the current selection.</source>
        <translation>Kopiera, klipp ut och klistra in den aktuella markeringen.</translation>
    </message>
    <message>
        <source>Image helper</source>
        <translation>Bildhjälp</translation>
    </message>
    <message>
        <source>Render item thumbnails to base64 images for reports or external tools.</source>
        <translation>Rendera objektminiatyrer till base64-bilder för rapporter eller externa verktyg.</translation>
    </message>
    <message>
        <source>Tessary application version.</source>
        <translation>Tessarys programversion.</translation>
    </message>
    <message>
        <source>Scripting API version.</source>
        <translation>Skript-API:ets version.</translation>
    </message>
    <message>
        <source>Search the active board and return matching items and actions.</source>
        <translation>Sök på den aktiva tavlan och returnera matchande objekt och åtgärder.</translation>
    </message>
    <message>
        <source>Write a message to the script output.</source>
        <translation>Skriv ett meddelande till skriptets utdata.</translation>
    </message>
    <message>
        <source>Show a transient notification in Tessary.</source>
        <translation>Visa ett tillfälligt meddelande i Tessary.</translation>
    </message>
    <message>
        <source>Returns the focused board, or nil when no board is open.</source>
        <translation>Returnerar den aktiva tavlan, eller nil om ingen tavla är öppen.</translation>
    </message>
    <message>
        <source>Returns every open board.</source>
        <translation>Returnerar alla öppna tavlor.</translation>
    </message>
    <message>
        <source>Switches to the open board with the given id. Use boards.list() to enumerate ids.</source>
        <translation>Växlar till den öppna tavlan med angivet id. Använd boards.list() för att lista id:n.</translation>
    </message>
    <message>
        <source>User input</source>
        <translation>Användarinmatning</translation>
    </message>
    <message>
        <source>Asks the user for primitive values. form() shows a modal form and returns a Future; call :await() to get the values.</source>
        <translation>Ber användaren om enkla värden. form() visar ett modalt formulär och returnerar en Future; anropa :await() för att få värdena.</translation>
    </message>
    <message>
        <source>Returns the selected items as handles.</source>
        <translation>Returnerar de markerade objekten som handtag.</translation>
    </message>
    <message>
        <source>Returns the UIDs of the selected items.</source>
        <translation>Returnerar UID:erna för de markerade objekten.</translation>
    </message>
    <message>
        <source>Replaces the selection with the given items or UIDs. An empty list clears it.</source>
        <translation>Ersätter markeringen med angivna objekt eller UID:er. En tom lista rensar den.</translation>
    </message>
    <message>
        <source>Deselects every item on the active board.</source>
        <translation>Avmarkerar alla objekt på den aktiva tavlan.</translation>
    </message>
    <message>
        <source>Adds items to the current selection.</source>
        <translation>Lägger till objekt i den aktuella markeringen.</translation>
    </message>
    <message>
        <source>Removes items from the current selection.</source>
        <translation>Tar bort objekt från den aktuella markeringen.</translation>
    </message>
    <message>
        <source>Items API.</source>
        <translation>Objekt-API.</translation>
    </message>
    <message>
        <source>Filters items by uid, type, labelContains and tag(s).</source>
        <translation>Filtrerar objekt efter uid, type, labelContains och tag eller tags.</translation>
    </message>
    <message>
        <source>Imports files from disk. Options: x, y and spread.</source>
        <translation>Importerar filer från disken. Alternativ: x, y och spread.</translation>
    </message>
    <message>
        <source>Groups items into a new group item.</source>
        <translation>Grupperar objekt i ett nytt gruppobjekt.</translation>
    </message>
    <message>
        <source>Actions API.</source>
        <translation>Åtgärds-API.</translation>
    </message>
    <message>
        <source>Triggers an application action by id.</source>
        <translation>Kör en programåtgärd utifrån id.</translation>
    </message>
    <message>
        <source>Assigns a shortcut to an action and stores it in preferences.</source>
        <translation>Tilldelar en åtgärd ett kortkommando och sparar det i inställningarna.</translation>
    </message>
    <message>
        <source>Undo stack operation.</source>
        <translation>Åtgärd i ångrastacken.</translation>
    </message>
    <message>
        <source>Subscribes to a board event (plugins only).</source>
        <translation>Prenumererar på en tavelhändelse (endast tillägg).</translation>
    </message>
    <message>
        <source>Runs a callback later (plugins only).</source>
        <translation>Kör ett återanrop senare (endast tillägg).</translation>
    </message>
    <message>
        <source>Per-plugin JSON storage (plugins only).</source>
        <translation>JSON-lagring per tillägg (endast tillägg).</translation>
    </message>
    <message>
        <source>Reads an allowlisted preference.</source>
        <translation>Läser en tillåten inställning.</translation>
    </message>
    <message>
        <source>Writes an allowlisted preference.</source>
        <translation>Skriver en tillåten inställning.</translation>
    </message>
    <message>
        <source>Project information and save.</source>
        <translation>Projektinformation och sparande.</translation>
    </message>
    <message>
        <source>Clipboard operation.</source>
        <translation>Urklippsåtgärd.</translation>
    </message>
    <message>
        <source>Renders an item to a base64 JPEG or PNG. Options: maxSize and format.</source>
        <translation>Renderar ett objekt till en base64-kodad JPEG eller PNG. Alternativ: maxSize och format.</translation>
    </message>
    <message>
        <source>Clockwise rotation in degrees, in scene space. Assigning it rotates around the item&apos;s visual center.</source>
        <translation>Medurs rotation i grader, i scenens koordinater. Tilldelning roterar runt objektets visuella mittpunkt.</translation>
    </message>
    <message>
        <source>Uniform scale in scene space. Assigning it scales around the item&apos;s visual center. Text items resize through width/height instead of keeping a scale.</source>
        <translation>Enhetlig skala i scenens koordinater. Tilldelning skalar runt objektets visuella mittpunkt. Textobjekt ändrar storlek via width/height i stället för att behålla en skala.</translation>
    </message>
    <message>
        <source>Moves the item by a scene-space offset.</source>
        <translation>Flyttar objektet med en förskjutning i scenen.</translation>
    </message>
    <message>
        <source>Moves the item&apos;s scene origin to x, y.</source>
        <translation>Flyttar objektets origo i scenen till x, y.</translation>
    </message>
    <message>
        <source>Rotates the item clockwise around its center.</source>
        <translation>Roterar objektet medurs runt dess mittpunkt.</translation>
    </message>
    <message>
        <source>Rotates around a scene point or another item&apos;s visual center. The rotation is relative.</source>
        <translation>Roterar runt en punkt i scenen eller ett annat objekts visuella mittpunkt. Rotationen är relativ.</translation>
    </message>
    <message>
        <source>Scales the item uniformly around its center.</source>
        <translation>Skalar objektet enhetligt runt dess mittpunkt.</translation>
    </message>
    <message>
        <source>Scales around a scene point or another item&apos;s visual center. The factor is relative.</source>
        <translation>Skalar runt en punkt i scenen eller ett annat objekts visuella mittpunkt. Faktorn är relativ.</translation>
    </message>
    <message>
        <source>handle property</source>
        <translation>handtagsegenskap</translation>
    </message>
    <message>
        <source>Item or board property.</source>
        <translation>Egenskap för objekt eller tavla.</translation>
    </message>
    <message>
        <source>handle method</source>
        <translation>handtagsmetod</translation>
    </message>
    <message>
        <source>Item or board method.</source>
        <translation>Metod för objekt eller tavla.</translation>
    </message>
    <message>
        <source>Items or UIDs to add. An empty list leaves the selection as it is.</source>
        <translation>Objekt eller UID:er att lägga till. En tom lista lämnar markeringen som den är.</translation>
    </message>
    <message>
        <source>Items or UIDs to remove. An empty list leaves the selection as it is.</source>
        <translation>Objekt eller UID:er att ta bort. En tom lista lämnar markeringen som den är.</translation>
    </message>
</context>
<context>
    <name>ScriptConsoleWindow</name>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>valfri</translation>
    </message>
    <message>
        <source>Returns</source>
        <translation>Returnerar</translation>
    </message>
    <message>
        <source>Tag selection</source>
        <translation>Tagga markering</translation>
    </message>
    <message>
        <source>Find by tag</source>
        <translation>Sök efter tagg</translation>
    </message>
    <message>
        <source>Arrange selection</source>
        <translation>Ordna markering</translation>
    </message>
    <message>
        <source>Group selection</source>
        <translation>Gruppera markering</translation>
    </message>
    <message>
        <source>Import media</source>
        <translation>Importera media</translation>
    </message>
    <message>
        <source>Board report</source>
        <translation>Tavelrapport</translation>
    </message>
    <message>
        <source>Capture thumbnails</source>
        <translation>Ta miniatyrbilder</translation>
    </message>
    <message>
        <source>Wait for media</source>
        <translation>Vänta på media</translation>
    </message>
    <message>
        <source>Ask for input</source>
        <translation>Be om indata</translation>
    </message>
    <message>
        <source>Transform selection</source>
        <translation>Transformera markering</translation>
    </message>
    <message>
        <source>Transform around a point</source>
        <translation>Transformera runt en punkt</translation>
    </message>
    <message>
        <source>Duplicate grid</source>
        <translation>Duplicera i rutnät</translation>
    </message>
    <message>
        <source>Align and distribute</source>
        <translation>Justera och fördela</translation>
    </message>
    <message>
        <source>Batch edit labels</source>
        <translation>Redigera etiketter i grupp</translation>
    </message>
    <message>
        <source>Layer order</source>
        <translation>Lagerordning</translation>
    </message>
    <message>
        <source>Create items</source>
        <translation>Skapa objekt</translation>
    </message>
    <message>
        <source>Boards and projects</source>
        <translation>Tavlor och projekt</translation>
    </message>
    <message>
        <source>Search and filter</source>
        <translation>Sök och filtrera</translation>
    </message>
    <message>
        <source>Clipboard workflow</source>
        <translation>Arbeta med Urklipp</translation>
    </message>
    <message>
        <source>Plugin events and storage</source>
        <translation>Tilläggshändelser och lagring</translation>
    </message>
    <message>
        <source>Safe script errors</source>
        <translation>Säker felhantering i skript</translation>
    </message>
    <message>
        <source>Ungroup selection</source>
        <translation>Dela upp markering</translation>
    </message>
    <message>
        <source>One undo step</source>
        <translation>Ett ångrasteg</translation>
    </message>
    <message>
        <source>Actions and settings</source>
        <translation>Åtgärder och inställningar</translation>
    </message>
</context>
<context>
    <name>ScriptDocument</name>
    <message>
        <source>Could not open %1</source>
        <translation>Det gick inte att öppna %1</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Det gick inte att skriva %1</translation>
    </message>
    <message>
        <source>It is not UTF-8 text, the only kind the console reads and writes.</source>
        <translation>Det är inte UTF-8-text, den enda sorten som konsolen läser och skriver.</translation>
    </message>
    <message>
        <source>It is larger than the %1 MB that the console opens.</source>
        <translation>Den är större än de %1 MB som konsolen öppnar.</translation>
    </message>
</context>
<context>
    <name>ScriptingApi</name>
    <message>
        <source>Input field &apos;%1&apos; must have a non-empty &apos;values&apos; list.</source>
        <translation>Inmatningsfältet &apos;%1&apos; måste ha en lista &apos;values&apos; som inte är tom.</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; has too many values (maximum 256).</source>
        <translation>Inmatningsfältet &apos;%1&apos; har för många värden (högst 256).</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; values must be strings.</source>
        <translation>Värdena för inmatningsfältet &apos;%1&apos; måste vara strängar.</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; default index %2 is out of range.</source>
        <translation>Standardindexet %2 för inmatningsfältet &apos;%1&apos; ligger utanför intervallet.</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; default &apos;%2&apos; is not in its values.</source>
        <translation>Standardvärdet &apos;%2&apos; för inmatningsfältet &apos;%1&apos; finns inte bland dess värden.</translation>
    </message>
    <message>
        <source>An input field is missing its key.</source>
        <translation>Ett inmatningsfält saknar nyckel.</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; has an unsupported type &apos;%2&apos;. Use string, int, float, bool or choice.</source>
        <translation>Inmatningsfältet &apos;%1&apos; har typen &apos;%2&apos;, som inte stöds. Använd string, int, float, bool eller choice.</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; is duplicated.</source>
        <translation>Inmatningsfältet &apos;%1&apos; förekommer flera gånger.</translation>
    </message>
    <message>
        <source>An input form cannot have more than 64 fields.</source>
        <translation>Ett inmatningsformulär får inte ha fler än 64 fält.</translation>
    </message>
    <message>
        <source>Input form field #%1 must be a table.</source>
        <translation>Inmatningsformulärets fält #%1 måste vara en tabell.</translation>
    </message>
    <message>
        <source>Input form &apos;fields&apos; must contain tables keyed by field name.</source>
        <translation>&apos;fields&apos; i inmatningsformuläret måste innehålla tabeller med fältnamn som nycklar.</translation>
    </message>
    <message>
        <source>tessary.input.form expects a table with title, text and fields.</source>
        <translation>tessary.input.form förväntar sig en tabell med title, text och fields.</translation>
    </message>
    <message>
        <source>Input form &apos;fields&apos; must be a table.</source>
        <translation>&apos;fields&apos; i inmatningsformuläret måste vara en tabell.</translation>
    </message>
    <message>
        <source>Move distance must be finite.</source>
        <translation>Förflyttningsavståndet måste vara ett ändligt tal.</translation>
    </message>
    <message>
        <source>Target position must be finite.</source>
        <translation>Målpositionens koordinater måste vara ändliga tal.</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; must be a finite number.</source>
        <translation>Egenskapen &apos;%1&apos; måste vara ett ändligt tal.</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; must hold finite numbers.</source>
        <translation>Egenskapen &apos;%1&apos; måste innehålla ändliga tal.</translation>
    </message>
    <message>
        <source>Item has an invalid scale.</source>
        <translation>Objektet har en ogiltig skala.</translation>
    </message>
    <message>
        <source>Rotation must be a finite number.</source>
        <translation>Rotationen måste vara ett ändligt tal.</translation>
    </message>
    <message>
        <source>Scale factor must be a finite number greater than zero.</source>
        <translation>Skalfaktorn måste vara ett ändligt tal större än noll.</translation>
    </message>
    <message>
        <source>Point must be finite.</source>
        <translation>Punktens koordinater måste vara ändliga tal.</translation>
    </message>
    <message>
        <source>Point must be a table with numeric x and y, or an item.</source>
        <translation>Punkten måste vara en tabell med numeriska x och y, eller ett objekt.</translation>
    </message>
    <message>
        <source>Unknown arrangement mode &apos;%1&apos;; use %2.</source>
        <translation>Okänt ordningsläge &apos;%1&apos;; använd %2.</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; is out of range.</source>
        <translation>Egenskapen &apos;%1&apos; ligger utanför intervallet.</translation>
    </message>
    <message>
        <source>The item would be moved or scaled out of the range a board can hold.</source>
        <translation>Objektet skulle flyttas eller skalas utanför det intervall som en tavla kan hålla.</translation>
    </message>
    <message>
        <source>Colour channels r, g, b and a must be numbers from 0 to 255.</source>
        <translation>Färgkanalerna r, g, b och a måste vara tal från 0 till 255.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour.</source>
        <translation>&apos;%1&apos; är ingen färg.</translation>
    </message>
    <message>
        <source>Spacing must be a number from %1 to %2.</source>
        <translation>Avståndet måste vara ett tal från %1 till %2.</translation>
    </message>
    <message>
        <source>%1 is a folder: import the files in it instead.</source>
        <translation>%1 är en mapp: importera filerna i den i stället.</translation>
    </message>
    <message>
        <source>Unknown alignment &apos;%1&apos;; use %2.</source>
        <translation>Okänd justering &apos;%1&apos;; använd %2.</translation>
    </message>
    <message>
        <source>Unknown orientation &apos;%1&apos;; use %2.</source>
        <translation>Okänd riktning &apos;%1&apos;; använd %2.</translation>
    </message>
    <message>
        <source>%1 was not imported: a board does not take this kind of file.</source>
        <translation>%1 importerades inte: en tavla tar inte emot den här sortens fil.</translation>
    </message>
    <message>
        <source>%1 was not imported: it does not exist.</source>
        <translation>%1 importerades inte: den finns inte.</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; must name a file of a kind this item shows.</source>
        <translation>Egenskapen &apos;%1&apos; måste ange en fil av ett slag som det här objektet visar.</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Start searching...</source>
        <translation>Börja söka...</translation>
    </message>
</context>
<context>
    <name>SearchLineEdit</name>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
</context>
<context>
    <name>SvgItem</name>
    <message>
        <source>The drawing could not be saved</source>
        <translation>Teckningen kunde inte sparas</translation>
    </message>
</context>
<context>
    <name>TabSwitcherPopup</name>
    <message>
        <source>Open boards</source>
        <translation>Öppna tavlor</translation>
    </message>
</context>
<context>
    <name>TessaryApplication</name>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Checker</source>
        <translation>Rutmönster</translation>
    </message>
    <message>
        <source>Canvas background type</source>
        <translation>Bakgrundstyp för arbetsytan</translation>
    </message>
    <message>
        <source>Use with caution, as this setting affects canvas performance. None is fastest</source>
        <translation>Använd med försiktighet eftersom inställningen påverkar arbetsytans prestanda. Ingen är snabbast</translation>
    </message>
    <message>
        <source>Draw borders</source>
        <translation>Rita kantlinjer</translation>
    </message>
    <message>
        <source>Draw borders around images, pdfs, videos and gifs</source>
        <translation>Rita kantlinjer runt bilder, PDF-filer, videor och GIF-filer</translation>
    </message>
    <message>
        <source>Image border color</source>
        <translation>Kantlinjefärg för bilder</translation>
    </message>
    <message>
        <source>Border color for image items</source>
        <translation>Kantlinjefärg för bildobjekt</translation>
    </message>
    <message>
        <source>GIF border color</source>
        <translation>Kantlinjefärg för GIF</translation>
    </message>
    <message>
        <source>Border color for GIF items</source>
        <translation>Kantlinjefärg för GIF-objekt</translation>
    </message>
    <message>
        <source>Video border color</source>
        <translation>Kantlinjefärg för video</translation>
    </message>
    <message>
        <source>Border color for video items</source>
        <translation>Kantlinjefärg för videoobjekt</translation>
    </message>
    <message>
        <source>PDF border color</source>
        <translation>Kantlinjefärg för PDF</translation>
    </message>
    <message>
        <source>Border color for PDF items</source>
        <translation>Kantlinjefärg för PDF-objekt</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>Kantlinjebredd</translation>
    </message>
    <message>
        <source>Width of the media item borders in pixels</source>
        <translation>Bredden på medieobjektens kantlinjer i pixlar</translation>
    </message>
    <message>
        <source>Draw group borders</source>
        <translation>Rita kantlinjer för grupper</translation>
    </message>
    <message>
        <source>Draw borders around groups</source>
        <translation>Rita kantlinjer runt grupper</translation>
    </message>
    <message>
        <source>Show icons in menus</source>
        <translation>Visa ikoner i menyer</translation>
    </message>
    <message>
        <source>Show icons next to menu items. This requires app restart.</source>
        <translation>Visa ikoner bredvid menyalternativ. Kräver omstart av programmet.</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Liten</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Stor</translation>
    </message>
    <message>
        <source>Seek slider size</source>
        <translation>Storlek på tidsreglaget</translation>
    </message>
    <message>
        <source>How wide seek slider is, wider - more accurate scrubbing</source>
        <translation>Hur brett tidsreglaget är – bredare ger noggrannare spolning</translation>
    </message>
    <message>
        <source>Use dedicated panel for playback controls</source>
        <translation>Använd en separat panel för uppspelningskontroller</translation>
    </message>
    <message>
        <source>Show playback controls for videos, gifs, pdfs and audio in a separate panel below the selection instead of inside the properties panel</source>
        <translation>Visa uppspelningskontroller för videor, GIF-filer, PDF-filer och ljud i en separat panel under markeringen i stället för i egenskapspanelen</translation>
    </message>
    <message>
        <source>Auto-hide properties panel</source>
        <translation>Dölj egenskapspanelen automatiskt</translation>
    </message>
    <message>
        <source>Hide the properties panel and the playback controls after the mouse is not moved for the configured time.</source>
        <translation>Dölj egenskapspanelen och uppspelningskontrollerna när musen inte har rörts under den angivna tiden.</translation>
    </message>
    <message>
        <source>Auto-hide delay (in seconds)</source>
        <translation>Fördröjning innan panelen döljs (sekunder)</translation>
    </message>
    <message>
        <source>Seconds of stationary mouse before the properties panel is hidden</source>
        <translation>Antal sekunder utan musrörelse innan egenskapspanelen döljs</translation>
    </message>
    <message>
        <source>Resize border width</source>
        <translation>Bredd på kanten för storleksändring</translation>
    </message>
    <message>
        <source>Width of the resize border when window is in frameless mode</source>
        <translation>Bredden på kanten för storleksändring när fönstret är i ramlöst läge</translation>
    </message>
    <message>
        <source>Move window threshold</source>
        <translation>Tröskel för att flytta fönstret</translation>
    </message>
    <message>
        <source>Threshold in pixels when to start moving window after click</source>
        <translation>Tröskel i pixlar innan fönstret börjar flyttas efter ett klick</translation>
    </message>
    <message>
        <source>Keep top bar in frameless mode</source>
        <translation>Behåll övre fältet i ramlöst läge</translation>
    </message>
    <message>
        <source>Keep top bar visible when window is in frameless mode</source>
        <translation>Håll det övre fältet synligt när fönstret är i ramlöst läge</translation>
    </message>
    <message>
        <source>Title bar auto hide</source>
        <translation>Dölj namnlisten automatiskt</translation>
    </message>
    <message>
        <source>Automatically hide title bar when mouse is not near it</source>
        <translation>Dölj namnlisten automatiskt när musen inte är i närheten</translation>
    </message>
    <message>
        <source>Show board tabs</source>
        <translation>Visa tavelflikar</translation>
    </message>
    <message>
        <source>To the right of the pointer</source>
        <translation>Till höger om pekaren</translation>
    </message>
    <message>
        <source>To the left of the pointer</source>
        <translation>Till vänster om pekaren</translation>
    </message>
    <message>
        <source>Context menus position</source>
        <translation>Placering av snabbmenyer</translation>
    </message>
    <message>
        <source>On which side from the pointer to show context menu</source>
        <translation>På vilken sida av pekaren snabbmenyn visas</translation>
    </message>
    <message>
        <source>When enabled, a copy is stored in the board folder so the board is portable. When disabled, the original file is referenced in place.</source>
        <translation>När det är aktiverat lagras en kopia i tavelmappen så att tavlan blir flyttbar. När det är inaktiverat refereras originalfilen där den ligger.</translation>
    </message>
    <message>
        <source>Copy images into board folder</source>
        <translation>Kopiera bilder till tavelmappen</translation>
    </message>
    <message>
        <source>Copy GIFs into board folder</source>
        <translation>Kopiera GIF-filer till tavelmappen</translation>
    </message>
    <message>
        <source>Copy videos into board folder</source>
        <translation>Kopiera videor till tavelmappen</translation>
    </message>
    <message>
        <source>Copy audio into board folder</source>
        <translation>Kopiera ljud till tavelmappen</translation>
    </message>
    <message>
        <source>Copy PDFs into board folder</source>
        <translation>Kopiera PDF-filer till tavelmappen</translation>
    </message>
    <message>
        <source>Copy SVG files into board folder</source>
        <translation>Kopiera SVG-filer till tavelmappen</translation>
    </message>
    <message>
        <source>Warn when deleting files outside the board folder</source>
        <translation>Varna vid borttagning av filer utanför tavelmappen</translation>
    </message>
    <message>
        <source>Show a confirmation when Delete with File would leave files outside the board folder untouched.</source>
        <translation>Visa en bekräftelse när ”Ta bort med fil” skulle lämna filer utanför tavelmappen orörda.</translation>
    </message>
    <message>
        <source>Projects location</source>
        <translation>Plats för projekt</translation>
    </message>
    <message>
        <source>Folder where all your projects are saved.</source>
        <translation>Mappen där alla dina projekt sparas.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Spara inte</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Unsaved board behavior</source>
        <translation>Beteende för osparad tavla</translation>
    </message>
    <message>
        <source>What to do when closing the board without saving</source>
        <translation>Vad som ska hända när tavlan stängs utan att sparas</translation>
    </message>
    <message>
        <source>Auto open last scene on startup</source>
        <translation>Öppna senaste tavlan vid start</translation>
    </message>
    <message>
        <source>Automatically open the last scene you worked on</source>
        <translation>Öppna automatiskt den tavla du senast arbetade med</translation>
    </message>
    <message>
        <source>Number of recent opened files</source>
        <translation>Antal senast öppnade filer</translation>
    </message>
    <message>
        <source>Number of recent opened files to remember</source>
        <translation>Antal senast öppnade filer att komma ihåg</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>Spara automatiskt</translation>
    </message>
    <message>
        <source>Automatically save the current scene</source>
        <translation>Spara den aktuella tavlan automatiskt</translation>
    </message>
    <message>
        <source>Autosave delay</source>
        <translation>Fördröjning för automatisk sparning</translation>
    </message>
    <message>
        <source>Seconds to wait after first change before autosaving</source>
        <translation>Antal sekunder att vänta efter första ändringen innan automatisk sparning</translation>
    </message>
    <message>
        <source>Image LOD cache location</source>
        <translation>Plats för cache för bilddetaljnivåer</translation>
    </message>
    <message>
        <source>Folder for image level-of-detail disk cache. Leave empty for default location.</source>
        <translation>Mapp för diskcache för bilddetaljnivåer. Lämna tomt för standardplatsen.</translation>
    </message>
    <message>
        <source>Increase brush size</source>
        <translation>Öka penselstorleken</translation>
    </message>
    <message>
        <source>Increas brush size shortcut</source>
        <translation>Kortkommando för att öka penselstorleken</translation>
    </message>
    <message>
        <source>Decrease brush size</source>
        <translation>Minska penselstorleken</translation>
    </message>
    <message>
        <source>Decrease brush size shortcut</source>
        <translation>Kortkommando för att minska penselstorleken</translation>
    </message>
    <message>
        <source>Brush radius key</source>
        <translation>Tangent för penselradie</translation>
    </message>
    <message>
        <source>Hold this key and move pointer to change brush radius</source>
        <translation>Håll ned den här tangenten och flytta pekaren för att ändra penselradien</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vågrät</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Lodrät</translation>
    </message>
    <message>
        <source>Brush radius drag direction</source>
        <translation>Dragriktning för penselradie</translation>
    </message>
    <message>
        <source>Move pointer vertically or horizontally to change brush radius</source>
        <translation>Flytta pekaren lodrätt eller vågrätt för att ändra penselradien</translation>
    </message>
    <message>
        <source>Invert brush size drag direction</source>
        <translation>Invertera dragriktningen för penselstorlek</translation>
    </message>
    <message>
        <source>When changing brush radius with mouse drag, swap drag direction</source>
        <translation>Byt dragriktning när penselradien ändras genom att dra med musen</translation>
    </message>
    <message>
        <source>Invert trackpad pan</source>
        <translation>Invertera panorering med styrplatta</translation>
    </message>
    <message>
        <source>Invert panning direction when using touch</source>
        <translation>Invertera panoreringsriktningen vid pekstyrning</translation>
    </message>
    <message>
        <source>Invert slider scroll direction</source>
        <translation>Invertera rullningsriktningen för reglage</translation>
    </message>
    <message>
        <source>Scroll up decreases the value and scroll down increases it on sliders.</source>
        <translation>Rullning uppåt minskar värdet på reglage och rullning nedåt ökar det.</translation>
    </message>
    <message>
        <source>Snapping grid size</source>
        <translation>Storlek på fästrutnät</translation>
    </message>
    <message>
        <source>Distance for snapping (in scene space)</source>
        <translation>Avstånd för fästning (i scenkoordinater)</translation>
    </message>
    <message>
        <source>Gizmo drag threshold</source>
        <translation>Dragtröskel för handtag</translation>
    </message>
    <message>
        <source>Drag distance after which, items translation starts</source>
        <translation>Dragavstånd innan objekten börjar flyttas</translation>
    </message>
    <message>
        <source>Alternative pan shortcut</source>
        <translation>Alternativt kortkommando för panorering</translation>
    </message>
    <message>
        <source>Another shortcut for panning, useful when working with graphics and display tablets</source>
        <translation>Ytterligare ett kortkommando för panorering, användbart med rit- och skärmplattor</translation>
    </message>
    <message>
        <source>Alternative zoom shortcut</source>
        <translation>Alternativt kortkommando för zoom</translation>
    </message>
    <message>
        <source>Another shortcut for zooming, useful when working with graphics and display tablets</source>
        <translation>Ytterligare ett kortkommando för zoom, användbart med rit- och skärmplattor</translation>
    </message>
    <message>
        <source>Alternative zoom axis</source>
        <translation>Axel för alternativ zoom</translation>
    </message>
    <message>
        <source>Direction for zoom axis when using alternative zoom</source>
        <translation>Zoomaxelns riktning vid alternativ zoom</translation>
    </message>
    <message>
        <source>Drag duplicate</source>
        <translation>Duplicera genom att dra</translation>
    </message>
    <message>
        <source>A shortcut to quickly duplicate items under mouse by dragging them</source>
        <translation>Ett kortkommando för att snabbt duplicera objekt under musen genom att dra dem</translation>
    </message>
    <message>
        <source>Focus on item</source>
        <translation>Fokusera på objekt</translation>
    </message>
    <message>
        <source>Right mouse click</source>
        <translation>Högerklick</translation>
    </message>
    <message>
        <source>Double click action</source>
        <translation>Åtgärd vid dubbelklick</translation>
    </message>
    <message>
        <source>What to do on double click</source>
        <translation>Vad som händer vid dubbelklick</translation>
    </message>
    <message>
        <source>Bring images to front when clicked</source>
        <translation>Placera bilder längst fram vid klick</translation>
    </message>
    <message>
        <source>Bring videos to front when clicked</source>
        <translation>Placera videor längst fram vid klick</translation>
    </message>
    <message>
        <source>Bring text to front when clicked</source>
        <translation>Placera text längst fram vid klick</translation>
    </message>
    <message>
        <source>Bring GIFs to front when clicked</source>
        <translation>Placera GIF-filer längst fram vid klick</translation>
    </message>
    <message>
        <source>Bring lines to front when clicked</source>
        <translation>Placera linjer längst fram vid klick</translation>
    </message>
    <message>
        <source>Bring SVG items to front when clicked</source>
        <translation>Placera SVG-objekt längst fram vid klick</translation>
    </message>
    <message>
        <source>Bring groups to front when clicked</source>
        <translation>Placera grupper längst fram vid klick</translation>
    </message>
    <message>
        <source>Bring shapes to front when clicked</source>
        <translation>Placera former längst fram vid klick</translation>
    </message>
    <message>
        <source>Bring PDF items to front when clicked</source>
        <translation>Placera PDF-objekt längst fram vid klick</translation>
    </message>
    <message>
        <source>Automatically reencode unsupported codecs</source>
        <translation>Koda om kodekar som inte stöds automatiskt</translation>
    </message>
    <message>
        <source>Automatically reencode videos with unsupported codecs (e.g. AV1, VP9) to H.264 for smooth playback</source>
        <translation>Koda automatiskt om videor med kodekar som inte stöds (t.ex. AV1, VP9) till H.264 för jämn uppspelning</translation>
    </message>
    <message>
        <source>Auto arrange added images</source>
        <translation>Ordna tillagda bilder automatiskt</translation>
    </message>
    <message>
        <source>Best Fit Decreasing Width</source>
        <translation>Bästa passning, fallande bredd</translation>
    </message>
    <message>
        <source>Best Fit Decreasing Height</source>
        <translation>Bästa passning, fallande höjd</translation>
    </message>
    <message>
        <source>Maximal Empty Rectangles</source>
        <translation>Maximala tomma rektanglar</translation>
    </message>
    <message>
        <source>Addition date</source>
        <translation>Datum tillagt</translation>
    </message>
    <message>
        <source>File creation date</source>
        <translation>Filens skapandedatum</translation>
    </message>
    <message>
        <source>File modification date</source>
        <translation>Filens ändringsdatum</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>Arrange items algorithm</source>
        <translation>Algoritm för att ordna objekt</translation>
    </message>
    <message>
        <source>Arrange items spacing</source>
        <translation>Avstånd vid ordning av objekt</translation>
    </message>
    <message>
        <source>Spacing between arranged items</source>
        <translation>Avstånd mellan ordnade objekt</translation>
    </message>
    <message>
        <source>Randomize rotation angle</source>
        <translation>Vinkel för slumpmässig rotation</translation>
    </message>
    <message>
        <source>Angle to use for &apos;Randomize Rotation&apos; command</source>
        <translation>Vinkel för kommandot ”Slumpmässig rotation”</translation>
    </message>
    <message>
        <source>Select note text on edit</source>
        <translation>Markera anteckningstexten vid redigering</translation>
    </message>
    <message>
        <source>Select all text when start editing text item</source>
        <translation>Markera all text när redigeringen av ett textobjekt börjar</translation>
    </message>
    <message>
        <source>Video long jump duration (seconds)</source>
        <translation>Långt hopp i video (sekunder)</translation>
    </message>
    <message>
        <source>How many seconds to jump when using frame jump on videos</source>
        <translation>Hur många sekunder som hoppas vid bildrutehopp i videor</translation>
    </message>
    <message>
        <source>Video wheel jump duration (seconds)</source>
        <translation>Hopp med mushjulet i video (sekunder)</translation>
    </message>
    <message>
        <source>How many seconds to jump when scrolling the mouse wheel over a video seek slider</source>
        <translation>Hur många sekunder som hoppas när mushjulet rullas över videons tidsreglage</translation>
    </message>
    <message>
        <source>GIF long jump frames</source>
        <translation>Långt hopp i GIF (bildrutor)</translation>
    </message>
    <message>
        <source>How many frames to jump when using frame jump on GIFs</source>
        <translation>Hur många bildrutor som hoppas vid bildrutehopp i GIF-filer</translation>
    </message>
    <message>
        <source>GIF wheel jump frames</source>
        <translation>Hopp med mushjulet i GIF (bildrutor)</translation>
    </message>
    <message>
        <source>How many frames to jump when scrolling the mouse wheel over a GIF seek slider</source>
        <translation>Hur många bildrutor som hoppas när mushjulet rullas över GIF-filens tidsreglage</translation>
    </message>
    <message>
        <source>PDF long jump pages</source>
        <translation>Långt hopp i PDF (sidor)</translation>
    </message>
    <message>
        <source>How many pages to jump when using frame jump on PDFs</source>
        <translation>Hur många sidor som hoppas vid bildrutehopp i PDF-filer</translation>
    </message>
    <message>
        <source>PDF wheel jump pages</source>
        <translation>Hopp med mushjulet i PDF (sidor)</translation>
    </message>
    <message>
        <source>How many pages to jump when scrolling the mouse wheel over a PDF seek slider</source>
        <translation>Hur många sidor som hoppas när mushjulet rullas över PDF-filens tidsreglage</translation>
    </message>
    <message>
        <source>Audio long jump duration (seconds)</source>
        <translation>Långt hopp i ljud (sekunder)</translation>
    </message>
    <message>
        <source>How many seconds to jump when using frame jump on audio items</source>
        <translation>Hur många sekunder som hoppas vid bildrutehopp i ljudobjekt</translation>
    </message>
    <message>
        <source>Audio wheel jump duration (seconds)</source>
        <translation>Hopp med mushjulet i ljud (sekunder)</translation>
    </message>
    <message>
        <source>How many seconds to jump when scrolling the mouse wheel over an audio seek slider</source>
        <translation>Hur många sekunder som hoppas när mushjulet rullas över ljudobjektets tidsreglage</translation>
    </message>
    <message>
        <source>Auto downscale large images</source>
        <translation>Skala ned stora bilder automatiskt</translation>
    </message>
    <message>
        <source>Max dimension</source>
        <translation>Största dimension</translation>
    </message>
    <message>
        <source>If image width or height is larger than this value, it will be resized down. Aspect ratio will be preserved</source>
        <translation>Om bildens bredd eller höjd är större än det här värdet skalas den ned. Proportionerna behålls</translation>
    </message>
    <message>
        <source>Suggest to trim long videos</source>
        <translation>Föreslå trimning av långa videor</translation>
    </message>
    <message>
        <source>Suggest to trim videos by duration</source>
        <translation>Föreslå trimning av videor utifrån längd</translation>
    </message>
    <message>
        <source>Trim video max duration (in minutes)</source>
        <translation>Maxlängd för video innan trimning (minuter)</translation>
    </message>
    <message>
        <source>Open trim editor when videos longer than given number of minutes dragged onto canvas</source>
        <translation>Öppna trimningsredigeraren när videor som är längre än angivet antal minuter dras till arbetsytan</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinjär</translation>
    </message>
    <message>
        <source>NearestNeighbor</source>
        <translation>Närmaste granne</translation>
    </message>
    <message>
        <source>Image sampling type</source>
        <translation>Samplingstyp för bilder</translation>
    </message>
    <message>
        <source>Default image sampling type</source>
        <translation>Standardtyp för bildsampling</translation>
    </message>
    <message>
        <source>Play one video at a time</source>
        <translation>Spela upp en video i taget</translation>
    </message>
    <message>
        <source>Stop other videos when a new one starts playing. To keep canvas performance smooth. And lower video memory usage</source>
        <translation>Stoppa andra videor när en ny börjar spelas upp. Det håller arbetsytan smidig och minskar användningen av videominne</translation>
    </message>
    <message>
        <source>Play one audio at a time</source>
        <translation>Spela upp ett ljud i taget</translation>
    </message>
    <message>
        <source>Stop other audio items when a new one starts playing. Lower canvas memory usage</source>
        <translation>Stoppa andra ljudobjekt när ett nytt börjar spelas upp. Minskar arbetsytans minnesanvändning</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Utseende</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fönster</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Ritning</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Inmatning</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Kortkommandon</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Annotering</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Jämförelse</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Prestanda</translation>
    </message>
    <message>
        <source>Saving / Loading</source>
        <translation>Spara / läsa in</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Aviseringar</translation>
    </message>
    <message>
        <source>Scripting</source>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Script Editor</source>
        <translation>Skriptredigerare</translation>
    </message>
    <message>
        <source>Enable scripting</source>
        <translation>Aktivera skript</translation>
    </message>
    <message>
        <source>Allow Luau scripts and script plugins to run.</source>
        <translation>Tillåt att Luau-skript och skripttillägg körs.</translation>
    </message>
    <message>
        <source>Script search paths</source>
        <translation>Sökvägar för skript</translation>
    </message>
    <message>
        <source>Folders scanned for plugin.json manifests. The user scripts folder is always included.</source>
        <translation>Mappar som genomsöks efter plugin.json-manifest. Mappen för användarskript ingår alltid.</translation>
    </message>
    <message>
        <source>Load trusted plugins on startup</source>
        <translation>Läs in betrodda tillägg vid start</translation>
    </message>
    <message>
        <source>Load plugins that were already approved. New plugins ask for permission the first time they are seen.</source>
        <translation>Läs in tillägg som redan har godkänts. Nya tillägg ber om tillstånd första gången de hittas.</translation>
    </message>
    <message>
        <source>Script timeout (ms)</source>
        <translation>Tidsgräns för skript (ms)</translation>
    </message>
    <message>
        <source>Maximum time a script may run before it is interrupted.</source>
        <translation>Längsta tid ett skript får köras innan det avbryts.</translation>
    </message>
    <message>
        <source>Show console on script error</source>
        <translation>Visa konsolen vid skriptfel</translation>
    </message>
    <message>
        <source>Open the Script Console when a script fails.</source>
        <translation>Öppna skriptkonsolen när ett skript misslyckas.</translation>
    </message>
    <message>
        <source>Enable automation server</source>
        <translation>Aktivera automatiseringsservern</translation>
    </message>
    <message>
        <source>Listen on 127.0.0.1 for editor and LLM automation clients. Disabled by default.</source>
        <translation>Lyssna på 127.0.0.1 efter automatiseringsklienter för redigerare och LLM. Inaktiverat som standard.</translation>
    </message>
    <message>
        <source>Automation server port</source>
        <translation>Port för automatiseringsservern</translation>
    </message>
    <message>
        <source>0 chooses a random loopback port at startup.</source>
        <translation>0 väljer en slumpmässig loopback-port vid start.</translation>
    </message>
    <message>
        <source>Allow remote scripts to edit the board</source>
        <translation>Tillåt fjärrskript att ändra tavlan</translation>
    </message>
    <message>
        <source>When disabled, remote scripts can inspect the board but cannot change it.</source>
        <translation>När det är inaktiverat kan fjärrskript granska tavlan men inte ändra den.</translation>
    </message>
    <message>
        <source>New Script</source>
        <translation>Nytt skript</translation>
    </message>
    <message>
        <source>Create a new script tab.</source>
        <translation>Skapa en ny skriptflik.</translation>
    </message>
    <message>
        <source>Open Script</source>
        <translation>Öppna skript</translation>
    </message>
    <message>
        <source>Open a script in a new tab.</source>
        <translation>Öppna ett skript i en ny flik.</translation>
    </message>
    <message>
        <source>Save Script</source>
        <translation>Spara skript</translation>
    </message>
    <message>
        <source>Save the active script.</source>
        <translation>Spara det aktiva skriptet.</translation>
    </message>
    <message>
        <source>Save Script As</source>
        <translation>Spara skript som</translation>
    </message>
    <message>
        <source>Save the active script as...</source>
        <translation>Spara det aktiva skriptet som...</translation>
    </message>
    <message>
        <source>Close Script Tab</source>
        <translation>Stäng skriptflik</translation>
    </message>
    <message>
        <source>Close the active script tab.</source>
        <translation>Stäng den aktiva skriptfliken.</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Kör skript</translation>
    </message>
    <message>
        <source>Run the selection or the whole script.</source>
        <translation>Kör markeringen eller hela skriptet.</translation>
    </message>
    <message>
        <source>Run Selection</source>
        <translation>Kör markering</translation>
    </message>
    <message>
        <source>Run the selected text.</source>
        <translation>Kör den markerade texten.</translation>
    </message>
    <message>
        <source>Clear Output</source>
        <translation>Rensa utdata</translation>
    </message>
    <message>
        <source>Clear the output pane.</source>
        <translation>Rensa utdatafönstret.</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>Snabbhjälp</translation>
    </message>
    <message>
        <source>Show or hide the Quick Help panel.</source>
        <translation>Visa eller dölj panelen Snabbhjälp.</translation>
    </message>
    <message>
        <source>Toggle Output Panel</source>
        <translation>Visa/dölj utdatapanelen</translation>
    </message>
    <message>
        <source>Show or hide the script output panel.</source>
        <translation>Visa eller dölj skriptets utdatapanel.</translation>
    </message>
    <message>
        <source>Color sampler key</source>
        <translation>Tangent för färgpipett</translation>
    </message>
    <message>
        <source>Hold this key and left click, to start sample color on canvas</source>
        <translation>Håll ned den här tangenten och vänsterklicka för att hämta en färg från arbetsytan</translation>
    </message>
    <message>
        <source>Item type hint key</source>
        <translation>Tangent för objekttypstips</translation>
    </message>
    <message>
        <source>Hold this key to temporarily show item type hints</source>
        <translation>Håll ned den här tangenten för att tillfälligt visa objekttyper</translation>
    </message>
    <message>
        <source>Auto check for updates</source>
        <translation>Sök efter uppdateringar automatiskt</translation>
    </message>
    <message>
        <source>Automatically check for updates on startup</source>
        <translation>Sök automatiskt efter uppdateringar vid start</translation>
    </message>
    <message>
        <source>Check interval (days)</source>
        <translation>Kontrollintervall (dagar)</translation>
    </message>
    <message>
        <source>How often to check for updates</source>
        <translation>Hur ofta det ska sökas efter uppdateringar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>User interface language</source>
        <translation>Gränssnittsspråk</translation>
    </message>
    <message>
        <source>Confirm project category deletion</source>
        <translation>Bekräfta borttagning av projektkategori</translation>
    </message>
    <message>
        <source>Show confirmation dialog when project projects category is being deleted</source>
        <translation>Visa en bekräftelsedialog när en projektkategori tas bort</translation>
    </message>
    <message>
        <source>Media Editing</source>
        <translation>Medieredigering</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Nedladdningar</translation>
    </message>
    <message>
        <source> e.g. </source>
        <translation> t.ex. </translation>
    </message>
    <message>
        <source>Warning: Using cookies may risk your account being blocked.</source>
        <translation>Varning: Om du använder cookies kan ditt konto riskera att blockeras.</translation>
    </message>
    <message>
        <source>Only pass cookies if you know what you are doing.</source>
        <translation>Skicka bara med cookies om du vet vad du gör.</translation>
    </message>
    <message>
        <source>Social media downloader proxy</source>
        <translation>Proxy för nedladdning från sociala medier</translation>
    </message>
    <message>
        <source>Proxy server for </source>
        <translation>Proxyserver för </translation>
    </message>
    <message>
        <source>Social media downloader extra arguments</source>
        <translation>Extra argument för nedladdning från sociala medier</translation>
    </message>
    <message>
        <source>Extra arguments for </source>
        <translation>Extra argument för </translation>
    </message>
    <message>
        <source>Social media downloader format selection arguments</source>
        <translation>Argument för formatval vid nedladdning från sociala medier</translation>
    </message>
    <message>
        <source>Format selection arguments for </source>
        <translation>Argument för formatval för </translation>
    </message>
    <message>
        <source>Social media downloader format sorting arguments</source>
        <translation>Argument för formatsortering vid nedladdning från sociala medier</translation>
    </message>
    <message>
        <source>Format sorting arguments for </source>
        <translation>Argument för formatsortering för </translation>
    </message>
    <message>
        <source>Download media (yt-dlp)</source>
        <translation>Ladda ned media (yt-dlp)</translation>
    </message>
    <message>
        <source>Create link card</source>
        <translation>Skapa länkkort</translation>
    </message>
    <message>
        <source>Default action for dropped web links</source>
        <translation>Standardåtgärd för släppta webblänkar</translation>
    </message>
    <message>
        <source>What happens when a web URL is dropped or pasted onto the board. Hold Ctrl while dropping to choose per drop.</source>
        <translation>Vad som händer när en webbadress släpps eller klistras in på tavlan. Håll ned Ctrl när du släpper för att välja varje gång.</translation>
    </message>
    <message>
        <source>Loading workspace...</source>
        <translation>Läser in arbetsmiljön...</translation>
    </message>
    <message>
        <source>Show tabs for open boards when more than one board is open. Next Tab still switches boards when tabs are hidden.</source>
        <translation>Visa flikar för öppna tavlor när fler än en tavla är öppen. ”Nästa flik” byter tavla även när flikarna är dolda.</translation>
    </message>
    <message>
        <source>Downscale large images that are stored in the project&apos;s folder (pasted, downloaded or copied in) to save disk space; linked files are left as they are</source>
        <translation>Skala ned stora bilder som lagras i projektets mapp (inklistrade, nedladdade eller inkopierade) för att spara diskutrymme; länkade filer lämnas som de är</translation>
    </message>
</context>
<context>
    <name>TodoItem</name>
    <message>
        <source>Edit To Do</source>
        <translation>Redigera att göra-lista</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>Att göra</translation>
    </message>
</context>
<context>
    <name>UndoCommand</name>
    <message>
        <source>Add Item</source>
        <translation>Lägg till objekt</translation>
    </message>
    <message>
        <source>Continue Drawing</source>
        <translation>Fortsätt teckning</translation>
    </message>
    <message>
        <source>Merge Drawings</source>
        <translation>Slå ihop teckningar</translation>
    </message>
    <message>
        <source>Group Items</source>
        <translation>Gruppera objekt</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Dela upp grupp</translation>
    </message>
    <message>
        <source>Ungroup Items</source>
        <translation>Dela upp grupper</translation>
    </message>
    <message>
        <source>Add Items to Group</source>
        <translation>Lägg till objekt i grupp</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Ta bort objekt</translation>
    </message>
    <message>
        <source>Set HTML</source>
        <translation>Ange HTML</translation>
    </message>
    <message>
        <source>Set Current Frame</source>
        <translation>Ange aktuell bildruta</translation>
    </message>
    <message>
        <source>Set Properties</source>
        <translation>Ange egenskaper</translation>
    </message>
    <message>
        <source>Move Edge Endpoint</source>
        <translation>Flytta kopplingens ändpunkt</translation>
    </message>
    <message>
        <source>Move Line Point</source>
        <translation>Flytta linjepunkt</translation>
    </message>
    <message>
        <source>Crop Item</source>
        <translation>Beskär objekt</translation>
    </message>
    <message>
        <source>Set local pan and zoom</source>
        <translation>Ange lokal panorering och zoom</translation>
    </message>
    <message>
        <source>Set Property</source>
        <translation>Ange egenskap</translation>
    </message>
    <message>
        <source>Set Size</source>
        <translation>Ange storlek</translation>
    </message>
    <message>
        <source>Transform Items</source>
        <translation>Transformera objekt</translation>
    </message>
    <message>
        <source>Set Z Value</source>
        <translation>Ange Z-ordning</translation>
    </message>
    <message>
        <source>Delete items</source>
        <translation>Ta bort objekt</translation>
    </message>
    <message>
        <source>Script: %1</source>
        <translation>Skript: %1</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Radera</translation>
    </message>
    <message>
        <source>Add Stroke</source>
        <translation>Lägg till penseldrag</translation>
    </message>
    <message>
        <source>Erase stroke</source>
        <translation>Radera penseldrag</translation>
    </message>
</context>
<context>
    <name>UndoView</name>
    <message>
        <source>Undo History</source>
        <translation>Ångrahistorik</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;tomt&gt;</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>The update service is not configured.</source>
        <translation>Uppdateringstjänsten är inte konfigurerad.</translation>
    </message>
    <message>
        <source>Failed to check for updates</source>
        <translation>Det gick inte att söka efter uppdateringar</translation>
    </message>
    <message>
        <source>Invalid response format</source>
        <translation>Ogiltigt svarsformat</translation>
    </message>
    <message>
        <source>Received invalid response from update server</source>
        <translation>Uppdateringsservern returnerade ett ogiltigt svar</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>You have the latest version!</source>
        <translation>Du har den senaste versionen!</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Sökningen efter uppdateringar misslyckades</translation>
    </message>
    <message>
        <source>No update URL available</source>
        <translation>Det finns ingen URL för uppdateringen</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Nedladdningsfel</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Laddar ned uppdatering</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Nedladdningen misslyckades</translation>
    </message>
    <message>
        <source>Failed to download update</source>
        <translation>Det gick inte att ladda ned uppdateringen</translation>
    </message>
    <message>
        <source>Could not save downloaded file</source>
        <translation>Det gick inte att spara den nedladdade filen</translation>
    </message>
    <message>
        <source>Download verification failed. The file may be corrupted.</source>
        <translation>Verifieringen av nedladdningen misslyckades. Filen kan vara skadad.</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>Verifieringen misslyckades</translation>
    </message>
    <message>
        <source>The update has been downloaded successfully. Would you like to install it now?</source>
        <translation>Uppdateringen har laddats ned. Vill du installera den nu?</translation>
    </message>
    <message>
        <source>The application will close to complete the installation.</source>
        <translation>Programmet stängs för att slutföra installationen.</translation>
    </message>
    <message>
        <source>Update Ready</source>
        <translation>Uppdateringen är klar</translation>
    </message>
    <message>
        <source>Update Postponed</source>
        <translation>Uppdateringen har skjutits upp</translation>
    </message>
    <message>
        <source>You can install the update later by running</source>
        <translation>Du kan installera uppdateringen senare genom att köra</translation>
    </message>
    <message>
        <source>Installation Failed</source>
        <translation>Installationen misslyckades</translation>
    </message>
    <message>
        <source>Failed to launch installer. Please run it manually from</source>
        <translation>Det gick inte att starta installationsprogrammet. Kör det manuellt från</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>Utgivningsdatum</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Critical Update</source>
        <translation>Kritisk uppdatering</translation>
    </message>
    <message>
        <source>New Features</source>
        <translation>Nya funktioner</translation>
    </message>
    <message>
        <source>Improvements</source>
        <translation>Förbättringar</translation>
    </message>
    <message>
        <source>Bug Fixes</source>
        <translation>Felkorrigeringar</translation>
    </message>
    <message>
        <source>New Version %1 is Available!</source>
        <translation>Version %1 finns tillgänglig!</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Nyheter</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Uppdatering tillgänglig</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Uppdatera nu</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Hoppa över den här versionen</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Påminn mig senare</translation>
    </message>
    <message>
        <source>The update server did not answer.</source>
        <translation>Uppdateringsservern svarade inte.</translation>
    </message>
    <message>
        <source>Downloading version %1...</source>
        <translation>Laddar ned version %1...</translation>
    </message>
    <message>
        <source>Downloaded %1 of %2</source>
        <translation>%1 av %2 nedladdat</translation>
    </message>
</context>
<context>
    <name>UrlDownloadItem</name>
    <message>
        <source>Download failed</source>
        <translation>Nedladdningen misslyckades</translation>
    </message>
</context>
<context>
    <name>VideoItem</name>
    <message>
        <source>Re-encoding to H.264...</source>
        <translation>Kodar om till H.264...</translation>
    </message>
    <message>
        <source>Loading frame...</source>
        <translation>Läser in bildruta...</translation>
    </message>
    <message>
        <source>Unsupported codec - Re-encode required</source>
        <translation>Kodeken stöds inte – omkodning krävs</translation>
    </message>
    <message>
        <source>This video cannot be read</source>
        <translation>Den här videon kan inte läsas</translation>
    </message>
    <message>
        <source>Cancel Re-encoding</source>
        <translation>Avbryt omkodning</translation>
    </message>
    <message>
        <source>The video could not be re-encoded</source>
        <translation>Det gick inte att koda om videon</translation>
    </message>
    <message>
        <source>Re-encode Video</source>
        <translation>Koda om video</translation>
    </message>
</context>
<context>
    <name>VideoTrimEditor</name>
    <message>
        <source>Trim video</source>
        <translation>Trimma video</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Target width:</source>
        <translation>Målbredd:</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Halva</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Fjärdedel</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Bildrutor</translation>
    </message>
    <message>
        <source>Set start trim time to playback position</source>
        <translation>Sätt trimningens start till uppspelningspositionen</translation>
    </message>
    <message>
        <source>Set end trim time to playback position</source>
        <translation>Sätt trimningens slut till uppspelningspositionen</translation>
    </message>
    <message>
        <source>Jump to:</source>
        <translation>Hoppa till:</translation>
    </message>
    <message>
        <source>The length of this video cannot be read, so it cannot be trimmed.</source>
        <translation>Videons längd går inte att läsa, så den kan inte trimmas.</translation>
    </message>
</context>
<context>
    <name>VideoUtils</name>
    <message>
        <source>Process failed to start: %1</source>
        <translation>Processen kunde inte startas: %1</translation>
    </message>
    <message>
        <source>ffmpeg failed with exit code %1</source>
        <translation>ffmpeg avslutades med felkod %1</translation>
    </message>
    <message>
        <source>Could not write &apos;%1&apos;: %2</source>
        <translation>Det gick inte att skriva ”%1”: %2</translation>
    </message>
    <message>
        <source>Failed to save frame %1</source>
        <translation>Det gick inte att spara bildruta %1</translation>
    </message>
    <message>
        <source>No frames extracted</source>
        <translation>Inga bildrutor extraherades</translation>
    </message>
    <message>
        <source>Could not determine video properties</source>
        <translation>Det gick inte att fastställa videons egenskaper</translation>
    </message>
    <message>
        <source>Palette generation failed: %1</source>
        <translation>Det gick inte att skapa paletten: %1</translation>
    </message>
    <message>
        <source>Could not create temporary file for in-place processing</source>
        <translation>Det gick inte att skapa en tillfällig fil för bearbetning på plats</translation>
    </message>
    <message>
        <source>Could not determine video duration</source>
        <translation>Det gick inte att fastställa videons längd</translation>
    </message>
    <message>
        <source>Failed to get video duration: %1</source>
        <translation>Det gick inte att hämta videons längd: %1</translation>
    </message>
    <message>
        <source>The video is already being re-encoded</source>
        <translation>Videon håller redan på att kodas om</translation>
    </message>
    <message>
        <source>Operation cancelled</source>
        <translation>Åtgärden avbröts</translation>
    </message>
    <message>
        <source>VideoUtilsSubsystem not available</source>
        <translation>VideoUtilsSubsystem är inte tillgängligt</translation>
    </message>
    <message>
        <source>The range to trim is empty</source>
        <translation>Intervallet att trimma är tomt</translation>
    </message>
    <message>
        <source>No name is free beside &apos;%1&apos; for the re-encoded video</source>
        <translation>Det finns inget ledigt namn bredvid ”%1” för den omkodade videon</translation>
    </message>
</context>
<context>
    <name>VideoUtilsSubsystem</name>
    <message>
        <source>Failed to query video info</source>
        <translation>Det gick inte att hämta videoinformation</translation>
    </message>
    <message>
        <source>Failed to extract first frame</source>
        <translation>Det gick inte att extrahera den första bildrutan</translation>
    </message>
    <message>
        <source>Unsupported codec - re-encode to H.264</source>
        <translation>Kodeken stöds inte – koda om till H.264</translation>
    </message>
    <message>
        <source>Failed to extract frame</source>
        <translation>Det gick inte att extrahera bildrutan</translation>
    </message>
</context>
<context>
    <name>WebLinkItem</name>
    <message>
        <source>Fetching preview...</source>
        <translation>Hämtar förhandsvisning...</translation>
    </message>
    <message>
        <source>Preview unavailable</source>
        <translation>Förhandsvisning saknas</translation>
    </message>
</context>
<context>
    <name>WebLinkItemEditor</name>
    <message>
        <source>Open link in browser</source>
        <translation>Öppna länken i webbläsaren</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Kopiera länk</translation>
    </message>
    <message>
        <source>Refresh preview</source>
        <translation>Uppdatera förhandsvisning</translation>
    </message>
    <message>
        <source>Edit title and description</source>
        <translation>Redigera rubrik och beskrivning</translation>
    </message>
    <message>
        <source>Replace preview image</source>
        <translation>Byt bild för förhandsvisning</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Sidfot</translation>
    </message>
    <message>
        <source>Show the site name and favicon strip at the bottom</source>
        <translation>Visa ett fält med webbplatsens namn och favoritikon längst ned</translation>
    </message>
</context>
<context>
    <name>YtdlpUrlDragAndDropHandler</name>
    <message>
        <source>Download media (yt-dlp)</source>
        <translation>Ladda ned media (yt-dlp)</translation>
    </message>
    <message>
        <source>Create link card</source>
        <translation>Skapa länkkort</translation>
    </message>
</context>
<context>
    <name>global</name>
    <message>
        <source>Opacity</source>
        <translation>Opacitet</translation>
    </message>
    <message>
        <source>Cycle Audio</source>
        <translation>Ljud i tur och ordning</translation>
    </message>
    <message>
        <source>When enabled, audio items in this group play sequentially by Y position instead of looping</source>
        <translation>När det är aktiverat spelas ljudobjekten i gruppen upp i tur och ordning efter Y-position i stället för att loopa</translation>
    </message>
</context>
<context>
    <name>hx::compare::ComparisonActionSet</name>
    <message>
        <source>Play / Pause</source>
        <translation>Spela upp/pausa</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Föregående bildruta</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Nästa bildruta</translation>
    </message>
    <message>
        <source>Go to start</source>
        <translation>Gå till början</translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation>Gå till slutet</translation>
    </message>
    <message>
        <source>Jump back 10 frames</source>
        <translation>Hoppa bakåt 10 bildrutor</translation>
    </message>
    <message>
        <source>Jump forward 10 frames</source>
        <translation>Hoppa framåt 10 bildrutor</translation>
    </message>
    <message>
        <source>Show A only</source>
        <translation>Visa bara A</translation>
    </message>
    <message>
        <source>Show B only</source>
        <translation>Visa bara B</translation>
    </message>
    <message>
        <source>Wipe</source>
        <translation>Svep</translation>
    </message>
    <message>
        <source>Vertical divider</source>
        <translation>Lodrät delare</translation>
    </message>
    <message>
        <source>Horizontal divider</source>
        <translation>Vågrät delare</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Anpassa till fönstret</translation>
    </message>
    <message>
        <source>Zoom to 100%</source>
        <translation>Zooma till 100%</translation>
    </message>
    <message>
        <source>Swap A and B</source>
        <translation>Byt plats på A och B</translation>
    </message>
</context>
<context>
    <name>hx::compare::ComparisonViewport</name>
    <message>
        <source>Buffering...</source>
        <translation>Buffrar...</translation>
    </message>
</context>
<context>
    <name>hx::compare::GifFrameSource</name>
    <message>
        <source>No GIF file path was provided.</source>
        <translation>Ingen sökväg till GIF-filen angavs.</translation>
    </message>
    <message>
        <source>Could not read GIF: %1</source>
        <translation>Det gick inte att läsa GIF-filen: %1</translation>
    </message>
    <message>
        <source>GIF contains no frames.</source>
        <translation>GIF-filen innehåller inga bildrutor.</translation>
    </message>
</context>
<context>
    <name>hx::compare::ImageFrameSource</name>
    <message>
        <source>No image file path was provided.</source>
        <translation>Ingen sökväg till bildfilen angavs.</translation>
    </message>
    <message>
        <source>Could not read image: %1</source>
        <translation>Det gick inte att läsa bilden: %1</translation>
    </message>
    <message>
        <source>Could not decode image: %1</source>
        <translation>Det gick inte att avkoda bilden: %1</translation>
    </message>
</context>
<context>
    <name>hx::compare::MediaComparisonWindow</name>
    <message>
        <source>A: %1</source>
        <translation>A: %1</translation>
    </message>
    <message>
        <source>B: %1</source>
        <translation>B: %1</translation>
    </message>
    <message>
        <source>Buffering...</source>
        <translation>Buffrar...</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Show version A only</source>
        <translation>Visa bara version A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Show version B only</source>
        <translation>Visa bara version B</translation>
    </message>
    <message>
        <source>Wipe</source>
        <translation>Svep</translation>
    </message>
    <message>
        <source>Wipe comparison</source>
        <translation>Jämförelse med svep</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Lodrät</translation>
    </message>
    <message>
        <source>Vertical divider</source>
        <translation>Lodrät delare</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vågrät</translation>
    </message>
    <message>
        <source>Horizontal divider</source>
        <translation>Vågrät delare</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Byt</translation>
    </message>
    <message>
        <source>Swap A and B</source>
        <translation>Byt plats på A och B</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Anpassa</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Anpassa till fönstret</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Zoom to 100%</source>
        <translation>Zooma till 100%</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Bakgrund</translation>
    </message>
    <message>
        <source>Dark checker</source>
        <translation>Mörkt rutmönster</translation>
    </message>
    <message>
        <source>Light checker</source>
        <translation>Ljust rutmönster</translation>
    </message>
    <message>
        <source>Solid color</source>
        <translation>Enfärgad</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Bakgrundsfärg</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Uppspelning</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Filen hittades inte.</translation>
    </message>
    <message>
        <source>Unsupported media type.</source>
        <translation>Medietypen stöds inte.</translation>
    </message>
    <message>
        <source>Cannot Compare</source>
        <translation>Det går inte att jämföra</translation>
    </message>
    <message>
        <source>Cannot compare &quot;%1&quot;:
%2</source>
        <translation>Det går inte att jämföra ”%1”:
%2</translation>
    </message>
</context>
<context>
    <name>hx::compare::MediaFrameSource</name>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>hx::compare::VideoFrameSource</name>
    <message>
        <source>No video file path was provided.</source>
        <translation>Ingen sökväg till videofilen angavs.</translation>
    </message>
    <message>
        <source>Could not open video: %1</source>
        <translation>Det gick inte att öppna videon: %1</translation>
    </message>
</context>
<context>
    <name>hx::drawing</name>
    <message>
        <source>The drawing reaches too far across the board</source>
        <translation>Teckningen sträcker sig för långt över tavlan</translation>
    </message>
</context>
<context>
    <name>hx::fileutils</name>
    <message>
        <source>The content could not be written</source>
        <translation>Innehållet kunde inte skrivas</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Filen finns inte.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Det är en mapp, inte en fil.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Det är ingen vanlig fil.</translation>
    </message>
</context>
<context>
    <name>hx::input::PointerBinding</name>
    <message>
        <source>Left MB</source>
        <comment>left mouse button, short</comment>
        <translation>Vänsterknapp</translation>
    </message>
    <message>
        <source>Right MB</source>
        <comment>right mouse button, short</comment>
        <translation>Högerknapp</translation>
    </message>
    <message>
        <source>Middle MB</source>
        <comment>middle mouse button, short</comment>
        <translation>Mittenknapp</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>mouse button</comment>
        <translation>Bakåt</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>mouse button</comment>
        <translation>Framåt</translation>
    </message>
    <message>
        <source>Task</source>
        <comment>mouse button</comment>
        <translation>Uppgift</translation>
    </message>
    <message>
        <source>Button %1</source>
        <comment>mouse button by number</comment>
        <translation>Knapp %1</translation>
    </message>
    <message>
        <source>Pen tip</source>
        <translation>Pennspets</translation>
    </message>
    <message>
        <source>Pen barrel %1</source>
        <translation>Pennans sidoknapp %1</translation>
    </message>
    <message>
        <source>Pen button %1</source>
        <translation>Pennknapp %1</translation>
    </message>
</context>
<context>
    <name>hx::input::ToolTipWithKey</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A button&apos;s tool tip, then the key of its action.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>hx::media::MediaPlayer</name>
    <message>
        <source>Audio and video cannot be played on this installation</source>
        <translation>Ljud och video kan inte spelas upp i den här installationen</translation>
    </message>
</context>
<context>
    <name>hx::net::NetworkReply</name>
    <message>
        <source>The network is unavailable</source>
        <translation>Nätverket är inte tillgängligt</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Åtgärden avbröts</translation>
    </message>
    <message>
        <source>The server did not answer in the time allowed</source>
        <translation>Servern svarade inte inom den tillåtna tiden</translation>
    </message>
    <message>
        <source>The answer is larger than allowed</source>
        <translation>Svaret är större än tillåtet</translation>
    </message>
</context>
<context>
    <name>hx::overlay::CompositionOverlayPickerDialog</name>
    <message>
        <source>Composition Overlay</source>
        <translation>Kompositionsöverlägg</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Overlay category</source>
        <translation>Kategori för överlägg</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Bakgrund</translation>
    </message>
    <message>
        <source>Flip X</source>
        <translation>Vänd X</translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation>Vänd Y</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Tjocklek</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linje</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Fyllning</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Fyllningsfärg</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacitet</translation>
    </message>
</context>
<context>
    <name>hx::paint::CanvasAppearancePanel</name>
    <message>
        <source>Checkerboard</source>
        <translation>Rutmönster</translation>
    </message>
    <message>
        <source>Show the transparency checkerboard instead of a solid color</source>
        <translation>Visa rutmönstret för genomskinlighet i stället för en enfärgad bakgrund</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Bakgrund</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Bakgrundsfärg</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Kant</translation>
    </message>
    <message>
        <source>Canvas boundary line</source>
        <translation>Arbetsytans kantlinje</translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>Kantfärg</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Restore the default canvas appearance</source>
        <translation>Återställ arbetsytans standardutseende</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Heldragen</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Streckad</translation>
    </message>
</context>
<context>
    <name>hx::paint::ColorPopup</name>
    <message>
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Pick custom color</source>
        <translation>Välj en egen färg</translation>
    </message>
</context>
<context>
    <name>hx::paint::EditorTopBar</name>
    <message>
        <source>Canvas appearance</source>
        <translation>Arbetsytans utseende</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Tidslinje</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Anpassa</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Brush settings</source>
        <translation>Penselinställningar</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Lager</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
</context>
<context>
    <name>hx::paint::KeyPropertiesDialog</name>
    <message>
        <source>Key Properties</source>
        <translation>Egenskaper för nyckelbild</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Håll kvar</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Kvarhållning</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Bildrutor</translation>
    </message>
    <message>
        <source>Key at frame %1</source>
        <translation>Nyckelbild i bildruta %1</translation>
    </message>
    <message>
        <source>Keep this key&apos;s drawing visible on later frames</source>
        <translation>Håll den här nyckelbildens teckning synlig i senare bildrutor</translation>
    </message>
    <message>
        <source>Extra frames held after this key</source>
        <translation>Extra bildrutor som hålls kvar efter den här nyckelbilden</translation>
    </message>
</context>
<context>
    <name>hx::paint::LayerPanel</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicera</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Täcka över</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Mörkare</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Ljusare</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>Färgskugga</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>Efterbelys färg</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>Hårt ljus</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>Mjukt ljus</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Skillnad</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>Uteslutning</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Addera</translation>
    </message>
    <message>
        <source>Source Atop</source>
        <translation>Källa ovanpå</translation>
    </message>
    <message>
        <source>Lighter</source>
        <translation>Ljusare (addera)</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Lager</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupp</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Lock layer</source>
        <translation>Lås lager</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacitet</translation>
    </message>
    <message>
        <source>Add White Mask</source>
        <translation>Lägg till vit mask</translation>
    </message>
    <message>
        <source>Add Black Mask</source>
        <translation>Lägg till svart mask</translation>
    </message>
    <message>
        <source>%1 (locked)</source>
        <translation>%1 (låst)</translation>
    </message>
    <message>
        <source>Rename layer</source>
        <translation>Byt namn på lager</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Edit Text...</source>
        <translation>Redigera text...</translation>
    </message>
    <message>
        <source>Rasterize Text</source>
        <translation>Rastrera text</translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation>Ta bort lager</translation>
    </message>
    <message>
        <source>The layer &quot;%1&quot; is locked. Remove it all the same?</source>
        <translation>Lagret &quot;%1&quot; är låst. Ta bort det ändå?</translation>
    </message>
    <message>
        <source>Layer not moved</source>
        <translation>Lagret flyttades inte</translation>
    </message>
    <message>
        <source>A layer keeps its group: it can be moved among its neighbours only.</source>
        <translation>Ett lager stannar i sin grupp: det kan bara flyttas bland sina grannar.</translation>
    </message>
</context>
<context>
    <name>hx::paint::PaintCanvas</name>
    <message>
        <source>Image Layer</source>
        <translation>Bildlager</translation>
    </message>
</context>
<context>
    <name>hx::paint::PaintCanvasView</name>
    <message>
        <source>Radius: %1 px</source>
        <translation>Radie: %1 px</translation>
    </message>
    <message>
        <source>Opacity: %1%</source>
        <translation>Opacitet: %1%</translation>
    </message>
</context>
<context>
    <name>hx::paint::PaintRegistry</name>
    <message>
        <source>Blur</source>
        <translation>Oskärpa</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>Färgläggning</translation>
    </message>
    <message>
        <source>Round Brush</source>
        <translation>Rund pensel</translation>
    </message>
    <message>
        <source>Soft Round</source>
        <translation>Mjuk rund</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Märkpenna</translation>
    </message>
    <message>
        <source>Airbrush</source>
        <translation>Airbrush</translation>
    </message>
    <message>
        <source>Ink Pen</source>
        <translation>Tuschpenna</translation>
    </message>
    <message>
        <source>Square Brush</source>
        <translation>Fyrkantig pensel</translation>
    </message>
</context>
<context>
    <name>hx::paint::PainterActionSet</name>
    <message>
        <source>Brush</source>
        <translation>Pensel</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Suddgummi</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Linjal</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pil</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rektangel</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellips</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Fyllning</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flytta</translation>
    </message>
    <message>
        <source>Rect Select</source>
        <translation>Rektangulär markering</translation>
    </message>
    <message>
        <source>Ellipse Select</source>
        <translation>Elliptisk markering</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>Polygon Select</source>
        <translation>Polygonmarkering</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>Trollstav</translation>
    </message>
    <message>
        <source>Color Range</source>
        <translation>Färgintervall</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera allt</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Avmarkera</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>Invertera markering</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation>Lägg till lager</translation>
    </message>
    <message>
        <source>Add White Mask</source>
        <translation>Lägg till vit mask</translation>
    </message>
    <message>
        <source>Add Black Mask</source>
        <translation>Lägg till svart mask</translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation>Ta bort lager</translation>
    </message>
    <message>
        <source>Edit Text...</source>
        <translation>Redigera text...</translation>
    </message>
    <message>
        <source>Rasterize Text</source>
        <translation>Rastrera text</translation>
    </message>
    <message>
        <source>Insert Key</source>
        <translation>Infoga nyckelbild</translation>
    </message>
    <message>
        <source>Extend Key</source>
        <translation>Förläng nyckelbild</translation>
    </message>
    <message>
        <source>Extend Key 4 Frames</source>
        <translation>Förläng nyckelbild 4 bildrutor</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>Ta bort nyckelbild</translation>
    </message>
    <message>
        <source>Copy Key</source>
        <translation>Kopiera nyckelbild</translation>
    </message>
    <message>
        <source>Paste Key</source>
        <translation>Klistra in nyckelbild</translation>
    </message>
    <message>
        <source>Delete Keys in Range</source>
        <translation>Ta bort nyckelbilder i intervallet</translation>
    </message>
    <message>
        <source>Previous Key</source>
        <translation>Föregående nyckelbild</translation>
    </message>
    <message>
        <source>Next Key</source>
        <translation>Nästa nyckelbild</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Anpassa</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Pixel Perfect</source>
        <translation>Pixelperfekt</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Tidslinje</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Färg...</translation>
    </message>
    <message>
        <source>Brush Settings</source>
        <translation>Penselinställningar</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Lager</translation>
    </message>
    <message>
        <source>Decrease Brush Size</source>
        <translation>Minska penselstorleken</translation>
    </message>
    <message>
        <source>Increase Brush Size</source>
        <translation>Öka penselstorleken</translation>
    </message>
    <message>
        <source>Decrease Brush Opacity</source>
        <translation>Minska penselns opacitet</translation>
    </message>
    <message>
        <source>Increase Brush Opacity</source>
        <translation>Öka penselns opacitet</translation>
    </message>
    <message>
        <source>Non-distraction mode</source>
        <translation>Distraktionsfritt läge</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Spela upp/pausa</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>Föregående bildruta</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>Nästa bildruta</translation>
    </message>
    <message>
        <source>Go to Start</source>
        <translation>Gå till början</translation>
    </message>
    <message>
        <source>Go to End</source>
        <translation>Gå till slutet</translation>
    </message>
    <message>
        <source>Navigation Hints</source>
        <translation>Navigeringstips</translation>
    </message>
    <message>
        <source>Hold this key&apos;s drawing up to the next key or the end of the timeline</source>
        <translation>Håll kvar den här nyckelbildens teckning fram till nästa nyckelbild eller tidslinjens slut</translation>
    </message>
    <message>
        <source>Hold this key&apos;s drawing for 4 frames</source>
        <translation>Håll kvar den här nyckelbildens teckning i 4 bildrutor</translation>
    </message>
</context>
<context>
    <name>hx::paint::PainterWidget</name>
    <message>
        <source>Document %1</source>
        <translation>Dokument %1</translation>
    </message>
    <message>
        <source>%1x%2  |  Frame %3  |  Layer: %4</source>
        <translation>%1x%2  |  Bildruta %3  |  Lager: %4</translation>
    </message>
    <message>
        <source>none</source>
        <translation>inget</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>Previous key</source>
        <translation>Föregående nyckelbild</translation>
    </message>
    <message>
        <source>Next key</source>
        <translation>Nästa nyckelbild</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>Spela upp/pausa</translation>
    </message>
    <message>
        <source>Insert key</source>
        <translation>Infoga nyckelbild</translation>
    </message>
    <message>
        <source>Extend key</source>
        <translation>Förläng nyckelbild</translation>
    </message>
    <message>
        <source>Extend key 4 frames</source>
        <translation>Förläng nyckelbild 4 bildrutor</translation>
    </message>
    <message>
        <source>Delete key</source>
        <translation>Ta bort nyckelbild</translation>
    </message>
    <message>
        <source>Copy key</source>
        <translation>Kopiera nyckelbild</translation>
    </message>
    <message>
        <source>Paste key</source>
        <translation>Klistra in nyckelbild</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Ta bort markerade</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Föregående bildruta</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Nästa bildruta</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Anpassa</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Brush size -</source>
        <translation>Penselstorlek -</translation>
    </message>
    <message>
        <source>Brush size +</source>
        <translation>Penselstorlek +</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Mushjul</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Middle / Right drag</source>
        <translation>Dra med mitten-/högerknappen</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Panorera</translation>
    </message>
    <message>
        <source>F / Shift+F</source>
        <translation>F / Shift+F</translation>
    </message>
    <message>
        <source>Brush radius / opacity</source>
        <translation>Penselradie / opacitet</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Pick color</source>
        <translation>Hämta färg</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Penselstorlek</translation>
    </message>
</context>
<context>
    <name>hx::paint::Stabilizer</name>
    <message>
        <source>Basic</source>
        <translation>Grundläggande</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Utjämning</translation>
    </message>
    <message>
        <source>Deferred</source>
        <translation>Fördröjd</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
</context>
<context>
    <name>hx::paint::TagPropertiesDialog</name>
    <message>
        <source>New Tag</source>
        <translation>Ny tagg</translation>
    </message>
    <message>
        <source>Tag name</source>
        <translation>Taggnamn</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Slut</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Riktning</translation>
    </message>
    <message>
        <source>Tag color</source>
        <translation>Taggfärg</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Framåt</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Bakåt</translation>
    </message>
    <message>
        <source>Ping-pong</source>
        <translation>Pingpong</translation>
    </message>
</context>
<context>
    <name>hx::paint::TextInputDialog</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Type text...</source>
        <translation>Skriv text...</translation>
    </message>
</context>
<context>
    <name>hx::paint::TimelineWidget</name>
    <message>
        <source>Track %1</source>
        <translation>Spår %1</translation>
    </message>
    <message>
        <source>%1 Layer</source>
        <translation>Lager för %1</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>Spela upp/pausa</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Spela upp/pausa</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Bildruta</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>Number of frames</source>
        <translation>Antal bildrutor</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Range start</source>
        <translation>Intervallets start</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Slut</translation>
    </message>
    <message>
        <source>Range end</source>
        <translation>Intervallets slut</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Loop between Start and End</source>
        <translation>Loopa mellan start och slut</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Håll kvar</translation>
    </message>
    <message>
        <source>Keep drawings visible on later frames</source>
        <translation>Håll teckningar synliga i senare bildrutor</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>Ta bort nyckelbild</translation>
    </message>
    <message>
        <source>Delete key at the current frame</source>
        <translation>Ta bort nyckelbilden i den aktuella bildrutan</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Add Track</source>
        <translation>Lägg till spår</translation>
    </message>
    <message>
        <source>Add a track with its own layer</source>
        <translation>Lägg till ett spår med ett eget lager</translation>
    </message>
    <message>
        <source>Onion skinning</source>
        <translation>Lökskal</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Tagg %1</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>Ny tagg</translation>
    </message>
    <message>
        <source>Tag Properties</source>
        <translation>Taggegenskaper</translation>
    </message>
    <message>
        <source>Paste Keys</source>
        <translation>Klistra in nyckelbilder</translation>
    </message>
    <message>
        <source>Key hold</source>
        <translation>Håll kvar nyckelbild</translation>
    </message>
    <message>
        <source>New Tag...</source>
        <translation>Ny tagg...</translation>
    </message>
    <message>
        <source>Edit Tag...</source>
        <translation>Redigera tagg...</translation>
    </message>
    <message>
        <source>Delete Tag</source>
        <translation>Ta bort tagg</translation>
    </message>
    <message>
        <source>Rename track</source>
        <translation>Byt namn på spår</translation>
    </message>
    <message>
        <source>Delete track</source>
        <translation>Ta bort spår</translation>
    </message>
    <message>
        <source>Delete key here</source>
        <translation>Ta bort nyckelbild här</translation>
    </message>
    <message>
        <source>Insert key here</source>
        <translation>Infoga nyckelbild här</translation>
    </message>
    <message>
        <source>Key Properties...</source>
        <translation>Egenskaper för nyckelbild...</translation>
    </message>
    <message>
        <source>Delete selected keys</source>
        <translation>Ta bort markerade nyckelbilder</translation>
    </message>
    <message>
        <source>Select keys in range</source>
        <translation>Markera nyckelbilder i intervallet</translation>
    </message>
    <message>
        <source>Select all keys</source>
        <translation>Markera alla nyckelbilder</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Delete keys</source>
        <translation>Ta bort nyckelbilder</translation>
    </message>
</context>
<context>
    <name>hx::paint::ToolPropertiesPanel</name>
    <message>
        <source>Brush</source>
        <translation>Pensel</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radie</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Hårdhet</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacitet</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Avstånd</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Utjämning</translation>
    </message>
    <message>
        <source>Smoothing amount</source>
        <translation>Utjämningsgrad</translation>
    </message>
    <message>
        <source>Fade in at stroke start</source>
        <translation>Tona in i början av penseldraget</translation>
    </message>
    <message>
        <source>Fade length</source>
        <translation>Intoningslängd</translation>
    </message>
    <message>
        <source>Start size</source>
        <translation>Startstorlek</translation>
    </message>
    <message>
        <source>Pen pressure</source>
        <translation>Penntryck</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cirkel</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kvadrat</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Feather</source>
        <translation>Mjuk kant</translation>
    </message>
    <message>
        <source>Grow/Shrink</source>
        <translation>Utöka/minska</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Allt</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertera</translation>
    </message>
    <message>
        <source>Grow</source>
        <translation>Utöka</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Minska</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Drag on canvas to move.</source>
        <translation>Dra på arbetsytan för att flytta.</translation>
    </message>
    <message>
        <source>Select a tool to see its properties.</source>
        <translation>Välj ett verktyg för att se dess egenskaper.</translation>
    </message>
</context>
<context>
    <name>hx::ui::CurveProfile</name>
    <message>
        <source>Smooth</source>
        <translation>Mjuk</translation>
    </message>
    <message>
        <source>Ease In</source>
        <translation>Mjuk start</translation>
    </message>
    <message>
        <source>Ease Out</source>
        <translation>Mjukt slut</translation>
    </message>
    <message>
        <source>Ease In-Out</source>
        <translation>Mjuk start och slut</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Konstant</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linjär</translation>
    </message>
</context>
<context>
    <name>hx::ui::SettingsFile</name>
    <message>
        <source>Another copy of the program is writing the file</source>
        <translation>En annan kopia av programmet skriver filen</translation>
    </message>
    <message>
        <source>The file could not be written</source>
        <translation>Filen kunde inte skrivas</translation>
    </message>
    <message>
        <source>The settings could not be put together in the temporary folder</source>
        <translation>Inställningarna kunde inte sättas samman i den tillfälliga mappen</translation>
    </message>
</context>
<context>
    <name>hx::ui::colorutils</name>
    <message>
        <source>Black</source>
        <translation>Svart</translation>
    </message>
    <message>
        <source>Eerie Black</source>
        <translation>Djupsvart</translation>
    </message>
    <message>
        <source>Jet</source>
        <translation>Gagat</translation>
    </message>
    <message>
        <source>Charcoal</source>
        <translation>Kolgrå</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>Mörkgrå</translation>
    </message>
    <message>
        <source>Dim Gray</source>
        <translation>Dovgrå</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grå</translation>
    </message>
    <message>
        <source>Spanish Gray</source>
        <translation>Spansk grå</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Ljusgrå</translation>
    </message>
    <message>
        <source>Gainsboro</source>
        <translation>Gainsboro</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Platinum</source>
        <translation>Platina</translation>
    </message>
    <message>
        <source>White Smoke</source>
        <translation>Rökvit</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Vit</translation>
    </message>
    <message>
        <source>Blood Red</source>
        <translation>Blodröd</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Mörkröd</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Rödbrun</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Röd</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Karmosinröd</translation>
    </message>
    <message>
        <source>Scarlet</source>
        <translation>Scharlakansröd</translation>
    </message>
    <message>
        <source>Vermilion</source>
        <translation>Cinnoberröd</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Korall</translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation>Laxrosa</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Tomatröd</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rosenröd</translation>
    </message>
    <message>
        <source>Raspberry</source>
        <translation>Hallonröd</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Hot Pink</source>
        <translation>Knallrosa</translation>
    </message>
    <message>
        <source>Deep Pink</source>
        <translation>Djuprosa</translation>
    </message>
    <message>
        <source>Blush</source>
        <translation>Puderrosa</translation>
    </message>
    <message>
        <source>Rust</source>
        <translation>Rost</translation>
    </message>
    <message>
        <source>Burnt Orange</source>
        <translation>Bränd orange</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Tangerine</source>
        <translation>Mandarin</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Bärnsten</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>Persika</translation>
    </message>
    <message>
        <source>Apricot</source>
        <translation>Aprikos</translation>
    </message>
    <message>
        <source>Dark Brown</source>
        <translation>Mörkbrun</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Brun</translation>
    </message>
    <message>
        <source>Sienna</source>
        <translation>Sienna</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Koppar</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Brons</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>Ljusbrun</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Sand</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Gräddvit</translation>
    </message>
    <message>
        <source>Goldenrod</source>
        <translation>Gullris</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Guld</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gul</translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation>Citron</translation>
    </message>
    <message>
        <source>Canary</source>
        <translation>Kanariegul</translation>
    </message>
    <message>
        <source>Chartreuse</source>
        <translation>Chartreuse</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Lime Green</source>
        <translation>Limegrön</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Mustard</source>
        <translation>Senap</translation>
    </message>
    <message>
        <source>Khaki</source>
        <translation>Kaki</translation>
    </message>
    <message>
        <source>Cream Yellow</source>
        <translation>Gräddgul</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>Elfenben</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Mörkgrön</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Skogsgrön</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grön</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Smaragd</translation>
    </message>
    <message>
        <source>Shamrock</source>
        <translation>Klövergrön</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Mint</translation>
    </message>
    <message>
        <source>Seafoam</source>
        <translation>Havsskum</translation>
    </message>
    <message>
        <source>Spring Green</source>
        <translation>Vårgrön</translation>
    </message>
    <message>
        <source>Jade</source>
        <translation>Jade</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Salvia</translation>
    </message>
    <message>
        <source>Olive Green</source>
        <translation>Olivgrön</translation>
    </message>
    <message>
        <source>Fern</source>
        <translation>Ormbunksgrön</translation>
    </message>
    <message>
        <source>Moss</source>
        <translation>Mossgrön</translation>
    </message>
    <message>
        <source>Dark Teal</source>
        <translation>Mörk blågrön</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blågrön</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turkos</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>Mint Teal</source>
        <translation>Mintblågrön</translation>
    </message>
    <message>
        <source>Light Cyan</source>
        <translation>Ljus cyan</translation>
    </message>
    <message>
        <source>Midnight Blue</source>
        <translation>Midnattsblå</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marinblå</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Mörkblå</translation>
    </message>
    <message>
        <source>Royal Blue</source>
        <translation>Kungsblå</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>Dodger Blue</source>
        <translation>Dodgerblå</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Himmelsblå</translation>
    </message>
    <message>
        <source>Cornflower</source>
        <translation>Kornblå</translation>
    </message>
    <message>
        <source>Steel Blue</source>
        <translation>Stålblå</translation>
    </message>
    <message>
        <source>Cadet Blue</source>
        <translation>Kadettblå</translation>
    </message>
    <message>
        <source>Powder Blue</source>
        <translation>Puderblå</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Periwinkle</source>
        <translation>Perivinkelblå</translation>
    </message>
    <message>
        <source>Azure</source>
        <translation>Azur</translation>
    </message>
    <message>
        <source>Dark Slate</source>
        <translation>Mörk skiffer</translation>
    </message>
    <message>
        <source>Slate Gray</source>
        <translation>Skiffergrå</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Skiffer</translation>
    </message>
    <message>
        <source>Light Slate</source>
        <translation>Ljus skiffer</translation>
    </message>
    <message>
        <source>Cool Gray</source>
        <translation>Kall grå</translation>
    </message>
    <message>
        <source>Blue Gray</source>
        <translation>Blågrå</translation>
    </message>
    <message>
        <source>Light Blue Gray</source>
        <translation>Ljus blågrå</translation>
    </message>
    <message>
        <source>Cadet Gray</source>
        <translation>Kadettgrå</translation>
    </message>
    <message>
        <source>Ash Gray</source>
        <translation>Askgrå</translation>
    </message>
    <message>
        <source>Deep Purple</source>
        <translation>Mörklila</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Ametist</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>Thistle</source>
        <translation>Tistel</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Plommon</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Orkidé</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Wisteria</source>
        <translation>Blåregn</translation>
    </message>
    <message>
        <source>Lilac</source>
        <translation>Syrén</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Dimma</translation>
    </message>
    <message>
        <source>Dusty Rose</source>
        <translation>Gammelrosa</translation>
    </message>
    <message>
        <source>Dusty Blue</source>
        <translation>Dammig blå</translation>
    </message>
    <message>
        <source>Dusty Green</source>
        <translation>Dammig grön</translation>
    </message>
    <message>
        <source>Dusty Purple</source>
        <translation>Dammig lila</translation>
    </message>
    <message>
        <source>Taupe</source>
        <translation>Taupe</translation>
    </message>
    <message>
        <source>Mauve</source>
        <translation>Malva</translation>
    </message>
    <message>
        <source>Pewter</source>
        <translation>Tenngrå</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ogiltig</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
</context>
<context>
    <name>hx::ui::components::AudioButton</name>
    <message>
        <source>Mute/Unmute</source>
        <translation>Ljud av/på</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volym</translation>
    </message>
</context>
<context>
    <name>hx::ui::components::WindowButtons</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimera</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximera</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::AbstractBlock</name>
    <message>
        <source>Add block</source>
        <translation>Lägg till block</translation>
    </message>
    <message>
        <source>Drag to reorder</source>
        <translation>Dra för att ändra ordning</translation>
    </message>
    <message>
        <source>Delete block</source>
        <translation>Ta bort block</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flytta upp</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flytta ned</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::AlwaysOnTopButton</name>
    <message>
        <source>Toggle always on top</source>
        <translation>Växla alltid överst</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::AudioBlock</name>
    <message>
        <source>Audio</source>
        <translation>Ljud</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::BlockRegistry</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Checklista</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::BorderEditor</name>
    <message>
        <source>No border</source>
        <translation>Ingen kantlinje</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Tunn</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Tjock</translation>
    </message>
    <message>
        <source>Extra Thick</source>
        <translation>Extra tjock</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Kantlinjefärg</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Kantlinjebredd</translation>
    </message>
    <message>
        <source>Border Style</source>
        <translation>Kantlinjestil</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>Hörnradie</translation>
    </message>
    <message>
        <source>Reset Border</source>
        <translation>Återställ kantlinje</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::CheckListBlock</name>
    <message>
        <source>Checklist</source>
        <translation>Checklista</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ColorButton</name>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ColorPicker</name>
    <message>
        <source>Pick Color</source>
        <translation>Välj färg</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::CurveEditor</name>
    <message>
        <source>Apply %1 profile</source>
        <translation>Använd profilen ”%1”</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::EdgeOverlayToolbar</name>
    <message>
        <source>Pin (stays visible in non-distraction mode)</source>
        <translation>Fäst (fältet förblir synligt i distraktionsfritt läge)</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::GifBlock</name>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::HotbarEditor</name>
    <message>
        <source>Customize Hotbar</source>
        <translation>Anpassa snabbpanelen</translation>
    </message>
    <message>
        <source>Drag and drop actions to and from the hotbar</source>
        <translation>Dra och släpp åtgärder till och från snabbpanelen</translation>
    </message>
    <message>
        <source>Search actions...</source>
        <translation>Sök åtgärder...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>The hotbar could not be saved: %1</source>
        <translation>Snabbpanelen kunde inte sparas: %1</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ImageBlock</name>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ImagePreviewWidget</name>
    <message>
        <source>Reset View</source>
        <translation>Återställ vy</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::LoadingPage</name>
    <message>
        <source>Loading</source>
        <translation>Läser in</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Förbereder...</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::MarkdownBlock</name>
    <message>
        <source>Start typing or press &apos;+&apos; to create a new block... Or Drag and drop images, gifs or audio from the board</source>
        <translation>Börja skriva eller tryck på ”+” för att skapa ett nytt block... Eller dra och släpp bilder, GIF-filer eller ljud från tavlan</translation>
    </message>
    <message>
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::MessageBoxDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Spara inte</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::NoteEditorWidget</name>
    <message>
        <source>Untitled</source>
        <translation>Namnlös</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::NotificationBellButton</name>
    <message>
        <source>Notifications</source>
        <translation>Aviseringar</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::NotificationTrayPopup</name>
    <message>
        <source>No notifications</source>
        <translation>Inga aviseringar</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PathListEditor</name>
    <message>
        <source>Choose scripts folder</source>
        <translation>Välj skriptmapp</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Lägg till...</translation>
    </message>
    <message>
        <source>Add a scripts search folder</source>
        <translation>Lägg till en sökmapp för skript</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Remove the selected scripts folder</source>
        <translation>Ta bort den markerade skriptmappen</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PdfPageModel</name>
    <message>
        <source>Loading...</source>
        <translation>Läser in...</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Sida %1</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PdfPageSelectorDialog</name>
    <message>
        <source>Select Page</source>
        <translation>Välj sida</translation>
    </message>
    <message>
        <source>The pages cannot be shown: this installation lacks its PDF support.</source>
        <translation>Sidorna kan inte visas: den här installationen saknar stöd för PDF.</translation>
    </message>
    <message>
        <source>This document has no pages to show. It may be damaged or protected with a password.</source>
        <translation>Det här dokumentet har inga sidor att visa. Det kan vara skadat eller skyddat med lösenord.</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PlaybackControls</name>
    <message>
        <source>Go to start</source>
        <translation>Gå till början</translation>
    </message>
    <message>
        <source>Jump backward 10 frames</source>
        <translation>Hoppa bakåt 10 bildrutor</translation>
    </message>
    <message>
        <source>Go to previous frame</source>
        <translation>Föregående bildruta</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Spela upp/pausa</translation>
    </message>
    <message>
        <source>Go to next frame</source>
        <translation>Nästa bildruta</translation>
    </message>
    <message>
        <source>Jump forward 10 frames</source>
        <translation>Hoppa framåt 10 bildrutor</translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation>Gå till slutet</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Spola</translation>
    </message>
    <message>
        <source>Select page</source>
        <translation>Välj sida</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Uppspelningshastighet</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PointerInputButton</name>
    <message>
        <source>Click to capture...</source>
        <translation>Klicka för att registrera...</translation>
    </message>
    <message>
        <source>Press mouse/stylus button to capture...</source>
        <translation>Tryck på en mus- eller pennknapp...</translation>
    </message>
    <message>
        <source>Click to capture mouse/stylus button
Double-click to clear</source>
        <translation>Klicka för att registrera en mus- eller pennknapp
Dubbelklicka för att rensa</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Click to hide history</source>
        <translation>Klicka för att dölja historiken</translation>
    </message>
    <message>
        <source> (%1 more)</source>
        <translation> (%1 till)</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::SettingsEditor</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Search settings...</source>
        <translation>Sök inställningar...</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Återställ standardvärden</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Spara inställningar</translation>
    </message>
    <message>
        <source>Conflicts: %1</source>
        <translation>Konflikter: %1</translation>
    </message>
    <message>
        <source>Every setting of every category goes back to its default, shortcuts included. This cannot be undone.</source>
        <translation>Alla inställningar i alla kategorier återställs till sina standardvärden, kortkommandon inräknade. Det går inte att ångra.</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ShortcutConflictPopup</name>
    <message>
        <source>Rebind the conflicting shortcuts, then press Apply.</source>
        <translation>Tilldela de motstridiga kortkommandona på nytt och tryck sedan på Verkställ.</translation>
    </message>
    <message>
        <source>Shortcut conflict</source>
        <translation>Kortkommandokonflikt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already assigned to &apos;%2&apos;.</source>
        <translation>”%1” är redan tilldelat ”%2”.</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::TagsEditor</name>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Add new tag</source>
        <translation>Lägg till ny tagg</translation>
    </message>
    <message>
        <source>Auto-tag image</source>
        <translation>Autotagga bild</translation>
    </message>
    <message>
        <source>Tagging…</source>
        <translation>Taggar…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::TextFormatEditor</name>
    <message>
        <source>Text color</source>
        <translation>Textfärg</translation>
    </message>
    <message>
        <source>Text highlight</source>
        <translation>Färg för textmarkering</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Bakgrundsfärg</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fet</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Understruken</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Vänsterjustera</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrera</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Högerjustera</translation>
    </message>
    <message>
        <source>Clear formatting</source>
        <translation>Rensa formatering</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ThumbnailEdit</name>
    <message>
        <source>Pick image...</source>
        <translation>Välj bild...</translation>
    </message>
    <message>
        <source>Reset pan and zoom</source>
        <translation>Återställ panorering och zoom</translation>
    </message>
    <message>
        <source>Images </source>
        <translation>Bilder </translation>
    </message>
    <message>
        <source>All files </source>
        <translation>Alla filer </translation>
    </message>
    <message>
        <source>Pick image</source>
        <translation>Välj bild</translation>
    </message>
    <message>
        <source>Drop an image or right click to browse</source>
        <translation>Släpp en bild eller högerklicka för att bläddra</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture that can be read.</source>
        <translation>&quot;%1&quot; är ingen bild som kan läsas.</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::TimecodeEdit</name>
    <message>
        <source>Supported formats: HH:MM:SS.mmm and 1h 34m 25s</source>
        <translation>Format som stöds: HH:MM:SS.mmm och 1h 34m 25s</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ToastWidget</name>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::VideoTrimTimeline</name>
    <message>
        <source>Set start trim time here</source>
        <translation>Sätt trimningens start här</translation>
    </message>
    <message>
        <source>Set end trim time here</source>
        <translation>Sätt trimningens slut här</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::VoiceMemoRecorderWidget</name>
    <message>
        <source>type file name...</source>
        <translation>skriv filnamn...</translation>
    </message>
    <message>
        <source>Name for this voice memo</source>
        <translation>Namn på det här röstmemot</translation>
    </message>
    <message>
        <source>Microphone input device</source>
        <translation>Mikrofonenhet</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Röstmemo</translation>
    </message>
    <message>
        <source>Play / stop preview</source>
        <translation>Spela upp / stoppa förhandslyssning</translation>
    </message>
    <message>
        <source>Delete recording</source>
        <translation>Ta bort inspelningen</translation>
    </message>
    <message>
        <source>Recording gain (%)</source>
        <translation>Inspelningsförstärkning (%)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Record / stop</source>
        <translation>Spela in / stoppa</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>Ingen indataenhet</translation>
    </message>
    <message>
        <source>Microphone could not be opened</source>
        <translation>Mikrofonen kunde inte öppnas</translation>
    </message>
    <message>
        <source>The microphone could not be opened. Check System Settings &gt; Privacy &amp; Security &gt; Microphone, then try again.</source>
        <translation>Mikrofonen kunde inte öppnas. Kontrollera Systeminställningar &gt; Integritet och säkerhet &gt; Mikrofon och försök igen.</translation>
    </message>
    <message>
        <source>No audio input device available</source>
        <translation>Ingen ljudindataenhet tillgänglig</translation>
    </message>
    <message>
        <source>Microphone access needed</source>
        <translation>Åtkomst till mikrofonen krävs</translation>
    </message>
    <message>
        <source>Enable microphone access in System Settings &gt; Privacy &amp; Security &gt; Microphone, then try again.</source>
        <translation>Tillåt åtkomst till mikrofonen i Systeminställningar &gt; Integritet och säkerhet &gt; Mikrofon och försök igen.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Öppna inställningar</translation>
    </message>
    <message>
        <source>Could not open the selected audio file.</source>
        <translation>Det gick inte att öppna den valda ljudfilen.</translation>
    </message>
    <message>
        <source>The microphone could not be opened. Check that it is plugged in and that no other program is using it, then try again.</source>
        <translation>Det gick inte att öppna mikrofonen. Kontrollera att den är ansluten och att inget annat program använder den och försök sedan igen.</translation>
    </message>
</context>
<context>
    <name>missingfile::BulkRedownloader</name>
    <message>
        <source>The item was removed</source>
        <translation>Objektet togs bort</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::McpIntegrationDialog</name>
    <message>
        <source>MCP Integration</source>
        <translation>MCP-integration</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Kopiera URL</translation>
    </message>
    <message>
        <source>Copy mcp.json</source>
        <translation>Kopiera mcp.json</translation>
    </message>
    <message>
        <source>Copy system prompt</source>
        <translation>Kopiera systemprompt</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Connect a client</source>
        <translation>Anslut en klient</translation>
    </message>
    <message>
        <source>Local vision</source>
        <translation>Lokal bildanalys</translation>
    </message>
    <message>
        <source>AI system prompt</source>
        <translation>Systemprompt för AI</translation>
    </message>
    <message>
        <source>Connect Unsloth Desktop (recommended), LM Studio, or another MCP client to this running Tessary instance.</source>
        <translation>Anslut Unsloth Desktop (rekommenderas), LM Studio eller en annan MCP-klient till den här instansen av Tessary som körs.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Unsloth Desktop</source>
        <translation>Unsloth Desktop</translation>
    </message>
    <message>
        <source>1. Open the MCP dialog in Unsloth Desktop and choose Add custom MCP.</source>
        <translation>1. Öppna MCP-dialogrutan i Unsloth Desktop och välj Add custom MCP.</translation>
    </message>
    <message>
        <source>2. Paste the server URL above and leave authentication and headers empty; the token is already in the URL.</source>
        <translation>2. Klistra in server-URL:en ovan och lämna autentisering och huvuden tomma; token finns redan i URL:en.</translation>
    </message>
    <message>
        <source>3. Save and refresh the tools. A board must be open in Tessary for the board tools to appear.</source>
        <translation>3. Spara och uppdatera verktygen. En tavla måste vara öppen i Tessary för att tavelverktygen ska visas.</translation>
    </message>
    <message>
        <source>If Remote/LAN access is enabled, the loopback URL still works on this machine.</source>
        <translation>Om fjärr-/LAN-åtkomst är aktiverad fungerar loopback-URL:en fortfarande på den här datorn.</translation>
    </message>
    <message>
        <source>LM Studio</source>
        <translation>LM Studio</translation>
    </message>
    <message>
        <source>Add this entry to mcp.json, then enable it in LM Studio&apos;s MCP panel:</source>
        <translation>Lägg till den här posten i mcp.json och aktivera den sedan i MCP-panelen i LM Studio:</translation>
    </message>
    <message>
        <source>Any MCP client that accepts a streamable HTTP URL can use the same URL.</source>
        <translation>Alla MCP-klienter som accepterar en streamable HTTP-URL kan använda samma URL.</translation>
    </message>
    <message>
        <source>Local vision endpoint (used by analyze_images):</source>
        <translation>Lokal slutpunkt för bildanalys (används av analyze_images):</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>Slutpunkt</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API-nyckel</translation>
    </message>
    <message>
        <source>Copy this system prompt into your AI client for better results with small local models:</source>
        <translation>Kopiera den här systemprompten till din AI-klient för bättre resultat med små lokala modeller:</translation>
    </message>
    <message>
        <source>Changes apply immediately. Restart your AI client after adding or changing the server.</source>
        <translation>Ändringarna gäller direkt. Starta om AI-klienten när du har lagt till eller ändrat servern.</translation>
    </message>
    <message>
        <source>Enable MCP server</source>
        <translation>Aktivera MCP-servern</translation>
    </message>
    <message>
        <source>Allow MCP clients to edit boards</source>
        <translation>Tillåt MCP-klienter att ändra tavlor</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testa</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Rekommenderas</translation>
    </message>
    <message>
        <source>Auto (first loaded model)</source>
        <translation>Auto (första inlästa modellen)</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Valfritt</translation>
    </message>
    <message>
        <source>Endpoint unavailable: %1</source>
        <translation>Slutpunkten är inte tillgänglig: %1</translation>
    </message>
    <message>
        <source>Endpoint responded.</source>
        <translation>Slutpunkten svarade.</translation>
    </message>
    <message>
        <source>Endpoint responded at %1. Models: %2</source>
        <translation>Slutpunkten svarade på %1. Modeller: %2</translation>
    </message>
    <message>
        <source>MCP server is running.</source>
        <translation>MCP-servern körs.</translation>
    </message>
    <message>
        <source>MCP server is stopped.</source>
        <translation>MCP-servern har stoppats.</translation>
    </message>
    <message>
        <source>MCP server is stopped: %1</source>
        <translation>MCP-servern har stoppats: %1</translation>
    </message>
    <message>
        <source>MCP server is disabled.</source>
        <translation>MCP-servern är inaktiverad.</translation>
    </message>
    <message>
        <source>Enable the server to get the URL.</source>
        <translation>Aktivera servern för att få URL:en.</translation>
    </message>
    <message>
        <source>Images will be sent to this server. Use a trusted local endpoint.</source>
        <translation>Bilder skickas till den här servern. Använd en betrodd lokal slutpunkt.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopierat</translation>
    </message>
    <message>
        <source>The credential store refused the API key, so it is kept only until the program ends.</source>
        <translation>Lagret för inloggningsuppgifter tog inte emot API-nyckeln, så den behålls bara tills programmet avslutas.</translation>
    </message>
    <message>
        <source>The credential store refused the token of this URL, so the URL works only until the program ends.</source>
        <translation>Lagret för inloggningsuppgifter tog inte emot token för den här URL:en, så URL:en fungerar bara tills programmet avslutas.</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptConsoleWindow</name>
    <message>
        <source>Open Script</source>
        <translation>Öppna skript</translation>
    </message>
    <message>
        <source>Luau scripts (*.luau *.lua)</source>
        <translation>Luau-skript (*.luau *.lua)</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Filen hittades inte: %1</translation>
    </message>
    <message>
        <source>Save Script</source>
        <translation>Spara skript</translation>
    </message>
    <message>
        <source>Luau scripts (*.luau)</source>
        <translation>Luau-skript (*.luau)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>”%1” finns redan. Vill du ersätta den?</translation>
    </message>
    <message>
        <source>Recent Scripts</source>
        <translation>Senaste skript</translation>
    </message>
    <message>
        <source>No recent scripts</source>
        <translation>Inga senaste skript</translation>
    </message>
    <message>
        <source>Clear Recent Scripts</source>
        <translation>Rensa senaste skript</translation>
    </message>
    <message>
        <source>New Script</source>
        <translation>Nytt skript</translation>
    </message>
    <message>
        <source>Create a new script tab</source>
        <translation>Skapa en ny skriptflik</translation>
    </message>
    <message>
        <source>Open Script...</source>
        <translation>Öppna skript...</translation>
    </message>
    <message>
        <source>Open a Luau script in a new tab</source>
        <translation>Öppna ett Luau-skript i en ny flik</translation>
    </message>
    <message>
        <source>Save the active script</source>
        <translation>Spara det aktiva skriptet</translation>
    </message>
    <message>
        <source>Save Script As...</source>
        <translation>Spara skript som...</translation>
    </message>
    <message>
        <source>Save the active script under a new name</source>
        <translation>Spara det aktiva skriptet med ett nytt namn</translation>
    </message>
    <message>
        <source>Register as Action...</source>
        <translation>Registrera som åtgärd...</translation>
    </message>
    <message>
        <source>Add the script to the Scripts menu as a plugin action</source>
        <translation>Lägg till skriptet i menyn Skript som en tilläggsåtgärd</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Stäng flik</translation>
    </message>
    <message>
        <source>Close the active script tab</source>
        <translation>Stäng den aktiva skriptfliken</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Kör skript</translation>
    </message>
    <message>
        <source>Run the selection, or the whole script when nothing is selected</source>
        <translation>Kör markeringen, eller hela skriptet när inget är markerat</translation>
    </message>
    <message>
        <source>Run Selection</source>
        <translation>Kör markering</translation>
    </message>
    <message>
        <source>Run the selected text (Ctrl+Enter in the editor)</source>
        <translation>Kör den markerade texten (Ctrl+Enter i redigeraren)</translation>
    </message>
    <message>
        <source>Reload Scripts</source>
        <translation>Läs in skript igen</translation>
    </message>
    <message>
        <source>Reload all script plugins</source>
        <translation>Läs in alla skripttillägg igen</translation>
    </message>
    <message>
        <source>Clear Output</source>
        <translation>Rensa utdata</translation>
    </message>
    <message>
        <source>Clear the output pane</source>
        <translation>Rensa utdatafönstret</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Utdata</translation>
    </message>
    <message>
        <source>Show or hide the script output panel</source>
        <translation>Visa eller dölj skriptets utdatapanel</translation>
    </message>
    <message>
        <source>Wrap Text</source>
        <translation>Radbrytning</translation>
    </message>
    <message>
        <source>Toggle line wrapping in the output pane</source>
        <translation>Växla radbrytning i utdatafönstret</translation>
    </message>
    <message>
        <source>Show Whitespace</source>
        <translation>Visa blanktecken</translation>
    </message>
    <message>
        <source>Show tabs and spaces as visible characters</source>
        <translation>Visa tabbar och blanksteg som synliga tecken</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>Snabbhjälp</translation>
    </message>
    <message>
        <source>Show the documentation panel for the symbol under the caret</source>
        <translation>Visa dokumentationspanelen för symbolen vid markören</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Mallar</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Kör</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Enter Luau code. Press Ctrl+Enter to run the selection or the whole script.</source>
        <translation>Ange Luau-kod. Tryck på Ctrl+Enter för att köra markeringen eller hela skriptet.</translation>
    </message>
    <message>
        <source>Script output</source>
        <translation>Skriptutdata</translation>
    </message>
    <message>
        <source>Place the caret over an API member to see its documentation. Press Ctrl+Space to list completions.</source>
        <translation>Placera markören på en API-medlem för att se dess dokumentation. Tryck på Ctrl+Space för att visa kompletteringar.</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <translation>FEL: %1</translation>
    </message>
    <message>
        <source>At %1:%2</source>
        <translation>Vid %1:%2</translation>
    </message>
    <message>
        <source>Finished in %1 ms</source>
        <translation>Klart på %1 ms</translation>
    </message>
    <message>
        <source>Register as Action</source>
        <translation>Registrera som åtgärd</translation>
    </message>
    <message>
        <source>The script is empty. Write or select some code first.</source>
        <translation>Skriptet är tomt. Skriv eller markera kod först.</translation>
    </message>
    <message>
        <source>Action name</source>
        <translation>Åtgärdens namn</translation>
    </message>
    <message>
        <source>Enter a name for the action.</source>
        <translation>Ange ett namn för åtgärden.</translation>
    </message>
    <message>
        <source>Script action registered</source>
        <translation>Skriptåtgärden har registrerats</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is available in the Scripts menu.</source>
        <translation>”%1” finns nu i menyn Skript.</translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <translation>Namnlös %1</translation>
    </message>
    <message>
        <source>Script Console</source>
        <translation>Skriptkonsol</translation>
    </message>
    <message>
        <source>Close Script</source>
        <translation>Stäng skript</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has unsaved changes. Save before closing?</source>
        <translation>”%1” har osparade ändringar. Vill du spara innan du stänger?</translation>
    </message>
    <message>
        <source>A script of the console is still running and may be waiting for you in a dialog: run this once it has ended.</source>
        <translation>Ett skript i konsolen körs fortfarande och kanske väntar på dig i en dialogruta: kör det här när det har avslutats.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in another tab. Close that tab first, or save under another name.</source>
        <translation>”%1” är öppen i en annan flik. Stäng den fliken först, eller spara under ett annat namn.</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptInputDialog</name>
    <message>
        <source>Input</source>
        <translation>Inmatning</translation>
    </message>
    <message>
        <source>This form has no fields.</source>
        <translation>Formuläret har inga fält.</translation>
    </message>
    <message>
        <source>Asked by an MCP client:</source>
        <translation>Frågas av en MCP-klient:</translation>
    </message>
    <message>
        <source>Asked by an automation client:</source>
        <translation>Frågas av en automatiseringsklient:</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptPluginManager</name>
    <message>
        <source>Plugins</source>
        <translation>Tillägg</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptingService</name>
    <message>
        <source>Script Console</source>
        <translation>Skriptkonsol</translation>
    </message>
    <message>
        <source>Open the Tessary script console</source>
        <translation>Öppna Tessarys skriptkonsol</translation>
    </message>
    <message>
        <source>Run Script File...</source>
        <translation>Kör skriptfil...</translation>
    </message>
    <message>
        <source>Run a .luau script file</source>
        <translation>Kör en .luau-skriptfil</translation>
    </message>
    <message>
        <source>Reload Scripts</source>
        <translation>Läs in skript igen</translation>
    </message>
    <message>
        <source>Reload all script plugins</source>
        <translation>Läs in alla skripttillägg igen</translation>
    </message>
    <message>
        <source>Open Scripts Folder</source>
        <translation>Öppna skriptmappen</translation>
    </message>
    <message>
        <source>Open the user scripts folder</source>
        <translation>Öppna mappen för användarskript</translation>
    </message>
    <message>
        <source>Export Scripting Stubs...</source>
        <translation>Exportera skriptstubbar...</translation>
    </message>
    <message>
        <source>Write tessary.d.luau for editor autocompletion</source>
        <translation>Skriv tessary.d.luau för autokomplettering i redigerare</translation>
    </message>
    <message>
        <source>MCP Integration...</source>
        <translation>MCP-integration...</translation>
    </message>
    <message>
        <source>Connect Unsloth Desktop (recommended), LM Studio, or another MCP client</source>
        <translation>Anslut Unsloth Desktop (rekommenderas), LM Studio eller en annan MCP-klient</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Kör skript</translation>
    </message>
    <message>
        <source>Luau scripts (*.luau *.lua)</source>
        <translation>Luau-skript (*.luau *.lua)</translation>
    </message>
    <message>
        <source>Export Scripting Stubs</source>
        <translation>Exportera skriptstubbar</translation>
    </message>
    <message>
        <source>Scripting stubs exported</source>
        <translation>Skriptstubbarna har exporterats</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Exporten misslyckades</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Det gick inte att skriva %1</translation>
    </message>
    <message>
        <source>Script action failed</source>
        <translation>Skriptåtgärden misslyckades</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>och %n till</numerusform>
            <numerusform>och %n till</numerusform>
        </translation>
    </message>
    <message>
        <source>No additional permissions</source>
        <translation>Inga ytterligare behörigheter</translation>
    </message>
    <message>
        <source>Allow the script plugin &quot;%1&quot; to run?

Requested permissions:
%2

Only trust scripts you understand. Scripts can modify the current board, but their changes are undoable.</source>
        <translation>Vill du tillåta att skripttillägget ”%1” körs?

Begärda behörigheter:
%2

Lita bara på skript som du förstår. Skript kan ändra den aktuella tavlan, men ändringarna kan ångras.</translation>
    </message>
    <message>
        <source>Trust Script Plugin</source>
        <translation>Lita på skripttillägg</translation>
    </message>
    <message>
        <source>Preferences are not available.</source>
        <translation>Inställningarna är inte tillgängliga.</translation>
    </message>
    <message>
        <source>Scripting is disabled.</source>
        <translation>Skript är inaktiverade.</translation>
    </message>
    <message>
        <source>The script could not be loaded as an action: %1</source>
        <translation>Skriptet kunde inte läsas in som en åtgärd: %1</translation>
    </message>
    <message>
        <source>The action is saved, but plugins are not loaded because loading them is turned off in the preferences.</source>
        <translation>Åtgärden har sparats, men tillägg läses inte in eftersom inläsningen av dem är avstängd i inställningarna.</translation>
    </message>
    <message>
        <source>The automation server is off</source>
        <translation>Automatiseringsservern är avstängd</translation>
    </message>
    <message>
        <source>It is larger than the %1 MB that a script file may be.</source>
        <translation>Den är större än de %1 MB som en skriptfil får vara.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2</source>
        <translation>Det går inte att öppna ”%1”:
%2</translation>
    </message>
</context>
</TS>
