<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>AiAttachmentsWidget</name>
    <message>
        <source>Add media...</source>
        <translation>मीडिया जोड़ें...</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot; — %2 exceeds the %3 MB media limit.</source>
        <translation>&quot;%1&quot; छोड़ा गया — %2, %3 MB की मीडिया सीमा से अधिक है।</translation>
    </message>
    <message>
        <source>Add media</source>
        <translation>मीडिया जोड़ें</translation>
    </message>
    <message>
        <source>Media (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.tif *.tiff *.mp4 *.webm *.mov *.mkv *.avi *.m4v)</source>
        <translation>मीडिया (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.tif *.tiff *.mp4 *.webm *.mov *.mkv *.avi *.m4v)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>img</source>
        <translation>छवि</translation>
    </message>
    <message>
        <source>✕</source>
        <translation>✕</translation>
    </message>
    <message>
        <source>Remove media</source>
        <translation>मीडिया हटाएँ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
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
        <translation>AI संपादन</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>चलाएँ</translation>
    </message>
    <message>
        <source>Additional parameters</source>
        <translation>अतिरिक्त पैरामीटर</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>मॉडल</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>प्रॉम्प्ट</translation>
    </message>
    <message>
        <source>type your prompt here...</source>
        <translation>अपना प्रॉम्प्ट यहाँ लिखें...</translation>
    </message>
    <message>
        <source>Reset all</source>
        <translation>सब रीसेट करें</translation>
    </message>
    <message>
        <source>Media limit</source>
        <translation>मीडिया सीमा</translation>
    </message>
</context>
<context>
    <name>AiImageEditor</name>
    <message>
        <source>AI Edit</source>
        <translation>AI संपादन</translation>
    </message>
    <message>
        <source>No AI model supports the current selection.</source>
        <translation>कोई भी AI मॉडल वर्तमान चयन का समर्थन नहीं करता।</translation>
    </message>
    <message>
        <source>The selected AI model is no longer available.</source>
        <translation>चुना गया AI मॉडल अब उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>AI service returned no usable job.</source>
        <translation>AI सेवा ने कोई उपयोगी जॉब नहीं लौटाया।</translation>
    </message>
    <message>
        <source>AI service returned no output.</source>
        <translation>AI सेवा ने कोई आउटपुट नहीं लौटाया।</translation>
    </message>
    <message>
        <source>AI service returned a result address that is not a web address.</source>
        <translation>AI सेवा ने परिणाम का ऐसा पता लौटाया जो वेब पता नहीं है।</translation>
    </message>
    <message>
        <source>AI service did not return a usable job.</source>
        <translation>AI सेवा ने कोई उपयोगी जॉब नहीं लौटाया।</translation>
    </message>
    <message>
        <source>AI edit timed out.</source>
        <translation>AI संपादन का समय समाप्त हो गया।</translation>
    </message>
    <message>
        <source>Failed to download the result.</source>
        <translation>परिणाम डाउनलोड नहीं हो सका।</translation>
    </message>
    <message>
        <source>Running AI edit...</source>
        <translation>AI संपादन चल रहा है...</translation>
    </message>
    <message>
        <source>AI edit complete</source>
        <translation>AI संपादन पूरा हुआ</translation>
    </message>
    <message>
        <source>The generated video was added to your board.</source>
        <translation>बनाया गया वीडियो आपके बोर्ड में जोड़ दिया गया है।</translation>
    </message>
    <message>
        <source>The generated image was added to your board.</source>
        <translation>बनाई गई छवि आपके बोर्ड में जोड़ दी गई है।</translation>
    </message>
    <message>
        <source>Show result</source>
        <translation>परिणाम दिखाएँ</translation>
    </message>
    <message>
        <source>Insufficient credits</source>
        <translation>अपर्याप्त क्रेडिट</translation>
    </message>
    <message>
        <source>This model costs %1 per run.
You do not have enough credits. Top up your balance to continue?</source>
        <translation>इस मॉडल के एक रन की लागत %1 है।
आपके पास पर्याप्त क्रेडिट नहीं हैं। जारी रखने के लिए बैलेंस टॉप अप करें?</translation>
    </message>
    <message>
        <source>Top up</source>
        <translation>टॉप अप करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Credits dashboard URL is not configured.</source>
        <translation>क्रेडिट डैशबोर्ड का URL कॉन्फ़िगर नहीं है।</translation>
    </message>
    <message>
        <source>Could not open the credits dashboard.</source>
        <translation>क्रेडिट डैशबोर्ड नहीं खोला जा सका।</translation>
    </message>
    <message>
        <source>Credits dashboard opened</source>
        <translation>क्रेडिट डैशबोर्ड खोला गया</translation>
    </message>
    <message>
        <source>Top up your credits in the browser, then retry the AI edit.</source>
        <translation>ब्राउज़र में अपने क्रेडिट टॉप अप करें, फिर AI संपादन दोबारा आज़माएँ।</translation>
    </message>
    <message>
        <source>AI edit failed</source>
        <translation>AI संपादन विफल रहा</translation>
    </message>
    <message>
        <source>The board was closed before the AI edit finished.</source>
        <translation>AI संपादन पूरा होने से पहले बोर्ड बंद कर दिया गया।</translation>
    </message>
    <message>
        <source>The board is read-only.</source>
        <translation>बोर्ड केवल-पठन है।</translation>
    </message>
    <message>
        <source>The result could not be added to the board.</source>
        <translation>परिणाम बोर्ड में नहीं जोड़ा जा सका।</translation>
    </message>
</context>
<context>
    <name>AiImageRequestSubsystem</name>
    <message>
        <source>AI %1 timed out.</source>
        <translation>AI %1 का समय समाप्त हो गया।</translation>
    </message>
    <message>
        <source>Could not prepare the image.</source>
        <translation>छवि तैयार नहीं की जा सकी।</translation>
    </message>
    <message>
        <source>Sign in required to use AI %1.</source>
        <translation>AI %1 का उपयोग करने के लिए साइन इन करना आवश्यक है।</translation>
    </message>
    <message>
        <source>Not enough credits for AI %1.</source>
        <translation>AI %1 के लिए पर्याप्त क्रेडिट नहीं हैं।</translation>
    </message>
    <message>
        <source>AI %1 failed.</source>
        <translation>AI %1 विफल रहा।</translation>
    </message>
</context>
<context>
    <name>AiInferenceClient</name>
    <message>
        <source>Request payload is %1 — max allowed is %2 MB.</source>
        <translation>अनुरोध का आकार %1 है — अधिकतम अनुमत आकार %2 MB है।</translation>
    </message>
    <message>
        <source>The AI platform is not configured.</source>
        <translation>AI प्लेटफ़ॉर्म कॉन्फ़िगर नहीं है।</translation>
    </message>
    <message>
        <source>Authentication is not configured.</source>
        <translation>प्रमाणीकरण कॉन्फ़िगर नहीं है।</translation>
    </message>
    <message>
        <source>Sign in to use AI features.</source>
        <translation>AI सुविधाओं का उपयोग करने के लिए साइन इन करें।</translation>
    </message>
</context>
<context>
    <name>AnimationTagDropdown</name>
    <message>
        <source>None</source>
        <translation>कोई नहीं</translation>
    </message>
</context>
<context>
    <name>AnnotationEditorWindow</name>
    <message>
        <source>Annotation</source>
        <translation>एनोटेशन</translation>
    </message>
    <message>
        <source>Media Frame</source>
        <translation>मीडिया फ़्रेम</translation>
    </message>
    <message>
        <source>The project content folder is not available.</source>
        <translation>प्रोजेक्ट का सामग्री फ़ोल्डर उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Rendering annotation...</source>
        <translation>एनोटेशन रेंडर हो रहा है...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>एनोटेट करें</translation>
    </message>
    <message>
        <source>Preparing frames...</source>
        <translation>फ़्रेम तैयार हो रहे हैं...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>संपादन</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>उपकरण</translation>
    </message>
    <message>
        <source>View</source>
        <translation>दृश्य</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>नेविगेशन</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>प्लेबैक</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Annotate - %1</source>
        <translation>एनोटेट करें - %1</translation>
    </message>
    <message>
        <source>Save changes to this annotation before closing?</source>
        <translation>बंद करने से पहले इस एनोटेशन में किए गए बदलाव सहेजें?</translation>
    </message>
    <message>
        <source>Could not determine the media properties for this item.</source>
        <translation>इस आइटम के मीडिया गुण निर्धारित नहीं किए जा सके।</translation>
    </message>
    <message>
        <source>The annotation file of this item cannot be read: a newer version of the program may have written it, or it is damaged. Saving replaces it with this drawing. Save anyway?</source>
        <translation>इस आइटम की एनोटेशन फ़ाइल पढ़ी नहीं जा सकती: शायद इसे प्रोग्राम के किसी नए संस्करण ने लिखा है, या यह क्षतिग्रस्त है। सहेजने पर इसकी जगह यह ड्रॉइंग आ जाएगी। फिर भी सहेजें?</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2</source>
        <translation>&quot;%1&quot; नहीं खोली जा सकती:
%2</translation>
    </message>
    <message>
        <source>The annotation of this item was changed on the board since the editor read it. Saving replaces that with this drawing. Save anyway?</source>
        <translation>संपादक द्वारा पढ़े जाने के बाद इस आइटम का एनोटेशन बोर्ड पर बदला गया। सहेजने से वह इस ड्रॉइंग से बदल जाएगा। फिर भी सहेजें?</translation>
    </message>
    <message>
        <source>The board is read-only, so the annotation cannot be saved. It stays here until the board can take it.</source>
        <translation>बोर्ड केवल-पढ़ने के लिए है, इसलिए एनोटेशन सहेजा नहीं जा सकता। यह तब तक यहीं रहेगा जब तक बोर्ड इसे ले न सके।</translation>
    </message>
    <message>
        <source>Could not remove &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; को हटाया नहीं जा सका।</translation>
    </message>
    <message>
        <source>The item was removed before its annotation was saved, and its drawing could not be kept.</source>
        <translation>आइटम का एनोटेशन सहेजे जाने से पहले ही आइटम हटा दिया गया, और उसकी ड्रॉइंग रखी नहीं जा सकी।</translation>
    </message>
</context>
<context>
    <name>AnnotationFileWriter</name>
    <message>
        <source>Failed to encode annotation frame %1.</source>
        <translation>एनोटेशन फ़्रेम %1 एन्कोड नहीं हो सका।</translation>
    </message>
    <message>
        <source>Annotation manifest is too large.</source>
        <translation>एनोटेशन मैनिफ़ेस्ट बहुत बड़ा है।</translation>
    </message>
    <message>
        <source>Could not write &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; नहीं लिखा जा सका।</translation>
    </message>
</context>
<context>
    <name>AnnotationFrameCache</name>
    <message>
        <source>Could not start the frame extraction thread.</source>
        <translation>फ़्रेम निकालने का थ्रेड शुरू नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>Frame extraction was cancelled.</source>
        <translation>फ़्रेम निकालना रद्द कर दिया गया।</translation>
    </message>
    <message>
        <source>No frames could be extracted.</source>
        <translation>कोई फ़्रेम नहीं निकाला जा सका।</translation>
    </message>
    <message>
        <source>Could not read the GIF file.</source>
        <translation>GIF फ़ाइल पढ़ी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>Could not read the image file.</source>
        <translation>छवि फ़ाइल पढ़ी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>Could not create a temporary folder.</source>
        <translation>अस्थायी फ़ोल्डर नहीं बनाया जा सका।</translation>
    </message>
    <message>
        <source>Could not write extracted frame %1.</source>
        <translation>निकाला गया फ़्रेम %1 नहीं लिखा जा सका।</translation>
    </message>
    <message>
        <source>Could not start ffmpeg: %1</source>
        <translation>ffmpeg शुरू नहीं हो सका: %1</translation>
    </message>
    <message>
        <source>ffmpeg failed to extract frames: %1</source>
        <translation>ffmpeg फ़्रेम नहीं निकाल सका: %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>अज्ञात त्रुटि</translation>
    </message>
    <message>
        <source>ffmpeg did not produce any frames.</source>
        <translation>ffmpeg ने कोई फ़्रेम नहीं बनाया।</translation>
    </message>
    <message>
        <source>Could not open the video file.</source>
        <translation>वीडियो फ़ाइल नहीं खोली जा सकी।</translation>
    </message>
</context>
<context>
    <name>ArrowItemsEditor</name>
    <message>
        <source>Color</source>
        <translation>रंग</translation>
    </message>
</context>
<context>
    <name>AudioUtilsSubsystem</name>
    <message>
        <source>Invalid file path or duration</source>
        <translation>अमान्य फ़ाइल पथ या अवधि</translation>
    </message>
    <message>
        <source>Failed to decode waveform</source>
        <translation>वेवफ़ॉर्म डिकोड नहीं हो सका</translation>
    </message>
</context>
<context>
    <name>AuthManager</name>
    <message>
        <source>Sign-in is not configured.</source>
        <translation>साइन-इन कॉन्फ़िगर नहीं है।</translation>
    </message>
    <message>
        <source>Unable to start local callback server</source>
        <translation>स्थानीय कॉलबैक सर्वर शुरू नहीं हो सका</translation>
    </message>
    <message>
        <source>The browser&apos;s answer was not a sign-in callback.</source>
        <translation>ब्राउज़र से मिला उत्तर साइन-इन कॉलबैक नहीं था।</translation>
    </message>
    <message>
        <source>OAuth state mismatch</source>
        <translation>OAuth स्थिति मेल नहीं खाती</translation>
    </message>
    <message>
        <source>Authorization code missing</source>
        <translation>प्राधिकरण कोड मौजूद नहीं है</translation>
    </message>
    <message>
        <source>Token exchange failed</source>
        <translation>टोकन का आदान-प्रदान विफल रहा</translation>
    </message>
    <message>
        <source>No refresh token available</source>
        <translation>कोई रीफ़्रेश टोकन उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>सत्र समाप्त हो गया</translation>
    </message>
    <message>
        <source>Refresh response missing token</source>
        <translation>रीफ़्रेश उत्तर में टोकन नहीं है</translation>
    </message>
</context>
<context>
    <name>BaseRectItem</name>
    <message>
        <source>Opacity</source>
        <translation>अपारदर्शिता</translation>
    </message>
    <message>
        <source>Set Z Value</source>
        <translation>परतों का क्रम सेट करना</translation>
    </message>
</context>
<context>
    <name>BoardCanvas</name>
    <message>
        <source>Note</source>
        <translation>नोट</translation>
    </message>
    <message>
        <source>Customize hotbar</source>
        <translation>हॉटबार अनुकूलित करें</translation>
    </message>
    <message>
        <source>Downloading complete</source>
        <translation>डाउनलोड पूरा हुआ</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>फ़ोकस करें</translation>
    </message>
    <message>
        <source>Drop items</source>
        <translation>आइटम ड्रॉप करना</translation>
    </message>
    <message>
        <source>Add items from folder</source>
        <translation>फ़ोल्डर से आइटम जोड़ें</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>ऑडियो निकालें</translation>
    </message>
    <message>
        <source>Cannot extract audio: no active project.</source>
        <translation>ऑडियो नहीं निकाला जा सकता: कोई सक्रिय प्रोजेक्ट नहीं है।</translation>
    </message>
    <message>
        <source>Invalid selection</source>
        <translation>अमान्य चयन</translation>
    </message>
    <message>
        <source>Select exactly one image, video, pdf or gif item</source>
        <translation>ठीक एक छवि, वीडियो, PDF या GIF आइटम चुनें</translation>
    </message>
    <message>
        <source>Select desired number of colors</source>
        <translation>रंगों की इच्छित संख्या चुनें</translation>
    </message>
    <message>
        <source>Create palette</source>
        <translation>पैलेट बनाएँ</translation>
    </message>
    <message>
        <source>Go to time</source>
        <translation>समय पर जाएँ</translation>
    </message>
    <message>
        <source>Select export folder</source>
        <translation>एक्सपोर्ट फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>Failed to get video info: %1</source>
        <translation>वीडियो की जानकारी नहीं मिल सकी: %1</translation>
    </message>
    <message>
        <source>Resizing video...</source>
        <translation>वीडियो का आकार बदला जा रहा है...</translation>
    </message>
    <message>
        <source>Video resize error</source>
        <translation>वीडियो का आकार बदलने में त्रुटि</translation>
    </message>
    <message>
        <source>Resize Video</source>
        <translation>वीडियो का आकार बदलें</translation>
    </message>
    <message>
        <source>Enter target width (px):</source>
        <translation>लक्षित चौड़ाई दर्ज करें (px):</translation>
    </message>
    <message>
        <source>Exporting selection...</source>
        <translation>चयन एक्सपोर्ट हो रहा है...</translation>
    </message>
    <message>
        <source>Preparing high-res frames...</source>
        <translation>उच्च-रिज़ॉल्यूशन फ़्रेम तैयार हो रहे हैं...</translation>
    </message>
    <message>
        <source>Rendering frames...</source>
        <translation>फ़्रेम रेंडर हो रहे हैं...</translation>
    </message>
    <message>
        <source>Extract frames</source>
        <translation>फ़्रेम निकालें</translation>
    </message>
    <message>
        <source>Rendering selection...</source>
        <translation>चयन रेंडर हो रहा है...</translation>
    </message>
    <message>
        <source>Rendering selection (high-res)...</source>
        <translation>चयन रेंडर हो रहा है (उच्च-रिज़ॉल्यूशन)...</translation>
    </message>
    <message>
        <source>Saving image to disk...</source>
        <translation>छवि डिस्क पर सहेजी जा रही है...</translation>
    </message>
    <message>
        <source>Extract Selection</source>
        <translation>चयन निकालें</translation>
    </message>
    <message>
        <source>Copying image to clipboard...</source>
        <translation>छवि क्लिपबोर्ड पर कॉपी हो रही है...</translation>
    </message>
    <message>
        <source>Trimming...</source>
        <translation>ट्रिम हो रहा है...</translation>
    </message>
    <message>
        <source>Trim complete</source>
        <translation>ट्रिम पूरा हुआ</translation>
    </message>
    <message>
        <source>Show result</source>
        <translation>परिणाम दिखाएँ</translation>
    </message>
    <message>
        <source>Extracting frames...</source>
        <translation>फ़्रेम निकाले जा रहे हैं...</translation>
    </message>
    <message>
        <source>Frames extracted</source>
        <translation>फ़्रेम निकाले गए</translation>
    </message>
    <message>
        <source>Could not convert audio</source>
        <translation>ऑडियो कन्वर्ट नहीं हो सका</translation>
    </message>
    <message>
        <source>The selected audio file could not be loaded into the recorder.</source>
        <translation>चुनी गई ऑडियो फ़ाइल रिकॉर्डर में लोड नहीं हो सकी।</translation>
    </message>
    <message>
        <source>Could not load audio</source>
        <translation>ऑडियो लोड नहीं हो सका</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>डाउनलोड विफल रहा</translation>
    </message>
    <message>
        <source>Nothing could be downloaded from the dropped address</source>
        <translation>छोड़े गए पते से कुछ भी डाउनलोड नहीं हो सका</translation>
    </message>
    <message>
        <source>Could not save the voice memo</source>
        <translation>वॉइस मेमो सेव नहीं हो सका</translation>
    </message>
    <message>
        <source>The memo could not be written to the project&apos;s content folder.</source>
        <translation>मेमो को प्रोजेक्ट के सामग्री फ़ोल्डर में नहीं लिखा जा सका।</translation>
    </message>
    <message>
        <source>Edit Voice Memo</source>
        <translation>वॉइस मेमो संपादित करें</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) downloaded</source>
        <translation>
            <numerusform>%n आइटम डाउनलोड हुआ</numerusform>
            <numerusform>%n आइटम डाउनलोड हुए</numerusform>
        </translation>
    </message>
    <message>
        <source>Trim failed</source>
        <translation>ट्रिम विफल रहा</translation>
    </message>
    <message>
        <source>Nothing could be exported from &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; से कुछ भी निर्यात नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied, so the board shows it from where it is.</source>
        <translation>&quot;%1&quot; की प्रतिलिपि नहीं बनाई जा सकी, इसलिए बोर्ड इसे वहीं से दिखा रहा है जहाँ यह है।</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied (%2), so the board shows it from where it is.</source>
        <translation>&quot;%1&quot; की प्रतिलिपि नहीं बनाई जा सकी (%2), इसलिए बोर्ड इसे वहीं से दिखा रहा है जहाँ यह है।</translation>
    </message>
    <message>
        <source>File not copied into the project</source>
        <translation>फ़ाइल प्रोजेक्ट में कॉपी नहीं हुई</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) extracted</source>
        <translation>
            <numerusform>%n फ़्रेम निकाला गया</numerusform>
            <numerusform>%n फ़्रेम निकाले गए</numerusform>
        </translation>
    </message>
    <message>
        <source>No colors found</source>
        <translation>कोई रंग नहीं मिला</translation>
    </message>
    <message>
        <source>The image could not be read.</source>
        <translation>छवि पढ़ी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>The image has no visible pixels.</source>
        <translation>छवि में कोई दिखाई देने वाला पिक्सेल नहीं है।</translation>
    </message>
    <message>
        <source>Export incomplete</source>
        <translation>निर्यात अधूरा है</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be written to &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n आइटम &quot;%1&quot; में नहीं लिखा जा सका।</numerusform>
            <numerusform>%n आइटम &quot;%1&quot; में नहीं लिखे जा सके।</numerusform>
        </translation>
    </message>
    <message>
        <source>The picture could not be saved in the board&apos;s folder.</source>
        <translation>चित्र को बोर्ड के फ़ोल्डर में सहेजा नहीं जा सका।</translation>
    </message>
    <message>
        <source>Nothing could be downloaded from the pasted address</source>
        <translation>चिपकाए गए पते से कुछ भी डाउनलोड नहीं हो सका</translation>
    </message>
    <message>
        <source>The board is read-only.</source>
        <translation>बोर्ड केवल-पठन है।</translation>
    </message>
    <message>
        <source>Trim result not added</source>
        <translation>ट्रिम का परिणाम नहीं जोड़ा गया</translation>
    </message>
    <message>
        <source>The board is read-only, so the result of the trim could not be added to it.</source>
        <translation>बोर्ड केवल-पठन है, इसलिए ट्रिम का परिणाम उसमें नहीं जोड़ा जा सका।</translation>
    </message>
    <message>
        <source>The board is read-only, so the result could not be added to it.</source>
        <translation>बोर्ड केवल-पठन है, इसलिए परिणाम उसमें नहीं जोड़ा जा सका।</translation>
    </message>
    <message>
        <source>The board could not take the result of the trim.</source>
        <translation>बोर्ड ट्रिम का परिणाम नहीं ले सका।</translation>
    </message>
    <message>
        <source>The memo could not be written to the project&apos;s content folder (%1).</source>
        <translation>मेमो को प्रोजेक्ट के सामग्री फ़ोल्डर में नहीं लिखा जा सका (%1)।</translation>
    </message>
    <message>
        <source>The board did not take the memo.</source>
        <translation>बोर्ड ने मेमो नहीं लिया।</translation>
    </message>
    <message>
        <source>Copy Selection as Image</source>
        <translation>चयन को छवि के रूप में कॉपी करें</translation>
    </message>
    <message>
        <source>The selection is too large for one picture. Select fewer items, or items that lie closer together.</source>
        <translation>चयन एक चित्र के लिए बहुत बड़ा है। कम आइटम चुनें, या ऐसे आइटम जो एक-दूसरे के पास हों।</translation>
    </message>
    <message>
        <source>The video has no sound track.</source>
        <translation>वीडियो में कोई ऑडियो ट्रैक नहीं है।</translation>
    </message>
    <message>
        <source>Adding %1 of %2 files...</source>
        <translation>%2 में से %1 फ़ाइलें जोड़ी जा रही हैं...</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>फ़ाइलें जाँची जा रही हैं...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>BoardLoader</name>
    <message>
        <source>Could not open the board file.</source>
        <translation>बोर्ड फ़ाइल नहीं खोली जा सकी।</translation>
    </message>
    <message>
        <source>Could not parse the board file: %1</source>
        <translation>बोर्ड फ़ाइल पार्स नहीं की जा सकी: %1</translation>
    </message>
    <message>
        <source>The board file does not contain an object.</source>
        <translation>बोर्ड फ़ाइल में कोई ऑब्जेक्ट नहीं है।</translation>
    </message>
    <message>
        <source>The board file does not contain a board.</source>
        <translation>बोर्ड फ़ाइल में कोई बोर्ड नहीं है।</translation>
    </message>
    <message>
        <source>The board file is too large to open.</source>
        <translation>बोर्ड फ़ाइल खोलने के लिए बहुत बड़ी है।</translation>
    </message>
</context>
<context>
    <name>BoardPackManifest</name>
    <message>
        <source>missing container manifest</source>
        <translation>कंटेनर मैनिफ़ेस्ट मौजूद नहीं है</translation>
    </message>
    <message>
        <source>the board package was created by a newer Tessary version</source>
        <translation>यह बोर्ड पैकेज Tessary के नए संस्करण से बनाया गया था</translation>
    </message>
</context>
<context>
    <name>BoardTab</name>
    <message>
        <source>Untitled</source>
        <translation>शीर्षकहीन</translation>
    </message>
    <message>
        <source>Unsaved board</source>
        <translation>बिना सहेजा बोर्ड</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>केवल-पठन</translation>
    </message>
</context>
<context>
    <name>BoardTabBar</name>
    <message>
        <source>Close tab</source>
        <translation>टैब बंद करें</translation>
    </message>
    <message>
        <source>All tabs</source>
        <translation>सभी टैब</translation>
    </message>
</context>
<context>
    <name>BoardTabButton</name>
    <message>
        <source>Close tab</source>
        <translation>टैब बंद करें</translation>
    </message>
</context>
<context>
    <name>BoardWindow</name>
    <message>
        <source>Open AI editor</source>
        <translation>AI एडिटर खोलें</translation>
    </message>
    <message>
        <source>Open the AI editor for the selected items</source>
        <translation>चुने गए आइटम के लिए AI एडिटर खोलें</translation>
    </message>
    <message>
        <source>Tag selected images</source>
        <translation>चुनी गई छवियों को टैग करें</translation>
    </message>
    <message>
        <source>Tag the selected images with AI</source>
        <translation>चुनी गई छवियों को AI से टैग करें</translation>
    </message>
    <message>
        <source>Caption selected items</source>
        <translation>चुने गए आइटम का कैप्शन लिखें</translation>
    </message>
    <message>
        <source>Write an AI caption on the selected items</source>
        <translation>चुने गए आइटम पर AI से कैप्शन लिखें</translation>
    </message>
    <message>
        <source>AI Login</source>
        <translation>AI लॉगिन</translation>
    </message>
    <message>
        <source>Check Balance</source>
        <translation>बैलेंस देखें</translation>
    </message>
    <message>
        <source>Check your AI credit balance</source>
        <translation>अपना AI क्रेडिट बैलेंस देखें</translation>
    </message>
    <message>
        <source>Add Funds</source>
        <translation>राशि जोड़ें</translation>
    </message>
    <message>
        <source>Add funds to your AI credits in the browser</source>
        <translation>ब्राउज़र में अपने AI क्रेडिट में राशि जोड़ें</translation>
    </message>
    <message>
        <source>Go to account</source>
        <translation>खाते पर जाएँ</translation>
    </message>
    <message>
        <source>Open the dashboard in your browser</source>
        <translation>अपने ब्राउज़र में डैशबोर्ड खोलें</translation>
    </message>
    <message>
        <source>AI Login...</source>
        <translation>AI लॉगिन...</translation>
    </message>
    <message>
        <source>Sign in to the AI service</source>
        <translation>AI सेवा में साइन इन करें</translation>
    </message>
    <message>
        <source>AI Log Out</source>
        <translation>AI लॉग आउट</translation>
    </message>
    <message>
        <source>Sign out of the AI service</source>
        <translation>AI सेवा से साइन आउट करें</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>AI API base URL is not configured.</source>
        <translation>AI API का बेस URL कॉन्फ़िगर नहीं है।</translation>
    </message>
    <message>
        <source>Sign in to check your AI credit balance.</source>
        <translation>अपना AI क्रेडिट बैलेंस देखने के लिए साइन इन करें।</translation>
    </message>
    <message>
        <source>Failed to check balance: %1</source>
        <translation>बैलेंस नहीं देखा जा सका: %1</translation>
    </message>
    <message>
        <source>the answer holds no balance.</source>
        <translation>उत्तर में कोई बैलेंस नहीं है।</translation>
    </message>
    <message>
        <source>Your AI credit balance is $%1</source>
        <translation>आपका AI क्रेडिट बैलेंस $%1 है</translation>
    </message>
    <message>
        <source>Frontend base URL is not configured.</source>
        <translation>फ़्रंटएंड का बेस URL कॉन्फ़िगर नहीं है।</translation>
    </message>
    <message>
        <source>Select one or more images to tag.</source>
        <translation>टैग करने के लिए एक या अधिक छवियाँ चुनें।</translation>
    </message>
    <message>
        <source>Sign in to use AI tagging.</source>
        <translation>AI टैगिंग का उपयोग करने के लिए साइन इन करें।</translation>
    </message>
    <message>
        <source>AI tagging is available after you open a project.</source>
        <translation>AI टैगिंग प्रोजेक्ट खोलने के बाद उपलब्ध होती है।</translation>
    </message>
    <message>
        <source>Auto-tag image</source>
        <translation>छवि को स्वतः टैग करें</translation>
    </message>
    <message>
        <source>Select one or more images, videos, PDFs or link cards to caption.</source>
        <translation>कैप्शन के लिए एक या अधिक छवियाँ, वीडियो, PDF या लिंक कार्ड चुनें।</translation>
    </message>
    <message>
        <source>Sign in to use AI captioning.</source>
        <translation>AI कैप्शनिंग का उपयोग करने के लिए साइन इन करें।</translation>
    </message>
    <message>
        <source>AI captioning is available after you open a project.</source>
        <translation>AI कैप्शनिंग प्रोजेक्ट खोलने के बाद उपलब्ध होती है।</translation>
    </message>
    <message>
        <source>Auto-caption item</source>
        <translation>आइटम का स्वतः कैप्शन बनाएँ</translation>
    </message>
    <message>
        <source>The selected items have no image to caption.</source>
        <translation>चुने गए आइटम में कैप्शन के लिए कोई छवि नहीं है।</translation>
    </message>
    <message>
        <source>Go To Homepage</source>
        <translation>होमपेज पर जाएँ</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>होमपेज पर जाएँ</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>प्राथमिकताएँ</translation>
    </message>
    <message>
        <source>Open application preferences</source>
        <translation>ऐप्लिकेशन की प्राथमिकताएँ खोलें</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Exit application</source>
        <translation>ऐप्लिकेशन से बाहर निकलें</translation>
    </message>
    <message>
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>संपादन</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>बनाएँ</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>चयन</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>रूपांतरण</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>प्लेबैक</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>उपकरण</translation>
    </message>
    <message>
        <source>View</source>
        <translation>दृश्य</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Read-only mode</source>
        <translation>केवल-पठन मोड</translation>
    </message>
    <message>
        <source>The board has unsaved changes. Save them before entering read-only mode?

Changes made while in read-only mode are never saved.</source>
        <translation>बोर्ड में बिना सहेजे बदलाव हैं। केवल-पठन मोड में जाने से पहले उन्हें सहेजें?

केवल-पठन मोड में किए गए बदलाव कभी सहेजे नहीं जाते।</translation>
    </message>
    <message>
        <source>Hold Shift to open a board in a new tab</source>
        <translation>बोर्ड को नए टैब में खोलने के लिए Shift दबाए रखें</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>रेखा</translation>
    </message>
    <message>
        <source>Create a line</source>
        <translation>रेखा बनाएँ</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>टेक्स्ट</translation>
    </message>
    <message>
        <source>Create text</source>
        <translation>टेक्स्ट बनाएँ</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>ड्रॉइंग</translation>
    </message>
    <message>
        <source>Start drawing</source>
        <translation>ड्रॉइंग शुरू करें</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>आकृतियाँ</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>आयत</translation>
    </message>
    <message>
        <source>Create rectangle shape</source>
        <translation>आयत आकृति बनाएँ</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>वृत्त</translation>
    </message>
    <message>
        <source>Create circle shape</source>
        <translation>वृत्त आकृति बनाएँ</translation>
    </message>
    <message>
        <source>Color Swatch</source>
        <translation>रंग-नमूना</translation>
    </message>
    <message>
        <source>Create a color swatch</source>
        <translation>रंग-नमूना बनाएँ</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>नोट</translation>
    </message>
    <message>
        <source>Create a note</source>
        <translation>नोट बनाएँ</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>टू-डू</translation>
    </message>
    <message>
        <source>Create a to-do list</source>
        <translation>टू-डू सूची बनाएँ</translation>
    </message>
    <message>
        <source>Portal</source>
        <translation>पोर्टल</translation>
    </message>
    <message>
        <source>Spawn two connected portals</source>
        <translation>दो जुड़े हुए पोर्टल बनाएँ</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>लिंक</translation>
    </message>
    <message>
        <source>Add a web link</source>
        <translation>वेब लिंक जोड़ें</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>लिंक जोड़ें</translation>
    </message>
    <message>
        <source>Paste a URL</source>
        <translation>URL चिपकाएँ</translation>
    </message>
    <message>
        <source>Download from social media</source>
        <translation>सोशल मीडिया से डाउनलोड करें</translation>
    </message>
    <message>
        <source>Paste url here</source>
        <translation>URL यहाँ चिपकाएँ</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>डाउनलोड हो रहा है...</translation>
    </message>
    <message>
        <source>Download error</source>
        <translation>डाउनलोड त्रुटि</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>पिछली क्रिया पूर्ववत करें</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>फिर से करें</translation>
    </message>
    <message>
        <source>Redo last undone action</source>
        <translation>पिछली पूर्ववत की गई क्रिया फिर से करें</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Copy selected items</source>
        <translation>चुने गए आइटम कॉपी करें</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>काटें</translation>
    </message>
    <message>
        <source>Cut selected items</source>
        <translation>चुने गए आइटम काटें</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>चिपकाएँ</translation>
    </message>
    <message>
        <source>Paste items from clipboard</source>
        <translation>क्लिपबोर्ड से आइटम चिपकाएँ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Delete selected items</source>
        <translation>चुने गए आइटम हटाएँ</translation>
    </message>
    <message>
        <source>Delete with File</source>
        <translation>फ़ाइल सहित हटाएँ</translation>
    </message>
    <message>
        <source>Delete selected items and their source files</source>
        <translation>चुने गए आइटम और उनकी स्रोत फ़ाइलें हटाएँ</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>नया...</translation>
    </message>
    <message>
        <source>Create a new board</source>
        <translation>नया बोर्ड बनाएँ</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>खोलें...</translation>
    </message>
    <message>
        <source>Open an existing board</source>
        <translation>मौजूदा बोर्ड खोलें</translation>
    </message>
    <message>
        <source>Open (Read Only)...</source>
        <translation>खोलें (केवल-पठन)...</translation>
    </message>
    <message>
        <source>Open an existing board in browse-only mode</source>
        <translation>मौजूदा बोर्ड को केवल देखने के मोड में खोलें</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Save current board</source>
        <translation>वर्तमान बोर्ड सहेजें</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>इस रूप में सहेजें...</translation>
    </message>
    <message>
        <source>Save board with new name</source>
        <translation>बोर्ड को नए नाम से सहेजें</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>टैब बंद करें</translation>
    </message>
    <message>
        <source>Close the current tab</source>
        <translation>वर्तमान टैब बंद करें</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>सभी बंद करें</translation>
    </message>
    <message>
        <source>Close all open tabs</source>
        <translation>सभी खुले टैब बंद करें</translation>
    </message>
    <message>
        <source>Open Board Folder...</source>
        <translation>बोर्ड फ़ोल्डर खोलें...</translation>
    </message>
    <message>
        <source>Opens board directory in explorer</source>
        <translation>बोर्ड फ़ोल्डर को फ़ाइल एक्सप्लोरर में खोलता है</translation>
    </message>
    <message>
        <source>About</source>
        <translation>इसके बारे में</translation>
    </message>
    <message>
        <source>Show application information</source>
        <translation>ऐप्लिकेशन की जानकारी दिखाएँ</translation>
    </message>
    <message>
        <source>Open Documentation</source>
        <translation>दस्तावेज़ीकरण खोलें</translation>
    </message>
    <message>
        <source>Open the online documentation in your browser</source>
        <translation>ऑनलाइन दस्तावेज़ीकरण अपने ब्राउज़र में खोलें</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>Discord से जुड़ें</translation>
    </message>
    <message>
        <source>Join our discord for support and feature suggestions!</source>
        <translation>सहायता और सुविधा-सुझावों के लिए हमारे Discord से जुड़ें!</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>अपडेट की जाँच करें</translation>
    </message>
    <message>
        <source>Check for new version</source>
        <translation>नए संस्करण की जाँच करें</translation>
    </message>
    <message>
        <source>A reference board application for creative work</source>
        <translation>रचनात्मक काम के लिए एक रेफ़रेंस बोर्ड ऐप्लिकेशन</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>एनोटेट करें</translation>
    </message>
    <message>
        <source>Select an image, GIF, or video item to annotate.</source>
        <translation>एनोटेट करने के लिए कोई छवि, GIF या वीडियो आइटम चुनें।</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>एनोटेशन</translation>
    </message>
    <message>
        <source>The selected items have no annotation.</source>
        <translation>चुने गए आइटम में कोई एनोटेशन नहीं है।</translation>
    </message>
    <message>
        <source>Compare Media</source>
        <translation>मीडिया की तुलना करें</translation>
    </message>
    <message>
        <source>Select exactly two images, GIFs, or videos to compare.</source>
        <translation>तुलना के लिए ठीक दो छवियाँ, GIF या वीडियो चुनें।</translation>
    </message>
    <message>
        <source>Go to next frame</source>
        <translation>अगले फ़्रेम पर जाएँ</translation>
    </message>
    <message>
        <source>Go to the next frame of the selected item</source>
        <translation>चुने गए आइटम के अगले फ़्रेम पर जाएँ</translation>
    </message>
    <message>
        <source>Go to previous frame</source>
        <translation>पिछले फ़्रेम पर जाएँ</translation>
    </message>
    <message>
        <source>Go to the previous frame of the selected item</source>
        <translation>चुने गए आइटम के पिछले फ़्रेम पर जाएँ</translation>
    </message>
    <message>
        <source>Go to time</source>
        <translation>समय पर जाएँ</translation>
    </message>
    <message>
        <source>Go to a specific time in the selected video</source>
        <translation>चुने गए वीडियो में किसी विशेष समय पर जाएँ</translation>
    </message>
    <message>
        <source>Toggle play/pause</source>
        <translation>चलाएँ/रोकें</translation>
    </message>
    <message>
        <source>Toggle play/pause for the selected item</source>
        <translation>चुने गए आइटम को चलाएँ/रोकें</translation>
    </message>
    <message>
        <source>Go to start</source>
        <translation>शुरुआत पर जाएँ</translation>
    </message>
    <message>
        <source>Go to the start of the selected item</source>
        <translation>चुने गए आइटम की शुरुआत पर जाएँ</translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation>अंत पर जाएँ</translation>
    </message>
    <message>
        <source>Go to the end of the selected item</source>
        <translation>चुने गए आइटम के अंत पर जाएँ</translation>
    </message>
    <message>
        <source>Toggle muted</source>
        <translation>म्यूट चालू/बंद करें</translation>
    </message>
    <message>
        <source>Toggle mute for the selected item</source>
        <translation>चुने गए आइटम का म्यूट चालू/बंद करें</translation>
    </message>
    <message>
        <source>Add volume</source>
        <translation>वॉल्यूम बढ़ाएँ</translation>
    </message>
    <message>
        <source>Increase the volume of the selected item</source>
        <translation>चुने गए आइटम का वॉल्यूम बढ़ाएँ</translation>
    </message>
    <message>
        <source>Reduce volume</source>
        <translation>वॉल्यूम घटाएँ</translation>
    </message>
    <message>
        <source>Decrease the volume of the selected item</source>
        <translation>चुने गए आइटम का वॉल्यूम घटाएँ</translation>
    </message>
    <message>
        <source>Jump back 10 frames</source>
        <translation>10 फ़्रेम पीछे जाएँ</translation>
    </message>
    <message>
        <source>Jump forward 10 frames</source>
        <translation>10 फ़्रेम आगे जाएँ</translation>
    </message>
    <message>
        <source>Examples: 00:05:30.250 or 5m 30s</source>
        <translation>उदाहरण: 00:05:30.250 या 5m 30s</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सभी का चयन करें</translation>
    </message>
    <message>
        <source>Select all items on canvas</source>
        <translation>कैनवस पर सभी आइटम चुनें</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>सभी का चयन हटाएँ</translation>
    </message>
    <message>
        <source>Clear current selection</source>
        <translation>वर्तमान चयन हटाएँ</translation>
    </message>
    <message>
        <source>Frame Selection</source>
        <translation>चयन को दृश्य में फ़िट करें</translation>
    </message>
    <message>
        <source>Center view on selected items</source>
        <translation>दृश्य को चुने गए आइटम पर केंद्रित करें</translation>
    </message>
    <message>
        <source>Group Selection</source>
        <translation>चयन का समूह बनाएँ</translation>
    </message>
    <message>
        <source>Group selected items together</source>
        <translation>चुने गए आइटम का एक समूह बनाएँ</translation>
    </message>
    <message>
        <source>Ungroup Selection</source>
        <translation>चयन का समूह तोड़ें</translation>
    </message>
    <message>
        <source>Ungroup selected items</source>
        <translation>चुने गए आइटम का समूह तोड़ें</translation>
    </message>
    <message>
        <source>Bring to front</source>
        <translation>सबसे आगे लाएँ</translation>
    </message>
    <message>
        <source>Move selected items to front</source>
        <translation>चुने गए आइटम सबसे आगे ले जाएँ</translation>
    </message>
    <message>
        <source>Put to back</source>
        <translation>सबसे पीछे भेजें</translation>
    </message>
    <message>
        <source>Move selected items to back</source>
        <translation>चुने गए आइटम सबसे पीछे ले जाएँ</translation>
    </message>
    <message>
        <source>Toggle grayscale</source>
        <translation>ग्रेस्केल चालू/बंद करें</translation>
    </message>
    <message>
        <source>Toggle grayscale on selected items</source>
        <translation>चुने गए आइटम पर ग्रेस्केल चालू/बंद करें</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>संरेखण</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>बाएँ संरेखित करें</translation>
    </message>
    <message>
        <source>Align items to left</source>
        <translation>आइटम बाईं ओर संरेखित करें</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>दाएँ संरेखित करें</translation>
    </message>
    <message>
        <source>Align items to right</source>
        <translation>आइटम दाईं ओर संरेखित करें</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>ऊपर संरेखित करें</translation>
    </message>
    <message>
        <source>Align items to top</source>
        <translation>आइटम ऊपर की ओर संरेखित करें</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>नीचे संरेखित करें</translation>
    </message>
    <message>
        <source>Align items to bottom</source>
        <translation>आइटम नीचे की ओर संरेखित करें</translation>
    </message>
    <message>
        <source>Align vertical center</source>
        <translation>लंबवत केंद्र में संरेखित करें</translation>
    </message>
    <message>
        <source>Align items to vertical center</source>
        <translation>आइटम लंबवत केंद्र में संरेखित करें</translation>
    </message>
    <message>
        <source>Align horizontal center</source>
        <translation>क्षैतिज केंद्र में संरेखित करें</translation>
    </message>
    <message>
        <source>Align items to horizontal center</source>
        <translation>आइटम क्षैतिज केंद्र में संरेखित करें</translation>
    </message>
    <message>
        <source>Distribute vertical</source>
        <translation>लंबवत रूप से वितरित करें</translation>
    </message>
    <message>
        <source>Distribute items vertically</source>
        <translation>आइटम लंबवत रूप से समान दूरी पर वितरित करें</translation>
    </message>
    <message>
        <source>Distribute horizontally</source>
        <translation>क्षैतिज रूप से वितरित करें</translation>
    </message>
    <message>
        <source>Distribute items horizontally</source>
        <translation>आइटम क्षैतिज रूप से समान दूरी पर वितरित करें</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>व्यवस्था</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>व्यवस्थित करें</translation>
    </message>
    <message>
        <source>Arrange selected items using default algorithm selected in preferences</source>
        <translation>प्राथमिकताओं में चुने गए डिफ़ॉल्ट एल्गोरिदम से चुने गए आइटम व्यवस्थित करें</translation>
    </message>
    <message>
        <source>Arrange Best Fit Decreasing Height</source>
        <translation>व्यवस्थित करें: बेस्ट फ़िट, घटती ऊँचाई</translation>
    </message>
    <message>
        <source>Arrange by height, tallest first</source>
        <translation>ऊँचाई के अनुसार व्यवस्थित करें, सबसे ऊँचा पहले</translation>
    </message>
    <message>
        <source>Arrange Best Fit Decreasing Width</source>
        <translation>व्यवस्थित करें: बेस्ट फ़िट, घटती चौड़ाई</translation>
    </message>
    <message>
        <source>Arrange by width, widest first</source>
        <translation>चौड़ाई के अनुसार व्यवस्थित करें, सबसे चौड़ा पहले</translation>
    </message>
    <message>
        <source>Arrange Maximal Empty Rectangles</source>
        <translation>व्यवस्थित करें: अधिकतम खाली आयत</translation>
    </message>
    <message>
        <source>Arrange using empty space algorithm</source>
        <translation>खाली जगह वाले एल्गोरिदम से व्यवस्थित करें</translation>
    </message>
    <message>
        <source>Arrange by Added Date</source>
        <translation>जोड़ने की तिथि के अनुसार व्यवस्थित करें</translation>
    </message>
    <message>
        <source>Arrange by when items were added</source>
        <translation>आइटम कब जोड़े गए, उसके अनुसार व्यवस्थित करें</translation>
    </message>
    <message>
        <source>Arrange by File Creation Date</source>
        <translation>फ़ाइल बनने की तिथि के अनुसार व्यवस्थित करें</translation>
    </message>
    <message>
        <source>Arrange by file creation date</source>
        <translation>फ़ाइल बनने की तिथि के अनुसार व्यवस्थित करें</translation>
    </message>
    <message>
        <source>Arrange by File Modification Date</source>
        <translation>फ़ाइल बदलने की तिथि के अनुसार व्यवस्थित करें</translation>
    </message>
    <message>
        <source>Arrange by file modification date</source>
        <translation>फ़ाइल बदलने की तिथि के अनुसार व्यवस्थित करें</translation>
    </message>
    <message>
        <source>Arrange by File Name</source>
        <translation>फ़ाइल नाम के अनुसार व्यवस्थित करें</translation>
    </message>
    <message>
        <source>Arrange alphabetically by filename</source>
        <translation>फ़ाइल नाम के अनुसार वर्णक्रम में व्यवस्थित करें</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>ढूँढें</translation>
    </message>
    <message>
        <source>Find anything</source>
        <translation>कुछ भी ढूँढें</translation>
    </message>
    <message>
        <source>Try to download video from social media (YouTube, X, Twitch, and more)</source>
        <translation>सोशल मीडिया (YouTube, X, Twitch और अन्य) से वीडियो डाउनलोड करने का प्रयास करें</translation>
    </message>
    <message>
        <source>Open Source File</source>
        <translation>स्रोत फ़ाइल खोलें</translation>
    </message>
    <message>
        <source>Open file associated with this item</source>
        <translation>इस आइटम से जुड़ी फ़ाइल खोलें</translation>
    </message>
    <message>
        <source>Open Source Folder</source>
        <translation>स्रोत फ़ोल्डर खोलें</translation>
    </message>
    <message>
        <source>Open the folder where the file associated with this item is located</source>
        <translation>वह फ़ोल्डर खोलें जिसमें इस आइटम से जुड़ी फ़ाइल है</translation>
    </message>
    <message>
        <source>Relink Missing File...</source>
        <translation>गुम फ़ाइल फिर से लिंक करें...</translation>
    </message>
    <message>
        <source>Choose a new source file for the selected item</source>
        <translation>चुने गए आइटम के लिए नई स्रोत फ़ाइल चुनें</translation>
    </message>
    <message>
        <source>Redownload Missing Files...</source>
        <translation>गुम फ़ाइलें फिर से डाउनलोड करें...</translation>
    </message>
    <message>
        <source>Download all missing files from their source URLs</source>
        <translation>सभी गुम फ़ाइलें उनके स्रोत URL से डाउनलोड करें</translation>
    </message>
    <message>
        <source>Open Item Web URL</source>
        <translation>आइटम का वेब URL खोलें</translation>
    </message>
    <message>
        <source>Open the web URL associated with this item</source>
        <translation>इस आइटम से जुड़ा वेब URL खोलें</translation>
    </message>
    <message>
        <source>Copy Item Web URL</source>
        <translation>आइटम का वेब URL कॉपी करें</translation>
    </message>
    <message>
        <source>Copy the web URL associated with this item</source>
        <translation>इस आइटम से जुड़ा वेब URL कॉपी करें</translation>
    </message>
    <message>
        <source>Refresh Link Preview</source>
        <translation>लिंक पूर्वावलोकन रीफ़्रेश करें</translation>
    </message>
    <message>
        <source>Re-fetch the preview for the selected link</source>
        <translation>चुने गए लिंक का पूर्वावलोकन फिर से लाएँ</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>क्रॉप करें</translation>
    </message>
    <message>
        <source>Crop the active canvas selection</source>
        <translation>कैनवस के सक्रिय चयन को क्रॉप करें</translation>
    </message>
    <message>
        <source>Reset Crop</source>
        <translation>क्रॉप रीसेट करें</translation>
    </message>
    <message>
        <source>Reset the selected items cropping</source>
        <translation>चुने गए आइटम का क्रॉप रीसेट करें</translation>
    </message>
    <message>
        <source>Extract Frame</source>
        <translation>फ़्रेम निकालें</translation>
    </message>
    <message>
        <source>For each selected item, save current frame as image</source>
        <translation>हर चुने गए आइटम का वर्तमान फ़्रेम छवि के रूप में सहेजें</translation>
    </message>
    <message>
        <source>Annotate...</source>
        <translation>एनोटेट करें...</translation>
    </message>
    <message>
        <source>Draw on each frame of the selected image, GIF, or video</source>
        <translation>चुनी गई छवि, GIF या वीडियो के हर फ़्रेम पर ड्रॉ करें</translation>
    </message>
    <message>
        <source>Remove Annotation</source>
        <translation>एनोटेशन हटाएँ</translation>
    </message>
    <message>
        <source>Delete the annotations attached to the selected items</source>
        <translation>चुने गए आइटम से जुड़े एनोटेशन हटाएँ</translation>
    </message>
    <message>
        <source>Compare...</source>
        <translation>तुलना करें...</translation>
    </message>
    <message>
        <source>Compare two selected images, GIFs, or videos with a wipe slider</source>
        <translation>चुनी गई दो छवियों, GIF या वीडियो की वाइप स्लाइडर से तुलना करें</translation>
    </message>
    <message>
        <source>Apply Composition Overlay...</source>
        <translation>कंपोज़िशन ओवरले लागू करें...</translation>
    </message>
    <message>
        <source>Attach a geometric composition armature to the selected items</source>
        <translation>चुने गए आइटम पर ज्यामितीय कंपोज़िशन आर्मेचर लगाएँ</translation>
    </message>
    <message>
        <source>Cycle Composition Overlays</source>
        <translation>कंपोज़िशन ओवरले क्रम से बदलें</translation>
    </message>
    <message>
        <source>Advance the selected items to the next composition overlay</source>
        <translation>चुने गए आइटम पर अगला कंपोज़िशन ओवरले लगाएँ</translation>
    </message>
    <message>
        <source>Cycle Composition Overlays Backward</source>
        <translation>कंपोज़िशन ओवरले उल्टे क्रम से बदलें</translation>
    </message>
    <message>
        <source>Advance the selected items to the previous composition overlay</source>
        <translation>चुने गए आइटम पर पिछला कंपोज़िशन ओवरले लगाएँ</translation>
    </message>
    <message>
        <source>Remove Composition Overlays</source>
        <translation>कंपोज़िशन ओवरले हटाएँ</translation>
    </message>
    <message>
        <source>Detach all composition overlays from the selected items</source>
        <translation>चुने गए आइटम से सभी कंपोज़िशन ओवरले हटाएँ</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>ऑडियो निकालें</translation>
    </message>
    <message>
        <source>Extract audio track from the selected video as MP3</source>
        <translation>चुने गए वीडियो का ऑडियो ट्रैक MP3 के रूप में निकालें</translation>
    </message>
    <message>
        <source>Extract Selection as Image</source>
        <translation>चयन को छवि के रूप में निकालें</translation>
    </message>
    <message>
        <source>Save the selected items as a single image</source>
        <translation>चुने गए आइटम को एक ही छवि के रूप में सहेजें</translation>
    </message>
    <message>
        <source>Copy Selection as Image</source>
        <translation>चयन को छवि के रूप में कॉपी करें</translation>
    </message>
    <message>
        <source>Render the selected items and copy the image to the clipboard</source>
        <translation>चुने गए आइटम रेंडर करें और छवि क्लिपबोर्ड पर कॉपी करें</translation>
    </message>
    <message>
        <source>Export Selection to Folder</source>
        <translation>चयन को फ़ोल्डर में एक्सपोर्ट करें</translation>
    </message>
    <message>
        <source>Export the selected items to an external folder</source>
        <translation>चुने गए आइटम किसी बाहरी फ़ोल्डर में एक्सपोर्ट करें</translation>
    </message>
    <message>
        <source>Reload Modified Images</source>
        <translation>बदली गई छवियाँ फिर से लोड करें</translation>
    </message>
    <message>
        <source>Reload modified images from their original sources</source>
        <translation>बदली गई छवियाँ उनके मूल स्रोतों से फिर से लोड करें</translation>
    </message>
    <message>
        <source>Toggle Antialiasing</source>
        <translation>एंटीएलियासिंग चालू/बंद करें</translation>
    </message>
    <message>
        <source>Toggle antialiasing for the selected items</source>
        <translation>चुने गए आइटम के लिए एंटीएलियासिंग चालू/बंद करें</translation>
    </message>
    <message>
        <source>Select PDF Page</source>
        <translation>PDF पेज चुनें</translation>
    </message>
    <message>
        <source>Select a specific page from the selected PDF item</source>
        <translation>चुने गए PDF आइटम से कोई विशेष पेज चुनें</translation>
    </message>
    <message>
        <source>Trim selected item</source>
        <translation>चुना गया आइटम ट्रिम करें</translation>
    </message>
    <message>
        <source>Open trim editor for selected item</source>
        <translation>चुने गए आइटम के लिए ट्रिम एडिटर खोलें</translation>
    </message>
    <message>
        <source>Record Voice Memo</source>
        <translation>वॉइस मेमो रिकॉर्ड करें</translation>
    </message>
    <message>
        <source>Record a voice memo and add it to the board</source>
        <translation>वॉइस मेमो रिकॉर्ड करें और उसे बोर्ड में जोड़ें</translation>
    </message>
    <message>
        <source>Resize selected video</source>
        <translation>चुने गए वीडियो का आकार बदलें</translation>
    </message>
    <message>
        <source>Change dimentions of source video file</source>
        <translation>स्रोत वीडियो फ़ाइल के आयाम बदलें</translation>
    </message>
    <message>
        <source>Extract Palette</source>
        <translation>पैलेट निकालें</translation>
    </message>
    <message>
        <source>Copy Swatch Color</source>
        <translation>रंग-नमूने का रंग कॉपी करें</translation>
    </message>
    <message>
        <source>Copy the color of the selected swatch</source>
        <translation>चुने गए रंग-नमूने का रंग कॉपी करें</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>फ़ाइल पथ कॉपी करें</translation>
    </message>
    <message>
        <source>Copy the file path of the selected item</source>
        <translation>चुने गए आइटम का फ़ाइल पथ कॉपी करें</translation>
    </message>
    <message>
        <source>Copy File URLs</source>
        <translation>फ़ाइल URL कॉपी करें</translation>
    </message>
    <message>
        <source>Copy the file URLs of selected items</source>
        <translation>चुने गए आइटम के फ़ाइल URL कॉपी करें</translation>
    </message>
    <message>
        <source>Copy Image Data</source>
        <translation>छवि डेटा कॉपी करें</translation>
    </message>
    <message>
        <source>Copy the image data of the selected item. For videos/gifs/pdfs current frame/page will be taken</source>
        <translation>चुने गए आइटम का छवि डेटा कॉपी करें। वीडियो/GIF/PDF के लिए वर्तमान फ़्रेम/पेज लिया जाएगा</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>सफ़ाई...</translation>
    </message>
    <message>
        <source>Remove unused files from the board</source>
        <translation>बोर्ड से अप्रयुक्त फ़ाइलें हटाएँ</translation>
    </message>
    <message>
        <source>Remove Duplicate Files...</source>
        <translation>डुप्लिकेट फ़ाइलें हटाएँ...</translation>
    </message>
    <message>
        <source>Find and remove files with identical content</source>
        <translation>एक जैसी सामग्री वाली फ़ाइलें ढूँढें और हटाएँ</translation>
    </message>
    <message>
        <source>Pack Board...</source>
        <translation>बोर्ड पैक करें...</translation>
    </message>
    <message>
        <source>Create a shareable .tspack package of the current board</source>
        <translation>वर्तमान बोर्ड का साझा करने योग्य .tspack पैकेज बनाएँ</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>क्षैतिज पलटें</translation>
    </message>
    <message>
        <source>Flip the selected items horizontally</source>
        <translation>चुने गए आइटम क्षैतिज रूप से पलटें</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>लंबवत पलटें</translation>
    </message>
    <message>
        <source>Flip the selected items vertically</source>
        <translation>चुने गए आइटम लंबवत रूप से पलटें</translation>
    </message>
    <message>
        <source>Reset Local Pan Zoom</source>
        <translation>स्थानीय पैन/ज़ूम रीसेट करें</translation>
    </message>
    <message>
        <source>Reset the selected items local pan and zoom</source>
        <translation>चुने गए आइटम का स्थानीय पैन और ज़ूम रीसेट करें</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>घुमाव रीसेट करें</translation>
    </message>
    <message>
        <source>Reset the selected items rotation</source>
        <translation>चुने गए आइटम का घुमाव रीसेट करें</translation>
    </message>
    <message>
        <source>Reset Transform</source>
        <translation>रूपांतरण रीसेट करें</translation>
    </message>
    <message>
        <source>Reset the selected items transforms</source>
        <translation>चुने गए आइटम के रूपांतरण रीसेट करें</translation>
    </message>
    <message>
        <source>Resize to Source</source>
        <translation>स्रोत के आकार में लाएँ</translation>
    </message>
    <message>
        <source>Resize the selected items to the source file dimensions</source>
        <translation>चुने गए आइटम को स्रोत फ़ाइल के आयामों में बदलें</translation>
    </message>
    <message>
        <source>Randomize Rotation</source>
        <translation>घुमाव यादृच्छिक करें</translation>
    </message>
    <message>
        <source>Randomize the rotation of the selected items</source>
        <translation>चुने गए आइटम का घुमाव यादृच्छिक करें</translation>
    </message>
    <message>
        <source>Normalize Size</source>
        <translation>आकार सामान्य करें</translation>
    </message>
    <message>
        <source>Normalize the size of the selected items by area</source>
        <translation>क्षेत्रफल के आधार पर चुने गए आइटम का आकार सामान्य करें</translation>
    </message>
    <message>
        <source>Normalize by Height</source>
        <translation>ऊँचाई के अनुसार सामान्य करें</translation>
    </message>
    <message>
        <source>Normalize the height of the selected items</source>
        <translation>चुने गए आइटम की ऊँचाई सामान्य करें</translation>
    </message>
    <message>
        <source>Normalize by Width</source>
        <translation>चौड़ाई के अनुसार सामान्य करें</translation>
    </message>
    <message>
        <source>Normalize the width of the selected items</source>
        <translation>चुने गए आइटम की चौड़ाई सामान्य करें</translation>
    </message>
    <message>
        <source>Teleport to Connected Portal</source>
        <translation>जुड़े पोर्टल पर टेलीपोर्ट करें</translation>
    </message>
    <message>
        <source>Jump view to the portal connected to the selected portal</source>
        <translation>दृश्य को चुने गए पोर्टल से जुड़े पोर्टल पर ले जाएँ</translation>
    </message>
    <message>
        <source>Next Tab</source>
        <translation>अगला टैब</translation>
    </message>
    <message>
        <source>Switch to the next open board</source>
        <translation>अगले खुले बोर्ड पर जाएँ</translation>
    </message>
    <message>
        <source>Previous Tab</source>
        <translation>पिछला टैब</translation>
    </message>
    <message>
        <source>Switch to the previous open board</source>
        <translation>पिछले खुले बोर्ड पर जाएँ</translation>
    </message>
    <message>
        <source>Undo History</source>
        <translation>पूर्ववत इतिहास</translation>
    </message>
    <message>
        <source>Show undo history</source>
        <translation>पूर्ववत इतिहास दिखाएँ</translation>
    </message>
    <message>
        <source>AI Tagging</source>
        <translation>AI टैगिंग</translation>
    </message>
    <message>
        <source>Show AI tagging queue</source>
        <translation>AI टैगिंग कतार दिखाएँ</translation>
    </message>
    <message>
        <source>AI Captioning</source>
        <translation>AI कैप्शनिंग</translation>
    </message>
    <message>
        <source>Show AI captioning queue</source>
        <translation>AI कैप्शनिंग कतार दिखाएँ</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>हमेशा सबसे ऊपर</translation>
    </message>
    <message>
        <source>Toggle always on top</source>
        <translation>हमेशा सबसे ऊपर चालू/बंद करें</translation>
    </message>
    <message>
        <source>Toggle Frameless</source>
        <translation>फ़्रेमरहित चालू/बंद करें</translation>
    </message>
    <message>
        <source>Toggle window frameless mode</source>
        <translation>विंडो का फ़्रेमरहित मोड चालू/बंद करें</translation>
    </message>
    <message>
        <source>Toggle Top Bar</source>
        <translation>शीर्ष बार चालू/बंद करें</translation>
    </message>
    <message>
        <source>Toggle canvas top bar</source>
        <translation>कैनवस का शीर्ष बार चालू/बंद करें</translation>
    </message>
    <message>
        <source>Increase Opacity</source>
        <translation>अपारदर्शिता बढ़ाएँ</translation>
    </message>
    <message>
        <source>Increase window opacity</source>
        <translation>विंडो की अपारदर्शिता बढ़ाएँ</translation>
    </message>
    <message>
        <source>Decrease Opacity</source>
        <translation>अपारदर्शिता घटाएँ</translation>
    </message>
    <message>
        <source>Decrease window opacity</source>
        <translation>विंडो की अपारदर्शिता घटाएँ</translation>
    </message>
    <message>
        <source>Browse the board without being able to modify it</source>
        <translation>बोर्ड में बदलाव किए बिना उसे ब्राउज़ करें</translation>
    </message>
    <message>
        <source>Hotbar slot %1</source>
        <translation>हॉटबार स्लॉट %1</translation>
    </message>
    <message>
        <source>Key that triggers the action assigned to hotbar slot %1</source>
        <translation>वह कुंजी जो हॉटबार स्लॉट %1 को सौंपे गए ऐक्शन को चलाती है</translation>
    </message>
    <message>
        <source>Loading workspace...</source>
        <translation>वर्कस्पेस लोड हो रहा है...</translation>
    </message>
    <message>
        <source>Wait for the current AI edit to finish before switching boards.</source>
        <translation>बोर्ड बदलने से पहले वर्तमान AI संपादन पूरा होने दें।</translation>
    </message>
    <message>
        <source>Sign-in confirmed. Finishing up...</source>
        <translation>साइन-इन की पुष्टि हुई। अंतिम चरण पूरे हो रहे हैं...</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>%1 के रूप में साइन इन</translation>
    </message>
    <message>
        <source>Sign-in complete. Welcome, %1.</source>
        <translation>साइन-इन पूरा हुआ। स्वागत है, %1।</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>साइन इन हो रहा है...</translation>
    </message>
    <message>
        <source>Signed in.</source>
        <translation>साइन इन हो गया।</translation>
    </message>
    <message>
        <source>Opening browser for sign-in...</source>
        <translation>साइन-इन के लिए ब्राउज़र खोला जा रहा है...</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>साइन-इन विफल रहा</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>Reading board...</source>
        <translation>बोर्ड पढ़ा जा रहा है...</translation>
    </message>
    <message>
        <source>Creating items...</source>
        <translation>आइटम बनाए जा रहे हैं...</translation>
    </message>
    <message>
        <source>Creating items %1/%2...</source>
        <translation>आइटम बनाए जा रहे हैं %1/%2...</translation>
    </message>
    <message>
        <source>Loading failed.</source>
        <translation>लोड नहीं हो सका।</translation>
    </message>
    <message>
        <source>Startup Error</source>
        <translation>स्टार्टअप त्रुटि</translation>
    </message>
    <message>
        <source>Failed to open the board.

Error: %1</source>
        <translation>बोर्ड नहीं खोला जा सका।

त्रुटि: %1</translation>
    </message>
    <message>
        <source>Tessary Board Package (*.%1)</source>
        <translation>Tessary बोर्ड पैकेज (*.%1)</translation>
    </message>
    <message>
        <source>Missing or unresolved resources (%1):</source>
        <translation>गुम या अनसुलझे संसाधन (%1):</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pack Board</source>
        <translation>बोर्ड पैक करें</translation>
    </message>
    <message>
        <source>Open a board before packing it.</source>
        <translation>पैक करने से पहले कोई बोर्ड खोलें।</translation>
    </message>
    <message>
        <source>The board has unsaved changes. Save them before packing?</source>
        <translation>बोर्ड में बिना सहेजे बदलाव हैं। पैक करने से पहले उन्हें सहेजें?</translation>
    </message>
    <message>
        <source>The selected folder is not a valid board.</source>
        <translation>चुना गया फ़ोल्डर मान्य बोर्ड नहीं है।</translation>
    </message>
    <message>
        <source>Packing board...</source>
        <translation>बोर्ड पैक हो रहा है...</translation>
    </message>
    <message>
        <source>Board packed successfully:
%1</source>
        <translation>बोर्ड सफलतापूर्वक पैक हो गया:
%1</translation>
    </message>
    <message>
        <source>Import Board</source>
        <translation>बोर्ड इंपोर्ट करें</translation>
    </message>
    <message>
        <source>Cannot import into the selected folder: %1</source>
        <translation>चुने गए फ़ोल्डर में इंपोर्ट नहीं किया जा सकता: %1</translation>
    </message>
    <message>
        <source>Importing board...</source>
        <translation>बोर्ड इंपोर्ट हो रहा है...</translation>
    </message>
    <message>
        <source>Extract the board package to a folder:</source>
        <translation>बोर्ड पैकेज को किसी फ़ोल्डर में निकालें:</translation>
    </message>
    <message>
        <source>Open in read-only mode</source>
        <translation>केवल-पठन मोड में खोलें</translation>
    </message>
    <message>
        <source>Open (Read Only)</source>
        <translation>खोलें (केवल-पठन)</translation>
    </message>
    <message>
        <source>The selected file is not part of a valid board.</source>
        <translation>चुनी गई फ़ाइल किसी मान्य बोर्ड का हिस्सा नहीं है।</translation>
    </message>
    <message>
        <source>Failed to create project folder: %1</source>
        <translation>प्रोजेक्ट फ़ोल्डर नहीं बनाया जा सका: %1</translation>
    </message>
    <message>
        <source>Failed to copy file: %1</source>
        <translation>फ़ाइल कॉपी नहीं हो सकी: %1</translation>
    </message>
    <message>
        <source>Copying %1...</source>
        <translation>%1 कॉपी हो रहा है...</translation>
    </message>
    <message>
        <source>Failed to read note file: %1</source>
        <translation>नोट फ़ाइल नहीं पढ़ी जा सकी: %1</translation>
    </message>
    <message>
        <source>Failed to save board file: %1</source>
        <translation>बोर्ड फ़ाइल सहेजी नहीं जा सकी: %1</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>प्रोजेक्ट को इस रूप में सहेजें</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>जानकारी</translation>
    </message>
    <message>
        <source>Cannot save to a non-empty directory!</source>
        <translation>जो फ़ोल्डर खाली नहीं है, उसमें सहेजा नहीं जा सकता!</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>प्रोजेक्ट सहेजें</translation>
    </message>
    <message>
        <source>Saving project...</source>
        <translation>प्रोजेक्ट सहेजा जा रहा है...</translation>
    </message>
    <message>
        <source>Failed to save board file</source>
        <translation>बोर्ड फ़ाइल सहेजी नहीं जा सकी</translation>
    </message>
    <message>
        <source>Failed to save file!</source>
        <translation>फ़ाइल सहेजी नहीं जा सकी!</translation>
    </message>
    <message>
        <source>%1

Error: %2</source>
        <translation>%1

त्रुटि: %2</translation>
    </message>
    <message>
        <source>Cannot save under another project!</source>
        <translation>किसी दूसरे प्रोजेक्ट के अंदर सहेजा नहीं जा सकता!</translation>
    </message>
    <message>
        <source>Opening board...</source>
        <translation>बोर्ड खुल रहा है...</translation>
    </message>
    <message>
        <source>Failed to open the last board.

Error: %1</source>
        <translation>पिछला बोर्ड नहीं खोला जा सका।

त्रुटि: %1</translation>
    </message>
    <message>
        <source>An unexpected error occurred while opening the last board.</source>
        <translation>पिछला बोर्ड खोलते समय एक अनपेक्षित त्रुटि हुई।</translation>
    </message>
    <message>
        <source>Scanning for duplicate files...</source>
        <translation>डुप्लिकेट फ़ाइलें खोजी जा रही हैं...</translation>
    </message>
    <message>
        <source>Remove Duplicate Files</source>
        <translation>डुप्लिकेट फ़ाइलें हटाएँ</translation>
    </message>
    <message>
        <source>No duplicate files were found.</source>
        <translation>कोई डुप्लिकेट फ़ाइल नहीं मिली।</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were skipped because they changed while the dialog was open.</source>
        <translation>
            <numerusform>%n फ़ाइल छोड़ दी गई, क्योंकि डायलॉग खुले रहने के दौरान वह बदल गई थी।</numerusform>
            <numerusform>%n फ़ाइलें छोड़ दी गईं, क्योंकि डायलॉग खुले रहने के दौरान वे बदल गई थीं।</numerusform>
        </translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>यह चेतावनी फिर न दिखाएँ</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>समर्थित फ़ाइलें (%1)</translation>
    </message>
    <message>
        <source>Relink Missing File</source>
        <translation>गुम फ़ाइल फिर से लिंक करें</translation>
    </message>
    <message>
        <source>The selected file type is not supported by this item.</source>
        <translation>चुना गया फ़ाइल प्रकार यह आइटम समर्थित नहीं करता।</translation>
    </message>
    <message>
        <source>Failed to import the selected file into the project folder.</source>
        <translation>चुनी गई फ़ाइल प्रोजेक्ट फ़ोल्डर में इंपोर्ट नहीं हो सकी।</translation>
    </message>
    <message>
        <source>Failed to relink the selected file.</source>
        <translation>चुनी गई फ़ाइल फिर से लिंक नहीं हो सकी।</translation>
    </message>
    <message>
        <source>Redownload Missing File</source>
        <translation>गुम फ़ाइल फिर से डाउनलोड करें</translation>
    </message>
    <message>
        <source>No missing files with a redownload URL.</source>
        <translation>फिर से डाउनलोड करने योग्य URL वाली कोई गुम फ़ाइल नहीं है।</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>remove duplicate files</comment>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Commit</source>
        <comment>delete unused files</comment>
        <translation>पुष्टि करें</translation>
    </message>
    <message>
        <source>Following files are not used in project. Move to trash? This operation is not undoable!</source>
        <translation>निम्न फ़ाइलें प्रोजेक्ट में उपयोग नहीं हो रहीं। इन्हें ट्रैश में ले जाएँ? यह कार्रवाई पूर्ववत नहीं की जा सकती!</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>सभी अनचेक करें</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>बिना सहेजे बदलाव</translation>
    </message>
    <message>
        <source>Do you want to save changes to the current file?</source>
        <translation>क्या आप वर्तमान फ़ाइल में किए गए बदलाव सहेजना चाहते हैं?</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>प्रोजेक्ट</translation>
    </message>
    <message>
        <source>%1 (Read-only)</source>
        <translation>%1 (केवल-पठन)</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Redownload missing files</source>
        <translation>गुम फ़ाइलें फिर से डाउनलोड करें</translation>
    </message>
    <message>
        <source>AI features need a sign-in service, and none is configured.</source>
        <translation>AI सुविधाओं के लिए साइन-इन सेवा चाहिए, पर कोई कॉन्फ़िगर नहीं है।</translation>
    </message>
    <message>
        <source>Tessary Files (*.%1)</source>
        <translation>Tessary फ़ाइलें (*.%1)</translation>
    </message>
    <message>
        <source>Board Packages (*.%1)</source>
        <translation>बोर्ड पैकेज (*.%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>&quot;%1&quot; पहले से मौजूद है। क्या आप इसे बदलना चाहते हैं?</translation>
    </message>
    <message>
        <source>This board is not kept in a project folder, so it has no files of its own to look through.</source>
        <translation>यह बोर्ड किसी प्रोजेक्ट फ़ोल्डर में नहीं रखा गया है, इसलिए इसकी अपनी कोई फ़ाइल नहीं है जिसे देखा जा सके।</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>सफ़ाई</translation>
    </message>
    <message>
        <source>The board file was saved by a newer version of %1. Saving over it would lose what this version does not know; save a copy instead.</source>
        <translation>बोर्ड फ़ाइल को %1 के नए संस्करण में सहेजा गया था। इसके ऊपर सहेजने से वह खो जाएगा जिसे यह संस्करण नहीं जानता; इसके बजाय एक प्रति सहेजें।</translation>
    </message>
    <message>
        <source>Newer board file</source>
        <translation>बोर्ड की नई फ़ाइल</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved by a newer version of %2. It opens read-only, since saving it here would lose what this version does not know.</source>
        <translation>&quot;%1&quot; को %2 के नए संस्करण में सहेजा गया था। यह केवल-पठन मोड में खुलता है, क्योंकि इसे यहाँ सहेजने पर वह खो जाएगा जिसे यह संस्करण नहीं जानता।</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 के बारे में</translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) could not be tagged. Open the AI Tagging panel for details.</source>
        <translation>
            <numerusform>%n छवि को टैग नहीं किया जा सका। विवरण के लिए AI टैगिंग पैनल खोलें।</numerusform>
            <numerusform>%n छवियों को टैग नहीं किया जा सका। विवरण के लिए AI टैगिंग पैनल खोलें।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) could not be tagged: %1</source>
        <translation>
            <numerusform>%n छवि को टैग नहीं किया जा सका: %1</numerusform>
            <numerusform>%n छवियों को टैग नहीं किया जा सका: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be captioned. Open the AI Captioning panel for details.</source>
        <translation>
            <numerusform>%n आइटम का कैप्शन नहीं बन सका। विवरण के लिए AI कैप्शनिंग पैनल खोलें।</numerusform>
            <numerusform>%n आइटम के कैप्शन नहीं बन सके। विवरण के लिए AI कैप्शनिंग पैनल खोलें।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be captioned: %1</source>
        <translation>
            <numerusform>%n आइटम का कैप्शन नहीं बन सका: %1</numerusform>
            <numerusform>%n आइटम के कैप्शन नहीं बन सके: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %n unused file(s) in the project.
Do you want to skip copying them?</source>
        <translation>
            <numerusform>प्रोजेक्ट में %n अप्रयुक्त फ़ाइल है।
क्या आप इसे कॉपी करना छोड़ना चाहते हैं?</numerusform>
            <numerusform>प्रोजेक्ट में %n अप्रयुक्त फ़ाइलें हैं।
क्या आप उन्हें कॉपी करना छोड़ना चाहते हैं?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n selected file(s) are stored outside the board folder and will not be deleted. Only files inside the board folder can be deleted.</source>
        <translation>
            <numerusform>चुनी गई %n फ़ाइल बोर्ड फ़ोल्डर के बाहर रखी है और हटाई नहीं जाएगी। केवल बोर्ड फ़ोल्डर के अंदर की फ़ाइलें हटाई जा सकती हैं।</numerusform>
            <numerusform>चुनी गई %n फ़ाइलें बोर्ड फ़ोल्डर के बाहर रखी हैं और हटाई नहीं जाएँगी। केवल बोर्ड फ़ोल्डर के अंदर की फ़ाइलें हटाई जा सकती हैं।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restored %1 of %n missing file(s) (%2 failed).</source>
        <translation>
            <numerusform>%n में से %1 गुम फ़ाइल वापस लाई गई (%2 विफल)।</numerusform>
            <numerusform>%n में से %1 गुम फ़ाइलें वापस लाई गईं (%2 विफल)।</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: the board of its folder is &quot;%2&quot;, and a folder holds only one board.</source>
        <translation>&quot;%1&quot; नहीं खोला जा सकता: इसके फ़ोल्डर का बोर्ड &quot;%2&quot; है, और एक फ़ोल्डर में केवल एक बोर्ड होता है।</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were kept because a board still uses them.</source>
        <translation>
            <numerusform>%n फ़ाइल रखी गई, क्योंकि एक बोर्ड अब भी उसका उपयोग करता है।</numerusform>
            <numerusform>%n फ़ाइलें रखी गईं, क्योंकि एक बोर्ड अब भी उनका उपयोग करता है।</numerusform>
        </translation>
    </message>
    <message>
        <source>Items without their transform</source>
        <translation>रूपांतरण के बिना आइटम</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) of &quot;%1&quot; held a transform that cannot be inverted. They keep their place, without their scale, turn or shear.</source>
        <translation>
            <numerusform>&quot;%1&quot; के %n आइटम में ऐसा रूपांतरण था जिसे उलटा नहीं जा सकता। वह अपनी जगह रहता है, बिना स्केल, घुमाव या तिरछेपन के।</numerusform>
            <numerusform>&quot;%1&quot; के %n आइटम में ऐसा रूपांतरण था जिसे उलटा नहीं जा सकता। वे अपनी जगह रहते हैं, बिना स्केल, घुमाव या तिरछेपन के।</numerusform>
        </translation>
    </message>
    <message>
        <source>Preferences not saved</source>
        <translation>प्राथमिकताएँ सहेजी नहीं गईं</translation>
    </message>
    <message>
        <source>The preferences could not be written to %1: %2. They apply until the program ends.</source>
        <translation>प्राथमिकताएँ %1 में नहीं लिखी जा सकीं: %2। प्रोग्राम बंद होने तक ये लागू रहेंगी।</translation>
    </message>
    <message>
        <source>The board could not be saved, so its files stay where they are.</source>
        <translation>बोर्ड सहेजा नहीं जा सका, इसलिए उसकी फ़ाइलें जहाँ हैं वहीं रहेंगी।</translation>
    </message>
    <message>
        <source>Signed in for this session only</source>
        <translation>साइन इन केवल ऐप बंद होने तक रहेगा</translation>
    </message>
    <message>
        <source>The system&apos;s credential store did not keep the sign-in: you will be asked to sign in again at the next start.</source>
        <translation>सिस्टम के क्रेडेंशियल स्टोर ने साइन इन नहीं सहेजा: अगली बार ऐप शुरू करने पर आपको फिर से साइन इन करना होगा।</translation>
    </message>
    <message>
        <source>An item&apos;s picture is not loaded, and its file could not be read as a picture.</source>
        <translation>एक आइटम की छवि लोड नहीं हुई है, और उसकी फ़ाइल को छवि के रूप में पढ़ा नहीं जा सका।</translation>
    </message>
    <message>
        <source>The selected images have no picture to tag.</source>
        <translation>चुनी गई छवियों में टैग करने के लिए कोई छवि नहीं है।</translation>
    </message>
    <message>
        <source>There is no board that can be saved as a project.</source>
        <translation>ऐसा कोई बोर्ड नहीं है जिसे प्रोजेक्ट के रूप में सहेजा जा सके।</translation>
    </message>
    <message>
        <source>An open editor of the board could not be closed.</source>
        <translation>बोर्ड का एक खुला एडिटर बंद नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>Saving the project was cancelled.</source>
        <translation>प्रोजेक्ट सहेजना रद्द कर दिया गया।</translation>
    </message>
    <message>
        <source>This board cannot be saved now.</source>
        <translation>यह बोर्ड अभी सहेजा नहीं जा सकता।</translation>
    </message>
    <message>
        <source>Board is read-only</source>
        <translation>बोर्ड केवल-पठन है</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Arrange Items</source>
        <translation>आइटम व्यवस्थित करना</translation>
    </message>
    <message>
        <source>Duplicate items</source>
        <translation>आइटम डुप्लिकेट करना</translation>
    </message>
    <message>
        <source>Transform Items</source>
        <translation>आइटम रूपांतरित करना</translation>
    </message>
    <message>
        <source>Group Items</source>
        <translation>आइटम का समूह बनाना</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>चिपकाना</translation>
    </message>
    <message>
        <source>Crop selection</source>
        <translation>चयन क्रॉप करना</translation>
    </message>
    <message>
        <source>Reset Items Crop</source>
        <translation>आइटम का क्रॉप रीसेट करना</translation>
    </message>
    <message>
        <source>Reset local pan and zoom</source>
        <translation>स्थानीय पैन और ज़ूम रीसेट करना</translation>
    </message>
    <message>
        <source>Group Selection</source>
        <translation>चयन का समूह बनाना</translation>
    </message>
    <message>
        <source>Ungroup Selection</source>
        <translation>चयन का समूह तोड़ना</translation>
    </message>
    <message>
        <source>Delete selection</source>
        <translation>चयन हटाना</translation>
    </message>
    <message>
        <source>Apply Composition Overlay</source>
        <translation>कंपोज़िशन ओवरले लागू करना</translation>
    </message>
    <message>
        <source>Remove Composition Overlays</source>
        <translation>कंपोज़िशन ओवरले हटाना</translation>
    </message>
    <message>
        <source>Next Composition Overlay</source>
        <translation>अगला कंपोज़िशन ओवरले</translation>
    </message>
    <message>
        <source>Previous Composition Overlay</source>
        <translation>पिछला कंपोज़िशन ओवरले</translation>
    </message>
    <message>
        <source>UnRotate Items</source>
        <translation>आइटम का घुमाव हटाना</translation>
    </message>
    <message>
        <source>Randomize Rotations</source>
        <translation>घुमाव यादृच्छिक करना</translation>
    </message>
    <message>
        <source>Normalize Items Size By Area</source>
        <translation>क्षेत्रफल के अनुसार आइटम का आकार सामान्य करना</translation>
    </message>
    <message>
        <source>Normalize Items Size By Height</source>
        <translation>ऊँचाई के अनुसार आइटम का आकार सामान्य करना</translation>
    </message>
    <message>
        <source>Normalize Items Size By Width</source>
        <translation>चौड़ाई के अनुसार आइटम का आकार सामान्य करना</translation>
    </message>
    <message>
        <source>Reset Items Transform</source>
        <translation>आइटम का रूपांतरण रीसेट करना</translation>
    </message>
    <message>
        <source>Resize To Source File</source>
        <translation>स्रोत फ़ाइल के आकार में लाना</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>टू-डू</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>केवल-पठन</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>छवि</translation>
    </message>
    <message>
        <source>Gif</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>Pdf</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>रेखा</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>आकृति</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>टेक्स्ट</translation>
    </message>
    <message>
        <source>Color Swatch</source>
        <translation>रंग-नमूना</translation>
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
        <translation>%1 फ़्रेम</translation>
    </message>
    <message>
        <source>Set Property</source>
        <translation>गुण सेट करना</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>काटें</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>क्षैतिज रूप से पलटना</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>लंबवत रूप से पलटना</translation>
    </message>
</context>
<context>
    <name>CanvasState</name>
    <message>
        <source>Commit</source>
        <translation>पुष्टि करें</translation>
    </message>
    <message>
        <source>Apply changes and exit</source>
        <translation>बदलाव लागू करें और बाहर निकलें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Discard changes and exit</source>
        <translation>बदलाव छोड़ें और बाहर निकलें</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>स्क्रॉल</translation>
    </message>
    <message>
        <source>%1 drag</source>
        <translation>%1 + खींचें</translation>
    </message>
</context>
<context>
    <name>CategoriesManager</name>
    <message>
        <source>The unreadable file %1 could not be moved aside</source>
        <translation>न पढ़ी जा सकने वाली फ़ाइल %1 को अलग नहीं रखा जा सका</translation>
    </message>
</context>
<context>
    <name>CategoryListView</name>
    <message>
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message>
        <source>Edit Category</source>
        <translation>श्रेणी संपादित करें</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation>श्रेणी हटाएँ</translation>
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
        <translation>बंद</translation>
    </message>
    <message>
        <source>Show Caption</source>
        <translation>कैप्शन दिखाएँ</translation>
    </message>
</context>
<context>
    <name>CompositionOverlays</name>
    <message>
        <source>Basic Drawing Grids</source>
        <translation>बुनियादी ड्रॉइंग ग्रिड</translation>
    </message>
    <message>
        <source>Artist Guides</source>
        <translation>कलाकार गाइड</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>कंपोज़िशन</translation>
    </message>
    <message>
        <source>Advanced Composition</source>
        <translation>उन्नत कंपोज़िशन</translation>
    </message>
    <message>
        <source>Dynamic Symmetry</source>
        <translation>डायनेमिक सिमेट्री</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>परिप्रेक्ष्य</translation>
    </message>
    <message>
        <source>Specialty Grids</source>
        <translation>विशेष ग्रिड</translation>
    </message>
    <message>
        <source>Sacred Geometry</source>
        <translation>पवित्र ज्यामिति</translation>
    </message>
    <message>
        <source>Typography Grids</source>
        <translation>टाइपोग्राफ़ी ग्रिड</translation>
    </message>
    <message>
        <source>Design Templates</source>
        <translation>डिज़ाइन टेम्पलेट</translation>
    </message>
    <message>
        <source>Architecture Grids</source>
        <translation>वास्तुकला ग्रिड</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>अन्य</translation>
    </message>
    <message>
        <source>Structural Grid</source>
        <translation>संरचनात्मक ग्रिड</translation>
    </message>
    <message>
        <source>Le Corbusier Modulor</source>
        <translation>ले कोर्बुज़िए मॉड्यूलर</translation>
    </message>
    <message>
        <source>Tartan Grid</source>
        <translation>टार्टन ग्रिड</translation>
    </message>
    <message>
        <source>Armature 14-line</source>
        <translation>14-रेखा आर्मेचर</translation>
    </message>
    <message>
        <source>Rabatment</source>
        <translation>रैबेटमेंट</translation>
    </message>
    <message>
        <source>Baroque Diagonal</source>
        <translation>बारोक विकर्ण</translation>
    </message>
    <message>
        <source>Sinister Diagonal</source>
        <translation>सिनिस्टर विकर्ण</translation>
    </message>
    <message>
        <source>Reciprocal Lines</source>
        <translation>पारस्परिक रेखाएँ</translation>
    </message>
    <message>
        <source>Dynamic Symmetry Armature</source>
        <translation>डायनेमिक सिमेट्री आर्मेचर</translation>
    </message>
    <message>
        <source>Harmonic Armature</source>
        <translation>हार्मोनिक आर्मेचर</translation>
    </message>
    <message>
        <source>Portrait Face Guide</source>
        <translation>पोर्ट्रेट चेहरा गाइड</translation>
    </message>
    <message>
        <source>Figure Proportion</source>
        <translation>आकृति अनुपात</translation>
    </message>
    <message>
        <source>Mural Scaling</source>
        <translation>भित्ति-चित्र स्केलिंग</translation>
    </message>
    <message>
        <source>Loomis Head</source>
        <translation>लूमिस हेड</translation>
    </message>
    <message>
        <source>Diagonal Cell</source>
        <translation>विकर्ण सेल</translation>
    </message>
    <message>
        <source>Cross-Diagonal</source>
        <translation>क्रॉस-विकर्ण</translation>
    </message>
    <message>
        <source>Square Grid</source>
        <translation>वर्ग ग्रिड</translation>
    </message>
    <message>
        <source>Square Grid 8x8</source>
        <translation>वर्ग ग्रिड 8x8</translation>
    </message>
    <message>
        <source>Rectangular Grid</source>
        <translation>आयताकार ग्रिड</translation>
    </message>
    <message>
        <source>Rule of Thirds</source>
        <translation>तिहाई का नियम</translation>
    </message>
    <message>
        <source>Golden Ratio</source>
        <translation>स्वर्णिम अनुपात</translation>
    </message>
    <message>
        <source>Golden Spiral</source>
        <translation>स्वर्णिम सर्पिल</translation>
    </message>
    <message>
        <source>Golden Triangle</source>
        <translation>स्वर्णिम त्रिभुज</translation>
    </message>
    <message>
        <source>Diagonal Method</source>
        <translation>विकर्ण विधि</translation>
    </message>
    <message>
        <source>Centre Cross</source>
        <translation>केंद्रीय क्रॉस</translation>
    </message>
    <message>
        <source>Rule of Fifths</source>
        <translation>पाँचवें भाग का नियम</translation>
    </message>
    <message>
        <source>Quadrant</source>
        <translation>चतुर्थांश</translation>
    </message>
    <message>
        <source>Comic Panel</source>
        <translation>कॉमिक पैनल</translation>
    </message>
    <message>
        <source>Storyboard Frame</source>
        <translation>स्टोरीबोर्ड फ़्रेम</translation>
    </message>
    <message>
        <source>Logo Construction</source>
        <translation>लोगो निर्माण</translation>
    </message>
    <message>
        <source>Icon Grid</source>
        <translation>आइकन ग्रिड</translation>
    </message>
    <message>
        <source>Mobile App Layout</source>
        <translation>मोबाइल ऐप लेआउट</translation>
    </message>
    <message>
        <source>Poster &amp; Editorial</source>
        <translation>पोस्टर और संपादकीय लेआउट</translation>
    </message>
    <message>
        <source>Social Media Safe</source>
        <translation>सोशल मीडिया सुरक्षित क्षेत्र</translation>
    </message>
    <message>
        <source>Safe Area</source>
        <translation>सुरक्षित क्षेत्र</translation>
    </message>
    <message>
        <source>Frame in Frame</source>
        <translation>फ़्रेम में फ़्रेम</translation>
    </message>
    <message>
        <source>Root 2 Rectangle</source>
        <translation>√2 आयत</translation>
    </message>
    <message>
        <source>Root 3 Rectangle</source>
        <translation>√3 आयत</translation>
    </message>
    <message>
        <source>Root 4 Rectangle</source>
        <translation>√4 आयत</translation>
    </message>
    <message>
        <source>Root 5 Rectangle</source>
        <translation>√5 आयत</translation>
    </message>
    <message>
        <source>Phi Rectangle</source>
        <translation>फ़ाई आयत</translation>
    </message>
    <message>
        <source>1.5 Rectangle</source>
        <translation>1.5 आयत</translation>
    </message>
    <message>
        <source>Root Rectangle</source>
        <translation>रूट आयत</translation>
    </message>
    <message>
        <source>1-Point Perspective</source>
        <translation>1-बिंदु परिप्रेक्ष्य</translation>
    </message>
    <message>
        <source>2-Point Perspective</source>
        <translation>2-बिंदु परिप्रेक्ष्य</translation>
    </message>
    <message>
        <source>3-Point Perspective</source>
        <translation>3-बिंदु परिप्रेक्ष्य</translation>
    </message>
    <message>
        <source>Isometric</source>
        <translation>आइसोमेट्रिक</translation>
    </message>
    <message>
        <source>Dimetric</source>
        <translation>डाइमेट्रिक</translation>
    </message>
    <message>
        <source>Trimetric</source>
        <translation>ट्राइमेट्रिक</translation>
    </message>
    <message>
        <source>5-Point / Fisheye</source>
        <translation>5-बिंदु / फ़िशआई</translation>
    </message>
    <message>
        <source>Flower of Life</source>
        <translation>जीवन का पुष्प</translation>
    </message>
    <message>
        <source>Seed of Life</source>
        <translation>जीवन का बीज</translation>
    </message>
    <message>
        <source>Metatron&apos;s Cube</source>
        <translation>मेटाट्रॉन का घन</translation>
    </message>
    <message>
        <source>Vesica Piscis</source>
        <translation>वेसिका पिसिस</translation>
    </message>
    <message>
        <source>Sri Yantra</source>
        <translation>श्री यंत्र</translation>
    </message>
    <message>
        <source>Tree of Life</source>
        <translation>जीवन वृक्ष</translation>
    </message>
    <message>
        <source>Merkaba</source>
        <translation>मर्काबा</translation>
    </message>
    <message>
        <source>Hexagram</source>
        <translation>षट्कोणीय तारा</translation>
    </message>
    <message>
        <source>Pentagram</source>
        <translation>पंचकोणीय तारा</translation>
    </message>
    <message>
        <source>Egg of Life</source>
        <translation>जीवन का अंडा</translation>
    </message>
    <message>
        <source>Fruit of Life</source>
        <translation>जीवन का फल</translation>
    </message>
    <message>
        <source>Yin-Yang</source>
        <translation>यिन-यांग</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>एनियाग्राम</translation>
    </message>
    <message>
        <source>Islamic 8-Point Star</source>
        <translation>इस्लामी 8-कोणीय तारा</translation>
    </message>
    <message>
        <source>Islamic 12-Point Star</source>
        <translation>इस्लामी 12-कोणीय तारा</translation>
    </message>
    <message>
        <source>Borromean Rings</source>
        <translation>बोरोमियन वलय</translation>
    </message>
    <message>
        <source>Torus Field</source>
        <translation>टोरस क्षेत्र</translation>
    </message>
    <message>
        <source>Ain Soph</source>
        <translation>ऐन सोफ़</translation>
    </message>
    <message>
        <source>Celtic Triquetra</source>
        <translation>केल्टिक ट्राइक्वेट्रा</translation>
    </message>
    <message>
        <source>Platonic Solids</source>
        <translation>प्लेटोनिक ठोस</translation>
    </message>
    <message>
        <source>Triangular</source>
        <translation>त्रिकोणीय</translation>
    </message>
    <message>
        <source>Hexagonal</source>
        <translation>षट्कोणीय</translation>
    </message>
    <message>
        <source>Radial / Circular</source>
        <translation>त्रिज्यीय / वृत्ताकार</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>बिंदु</translation>
    </message>
    <message>
        <source>Diamond / Rhombus</source>
        <translation>समचतुर्भुज</translation>
    </message>
    <message>
        <source>Polar / Spiral</source>
        <translation>ध्रुवीय / सर्पिल</translation>
    </message>
    <message>
        <source>Cross-Hair</source>
        <translation>क्रॉस-हेयर</translation>
    </message>
    <message>
        <source>Column Grid</source>
        <translation>कॉलम ग्रिड</translation>
    </message>
    <message>
        <source>Modular Grid</source>
        <translation>मॉड्यूलर ग्रिड</translation>
    </message>
    <message>
        <source>Baseline Grid</source>
        <translation>बेसलाइन ग्रिड</translation>
    </message>
    <message>
        <source>Manuscript Grid</source>
        <translation>पांडुलिपि ग्रिड</translation>
    </message>
    <message>
        <source>Hierarchical Grid</source>
        <translation>पदानुक्रमित ग्रिड</translation>
    </message>
    <message>
        <source>8pt &amp; 4pt Spacing</source>
        <translation>8pt और 4pt अंतराल</translation>
    </message>
    <message>
        <source>12-Column Web Grid</source>
        <translation>12-कॉलम वेब ग्रिड</translation>
    </message>
</context>
<context>
    <name>CropSelectionState</name>
    <message>
        <source>Crop Images</source>
        <translation>छवियाँ क्रॉप करें</translation>
    </message>
    <message>
        <source>To zoom</source>
        <translation>ज़ूम करने के लिए</translation>
    </message>
    <message>
        <source>To pan</source>
        <translation>पैन करने के लिए</translation>
    </message>
    <message>
        <source>Click and drag to create crop area</source>
        <translation>क्रॉप क्षेत्र बनाने के लिए क्लिक करके खींचें</translation>
    </message>
    <message>
        <source>To move crop area</source>
        <translation>क्रॉप क्षेत्र खिसकाने के लिए</translation>
    </message>
</context>
<context>
    <name>DrawingState</name>
    <message>
        <source>Draw</source>
        <translation>ड्रॉ करें</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>इरेज़र</translation>
    </message>
    <message>
        <source>Color sampler</source>
        <translation>रंग सैंपलर</translation>
    </message>
    <message>
        <source>Brush radius</source>
        <translation>ब्रश त्रिज्या</translation>
    </message>
    <message>
        <source>Straight line</source>
        <translation>सीधी रेखा</translation>
    </message>
    <message>
        <source>Continue drawing on the selected SVG</source>
        <translation>चुने गए SVG पर ड्रॉइंग जारी रखें</translation>
    </message>
    <message>
        <source>Accept color</source>
        <translation>रंग स्वीकार करें</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>पेन</translation>
    </message>
    <message>
        <source>Color picker</source>
        <translation>रंग पिकर</translation>
    </message>
</context>
<context>
    <name>EdgeCreationState</name>
    <message>
        <source>Create edge</source>
        <translation>कनेक्टर बनाएँ</translation>
    </message>
    <message>
        <source>To zoom</source>
        <translation>ज़ूम करने के लिए</translation>
    </message>
    <message>
        <source>To pan</source>
        <translation>पैन करने के लिए</translation>
    </message>
    <message>
        <source>Drag to another item to connect</source>
        <translation>जोड़ने के लिए किसी दूसरे आइटम तक खींचें</translation>
    </message>
    <message>
        <source>Drop on empty space to create a linked item</source>
        <translation>जुड़ा हुआ आइटम बनाने के लिए खाली जगह पर छोड़ें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Create linked item</source>
        <translation>जुड़ा हुआ आइटम बनाना</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>टेक्स्ट</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>नोट</translation>
    </message>
</context>
<context>
    <name>EdgeItemsEditor</name>
    <message>
        <source>None</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>One direction</source>
        <translation>एक दिशा</translation>
    </message>
    <message>
        <source>Both directions</source>
        <translation>दोनों दिशाएँ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>रंग</translation>
    </message>
    <message>
        <source>Line direction</source>
        <translation>रेखा की दिशा</translation>
    </message>
</context>
<context>
    <name>EmptyBoardWidget</name>
    <message>
        <source>Drag &amp;&amp; Drop</source>
        <translation>खींचें और छोड़ें</translation>
    </message>
    <message>
        <source>images, videos or urls</source>
        <translation>छवियाँ, वीडियो या URL</translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>There is no folder to download into</source>
        <translation>डाउनलोड करने के लिए कोई फ़ोल्डर नहीं है</translation>
    </message>
    <message>
        <source>The server answered %1 instead of the file</source>
        <translation>सर्वर ने फ़ाइल के बजाय %1 उत्तर दिया</translation>
    </message>
    <message>
        <source>The download did not end in the time allowed</source>
        <translation>डाउनलोड अनुमत समय में पूरा नहीं हुआ</translation>
    </message>
    <message>
        <source>The file is larger than the %1 MB allowed</source>
        <translation>फ़ाइल अनुमत %1 MB से बड़ी है</translation>
    </message>
</context>
<context>
    <name>Gizmo</name>
    <message>
        <source>Transform Items</source>
        <translation>आइटम रूपांतरित करना</translation>
    </message>
</context>
<context>
    <name>GroupLabel</name>
    <message>
        <source>Change group label</source>
        <translation>समूह का लेबल बदलना</translation>
    </message>
</context>
<context>
    <name>IdleState</name>
    <message>
        <source>Tools</source>
        <translation>उपकरण</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>संपादन</translation>
    </message>
    <message>
        <source>View</source>
        <translation>दृश्य</translation>
    </message>
    <message>
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>Cancel Re-encoding</source>
        <translation>री-एन्कोडिंग रद्द करें</translation>
    </message>
    <message>
        <source>Cancel all Re-encoding</source>
        <translation>सभी री-एन्कोडिंग रद्द करें</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>री-एन्कोड करें</translation>
    </message>
    <message>
        <source>Re-encode all to H.264</source>
        <translation>सभी को H.264 में री-एन्कोड करें</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>चयन</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>रूपांतरण</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>कंपोज़िशन</translation>
    </message>
    <message>
        <source>Portal</source>
        <translation>पोर्टल</translation>
    </message>
</context>
<context>
    <name>ImageCaptioningSubsystem</name>
    <message>
        <source>Captioning timed out.</source>
        <translation>कैप्शनिंग का समय समाप्त हो गया।</translation>
    </message>
    <message>
        <source>Could not generate a caption for the image.</source>
        <translation>छवि के लिए कैप्शन नहीं बनाया जा सका।</translation>
    </message>
    <message>
        <source>AI captioning complete</source>
        <translation>AI कैप्शनिंग पूरी हुई</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) captioned</source>
        <translation>
            <numerusform>%n आइटम का कैप्शन बनाया गया</numerusform>
            <numerusform>%n आइटम के कैप्शन बनाए गए</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageCaptioningView</name>
    <message>
        <source>AI Captioning</source>
        <translation>AI कैप्शनिंग</translation>
    </message>
    <message>
        <source>Captioning…</source>
        <translation>कैप्शन बनाए जा रहे हैं…</translation>
    </message>
    <message numerus="yes">
        <source>%n item remaining</source>
        <comment>%n items remaining</comment>
        <translation>
            <numerusform>%n आइटम शेष</numerusform>
            <numerusform>%n आइटम शेष</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageItem</name>
    <message>
        <source>The downloaded file could not be saved</source>
        <translation>डाउनलोड की गई फ़ाइल सहेजी नहीं जा सकी</translation>
    </message>
    <message>
        <source>Failed to rename file</source>
        <translation>फ़ाइल का नाम नहीं बदला जा सका</translation>
    </message>
    <message>
        <source>missed file: %1</source>
        <translation>फ़ाइल गुम है: %1</translation>
    </message>
    <message>
        <source>unable to load file: %1</source>
        <translation>फ़ाइल लोड नहीं हो सकी: %1</translation>
    </message>
    <message>
        <source>The address gave something other than the file</source>
        <translation>पते ने फ़ाइल के बजाय कुछ और दिया</translation>
    </message>
</context>
<context>
    <name>ImageQueueView</name>
    <message>
        <source>No active project</source>
        <translation>कोई सक्रिय प्रोजेक्ट नहीं</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>निष्क्रिय</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>रुका हुआ</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>फिर से शुरू करें</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>सभी रद्द करें</translation>
    </message>
</context>
<context>
    <name>ImageTaggingSubsystem</name>
    <message>
        <source>Tagging timed out.</source>
        <translation>टैगिंग का समय समाप्त हो गया।</translation>
    </message>
    <message>
        <source>AI tagging complete</source>
        <translation>AI टैगिंग पूरी हुई</translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) tagged</source>
        <translation>
            <numerusform>%n छवि टैग की गई</numerusform>
            <numerusform>%n छवियाँ टैग की गईं</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not find tags for the image.</source>
        <translation>छवि के लिए कोई टैग नहीं मिले।</translation>
    </message>
</context>
<context>
    <name>ImageTaggingView</name>
    <message>
        <source>AI Tagging</source>
        <translation>AI टैगिंग</translation>
    </message>
    <message>
        <source>Tagging…</source>
        <translation>टैग किए जा रहे हैं…</translation>
    </message>
    <message numerus="yes">
        <source>%n image remaining</source>
        <comment>%n images remaining</comment>
        <translation>
            <numerusform>%n छवि शेष</numerusform>
            <numerusform>%n छवियाँ शेष</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemCreationState</name>
    <message>
        <source>Create Item</source>
        <translation>आइटम बनाएँ</translation>
    </message>
</context>
<context>
    <name>LineItem</name>
    <message>
        <source>None</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>वृत्त</translation>
    </message>
    <message>
        <source>Circle Filled</source>
        <translation>भरा वृत्त</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>समचतुर्भुज</translation>
    </message>
    <message>
        <source>Diamond Filled</source>
        <translation>भरा समचतुर्भुज</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>तीर</translation>
    </message>
    <message>
        <source>Arrow Opened</source>
        <translation>खुला तीर</translation>
    </message>
    <message>
        <source>Arrow Filled</source>
        <translation>भरा तीर</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>बार</translation>
    </message>
    <message>
        <source>Crows Foot (One)</source>
        <translation>क्रो फ़ुट (एक)</translation>
    </message>
    <message>
        <source>Crows Foot (Many)</source>
        <translation>क्रो फ़ुट (अनेक)</translation>
    </message>
    <message>
        <source>Crows Foot (One+Many)</source>
        <translation>क्रो फ़ुट (एक+अनेक)</translation>
    </message>
</context>
<context>
    <name>LinkPreviewFetcher</name>
    <message>
        <source>Unsupported URL</source>
        <translation>असमर्थित URL</translation>
    </message>
    <message>
        <source>The page did not answer in the time allowed</source>
        <translation>पेज ने अनुमत समय में उत्तर नहीं दिया</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Invalid language code: %1</source>
        <translation>अमान्य भाषा कोड: %1</translation>
    </message>
    <message>
        <source>Failed to load translation file: %1</source>
        <translation>अनुवाद फ़ाइल लोड नहीं हो सकी: %1</translation>
    </message>
    <message>
        <source>Failed to install translator for language: %1</source>
        <translation>इस भाषा के लिए अनुवादक स्थापित नहीं हो सका: %1</translation>
    </message>
    <message>
        <source>Failed to switch language</source>
        <translation>भाषा नहीं बदली जा सकी</translation>
    </message>
</context>
<context>
    <name>NoteEditorWindow</name>
    <message>
        <source>%1 (Read-only)</source>
        <translation>%1 (केवल-पठन)</translation>
    </message>
    <message>
        <source>Untitled Note</source>
        <translation>शीर्षकहीन नोट</translation>
    </message>
    <message>
        <source>Note not saved</source>
        <translation>नोट सहेजा नहीं गया</translation>
    </message>
    <message>
        <source>The note could not be saved: %1</source>
        <translation>नोट सहेजा नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>The note could not be saved: %1

Close it and lose the changes?</source>
        <translation>नोट सहेजा नहीं जा सका: %1

इसे बंद करके बदलाव खो दें?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied, so the note shows it from where it is.</source>
        <translation>&quot;%1&quot; की प्रतिलिपि नहीं बनाई जा सकी, इसलिए नोट इसे वहीं से दिखा रहा है जहाँ यह है।</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied (%2), so the note shows it from where it is.</source>
        <translation>&quot;%1&quot; की प्रतिलिपि नहीं बनाई जा सकी (%2), इसलिए नोट इसे वहीं से दिखा रहा है जहाँ यह है।</translation>
    </message>
    <message>
        <source>File not copied into the project</source>
        <translation>फ़ाइल प्रोजेक्ट में कॉपी नहीं हुई</translation>
    </message>
</context>
<context>
    <name>NoteItem</name>
    <message>
        <source>Untitled Note</source>
        <translation>शीर्षकहीन नोट</translation>
    </message>
</context>
<context>
    <name>NoteItemEditor</name>
    <message>
        <source>Edit note</source>
        <translation>नोट संपादित करें</translation>
    </message>
</context>
<context>
    <name>PortalPairCreationState</name>
    <message>
        <source>Place portal pair</source>
        <translation>पोर्टल जोड़ी रखें</translation>
    </message>
    <message>
        <source>To zoom</source>
        <translation>ज़ूम करने के लिए</translation>
    </message>
    <message>
        <source>To pan</source>
        <translation>पैन करने के लिए</translation>
    </message>
    <message>
        <source>Place the second portal</source>
        <translation>दूसरा पोर्टल रखें</translation>
    </message>
    <message>
        <source>Place the first portal</source>
        <translation>पहला पोर्टल रखें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Create portal pair</source>
        <translation>पोर्टल जोड़ी बनाना</translation>
    </message>
</context>
<context>
    <name>ProgressItem</name>
    <message>
        <source>Working...</source>
        <translation>काम जारी है...</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>Invalid folder for new project</source>
        <translation>नए प्रोजेक्ट के लिए अमान्य फ़ोल्डर</translation>
    </message>
    <message>
        <source>Cannot create project inside another project</source>
        <translation>किसी दूसरे प्रोजेक्ट के अंदर प्रोजेक्ट नहीं बनाया जा सकता</translation>
    </message>
    <message>
        <source>Select New Project Location</source>
        <translation>नए प्रोजेक्ट का स्थान चुनें</translation>
    </message>
</context>
<context>
    <name>ProjectsPage</name>
    <message>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>बोर्ड</translation>
    </message>
    <message>
        <source>Toggle sidebar</source>
        <translation>साइडबार दिखाएँ/छिपाएँ</translation>
    </message>
    <message>
        <source>Search Boards...</source>
        <translation>बोर्ड खोजें...</translation>
    </message>
    <message>
        <source>Reload boards</source>
        <translation>बोर्ड फिर से लोड करें</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>श्रेणियाँ</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>श्रेणी जोड़ें</translation>
    </message>
    <message>
        <source>Open existing board</source>
        <translation>मौजूदा बोर्ड खोलें</translation>
    </message>
    <message>
        <source>Open selected boards</source>
        <translation>चुने गए बोर्ड खोलें</translation>
    </message>
    <message>
        <source>Right click to pick an image</source>
        <translation>छवि चुनने के लिए राइट-क्लिक करें</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>Rename Project</source>
        <translation>प्रोजेक्ट का नाम बदलें</translation>
    </message>
    <message>
        <source>Type new project name</source>
        <translation>प्रोजेक्ट का नया नाम लिखें</translation>
    </message>
    <message>
        <source>Failed to parse project file: %1</source>
        <translation>प्रोजेक्ट फ़ाइल पार्स नहीं की जा सकी: %1</translation>
    </message>
    <message>
        <source>Failed to save the thumbnail.</source>
        <translation>थंबनेल सहेजा नहीं जा सका।</translation>
    </message>
    <message>
        <source>Delete Projects</source>
        <translation>प्रोजेक्ट हटाएँ</translation>
    </message>
    <message>
        <source>Are you sure you want to move the selected projects to trash?</source>
        <translation>क्या आप वाकई चुने गए प्रोजेक्ट ट्रैश में ले जाना चाहते हैं?</translation>
    </message>
    <message>
        <source>Your system does not support trash. Delete project permanently?</source>
        <translation>आपका सिस्टम ट्रैश का समर्थन नहीं करता। प्रोजेक्ट को स्थायी रूप से हटाएँ?</translation>
    </message>
    <message>
        <source>Delete Project Permanently</source>
        <translation>प्रोजेक्ट को स्थायी रूप से हटाएँ</translation>
    </message>
    <message>
        <source>Failed to move project to trash</source>
        <translation>प्रोजेक्ट ट्रैश में नहीं ले जाया जा सका</translation>
    </message>
    <message>
        <source>Failed to delete project</source>
        <translation>प्रोजेक्ट हटाया नहीं जा सका</translation>
    </message>
    <message>
        <source>Failed to create project folder: %1</source>
        <translation>प्रोजेक्ट फ़ोल्डर नहीं बनाया जा सका: %1</translation>
    </message>
    <message>
        <source>Select projects folder</source>
        <translation>प्रोजेक्ट फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <source>Invalid Projects Folder</source>
        <translation>अमान्य प्रोजेक्ट फ़ोल्डर</translation>
    </message>
    <message>
        <source>Selected folder is a project. Choose another one</source>
        <translation>चुना गया फ़ोल्डर एक प्रोजेक्ट है। कोई दूसरा फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Delete and don&apos;t ask again</source>
        <translation>हटाएँ और फिर न पूछें</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation>श्रेणी हटाएँ</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the category &apos;%1&apos;?
Projects in this category will become uncategorized.</source>
        <translation>क्या आप वाकई श्रेणी &apos;%1&apos; हटाना चाहते हैं?
इस श्रेणी के प्रोजेक्ट बिना श्रेणी के हो जाएँगे।</translation>
    </message>
    <message>
        <source>No categories available</source>
        <translation>कोई श्रेणी उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Add board</source>
        <translation>बोर्ड जोड़ें</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>प्रोजेक्ट खोलें</translation>
    </message>
    <message>
        <source>Open (Read Only)</source>
        <translation>खोलें (केवल-पठन)</translation>
    </message>
    <message>
        <source>Pack board...</source>
        <translation>बोर्ड पैक करें...</translation>
    </message>
    <message>
        <source>Import board...</source>
        <translation>बोर्ड इंपोर्ट करें...</translation>
    </message>
    <message>
        <source>Rename project</source>
        <translation>प्रोजेक्ट का नाम बदलें</translation>
    </message>
    <message>
        <source>Edit thumbnail</source>
        <translation>थंबनेल संपादित करें</translation>
    </message>
    <message>
        <source>Reveal in File Explorer</source>
        <translation>फ़ाइल एक्सप्लोरर में दिखाएँ</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Assign to Category</source>
        <translation>श्रेणी में डालें</translation>
    </message>
    <message>
        <source>Remove from Category</source>
        <translation>श्रेणी से हटाएँ</translation>
    </message>
    <message>
        <source>Remove from Tessary</source>
        <translation>Tessary से हटाएँ</translation>
    </message>
    <message>
        <source>Delete selected projects</source>
        <translation>चुने गए प्रोजेक्ट हटाएँ</translation>
    </message>
    <message>
        <source>A project name cannot contain a slash.</source>
        <translation>प्रोजेक्ट के नाम में स्लैश नहीं हो सकता।</translation>
    </message>
    <message>
        <source>Failed to rename project: %1</source>
        <translation>प्रोजेक्ट का नाम नहीं बदला जा सका: %1</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 खोलें</translation>
    </message>
    <message>
        <source>The categories could not be read from %1, so none are shown. The file will be kept as %2 when the categories next change.</source>
        <translation>%1 से श्रेणियाँ पढ़ी नहीं जा सकीं, इसलिए कोई श्रेणी नहीं दिखाई गई है। अगली बार श्रेणियाँ बदलने पर फ़ाइल %2 के रूप में रखी जाएगी।</translation>
    </message>
    <message>
        <source>The change to the categories was taken back, because %1 could not be written: %2</source>
        <translation>श्रेणियों का बदलाव वापस ले लिया गया, क्योंकि %1 लिखी नहीं जा सकी: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in a tab. Close its tab first.</source>
        <translation>&quot;%1&quot; एक टैब में खुला है। पहले उसका टैब बंद करें।</translation>
    </message>
</context>
<context>
    <name>PropertiesWidget</name>
    <message>
        <source>Rating</source>
        <translation>रेटिंग</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>टैग</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>संरेखित करें</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>व्यवस्थित करें</translation>
    </message>
    <message>
        <source>Merge drawings</source>
        <translation>ड्रॉइंग मर्ज करें</translation>
    </message>
    <message>
        <source>Trim video</source>
        <translation>वीडियो ट्रिम करें</translation>
    </message>
    <message>
        <source>AI edit</source>
        <translation>AI संपादन</translation>
    </message>
    <message>
        <source>Relink missing file</source>
        <translation>गुम फ़ाइल फिर से लिंक करें</translation>
    </message>
    <message>
        <source>Redownload</source>
        <translation>फिर से डाउनलोड करें</translation>
    </message>
    <message>
        <source>Redownload the missing file from the web</source>
        <translation>गुम फ़ाइल को वेब से फिर से डाउनलोड करें</translation>
    </message>
    <message>
        <source>Teleport to connected portal</source>
        <translation>जुड़े पोर्टल पर टेलीपोर्ट करें</translation>
    </message>
    <message>
        <source>Update portal zoom (uses current canvas zoom for teleporting)</source>
        <translation>पोर्टल ज़ूम अपडेट करें (टेलीपोर्ट के लिए कैनवस का वर्तमान ज़ूम उपयोग होता है)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>नाम बदलें</translation>
    </message>
    <message>
        <source>Lock item transform</source>
        <translation>आइटम का रूपांतरण लॉक करें</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>लेबल संपादित करें</translation>
    </message>
    <message>
        <source>Playback range</source>
        <translation>प्लेबैक सीमा</translation>
    </message>
    <message>
        <source>Generate caption</source>
        <translation>कैप्शन बनाएँ</translation>
    </message>
    <message>
        <source>Generating…</source>
        <translation>बनाया जा रहा है…</translation>
    </message>
    <message>
        <source>Edit link</source>
        <translation>लिंक संपादित करें</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>शीर्षक</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>Choose preview image</source>
        <translation>पूर्वावलोकन छवि चुनें</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</source>
        <translation>छवियाँ (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</translation>
    </message>
    <message>
        <source>Toggle Footer</source>
        <translation>फ़ुटर चालू/बंद करना</translation>
    </message>
    <message>
        <source>Redownload Missing File</source>
        <translation>गुम फ़ाइल फिर से डाउनलोड करें</translation>
    </message>
    <message>
        <source>Failed to redownload the file.</source>
        <translation>फ़ाइल फिर से डाउनलोड नहीं हो सकी।</translation>
    </message>
    <message>
        <source>Toggle Lock</source>
        <translation>लॉक चालू/बंद करना</translation>
    </message>
    <message>
        <source>Change arrows left head</source>
        <translation>तीर का बायाँ सिरा बदलना</translation>
    </message>
    <message>
        <source>Change arrows right head</source>
        <translation>तीर का दायाँ सिरा बदलना</translation>
    </message>
    <message>
        <source>Set Images Opacity</source>
        <translation>छवियों की अपारदर्शिता सेट करना</translation>
    </message>
    <message>
        <source>Set Images Color</source>
        <translation>छवियों का रंग सेट करना</translation>
    </message>
    <message>
        <source>Set Group Opacity</source>
        <translation>समूह की अपारदर्शिता सेट करना</translation>
    </message>
    <message>
        <source>Set Group Color</source>
        <translation>समूह का रंग सेट करना</translation>
    </message>
    <message>
        <source>Set Gif Opacity</source>
        <translation>GIF की अपारदर्शिता सेट करना</translation>
    </message>
    <message>
        <source>Set Gif Color</source>
        <translation>GIF का रंग सेट करना</translation>
    </message>
    <message>
        <source>Set Video Opacity</source>
        <translation>वीडियो की अपारदर्शिता सेट करना</translation>
    </message>
    <message>
        <source>Set Videos Color</source>
        <translation>वीडियो का रंग सेट करना</translation>
    </message>
    <message>
        <source>Set Items Opacity</source>
        <translation>आइटम की अपारदर्शिता सेट करना</translation>
    </message>
    <message>
        <source>Set Items Color</source>
        <translation>आइटम का रंग सेट करना</translation>
    </message>
    <message>
        <source>Set Drawing Color</source>
        <translation>ड्रॉइंग का रंग सेट करना</translation>
    </message>
    <message>
        <source>Set Corner Radius</source>
        <translation>कोने की त्रिज्या सेट करना</translation>
    </message>
    <message>
        <source>Set Border Width</source>
        <translation>बॉर्डर की चौड़ाई सेट करना</translation>
    </message>
    <message>
        <source>Set Color</source>
        <translation>रंग सेट करना</translation>
    </message>
    <message>
        <source>Set Border Style</source>
        <translation>बॉर्डर शैली सेट करना</translation>
    </message>
    <message>
        <source>Reset Item Border</source>
        <translation>आइटम का बॉर्डर रीसेट करना</translation>
    </message>
    <message>
        <source>Set Color Swatch Color</source>
        <translation>रंग-नमूने का रंग सेट करना</translation>
    </message>
    <message>
        <source>Set Color Swatch Format</source>
        <translation>रंग-नमूने का फ़ॉर्मैट सेट करना</translation>
    </message>
    <message>
        <source>Toggle Color Swatch Caption</source>
        <translation>रंग-नमूने का कैप्शन चालू/बंद करना</translation>
    </message>
    <message>
        <source>Set Note Color</source>
        <translation>नोट का रंग सेट करना</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>लेबल</translation>
    </message>
    <message>
        <source>type text...</source>
        <translation>टेक्स्ट लिखें...</translation>
    </message>
    <message>
        <source>Set Label</source>
        <translation>लेबल सेट करना</translation>
    </message>
    <message>
        <source>AI Captioning</source>
        <translation>AI कैप्शनिंग</translation>
    </message>
    <message>
        <source>This item has no image to caption.</source>
        <translation>इस आइटम में कैप्शन के लिए कोई छवि नहीं है।</translation>
    </message>
    <message>
        <source>Rename Audio</source>
        <translation>ऑडियो का नाम बदलें</translation>
    </message>
    <message>
        <source>Enter a display name for the audio file:</source>
        <translation>ऑडियो फ़ाइल के लिए प्रदर्शित नाम दर्ज करें:</translation>
    </message>
    <message>
        <source>Edit tags</source>
        <translation>टैग संपादित करें</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>लागू करें</translation>
    </message>
    <message>
        <source>Type tags below. Double click to add new tag, or use context menu</source>
        <translation>नीचे टैग लिखें। नया टैग जोड़ने के लिए डबल-क्लिक करें या संदर्भ मेनू का उपयोग करें</translation>
    </message>
    <message>
        <source>Set tags</source>
        <translation>टैग सेट करना</translation>
    </message>
    <message>
        <source>AI Tagging</source>
        <translation>AI टैगिंग</translation>
    </message>
</context>
<context>
    <name>QKeySequenceEdit</name>
    <message>
        <source>Press shortcut</source>
        <translation>शॉर्टकट दबाएँ</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Resizing large images...</source>
        <translation>बड़ी छवियों का आकार बदला जा रहा है...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Audio extracted</source>
        <translation>ऑडियो निकाला गया</translation>
    </message>
    <message>
        <source>Audio saved to %1</source>
        <translation>ऑडियो %1 में सहेजा गया</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>फ़ोकस करें</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>ऑडियो निकालें</translation>
    </message>
    <message>
        <source>Failed to extract audio: %1</source>
        <translation>ऑडियो नहीं निकाला जा सका: %1</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>सभी अनचेक करें</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>सभी चेक करें</translation>
    </message>
    <message>
        <source>Keep: %1  (%2)</source>
        <translation>रखें: %1  (%2)</translation>
    </message>
    <message>
        <source>%1  (%2, referenced by %3)</source>
        <translation>%1  (%2, %3 द्वारा संदर्भित)</translation>
    </message>
    <message>
        <source>Shortcut &apos;%1&apos; is used by %2</source>
        <translation>शॉर्टकट &apos;%1&apos; इनके द्वारा उपयोग हो रहा है: %2</translation>
    </message>
    <message>
        <source>Keyboard shortcut conflicts</source>
        <translation>कीबोर्ड शॉर्टकट में टकराव</translation>
    </message>
    <message>
        <source>Open shortcut settings</source>
        <translation>शॉर्टकट सेटिंग्स खोलें</translation>
    </message>
    <message>
        <source>Download cancelled</source>
        <translation>डाउनलोड रद्द किया गया</translation>
    </message>
    <message>
        <source>Only http and https links can be downloaded</source>
        <translation>केवल http और https लिंक डाउनलोड किए जा सकते हैं</translation>
    </message>
    <message>
        <source>Resource not found in board content: %1</source>
        <translation>बोर्ड सामग्री में संसाधन नहीं मिला: %1</translation>
    </message>
    <message>
        <source>External resource is missing: %1</source>
        <translation>बाहरी संसाधन गुम है: %1</translation>
    </message>
    <message>
        <source>Could not resolve a unique name for %1</source>
        <translation>%1 के लिए कोई अद्वितीय नाम तय नहीं हो सका</translation>
    </message>
    <message>
        <source>Failed to copy resource %1</source>
        <translation>संसाधन %1 कॉपी नहीं हो सका</translation>
    </message>
    <message>
        <source>Failed to parse note file, copying as is: %1</source>
        <translation>नोट फ़ाइल पार्स नहीं हो सकी, जैसी है वैसी कॉपी की जा रही है: %1</translation>
    </message>
    <message>
        <source>Failed to read note file: %1</source>
        <translation>नोट फ़ाइल नहीं पढ़ी जा सकी: %1</translation>
    </message>
    <message>
        <source>Failed to write note file: %1</source>
        <translation>नोट फ़ाइल नहीं लिखी जा सकी: %1</translation>
    </message>
    <message>
        <source>Packing %1...</source>
        <translation>%1 पैक हो रहा है...</translation>
    </message>
    <message>
        <source>Writing manifest...</source>
        <translation>मैनिफ़ेस्ट लिखा जा रहा है...</translation>
    </message>
    <message>
        <source>Failed to write the package manifest: %1</source>
        <translation>पैकेज मैनिफ़ेस्ट नहीं लिखा जा सका: %1</translation>
    </message>
    <message>
        <source>Writing board file...</source>
        <translation>बोर्ड फ़ाइल लिखी जा रही है...</translation>
    </message>
    <message>
        <source>Failed to write the board file: %1</source>
        <translation>बोर्ड फ़ाइल नहीं लिखी जा सकी: %1</translation>
    </message>
    <message>
        <source>Failed to write note data: %1</source>
        <translation>नोट डेटा नहीं लिखा जा सका: %1</translation>
    </message>
    <message>
        <source>Failed to create the board package: %1</source>
        <translation>बोर्ड पैकेज नहीं बनाया जा सका: %1</translation>
    </message>
    <message>
        <source>Packing was canceled</source>
        <translation>पैकिंग रद्द कर दी गई</translation>
    </message>
    <message>
        <source>Failed to pack file %1: %2</source>
        <translation>फ़ाइल %1 पैक नहीं हो सकी: %2</translation>
    </message>
    <message>
        <source>Failed to finalize the board package: %1</source>
        <translation>बोर्ड पैकेज को अंतिम रूप नहीं दिया जा सका: %1</translation>
    </message>
    <message>
        <source>Board folder does not exist: %1</source>
        <translation>बोर्ड फ़ोल्डर मौजूद नहीं है: %1</translation>
    </message>
    <message>
        <source>No destination file was specified</source>
        <translation>कोई गंतव्य फ़ाइल निर्दिष्ट नहीं की गई</translation>
    </message>
    <message>
        <source>The selected folder is not a valid board (no board file)</source>
        <translation>चुना गया फ़ोल्डर मान्य बोर्ड नहीं है (बोर्ड फ़ाइल नहीं है)</translation>
    </message>
    <message>
        <source>The selected folder is not a valid board (no content folder)</source>
        <translation>चुना गया फ़ोल्डर मान्य बोर्ड नहीं है (सामग्री फ़ोल्डर नहीं है)</translation>
    </message>
    <message>
        <source>Failed to read the board file: %1</source>
        <translation>बोर्ड फ़ाइल नहीं पढ़ी जा सकी: %1</translation>
    </message>
    <message>
        <source>Board package not found: %1</source>
        <translation>बोर्ड पैकेज नहीं मिला: %1</translation>
    </message>
    <message>
        <source>Failed to open the board package: %1</source>
        <translation>बोर्ड पैकेज नहीं खोला जा सका: %1</translation>
    </message>
    <message>
        <source>The file is not a Tessary board package</source>
        <translation>यह फ़ाइल Tessary बोर्ड पैकेज नहीं है</translation>
    </message>
    <message>
        <source>Failed to read the package manifest: %1</source>
        <translation>पैकेज मैनिफ़ेस्ट नहीं पढ़ा जा सका: %1</translation>
    </message>
    <message>
        <source>The manifest is unexpectedly large</source>
        <translation>मैनिफ़ेस्ट अप्रत्याशित रूप से बड़ा है</translation>
    </message>
    <message>
        <source>The package manifest is corrupted</source>
        <translation>पैकेज मैनिफ़ेस्ट दूषित है</translation>
    </message>
    <message>
        <source>The board package contains too many files</source>
        <translation>बोर्ड पैकेज में बहुत अधिक फ़ाइलें हैं</translation>
    </message>
    <message>
        <source>The board package contains an invalid entry</source>
        <translation>बोर्ड पैकेज में एक अमान्य प्रविष्टि है</translation>
    </message>
    <message>
        <source>The board package contains an unsafe path: %1</source>
        <translation>बोर्ड पैकेज में एक असुरक्षित पथ है: %1</translation>
    </message>
    <message>
        <source>The board package contains a symbolic link, which is not allowed</source>
        <translation>बोर्ड पैकेज में एक सिंबॉलिक लिंक है, जिसकी अनुमति नहीं है</translation>
    </message>
    <message>
        <source>Failed to inspect the board package: %1</source>
        <translation>बोर्ड पैकेज की जाँच नहीं हो सकी: %1</translation>
    </message>
    <message>
        <source>The board package is unexpectedly large</source>
        <translation>बोर्ड पैकेज अप्रत्याशित रूप से बड़ा है</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>%1 नहीं पढ़ा जा सका: %2</translation>
    </message>
    <message>
        <source>Failed to write %1</source>
        <translation>%1 नहीं लिखा जा सका</translation>
    </message>
    <message>
        <source>Import was canceled</source>
        <translation>इंपोर्ट रद्द कर दिया गया</translation>
    </message>
    <message>
        <source>The board package has no board file</source>
        <translation>बोर्ड पैकेज में बोर्ड फ़ाइल नहीं है</translation>
    </message>
    <message>
        <source>The board package has no content folder</source>
        <translation>बोर्ड पैकेज में सामग्री फ़ोल्डर नहीं है</translation>
    </message>
    <message>
        <source>The destination folder is not empty: %1</source>
        <translation>गंतव्य फ़ोल्डर खाली नहीं है: %1</translation>
    </message>
    <message>
        <source>Failed to create the destination folder: %1</source>
        <translation>गंतव्य फ़ोल्डर नहीं बनाया जा सका: %1</translation>
    </message>
    <message>
        <source>Failed to finalize the import: %1</source>
        <translation>इंपोर्ट पूरा नहीं किया जा सका: %1</translation>
    </message>
    <message>
        <source>The part of Tessary that reads and writes zip archives is missing</source>
        <translation>Tessary का वह हिस्सा गुम है जो zip आर्काइव पढ़ता और लिखता है</translation>
    </message>
    <message>
        <source>The entry is larger than it claims to be</source>
        <translation>प्रविष्टि अपने बताए आकार से बड़ी है</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>नाम:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>रंग:</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>आइकन:</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>नई श्रेणी</translation>
    </message>
    <message>
        <source>Untitled Note</source>
        <translation>शीर्षकहीन नोट</translation>
    </message>
    <message>
        <source>Set Visibility</source>
        <translation>दृश्यता सेट करना</translation>
    </message>
    <message>
        <source>Failed to finalize the board package %1: %2</source>
        <translation>बोर्ड पैकेज %1 को अंतिम रूप नहीं दिया जा सका: %2</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>%1 नहीं लिखा जा सका: %2</translation>
    </message>
    <message>
        <source>Failed to create the destination folder %1: %2</source>
        <translation>गंतव्य फ़ोल्डर %1 नहीं बनाया जा सका: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate file(s) (%1) found. Selected files will be moved to trash and all board references updated to the kept file. File removal is not undoable! Only files inside this board&apos;s content folder are scanned; files referenced outside it are never modified or removed.</source>
        <translation>
            <numerusform>%n डुप्लिकेट फ़ाइल मिली (%1)। चुनी गई फ़ाइलें ट्रैश में भेजी जाएँगी और बोर्ड के सभी संदर्भ रखी गई फ़ाइल पर अपडेट हो जाएँगे। फ़ाइलें हटाना पूर्ववत नहीं किया जा सकता! केवल इस बोर्ड के सामग्री फ़ोल्डर के अंदर की फ़ाइलें स्कैन होती हैं; इसके बाहर संदर्भित फ़ाइलें कभी बदली या हटाई नहीं जातीं।</numerusform>
            <numerusform>%n डुप्लिकेट फ़ाइलें मिलीं (%1)। चुनी गई फ़ाइलें ट्रैश में भेजी जाएँगी और बोर्ड के सभी संदर्भ रखी गई फ़ाइल पर अपडेट हो जाएँगे। फ़ाइलें हटाना पूर्ववत नहीं किया जा सकता! केवल इस बोर्ड के सामग्री फ़ोल्डर के अंदर की फ़ाइलें स्कैन होती हैं; इसके बाहर संदर्भित फ़ाइलें कभी बदली या हटाई नहीं जातीं।</numerusform>
        </translation>
    </message>
    <message>
        <source>The download did not end in the time allowed</source>
        <translation>डाउनलोड अनुमत समय में पूरा नहीं हुआ</translation>
    </message>
    <message>
        <source>References are counted on the open boards only: a board that is not open may use these files too.</source>
        <translation>संदर्भ केवल खुले बोर्डों पर गिने जाते हैं: जो बोर्ड खुला नहीं है, वह भी इन फ़ाइलों का उपयोग कर सकता है।</translation>
    </message>
    <message>
        <source>Resource in board content is not a regular file: %1</source>
        <translation>बोर्ड सामग्री में संसाधन सामान्य फ़ाइल नहीं है: %1</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>(empty)</source>
        <translation>(खाली)</translation>
    </message>
</context>
<context>
    <name>ScriptCompletion</name>
    <message>
        <source>local variable</source>
        <translation>स्थानीय वेरिएबल</translation>
    </message>
    <message>
        <source>Optional filter table: uid, type, labelContains, tag or tags.</source>
        <translation>वैकल्पिक फ़िल्टर टेबल: uid, type, labelContains, tag या tags।</translation>
    </message>
    <message>
        <source>File paths, or a single path.</source>
        <translation>फ़ाइल पथ, या एक पथ।</translation>
    </message>
    <message>
        <source>Arrangement mode: bfdw, bfdh, mer, added_date, file_creation_date, file_modification_date or file_name.</source>
        <translation>व्यवस्था मोड: bfdw, bfdh, mer, added_date, file_creation_date, file_modification_date या file_name।</translation>
    </message>
    <message>
        <source>Items or UIDs. An empty list clears the selection.</source>
        <translation>आइटम या UID। खाली सूची चयन हटा देती है।</translation>
    </message>
    <message>
        <source>Board id from boards.list().</source>
        <translation>boards.list() से मिली बोर्ड id।</translation>
    </message>
    <message>
        <source>Stable action id from actions.list().</source>
        <translation>actions.list() से मिली स्थिर ऐक्शन id।</translation>
    </message>
    <message>
        <source>Form description table: title, text and fields.</source>
        <translation>फ़ॉर्म विवरण टेबल: title, text और fields।</translation>
    </message>
    <message>
        <source>Text to search for.</source>
        <translation>खोजने के लिए टेक्स्ट।</translation>
    </message>
    <message>
        <source>Horizontal scene offset or position.</source>
        <translation>सीन में क्षैतिज ऑफ़सेट या स्थिति।</translation>
    </message>
    <message>
        <source>Vertical scene offset or position.</source>
        <translation>सीन में लंबवत ऑफ़सेट या स्थिति।</translation>
    </message>
    <message>
        <source>Scene point table or another item handle.</source>
        <translation>सीन बिंदु टेबल या किसी अन्य आइटम का हैंडल।</translation>
    </message>
    <message>
        <source>Capture options: maxSize and format.</source>
        <translation>कैप्चर विकल्प: maxSize और format।</translation>
    </message>
    <message>
        <source>Luau builtin.</source>
        <translation>Luau में अंतर्निहित।</translation>
    </message>
    <message>
        <source>Shows a form built from a data table and returns a Future that resolves to a table keyed by field key, or nil when cancelled.</source>
        <translation>डेटा टेबल से बना फ़ॉर्म दिखाता है और एक Future लौटाता है, जिसका परिणाम फ़ील्ड की key वाली टेबल होता है, या रद्द करने पर nil।</translation>
    </message>
    <message>
        <source>Field types: string, int, float, bool and choice. Optional keys: placeholder (string), min/max (numbers), values (string list for choice) and a 1-based default index for choice fields.</source>
        <translation>फ़ील्ड के प्रकार: string, int, float, bool और choice। वैकल्पिक keys: placeholder (स्ट्रिंग), min/max (संख्याएँ), values (choice के लिए स्ट्रिंग सूची) और choice फ़ील्ड के लिए 1 से शुरू होने वाला डिफ़ॉल्ट इंडेक्स।</translation>
    </message>
    <message>
        <source>builtin</source>
        <translation>अंतर्निहित फ़ंक्शन</translation>
    </message>
    <message>
        <source>Tessary API</source>
        <translation>Tessary API</translation>
    </message>
    <message>
        <source>Entry point of the Tessary scripting API. All application access goes through this table.</source>
        <translation>Tessary स्क्रिप्टिंग API का प्रवेश बिंदु। ऐप्लिकेशन तक सारी पहुँच इसी टेबल से होती है।</translation>
    </message>
    <message>
        <source>Open boards</source>
        <translation>खुले बोर्ड</translation>
    </message>
    <message>
        <source>Open boards. Use boards.active() for the focused board and boards.list() for all.</source>
        <translation>खुले बोर्ड। सक्रिय बोर्ड के लिए boards.active() और सभी के लिए boards.list() का उपयोग करें।</translation>
    </message>
    <message>
        <source>Current selection</source>
        <translation>वर्तमान चयन</translation>
    </message>
    <message>
        <source>The current board selection. Changes are reflected on the canvas immediately.</source>
        <translation>बोर्ड का वर्तमान चयन। बदलाव तुरंत कैनवस पर दिखते हैं।</translation>
    </message>
    <message>
        <source>Canvas items</source>
        <translation>कैनवस आइटम</translation>
    </message>
    <message>
        <source>Canvas items: query, import, create, delete, group, duplicate and arrange.</source>
        <translation>कैनवस आइटम: खोजना, इंपोर्ट करना, बनाना, हटाना, समूह बनाना, डुप्लिकेट करना और व्यवस्थित करना।</translation>
    </message>
    <message>
        <source>Application actions</source>
        <translation>ऐप्लिकेशन ऐक्शन</translation>
    </message>
    <message>
        <source>Application actions. run() triggers an action by its stable id.</source>
        <translation>ऐप्लिकेशन ऐक्शन। run() किसी ऐक्शन को उसकी स्थिर id से चलाता है।</translation>
    </message>
    <message>
        <source>Undo stack</source>
        <translation>पूर्ववत स्टैक</translation>
    </message>
    <message>
        <source>Undo access. A whole script run is already one undo step; begin()/commit() group explicitly.</source>
        <translation>पूर्ववत तक पहुँच। पूरी स्क्रिप्ट का एक रन पहले से ही एक पूर्ववत चरण है; begin()/commit() स्पष्ट रूप से समूह बनाते हैं।</translation>
    </message>
    <message>
        <source>Event subscriptions</source>
        <translation>इवेंट सदस्यताएँ</translation>
    </message>
    <message>
        <source>Board events for plugins. Events are only available to installed plugins, not to transient console scripts.</source>
        <translation>प्लगइन के लिए बोर्ड इवेंट। इवेंट केवल इंस्टॉल किए गए प्लगइन के लिए उपलब्ध हैं, कंसोल की अस्थायी स्क्रिप्ट के लिए नहीं।</translation>
    </message>
    <message>
        <source>Deferred callbacks</source>
        <translation>विलंबित कॉलबैक</translation>
    </message>
    <message>
        <source>Deferred callbacks. Only available to installed plugins.</source>
        <translation>विलंबित कॉलबैक। केवल इंस्टॉल किए गए प्लगइन के लिए उपलब्ध।</translation>
    </message>
    <message>
        <source>Plugin storage</source>
        <translation>प्लगइन स्टोरेज</translation>
    </message>
    <message>
        <source>Per-plugin JSON storage. Only available to installed plugins.</source>
        <translation>हर प्लगइन का अपना JSON स्टोरेज। केवल इंस्टॉल किए गए प्लगइन के लिए उपलब्ध।</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>प्राथमिकताएँ</translation>
    </message>
    <message>
        <source>Read and write allowlisted preferences.</source>
        <translation>अनुमत प्राथमिकताएँ पढ़ें और लिखें।</translation>
    </message>
    <message>
        <source>Current project</source>
        <translation>वर्तमान प्रोजेक्ट</translation>
    </message>
    <message>
        <source>The current project folder and save operations.</source>
        <translation>वर्तमान प्रोजेक्ट फ़ोल्डर और सहेजने की क्रियाएँ।</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>क्लिपबोर्ड</translation>
    </message>
    <message>
        <source>Copy, cut and paste the current selection.</source>
        <translation>वर्तमान चयन को कॉपी, कट और पेस्ट करें।</translation>
    </message>
    <message>
        <source>Image helper</source>
        <translation>छवि सहायक</translation>
    </message>
    <message>
        <source>Render item thumbnails to base64 images for reports or external tools.</source>
        <translation>रिपोर्ट या बाहरी टूल के लिए आइटम थंबनेल को base64 छवियों में रेंडर करें।</translation>
    </message>
    <message>
        <source>Tessary application version.</source>
        <translation>Tessary ऐप्लिकेशन का संस्करण।</translation>
    </message>
    <message>
        <source>Scripting API version.</source>
        <translation>स्क्रिप्टिंग API का संस्करण।</translation>
    </message>
    <message>
        <source>Search the active board and return matching items and actions.</source>
        <translation>सक्रिय बोर्ड में खोजें और मिलते-जुलते आइटम और ऐक्शन लौटाएँ।</translation>
    </message>
    <message>
        <source>Write a message to the script output.</source>
        <translation>स्क्रिप्ट आउटपुट में संदेश लिखें।</translation>
    </message>
    <message>
        <source>Show a transient notification in Tessary.</source>
        <translation>Tessary में अस्थायी सूचना दिखाएँ।</translation>
    </message>
    <message>
        <source>Returns the focused board, or nil when no board is open.</source>
        <translation>सक्रिय बोर्ड लौटाता है, या कोई बोर्ड खुला न होने पर nil।</translation>
    </message>
    <message>
        <source>Returns every open board.</source>
        <translation>सभी खुले बोर्ड लौटाता है।</translation>
    </message>
    <message>
        <source>Switches to the open board with the given id. Use boards.list() to enumerate ids.</source>
        <translation>दी गई id वाले खुले बोर्ड पर जाता है। id की सूची के लिए boards.list() का उपयोग करें।</translation>
    </message>
    <message>
        <source>User input</source>
        <translation>उपयोगकर्ता इनपुट</translation>
    </message>
    <message>
        <source>Asks the user for primitive values. form() shows a modal form and returns a Future; call :await() to get the values.</source>
        <translation>उपयोगकर्ता से सरल मान माँगता है। form() एक मोडल फ़ॉर्म दिखाता है और Future लौटाता है; मान पाने के लिए :await() कॉल करें।</translation>
    </message>
    <message>
        <source>Returns the selected items as handles.</source>
        <translation>चयनित आइटम को हैंडल के रूप में लौटाता है।</translation>
    </message>
    <message>
        <source>Returns the UIDs of the selected items.</source>
        <translation>चयनित आइटम के UID लौटाता है।</translation>
    </message>
    <message>
        <source>Replaces the selection with the given items or UIDs. An empty list clears it.</source>
        <translation>चयन को दिए गए आइटम या UID से बदलता है। खाली सूची चयन हटा देती है।</translation>
    </message>
    <message>
        <source>Deselects every item on the active board.</source>
        <translation>सक्रिय बोर्ड के सभी आइटम का चयन हटाता है।</translation>
    </message>
    <message>
        <source>Adds items to the current selection.</source>
        <translation>वर्तमान चयन में आइटम जोड़ता है।</translation>
    </message>
    <message>
        <source>Removes items from the current selection.</source>
        <translation>वर्तमान चयन से आइटम हटाता है।</translation>
    </message>
    <message>
        <source>Items API.</source>
        <translation>आइटम API।</translation>
    </message>
    <message>
        <source>Filters items by uid, type, labelContains and tag(s).</source>
        <translation>uid, type, labelContains और tag या tags के अनुसार आइटम फ़िल्टर करता है।</translation>
    </message>
    <message>
        <source>Imports files from disk. Options: x, y and spread.</source>
        <translation>डिस्क से फ़ाइलें इंपोर्ट करता है। विकल्प: x, y और spread।</translation>
    </message>
    <message>
        <source>Groups items into a new group item.</source>
        <translation>आइटम को एक नए समूह आइटम में समूहित करता है।</translation>
    </message>
    <message>
        <source>Actions API.</source>
        <translation>ऐक्शन API।</translation>
    </message>
    <message>
        <source>Triggers an application action by id.</source>
        <translation>id से ऐप्लिकेशन ऐक्शन चलाता है।</translation>
    </message>
    <message>
        <source>Assigns a shortcut to an action and stores it in preferences.</source>
        <translation>किसी ऐक्शन को शॉर्टकट देता है और उसे प्राथमिकताओं में सहेजता है।</translation>
    </message>
    <message>
        <source>Undo stack operation.</source>
        <translation>पूर्ववत स्टैक की क्रिया।</translation>
    </message>
    <message>
        <source>Subscribes to a board event (plugins only).</source>
        <translation>बोर्ड इवेंट की सदस्यता लेता है (केवल प्लगइन)।</translation>
    </message>
    <message>
        <source>Runs a callback later (plugins only).</source>
        <translation>कॉलबैक को बाद में चलाता है (केवल प्लगइन)।</translation>
    </message>
    <message>
        <source>Per-plugin JSON storage (plugins only).</source>
        <translation>हर प्लगइन का अपना JSON स्टोरेज (केवल प्लगइन)।</translation>
    </message>
    <message>
        <source>Reads an allowlisted preference.</source>
        <translation>अनुमत प्राथमिकता पढ़ता है।</translation>
    </message>
    <message>
        <source>Writes an allowlisted preference.</source>
        <translation>अनुमत प्राथमिकता लिखता है।</translation>
    </message>
    <message>
        <source>Project information and save.</source>
        <translation>प्रोजेक्ट की जानकारी और सहेजना।</translation>
    </message>
    <message>
        <source>Clipboard operation.</source>
        <translation>क्लिपबोर्ड क्रिया।</translation>
    </message>
    <message>
        <source>Renders an item to a base64 JPEG or PNG. Options: maxSize and format.</source>
        <translation>आइटम को base64 JPEG या PNG में रेंडर करता है। विकल्प: maxSize और format।</translation>
    </message>
    <message>
        <source>Clockwise rotation in degrees, in scene space. Assigning it rotates around the item&apos;s visual center.</source>
        <translation>सीन स्पेस में डिग्री में दक्षिणावर्त घुमाव। मान देने पर आइटम अपने विज़ुअल केंद्र के चारों ओर घूमता है।</translation>
    </message>
    <message>
        <source>Uniform scale in scene space. Assigning it scales around the item&apos;s visual center. Text items resize through width/height instead of keeping a scale.</source>
        <translation>सीन स्पेस में एकसमान स्केल। मान देने पर आइटम अपने विज़ुअल केंद्र के चारों ओर स्केल होता है। टेक्स्ट आइटम स्केल रखने के बजाय width/height से आकार बदलते हैं।</translation>
    </message>
    <message>
        <source>Moves the item by a scene-space offset.</source>
        <translation>आइटम को सीन स्पेस के ऑफ़सेट जितना खिसकाता है।</translation>
    </message>
    <message>
        <source>Moves the item&apos;s scene origin to x, y.</source>
        <translation>आइटम के सीन मूल बिंदु को x, y पर ले जाता है।</translation>
    </message>
    <message>
        <source>Rotates the item clockwise around its center.</source>
        <translation>आइटम को उसके केंद्र के चारों ओर दक्षिणावर्त घुमाता है।</translation>
    </message>
    <message>
        <source>Rotates around a scene point or another item&apos;s visual center. The rotation is relative.</source>
        <translation>किसी सीन बिंदु या किसी अन्य आइटम के विज़ुअल केंद्र के चारों ओर घुमाता है। घुमाव सापेक्ष है।</translation>
    </message>
    <message>
        <source>Scales the item uniformly around its center.</source>
        <translation>आइटम को उसके केंद्र के चारों ओर एकसमान रूप से स्केल करता है।</translation>
    </message>
    <message>
        <source>Scales around a scene point or another item&apos;s visual center. The factor is relative.</source>
        <translation>किसी सीन बिंदु या किसी अन्य आइटम के विज़ुअल केंद्र के चारों ओर स्केल करता है। गुणक सापेक्ष है।</translation>
    </message>
    <message>
        <source>handle property</source>
        <translation>हैंडल गुण</translation>
    </message>
    <message>
        <source>Item or board property.</source>
        <translation>आइटम या बोर्ड का गुण।</translation>
    </message>
    <message>
        <source>handle method</source>
        <translation>हैंडल मेथड</translation>
    </message>
    <message>
        <source>Item or board method.</source>
        <translation>आइटम या बोर्ड का मेथड।</translation>
    </message>
    <message>
        <source>Items or UIDs to add. An empty list leaves the selection as it is.</source>
        <translation>जोड़ने के लिए आइटम या UID। खाली सूची चयन को जैसा है वैसा ही छोड़ देती है।</translation>
    </message>
    <message>
        <source>Items or UIDs to remove. An empty list leaves the selection as it is.</source>
        <translation>हटाने के लिए आइटम या UID। खाली सूची चयन को जैसा है वैसा ही छोड़ देती है।</translation>
    </message>
</context>
<context>
    <name>ScriptConsoleWindow</name>
    <message>
        <source>Parameters</source>
        <translation>पैरामीटर</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>वैकल्पिक</translation>
    </message>
    <message>
        <source>Returns</source>
        <translation>लौटाता है</translation>
    </message>
    <message>
        <source>Tag selection</source>
        <translation>चयन को टैग करें</translation>
    </message>
    <message>
        <source>Find by tag</source>
        <translation>टैग से ढूँढें</translation>
    </message>
    <message>
        <source>Arrange selection</source>
        <translation>चयन व्यवस्थित करें</translation>
    </message>
    <message>
        <source>Group selection</source>
        <translation>चयन का समूह बनाएँ</translation>
    </message>
    <message>
        <source>Import media</source>
        <translation>मीडिया इंपोर्ट करें</translation>
    </message>
    <message>
        <source>Board report</source>
        <translation>बोर्ड रिपोर्ट</translation>
    </message>
    <message>
        <source>Capture thumbnails</source>
        <translation>थंबनेल कैप्चर करें</translation>
    </message>
    <message>
        <source>Wait for media</source>
        <translation>मीडिया की प्रतीक्षा करें</translation>
    </message>
    <message>
        <source>Ask for input</source>
        <translation>इनपुट माँगें</translation>
    </message>
    <message>
        <source>Transform selection</source>
        <translation>चयन रूपांतरित करें</translation>
    </message>
    <message>
        <source>Transform around a point</source>
        <translation>किसी बिंदु के चारों ओर रूपांतरित करें</translation>
    </message>
    <message>
        <source>Duplicate grid</source>
        <translation>ग्रिड में डुप्लिकेट करें</translation>
    </message>
    <message>
        <source>Align and distribute</source>
        <translation>संरेखित और वितरित करें</translation>
    </message>
    <message>
        <source>Batch edit labels</source>
        <translation>लेबल एक साथ संपादित करें</translation>
    </message>
    <message>
        <source>Layer order</source>
        <translation>परतों का क्रम</translation>
    </message>
    <message>
        <source>Create items</source>
        <translation>आइटम बनाएँ</translation>
    </message>
    <message>
        <source>Boards and projects</source>
        <translation>बोर्ड और प्रोजेक्ट</translation>
    </message>
    <message>
        <source>Search and filter</source>
        <translation>खोज और फ़िल्टर</translation>
    </message>
    <message>
        <source>Clipboard workflow</source>
        <translation>क्लिपबोर्ड वर्कफ़्लो</translation>
    </message>
    <message>
        <source>Plugin events and storage</source>
        <translation>प्लगइन इवेंट और स्टोरेज</translation>
    </message>
    <message>
        <source>Safe script errors</source>
        <translation>सुरक्षित स्क्रिप्ट त्रुटियाँ</translation>
    </message>
    <message>
        <source>Ungroup selection</source>
        <translation>चयन का समूह तोड़ें</translation>
    </message>
    <message>
        <source>One undo step</source>
        <translation>एक पूर्ववत चरण</translation>
    </message>
    <message>
        <source>Actions and settings</source>
        <translation>ऐक्शन और सेटिंग्स</translation>
    </message>
</context>
<context>
    <name>ScriptDocument</name>
    <message>
        <source>Could not open %1</source>
        <translation>%1 नहीं खोला जा सका</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>%1 नहीं लिखा जा सका</translation>
    </message>
    <message>
        <source>It is not UTF-8 text, the only kind the console reads and writes.</source>
        <translation>यह UTF-8 टेक्स्ट नहीं है, जबकि कंसोल केवल इसी तरह का टेक्स्ट पढ़ता और लिखता है।</translation>
    </message>
    <message>
        <source>It is larger than the %1 MB that the console opens.</source>
        <translation>यह %1 MB से बड़ी है, जबकि कंसोल इससे बड़ी फ़ाइल नहीं खोलता।</translation>
    </message>
</context>
<context>
    <name>ScriptingApi</name>
    <message>
        <source>Input field &apos;%1&apos; must have a non-empty &apos;values&apos; list.</source>
        <translation>इनपुट फ़ील्ड &apos;%1&apos; में &apos;values&apos; की सूची खाली नहीं होनी चाहिए।</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; has too many values (maximum 256).</source>
        <translation>इनपुट फ़ील्ड &apos;%1&apos; में बहुत अधिक मान हैं (अधिकतम 256)।</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; values must be strings.</source>
        <translation>इनपुट फ़ील्ड &apos;%1&apos; के मान स्ट्रिंग होने चाहिए।</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; default index %2 is out of range.</source>
        <translation>इनपुट फ़ील्ड &apos;%1&apos; का डिफ़ॉल्ट इंडेक्स %2 सीमा से बाहर है।</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; default &apos;%2&apos; is not in its values.</source>
        <translation>इनपुट फ़ील्ड &apos;%1&apos; का डिफ़ॉल्ट &apos;%2&apos; उसके मानों में नहीं है।</translation>
    </message>
    <message>
        <source>An input field is missing its key.</source>
        <translation>एक इनपुट फ़ील्ड की कुंजी (key) गुम है।</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; has an unsupported type &apos;%2&apos;. Use string, int, float, bool or choice.</source>
        <translation>इनपुट फ़ील्ड &apos;%1&apos; का प्रकार &apos;%2&apos; समर्थित नहीं है। string, int, float, bool या choice का उपयोग करें।</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; is duplicated.</source>
        <translation>इनपुट फ़ील्ड &apos;%1&apos; दोहराया गया है।</translation>
    </message>
    <message>
        <source>An input form cannot have more than 64 fields.</source>
        <translation>इनपुट फ़ॉर्म में 64 से अधिक फ़ील्ड नहीं हो सकते।</translation>
    </message>
    <message>
        <source>Input form field #%1 must be a table.</source>
        <translation>इनपुट फ़ॉर्म का फ़ील्ड #%1 एक टेबल होना चाहिए।</translation>
    </message>
    <message>
        <source>Input form &apos;fields&apos; must contain tables keyed by field name.</source>
        <translation>इनपुट फ़ॉर्म के &apos;fields&apos; में फ़ील्ड नाम से कुंजीबद्ध टेबल होने चाहिए।</translation>
    </message>
    <message>
        <source>tessary.input.form expects a table with title, text and fields.</source>
        <translation>tessary.input.form को title, text और fields वाली टेबल चाहिए।</translation>
    </message>
    <message>
        <source>Input form &apos;fields&apos; must be a table.</source>
        <translation>इनपुट फ़ॉर्म का &apos;fields&apos; एक टेबल होना चाहिए।</translation>
    </message>
    <message>
        <source>Move distance must be finite.</source>
        <translation>खिसकाने की दूरी परिमित संख्या होनी चाहिए।</translation>
    </message>
    <message>
        <source>Target position must be finite.</source>
        <translation>लक्ष्य स्थिति परिमित होनी चाहिए।</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; must be a finite number.</source>
        <translation>गुण &apos;%1&apos; एक परिमित संख्या होना चाहिए।</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; must hold finite numbers.</source>
        <translation>गुण &apos;%1&apos; में परिमित संख्याएँ होनी चाहिए।</translation>
    </message>
    <message>
        <source>Item has an invalid scale.</source>
        <translation>आइटम का स्केल अमान्य है।</translation>
    </message>
    <message>
        <source>Rotation must be a finite number.</source>
        <translation>घुमाव एक परिमित संख्या होना चाहिए।</translation>
    </message>
    <message>
        <source>Scale factor must be a finite number greater than zero.</source>
        <translation>स्केल गुणक शून्य से बड़ी परिमित संख्या होना चाहिए।</translation>
    </message>
    <message>
        <source>Point must be finite.</source>
        <translation>बिंदु परिमित होना चाहिए।</translation>
    </message>
    <message>
        <source>Point must be a table with numeric x and y, or an item.</source>
        <translation>बिंदु संख्यात्मक x और y वाली टेबल या कोई आइटम होना चाहिए।</translation>
    </message>
    <message>
        <source>Unknown arrangement mode &apos;%1&apos;; use %2.</source>
        <translation>अज्ञात व्यवस्था मोड &apos;%1&apos;; %2 में से एक का उपयोग करें।</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; is out of range.</source>
        <translation>गुण &apos;%1&apos; सीमा से बाहर है।</translation>
    </message>
    <message>
        <source>The item would be moved or scaled out of the range a board can hold.</source>
        <translation>आइटम खिसकाने या स्केल करने पर बोर्ड द्वारा संभाली जा सकने वाली सीमा से बाहर चला जाएगा।</translation>
    </message>
    <message>
        <source>Colour channels r, g, b and a must be numbers from 0 to 255.</source>
        <translation>रंग चैनल r, g, b और a 0 से 255 तक की संख्याएँ होने चाहिए।</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour.</source>
        <translation>&apos;%1&apos; कोई रंग नहीं है।</translation>
    </message>
    <message>
        <source>Spacing must be a number from %1 to %2.</source>
        <translation>अंतराल %1 से %2 तक की कोई संख्या होना चाहिए।</translation>
    </message>
    <message>
        <source>%1 is a folder: import the files in it instead.</source>
        <translation>%1 एक फ़ोल्डर है: इसके बजाय इसमें मौजूद फ़ाइलें इंपोर्ट करें।</translation>
    </message>
    <message>
        <source>Unknown alignment &apos;%1&apos;; use %2.</source>
        <translation>अज्ञात संरेखण &apos;%1&apos;; %2 में से एक का उपयोग करें।</translation>
    </message>
    <message>
        <source>Unknown orientation &apos;%1&apos;; use %2.</source>
        <translation>अज्ञात दिशा &apos;%1&apos;; %2 में से एक का उपयोग करें।</translation>
    </message>
    <message>
        <source>%1 was not imported: a board does not take this kind of file.</source>
        <translation>%1 इंपोर्ट नहीं हुई: बोर्ड इस तरह की फ़ाइल नहीं लेता।</translation>
    </message>
    <message>
        <source>%1 was not imported: it does not exist.</source>
        <translation>%1 इंपोर्ट नहीं हुई: यह मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; must name a file of a kind this item shows.</source>
        <translation>गुण &apos;%1&apos; में ऐसी फ़ाइल का नाम होना चाहिए जिसे यह आइटम दिखाता है।</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Start searching...</source>
        <translation>खोजना शुरू करें...</translation>
    </message>
</context>
<context>
    <name>SearchLineEdit</name>
    <message>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
</context>
<context>
    <name>SvgItem</name>
    <message>
        <source>The drawing could not be saved</source>
        <translation>ड्रॉइंग सहेजी नहीं जा सकी</translation>
    </message>
</context>
<context>
    <name>TabSwitcherPopup</name>
    <message>
        <source>Open boards</source>
        <translation>खुले बोर्ड</translation>
    </message>
</context>
<context>
    <name>TessaryApplication</name>
    <message>
        <source>None</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>Checker</source>
        <translation>चेकर</translation>
    </message>
    <message>
        <source>Canvas background type</source>
        <translation>कैनवस पृष्ठभूमि का प्रकार</translation>
    </message>
    <message>
        <source>Use with caution, as this setting affects canvas performance. None is fastest</source>
        <translation>सावधानी से उपयोग करें, यह सेटिंग कैनवस के प्रदर्शन को प्रभावित करती है। &quot;कोई नहीं&quot; सबसे तेज़ है</translation>
    </message>
    <message>
        <source>Draw borders</source>
        <translation>बॉर्डर बनाएँ</translation>
    </message>
    <message>
        <source>Draw borders around images, pdfs, videos and gifs</source>
        <translation>छवियों, PDF, वीडियो और GIF के चारों ओर बॉर्डर बनाएँ</translation>
    </message>
    <message>
        <source>Image border color</source>
        <translation>छवि बॉर्डर का रंग</translation>
    </message>
    <message>
        <source>Border color for image items</source>
        <translation>छवि आइटम के बॉर्डर का रंग</translation>
    </message>
    <message>
        <source>GIF border color</source>
        <translation>GIF बॉर्डर का रंग</translation>
    </message>
    <message>
        <source>Border color for GIF items</source>
        <translation>GIF आइटम के बॉर्डर का रंग</translation>
    </message>
    <message>
        <source>Video border color</source>
        <translation>वीडियो बॉर्डर का रंग</translation>
    </message>
    <message>
        <source>Border color for video items</source>
        <translation>वीडियो आइटम के बॉर्डर का रंग</translation>
    </message>
    <message>
        <source>PDF border color</source>
        <translation>PDF बॉर्डर का रंग</translation>
    </message>
    <message>
        <source>Border color for PDF items</source>
        <translation>PDF आइटम के बॉर्डर का रंग</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>बॉर्डर की चौड़ाई</translation>
    </message>
    <message>
        <source>Width of the media item borders in pixels</source>
        <translation>मीडिया आइटम के बॉर्डर की चौड़ाई, पिक्सेल में</translation>
    </message>
    <message>
        <source>Draw group borders</source>
        <translation>समूह के बॉर्डर बनाएँ</translation>
    </message>
    <message>
        <source>Draw borders around groups</source>
        <translation>समूहों के चारों ओर बॉर्डर बनाएँ</translation>
    </message>
    <message>
        <source>Show icons in menus</source>
        <translation>मेनू में आइकन दिखाएँ</translation>
    </message>
    <message>
        <source>Show icons next to menu items. This requires app restart.</source>
        <translation>मेनू आइटम के बगल में आइकन दिखाएँ। इसके लिए ऐप को फिर से शुरू करना होगा।</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>छोटा</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>मध्यम</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>बड़ा</translation>
    </message>
    <message>
        <source>Seek slider size</source>
        <translation>सीक स्लाइडर का आकार</translation>
    </message>
    <message>
        <source>How wide seek slider is, wider - more accurate scrubbing</source>
        <translation>सीक स्लाइडर कितना चौड़ा हो; जितना चौड़ा, उतनी सटीक स्क्रबिंग</translation>
    </message>
    <message>
        <source>Use dedicated panel for playback controls</source>
        <translation>प्लेबैक नियंत्रणों के लिए अलग पैनल उपयोग करें</translation>
    </message>
    <message>
        <source>Show playback controls for videos, gifs, pdfs and audio in a separate panel below the selection instead of inside the properties panel</source>
        <translation>वीडियो, GIF, PDF और ऑडियो के प्लेबैक नियंत्रण गुण पैनल के अंदर के बजाय चयन के नीचे एक अलग पैनल में दिखाएँ</translation>
    </message>
    <message>
        <source>Auto-hide properties panel</source>
        <translation>गुण पैनल स्वतः छिपाएँ</translation>
    </message>
    <message>
        <source>Hide the properties panel and the playback controls after the mouse is not moved for the configured time.</source>
        <translation>तय समय तक माउस न हिलने पर गुण पैनल और प्लेबैक नियंत्रण छिपा दें।</translation>
    </message>
    <message>
        <source>Auto-hide delay (in seconds)</source>
        <translation>स्वतः छिपाने की देरी (सेकंड में)</translation>
    </message>
    <message>
        <source>Seconds of stationary mouse before the properties panel is hidden</source>
        <translation>गुण पैनल छिपने से पहले माउस कितने सेकंड स्थिर रहे</translation>
    </message>
    <message>
        <source>Resize border width</source>
        <translation>आकार बदलने वाले बॉर्डर की चौड़ाई</translation>
    </message>
    <message>
        <source>Width of the resize border when window is in frameless mode</source>
        <translation>विंडो फ़्रेमरहित मोड में होने पर आकार बदलने वाले बॉर्डर की चौड़ाई</translation>
    </message>
    <message>
        <source>Move window threshold</source>
        <translation>विंडो खिसकाने की सीमा</translation>
    </message>
    <message>
        <source>Threshold in pixels when to start moving window after click</source>
        <translation>क्लिक के बाद विंडो खिसकना शुरू होने की सीमा, पिक्सेल में</translation>
    </message>
    <message>
        <source>Keep top bar in frameless mode</source>
        <translation>फ़्रेमरहित मोड में शीर्ष बार रखें</translation>
    </message>
    <message>
        <source>Keep top bar visible when window is in frameless mode</source>
        <translation>विंडो फ़्रेमरहित मोड में होने पर भी शीर्ष बार दिखाई दे</translation>
    </message>
    <message>
        <source>Title bar auto hide</source>
        <translation>शीर्षक बार स्वतः छिपाएँ</translation>
    </message>
    <message>
        <source>Automatically hide title bar when mouse is not near it</source>
        <translation>माउस पास न होने पर शीर्षक बार अपने आप छिपाएँ</translation>
    </message>
    <message>
        <source>Show board tabs</source>
        <translation>बोर्ड टैब दिखाएँ</translation>
    </message>
    <message>
        <source>To the right of the pointer</source>
        <translation>पॉइंटर के दाईं ओर</translation>
    </message>
    <message>
        <source>To the left of the pointer</source>
        <translation>पॉइंटर के बाईं ओर</translation>
    </message>
    <message>
        <source>Context menus position</source>
        <translation>संदर्भ मेनू की स्थिति</translation>
    </message>
    <message>
        <source>On which side from the pointer to show context menu</source>
        <translation>पॉइंटर के किस ओर संदर्भ मेनू दिखाना है</translation>
    </message>
    <message>
        <source>When enabled, a copy is stored in the board folder so the board is portable. When disabled, the original file is referenced in place.</source>
        <translation>चालू होने पर, बोर्ड फ़ोल्डर में एक प्रति रखी जाती है ताकि बोर्ड को कहीं भी ले जाया जा सके। बंद होने पर, मूल फ़ाइल का उसी जगह से संदर्भ लिया जाता है।</translation>
    </message>
    <message>
        <source>Copy images into board folder</source>
        <translation>छवियाँ बोर्ड फ़ोल्डर में कॉपी करें</translation>
    </message>
    <message>
        <source>Copy GIFs into board folder</source>
        <translation>GIF बोर्ड फ़ोल्डर में कॉपी करें</translation>
    </message>
    <message>
        <source>Copy videos into board folder</source>
        <translation>वीडियो बोर्ड फ़ोल्डर में कॉपी करें</translation>
    </message>
    <message>
        <source>Copy audio into board folder</source>
        <translation>ऑडियो बोर्ड फ़ोल्डर में कॉपी करें</translation>
    </message>
    <message>
        <source>Copy PDFs into board folder</source>
        <translation>PDF बोर्ड फ़ोल्डर में कॉपी करें</translation>
    </message>
    <message>
        <source>Copy SVG files into board folder</source>
        <translation>SVG फ़ाइलें बोर्ड फ़ोल्डर में कॉपी करें</translation>
    </message>
    <message>
        <source>Warn when deleting files outside the board folder</source>
        <translation>बोर्ड फ़ोल्डर के बाहर की फ़ाइलें हटाते समय चेतावनी दें</translation>
    </message>
    <message>
        <source>Show a confirmation when Delete with File would leave files outside the board folder untouched.</source>
        <translation>जब &quot;फ़ाइल सहित हटाएँ&quot; बोर्ड फ़ोल्डर के बाहर की फ़ाइलों को नहीं छुएगा, तब पुष्टि दिखाएँ।</translation>
    </message>
    <message>
        <source>Projects location</source>
        <translation>प्रोजेक्ट का स्थान</translation>
    </message>
    <message>
        <source>Folder where all your projects are saved.</source>
        <translation>वह फ़ोल्डर जहाँ आपके सभी प्रोजेक्ट सहेजे जाते हैं।</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>पूछें</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>त्यागें</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Unsaved board behavior</source>
        <translation>बिना सहेजे बोर्ड पर व्यवहार</translation>
    </message>
    <message>
        <source>What to do when closing the board without saving</source>
        <translation>बिना सहेजे बोर्ड बंद करने पर क्या करना है</translation>
    </message>
    <message>
        <source>Auto open last scene on startup</source>
        <translation>स्टार्टअप पर पिछला बोर्ड स्वतः खोलें</translation>
    </message>
    <message>
        <source>Automatically open the last scene you worked on</source>
        <translation>जिस पिछले बोर्ड पर आपने काम किया था, उसे अपने आप खोलें</translation>
    </message>
    <message>
        <source>Number of recent opened files</source>
        <translation>हाल में खोली गई फ़ाइलों की संख्या</translation>
    </message>
    <message>
        <source>Number of recent opened files to remember</source>
        <translation>याद रखी जाने वाली हाल में खोली गई फ़ाइलों की संख्या</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>स्वतः सहेजें</translation>
    </message>
    <message>
        <source>Automatically save the current scene</source>
        <translation>वर्तमान बोर्ड को अपने आप सहेजें</translation>
    </message>
    <message>
        <source>Autosave delay</source>
        <translation>स्वतः सहेजने की देरी</translation>
    </message>
    <message>
        <source>Seconds to wait after first change before autosaving</source>
        <translation>पहले बदलाव के बाद स्वतः सहेजने से पहले कितने सेकंड प्रतीक्षा करें</translation>
    </message>
    <message>
        <source>Image LOD cache location</source>
        <translation>छवि LOD कैश का स्थान</translation>
    </message>
    <message>
        <source>Folder for image level-of-detail disk cache. Leave empty for default location.</source>
        <translation>छवि के विवरण-स्तर (LOD) की डिस्क कैश का फ़ोल्डर। डिफ़ॉल्ट स्थान के लिए खाली छोड़ें।</translation>
    </message>
    <message>
        <source>Increase brush size</source>
        <translation>ब्रश का आकार बढ़ाएँ</translation>
    </message>
    <message>
        <source>Increas brush size shortcut</source>
        <translation>ब्रश का आकार बढ़ाने का शॉर्टकट</translation>
    </message>
    <message>
        <source>Decrease brush size</source>
        <translation>ब्रश का आकार घटाएँ</translation>
    </message>
    <message>
        <source>Decrease brush size shortcut</source>
        <translation>ब्रश का आकार घटाने का शॉर्टकट</translation>
    </message>
    <message>
        <source>Brush radius key</source>
        <translation>ब्रश त्रिज्या कुंजी</translation>
    </message>
    <message>
        <source>Hold this key and move pointer to change brush radius</source>
        <translation>ब्रश की त्रिज्या बदलने के लिए यह कुंजी दबाए रखें और पॉइंटर हिलाएँ</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>क्षैतिज</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>लंबवत</translation>
    </message>
    <message>
        <source>Brush radius drag direction</source>
        <translation>ब्रश त्रिज्या खींचने की दिशा</translation>
    </message>
    <message>
        <source>Move pointer vertically or horizontally to change brush radius</source>
        <translation>ब्रश की त्रिज्या बदलने के लिए पॉइंटर को लंबवत या क्षैतिज हिलाएँ</translation>
    </message>
    <message>
        <source>Invert brush size drag direction</source>
        <translation>ब्रश आकार खींचने की दिशा उलटें</translation>
    </message>
    <message>
        <source>When changing brush radius with mouse drag, swap drag direction</source>
        <translation>माउस खींचकर ब्रश की त्रिज्या बदलते समय खींचने की दिशा उलट दें</translation>
    </message>
    <message>
        <source>Invert trackpad pan</source>
        <translation>ट्रैकपैड पैन उलटें</translation>
    </message>
    <message>
        <source>Invert panning direction when using touch</source>
        <translation>टच का उपयोग करते समय पैन की दिशा उलटें</translation>
    </message>
    <message>
        <source>Invert slider scroll direction</source>
        <translation>स्लाइडर स्क्रॉल दिशा उलटें</translation>
    </message>
    <message>
        <source>Scroll up decreases the value and scroll down increases it on sliders.</source>
        <translation>स्लाइडर पर ऊपर स्क्रॉल करने से मान घटता है और नीचे स्क्रॉल करने से बढ़ता है।</translation>
    </message>
    <message>
        <source>Snapping grid size</source>
        <translation>स्नैपिंग ग्रिड का आकार</translation>
    </message>
    <message>
        <source>Distance for snapping (in scene space)</source>
        <translation>स्नैपिंग की दूरी (सीन की इकाइयों में)</translation>
    </message>
    <message>
        <source>Gizmo drag threshold</source>
        <translation>गिज़्मो खींचने की सीमा</translation>
    </message>
    <message>
        <source>Drag distance after which, items translation starts</source>
        <translation>खींचने की वह दूरी जिसके बाद आइटम खिसकना शुरू होते हैं</translation>
    </message>
    <message>
        <source>Alternative pan shortcut</source>
        <translation>वैकल्पिक पैन शॉर्टकट</translation>
    </message>
    <message>
        <source>Another shortcut for panning, useful when working with graphics and display tablets</source>
        <translation>पैन करने का एक और शॉर्टकट, ग्राफ़िक्स और डिस्प्ले टैबलेट के साथ काम करते समय उपयोगी</translation>
    </message>
    <message>
        <source>Alternative zoom shortcut</source>
        <translation>वैकल्पिक ज़ूम शॉर्टकट</translation>
    </message>
    <message>
        <source>Another shortcut for zooming, useful when working with graphics and display tablets</source>
        <translation>ज़ूम करने का एक और शॉर्टकट, ग्राफ़िक्स और डिस्प्ले टैबलेट के साथ काम करते समय उपयोगी</translation>
    </message>
    <message>
        <source>Alternative zoom axis</source>
        <translation>वैकल्पिक ज़ूम अक्ष</translation>
    </message>
    <message>
        <source>Direction for zoom axis when using alternative zoom</source>
        <translation>वैकल्पिक ज़ूम उपयोग करते समय ज़ूम अक्ष की दिशा</translation>
    </message>
    <message>
        <source>Drag duplicate</source>
        <translation>खींचकर डुप्लिकेट करें</translation>
    </message>
    <message>
        <source>A shortcut to quickly duplicate items under mouse by dragging them</source>
        <translation>माउस के नीचे के आइटम को खींचकर तुरंत डुप्लिकेट करने का शॉर्टकट</translation>
    </message>
    <message>
        <source>Focus on item</source>
        <translation>आइटम पर फ़ोकस करें</translation>
    </message>
    <message>
        <source>Right mouse click</source>
        <translation>राइट माउस क्लिक</translation>
    </message>
    <message>
        <source>Double click action</source>
        <translation>डबल-क्लिक ऐक्शन</translation>
    </message>
    <message>
        <source>What to do on double click</source>
        <translation>डबल-क्लिक पर क्या करना है</translation>
    </message>
    <message>
        <source>Bring images to front when clicked</source>
        <translation>क्लिक करने पर छवियों को सबसे आगे लाएँ</translation>
    </message>
    <message>
        <source>Bring videos to front when clicked</source>
        <translation>क्लिक करने पर वीडियो को सबसे आगे लाएँ</translation>
    </message>
    <message>
        <source>Bring text to front when clicked</source>
        <translation>क्लिक करने पर टेक्स्ट को सबसे आगे लाएँ</translation>
    </message>
    <message>
        <source>Bring GIFs to front when clicked</source>
        <translation>क्लिक करने पर GIF को सबसे आगे लाएँ</translation>
    </message>
    <message>
        <source>Bring lines to front when clicked</source>
        <translation>क्लिक करने पर रेखाओं को सबसे आगे लाएँ</translation>
    </message>
    <message>
        <source>Bring SVG items to front when clicked</source>
        <translation>क्लिक करने पर SVG आइटम को सबसे आगे लाएँ</translation>
    </message>
    <message>
        <source>Bring groups to front when clicked</source>
        <translation>क्लिक करने पर समूहों को सबसे आगे लाएँ</translation>
    </message>
    <message>
        <source>Bring shapes to front when clicked</source>
        <translation>क्लिक करने पर आकृतियों को सबसे आगे लाएँ</translation>
    </message>
    <message>
        <source>Bring PDF items to front when clicked</source>
        <translation>क्लिक करने पर PDF आइटम को सबसे आगे लाएँ</translation>
    </message>
    <message>
        <source>Automatically reencode unsupported codecs</source>
        <translation>असमर्थित कोडेक अपने आप री-एन्कोड करें</translation>
    </message>
    <message>
        <source>Automatically reencode videos with unsupported codecs (e.g. AV1, VP9) to H.264 for smooth playback</source>
        <translation>सुचारु प्लेबैक के लिए असमर्थित कोडेक (जैसे AV1, VP9) वाले वीडियो अपने आप H.264 में री-एन्कोड करें</translation>
    </message>
    <message>
        <source>Auto arrange added images</source>
        <translation>जोड़ी गई छवियाँ स्वतः व्यवस्थित करें</translation>
    </message>
    <message>
        <source>Best Fit Decreasing Width</source>
        <translation>बेस्ट फ़िट, घटती चौड़ाई</translation>
    </message>
    <message>
        <source>Best Fit Decreasing Height</source>
        <translation>बेस्ट फ़िट, घटती ऊँचाई</translation>
    </message>
    <message>
        <source>Maximal Empty Rectangles</source>
        <translation>अधिकतम खाली आयत</translation>
    </message>
    <message>
        <source>Addition date</source>
        <translation>जोड़ने की तिथि</translation>
    </message>
    <message>
        <source>File creation date</source>
        <translation>फ़ाइल बनने की तिथि</translation>
    </message>
    <message>
        <source>File modification date</source>
        <translation>फ़ाइल बदलने की तिथि</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>फ़ाइल नाम</translation>
    </message>
    <message>
        <source>Arrange items algorithm</source>
        <translation>आइटम व्यवस्थित करने का एल्गोरिदम</translation>
    </message>
    <message>
        <source>Arrange items spacing</source>
        <translation>व्यवस्थित आइटम के बीच अंतराल</translation>
    </message>
    <message>
        <source>Spacing between arranged items</source>
        <translation>व्यवस्थित किए गए आइटम के बीच की दूरी</translation>
    </message>
    <message>
        <source>Randomize rotation angle</source>
        <translation>यादृच्छिक घुमाव का कोण</translation>
    </message>
    <message>
        <source>Angle to use for &apos;Randomize Rotation&apos; command</source>
        <translation>&apos;घुमाव यादृच्छिक करें&apos; कमांड के लिए उपयोग होने वाला कोण</translation>
    </message>
    <message>
        <source>Select note text on edit</source>
        <translation>संपादन पर नोट का टेक्स्ट चुनें</translation>
    </message>
    <message>
        <source>Select all text when start editing text item</source>
        <translation>टेक्स्ट आइटम का संपादन शुरू करते समय सारा टेक्स्ट चुनें</translation>
    </message>
    <message>
        <source>Video long jump duration (seconds)</source>
        <translation>वीडियो लंबे जंप की अवधि (सेकंड)</translation>
    </message>
    <message>
        <source>How many seconds to jump when using frame jump on videos</source>
        <translation>वीडियो पर फ़्रेम जंप का उपयोग करते समय कितने सेकंड आगे/पीछे जाना है</translation>
    </message>
    <message>
        <source>Video wheel jump duration (seconds)</source>
        <translation>वीडियो व्हील जंप की अवधि (सेकंड)</translation>
    </message>
    <message>
        <source>How many seconds to jump when scrolling the mouse wheel over a video seek slider</source>
        <translation>वीडियो सीक स्लाइडर पर माउस व्हील घुमाने पर कितने सेकंड आगे/पीछे जाना है</translation>
    </message>
    <message>
        <source>GIF long jump frames</source>
        <translation>GIF लंबे जंप के फ़्रेम</translation>
    </message>
    <message>
        <source>How many frames to jump when using frame jump on GIFs</source>
        <translation>GIF पर फ़्रेम जंप का उपयोग करते समय कितने फ़्रेम आगे/पीछे जाना है</translation>
    </message>
    <message>
        <source>GIF wheel jump frames</source>
        <translation>GIF व्हील जंप के फ़्रेम</translation>
    </message>
    <message>
        <source>How many frames to jump when scrolling the mouse wheel over a GIF seek slider</source>
        <translation>GIF सीक स्लाइडर पर माउस व्हील घुमाने पर कितने फ़्रेम आगे/पीछे जाना है</translation>
    </message>
    <message>
        <source>PDF long jump pages</source>
        <translation>PDF लंबे जंप के पेज</translation>
    </message>
    <message>
        <source>How many pages to jump when using frame jump on PDFs</source>
        <translation>PDF पर फ़्रेम जंप का उपयोग करते समय कितने पेज आगे/पीछे जाना है</translation>
    </message>
    <message>
        <source>PDF wheel jump pages</source>
        <translation>PDF व्हील जंप के पेज</translation>
    </message>
    <message>
        <source>How many pages to jump when scrolling the mouse wheel over a PDF seek slider</source>
        <translation>PDF सीक स्लाइडर पर माउस व्हील घुमाने पर कितने पेज आगे/पीछे जाना है</translation>
    </message>
    <message>
        <source>Audio long jump duration (seconds)</source>
        <translation>ऑडियो लंबे जंप की अवधि (सेकंड)</translation>
    </message>
    <message>
        <source>How many seconds to jump when using frame jump on audio items</source>
        <translation>ऑडियो आइटम पर फ़्रेम जंप का उपयोग करते समय कितने सेकंड आगे/पीछे जाना है</translation>
    </message>
    <message>
        <source>Audio wheel jump duration (seconds)</source>
        <translation>ऑडियो व्हील जंप की अवधि (सेकंड)</translation>
    </message>
    <message>
        <source>How many seconds to jump when scrolling the mouse wheel over an audio seek slider</source>
        <translation>ऑडियो सीक स्लाइडर पर माउस व्हील घुमाने पर कितने सेकंड आगे/पीछे जाना है</translation>
    </message>
    <message>
        <source>Auto downscale large images</source>
        <translation>बड़ी छवियाँ स्वतः छोटी करें</translation>
    </message>
    <message>
        <source>Max dimension</source>
        <translation>अधिकतम आयाम</translation>
    </message>
    <message>
        <source>If image width or height is larger than this value, it will be resized down. Aspect ratio will be preserved</source>
        <translation>यदि छवि की चौड़ाई या ऊँचाई इस मान से अधिक है, तो उसे छोटा किया जाएगा। पक्षानुपात बना रहेगा</translation>
    </message>
    <message>
        <source>Suggest to trim long videos</source>
        <translation>लंबे वीडियो ट्रिम करने का सुझाव दें</translation>
    </message>
    <message>
        <source>Suggest to trim videos by duration</source>
        <translation>अवधि के आधार पर वीडियो ट्रिम करने का सुझाव दें</translation>
    </message>
    <message>
        <source>Trim video max duration (in minutes)</source>
        <translation>ट्रिम के लिए वीडियो की अधिकतम अवधि (मिनट में)</translation>
    </message>
    <message>
        <source>Open trim editor when videos longer than given number of minutes dragged onto canvas</source>
        <translation>दिए गए मिनटों से लंबे वीडियो कैनवस पर खींचे जाने पर ट्रिम एडिटर खोलें</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>बाइलिनियर</translation>
    </message>
    <message>
        <source>NearestNeighbor</source>
        <translation>निकटतम पड़ोसी</translation>
    </message>
    <message>
        <source>Image sampling type</source>
        <translation>छवि सैंपलिंग का प्रकार</translation>
    </message>
    <message>
        <source>Default image sampling type</source>
        <translation>डिफ़ॉल्ट छवि सैंपलिंग प्रकार</translation>
    </message>
    <message>
        <source>Play one video at a time</source>
        <translation>एक समय में एक ही वीडियो चलाएँ</translation>
    </message>
    <message>
        <source>Stop other videos when a new one starts playing. To keep canvas performance smooth. And lower video memory usage</source>
        <translation>नया वीडियो शुरू होने पर बाकी वीडियो रोक दें, ताकि कैनवस का प्रदर्शन सुचारु रहे और वीडियो मेमोरी कम लगे</translation>
    </message>
    <message>
        <source>Play one audio at a time</source>
        <translation>एक समय में एक ही ऑडियो चलाएँ</translation>
    </message>
    <message>
        <source>Stop other audio items when a new one starts playing. Lower canvas memory usage</source>
        <translation>नया ऑडियो शुरू होने पर बाकी ऑडियो आइटम रोक दें, ताकि कैनवस की मेमोरी कम लगे</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>रूप-रंग</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>विंडो</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>ड्रॉ</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>आइटम</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>फ़ाइलें</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>इनपुट</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>शॉर्टकट</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>एनोटेशन</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>तुलना</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>प्रदर्शन</translation>
    </message>
    <message>
        <source>Saving / Loading</source>
        <translation>सहेजना / लोड करना</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>उपकरण</translation>
    </message>
    <message>
        <source>System</source>
        <translation>सिस्टम</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>सूचनाएँ</translation>
    </message>
    <message>
        <source>Scripting</source>
        <translation>स्क्रिप्टिंग</translation>
    </message>
    <message>
        <source>Script Editor</source>
        <translation>स्क्रिप्ट एडिटर</translation>
    </message>
    <message>
        <source>Enable scripting</source>
        <translation>स्क्रिप्टिंग सक्षम करें</translation>
    </message>
    <message>
        <source>Allow Luau scripts and script plugins to run.</source>
        <translation>Luau स्क्रिप्ट और स्क्रिप्ट प्लगइन चलने दें।</translation>
    </message>
    <message>
        <source>Script search paths</source>
        <translation>स्क्रिप्ट खोज पथ</translation>
    </message>
    <message>
        <source>Folders scanned for plugin.json manifests. The user scripts folder is always included.</source>
        <translation>वे फ़ोल्डर जिनमें plugin.json मैनिफ़ेस्ट खोजे जाते हैं। उपयोगकर्ता स्क्रिप्ट फ़ोल्डर हमेशा शामिल रहता है।</translation>
    </message>
    <message>
        <source>Load trusted plugins on startup</source>
        <translation>स्टार्टअप पर विश्वसनीय प्लगइन लोड करें</translation>
    </message>
    <message>
        <source>Load plugins that were already approved. New plugins ask for permission the first time they are seen.</source>
        <translation>पहले से स्वीकृत प्लगइन लोड करें। नए प्लगइन पहली बार दिखने पर अनुमति माँगते हैं।</translation>
    </message>
    <message>
        <source>Script timeout (ms)</source>
        <translation>स्क्रिप्ट टाइमआउट (ms)</translation>
    </message>
    <message>
        <source>Maximum time a script may run before it is interrupted.</source>
        <translation>रोके जाने से पहले कोई स्क्रिप्ट अधिकतम कितनी देर चल सकती है।</translation>
    </message>
    <message>
        <source>Show console on script error</source>
        <translation>स्क्रिप्ट त्रुटि पर कंसोल दिखाएँ</translation>
    </message>
    <message>
        <source>Open the Script Console when a script fails.</source>
        <translation>कोई स्क्रिप्ट विफल होने पर स्क्रिप्ट कंसोल खोलें।</translation>
    </message>
    <message>
        <source>Enable automation server</source>
        <translation>ऑटोमेशन सर्वर सक्षम करें</translation>
    </message>
    <message>
        <source>Listen on 127.0.0.1 for editor and LLM automation clients. Disabled by default.</source>
        <translation>एडिटर और LLM ऑटोमेशन क्लाइंट के लिए 127.0.0.1 पर सुनें। डिफ़ॉल्ट रूप से बंद।</translation>
    </message>
    <message>
        <source>Automation server port</source>
        <translation>ऑटोमेशन सर्वर पोर्ट</translation>
    </message>
    <message>
        <source>0 chooses a random loopback port at startup.</source>
        <translation>0 चुनने पर स्टार्टअप पर कोई यादृच्छिक लूपबैक पोर्ट चुना जाता है।</translation>
    </message>
    <message>
        <source>Allow remote scripts to edit the board</source>
        <translation>रिमोट स्क्रिप्ट को बोर्ड संपादित करने दें</translation>
    </message>
    <message>
        <source>When disabled, remote scripts can inspect the board but cannot change it.</source>
        <translation>बंद होने पर, रिमोट स्क्रिप्ट बोर्ड को देख सकती हैं पर बदल नहीं सकतीं।</translation>
    </message>
    <message>
        <source>New Script</source>
        <translation>नई स्क्रिप्ट</translation>
    </message>
    <message>
        <source>Create a new script tab.</source>
        <translation>नया स्क्रिप्ट टैब बनाएँ।</translation>
    </message>
    <message>
        <source>Open Script</source>
        <translation>स्क्रिप्ट खोलें</translation>
    </message>
    <message>
        <source>Open a script in a new tab.</source>
        <translation>स्क्रिप्ट को नए टैब में खोलें।</translation>
    </message>
    <message>
        <source>Save Script</source>
        <translation>स्क्रिप्ट सहेजें</translation>
    </message>
    <message>
        <source>Save the active script.</source>
        <translation>सक्रिय स्क्रिप्ट सहेजें।</translation>
    </message>
    <message>
        <source>Save Script As</source>
        <translation>स्क्रिप्ट इस रूप में सहेजें</translation>
    </message>
    <message>
        <source>Save the active script as...</source>
        <translation>सक्रिय स्क्रिप्ट को इस रूप में सहेजें...</translation>
    </message>
    <message>
        <source>Close Script Tab</source>
        <translation>स्क्रिप्ट टैब बंद करें</translation>
    </message>
    <message>
        <source>Close the active script tab.</source>
        <translation>सक्रिय स्क्रिप्ट टैब बंद करें।</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>स्क्रिप्ट चलाएँ</translation>
    </message>
    <message>
        <source>Run the selection or the whole script.</source>
        <translation>चयन या पूरी स्क्रिप्ट चलाएँ।</translation>
    </message>
    <message>
        <source>Run Selection</source>
        <translation>चयन चलाएँ</translation>
    </message>
    <message>
        <source>Run the selected text.</source>
        <translation>चुना गया टेक्स्ट चलाएँ।</translation>
    </message>
    <message>
        <source>Clear Output</source>
        <translation>आउटपुट साफ़ करें</translation>
    </message>
    <message>
        <source>Clear the output pane.</source>
        <translation>आउटपुट पैनल साफ़ करें।</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>त्वरित सहायता</translation>
    </message>
    <message>
        <source>Show or hide the Quick Help panel.</source>
        <translation>त्वरित सहायता पैनल दिखाएँ या छिपाएँ।</translation>
    </message>
    <message>
        <source>Toggle Output Panel</source>
        <translation>आउटपुट पैनल चालू/बंद करें</translation>
    </message>
    <message>
        <source>Show or hide the script output panel.</source>
        <translation>स्क्रिप्ट आउटपुट पैनल दिखाएँ या छिपाएँ।</translation>
    </message>
    <message>
        <source>Color sampler key</source>
        <translation>रंग सैंपलर कुंजी</translation>
    </message>
    <message>
        <source>Hold this key and left click, to start sample color on canvas</source>
        <translation>कैनवस पर रंग सैंपल करना शुरू करने के लिए यह कुंजी दबाए रखें और बायाँ क्लिक करें</translation>
    </message>
    <message>
        <source>Item type hint key</source>
        <translation>आइटम प्रकार संकेत कुंजी</translation>
    </message>
    <message>
        <source>Hold this key to temporarily show item type hints</source>
        <translation>आइटम प्रकार के संकेत अस्थायी रूप से दिखाने के लिए यह कुंजी दबाए रखें</translation>
    </message>
    <message>
        <source>Auto check for updates</source>
        <translation>अपडेट की स्वतः जाँच करें</translation>
    </message>
    <message>
        <source>Automatically check for updates on startup</source>
        <translation>स्टार्टअप पर अपडेट की अपने आप जाँच करें</translation>
    </message>
    <message>
        <source>Check interval (days)</source>
        <translation>जाँच अंतराल (दिन)</translation>
    </message>
    <message>
        <source>How often to check for updates</source>
        <translation>अपडेट की जाँच कितनी बार करनी है</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>User interface language</source>
        <translation>यूज़र इंटरफ़ेस की भाषा</translation>
    </message>
    <message>
        <source>Confirm project category deletion</source>
        <translation>प्रोजेक्ट श्रेणी हटाने की पुष्टि करें</translation>
    </message>
    <message>
        <source>Show confirmation dialog when project projects category is being deleted</source>
        <translation>प्रोजेक्ट की कोई श्रेणी हटाते समय पुष्टि डायलॉग दिखाएँ</translation>
    </message>
    <message>
        <source>Media Editing</source>
        <translation>मीडिया संपादन</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>डाउनलोड</translation>
    </message>
    <message>
        <source> e.g. </source>
        <translation>। उदाहरण: </translation>
    </message>
    <message>
        <source>Warning: Using cookies may risk your account being blocked.</source>
        <translation>चेतावनी: कुकीज़ का उपयोग करने से आपका खाता ब्लॉक हो सकता है।</translation>
    </message>
    <message>
        <source>Only pass cookies if you know what you are doing.</source>
        <translation>कुकीज़ तभी दें जब आप जानते हों कि आप क्या कर रहे हैं।</translation>
    </message>
    <message>
        <source>Social media downloader proxy</source>
        <translation>सोशल मीडिया डाउनलोडर प्रॉक्सी</translation>
    </message>
    <message>
        <source>Proxy server for </source>
        <translation>प्रॉक्सी सर्वर, इसके लिए: </translation>
    </message>
    <message>
        <source>Social media downloader extra arguments</source>
        <translation>सोशल मीडिया डाउनलोडर के अतिरिक्त आर्ग्युमेंट</translation>
    </message>
    <message>
        <source>Extra arguments for </source>
        <translation>अतिरिक्त आर्ग्युमेंट, इसके लिए: </translation>
    </message>
    <message>
        <source>Social media downloader format selection arguments</source>
        <translation>सोशल मीडिया डाउनलोडर के फ़ॉर्मैट चयन आर्ग्युमेंट</translation>
    </message>
    <message>
        <source>Format selection arguments for </source>
        <translation>फ़ॉर्मैट चयन आर्ग्युमेंट, इसके लिए: </translation>
    </message>
    <message>
        <source>Social media downloader format sorting arguments</source>
        <translation>सोशल मीडिया डाउनलोडर के फ़ॉर्मैट क्रम आर्ग्युमेंट</translation>
    </message>
    <message>
        <source>Format sorting arguments for </source>
        <translation>फ़ॉर्मैट क्रम आर्ग्युमेंट, इसके लिए: </translation>
    </message>
    <message>
        <source>Download media (yt-dlp)</source>
        <translation>मीडिया डाउनलोड करें (yt-dlp)</translation>
    </message>
    <message>
        <source>Create link card</source>
        <translation>लिंक कार्ड बनाएँ</translation>
    </message>
    <message>
        <source>Default action for dropped web links</source>
        <translation>छोड़े गए वेब लिंक के लिए डिफ़ॉल्ट ऐक्शन</translation>
    </message>
    <message>
        <source>What happens when a web URL is dropped or pasted onto the board. Hold Ctrl while dropping to choose per drop.</source>
        <translation>बोर्ड पर कोई वेब URL छोड़ने या चिपकाने पर क्या होता है। हर बार चुनने के लिए छोड़ते समय Ctrl दबाए रखें।</translation>
    </message>
    <message>
        <source>Loading workspace...</source>
        <translation>वर्कस्पेस लोड हो रहा है...</translation>
    </message>
    <message>
        <source>Show tabs for open boards when more than one board is open. Next Tab still switches boards when tabs are hidden.</source>
        <translation>एक से अधिक बोर्ड खुले होने पर खुले बोर्डों के टैब दिखाएँ। टैब छिपे होने पर भी &quot;अगला टैब&quot; से बोर्ड बदले जा सकते हैं।</translation>
    </message>
    <message>
        <source>Downscale large images that are stored in the project&apos;s folder (pasted, downloaded or copied in) to save disk space; linked files are left as they are</source>
        <translation>डिस्क की जगह बचाने के लिए प्रोजेक्ट के फ़ोल्डर में रखी बड़ी छवियाँ (पेस्ट की गई, डाउनलोड की गई या कॉपी की गई) छोटी करें; लिंक की गई फ़ाइलें जैसी हैं वैसी ही रहती हैं</translation>
    </message>
</context>
<context>
    <name>TodoItem</name>
    <message>
        <source>Edit To Do</source>
        <translation>टू-डू संपादित करें</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>टू-डू</translation>
    </message>
</context>
<context>
    <name>UndoCommand</name>
    <message>
        <source>Add Item</source>
        <translation>आइटम जोड़ें</translation>
    </message>
    <message>
        <source>Continue Drawing</source>
        <translation>ड्रॉइंग जारी रखें</translation>
    </message>
    <message>
        <source>Merge Drawings</source>
        <translation>ड्रॉइंग मिलाएँ</translation>
    </message>
    <message>
        <source>Group Items</source>
        <translation>आइटम समूहित करें</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>समूह तोड़ें</translation>
    </message>
    <message>
        <source>Ungroup Items</source>
        <translation>आइटम का समूह तोड़ें</translation>
    </message>
    <message>
        <source>Add Items to Group</source>
        <translation>आइटम समूह में जोड़ें</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>आइटम हटाएँ</translation>
    </message>
    <message>
        <source>Set HTML</source>
        <translation>HTML सेट करें</translation>
    </message>
    <message>
        <source>Set Current Frame</source>
        <translation>वर्तमान फ़्रेम सेट करें</translation>
    </message>
    <message>
        <source>Set Properties</source>
        <translation>गुण सेट करें</translation>
    </message>
    <message>
        <source>Move Edge Endpoint</source>
        <translation>कनेक्टर का सिरा खिसकाएँ</translation>
    </message>
    <message>
        <source>Move Line Point</source>
        <translation>रेखा का बिंदु खिसकाएँ</translation>
    </message>
    <message>
        <source>Crop Item</source>
        <translation>आइटम क्रॉप करें</translation>
    </message>
    <message>
        <source>Set local pan and zoom</source>
        <translation>स्थानीय पैन और ज़ूम सेट करें</translation>
    </message>
    <message>
        <source>Set Property</source>
        <translation>गुण सेट करें</translation>
    </message>
    <message>
        <source>Set Size</source>
        <translation>आकार सेट करें</translation>
    </message>
    <message>
        <source>Transform Items</source>
        <translation>आइटम रूपांतरित करें</translation>
    </message>
    <message>
        <source>Set Z Value</source>
        <translation>Z क्रम सेट करें</translation>
    </message>
    <message>
        <source>Delete items</source>
        <translation>आइटम मिटाएँ</translation>
    </message>
    <message>
        <source>Script: %1</source>
        <translation>स्क्रिप्ट: %1</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>मिटाएँ</translation>
    </message>
    <message>
        <source>Add Stroke</source>
        <translation>स्ट्रोक जोड़ें</translation>
    </message>
    <message>
        <source>Erase stroke</source>
        <translation>स्ट्रोक मिटाएँ</translation>
    </message>
</context>
<context>
    <name>UndoView</name>
    <message>
        <source>Undo History</source>
        <translation>पूर्ववत इतिहास</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;खाली&gt;</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>The update service is not configured.</source>
        <translation>अपडेट सेवा कॉन्फ़िगर नहीं है।</translation>
    </message>
    <message>
        <source>Failed to check for updates</source>
        <translation>अपडेट की जाँच नहीं हो सकी</translation>
    </message>
    <message>
        <source>Invalid response format</source>
        <translation>अमान्य उत्तर फ़ॉर्मैट</translation>
    </message>
    <message>
        <source>Received invalid response from update server</source>
        <translation>अपडेट सर्वर से अमान्य उत्तर मिला</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>अपडेट जाँच</translation>
    </message>
    <message>
        <source>You have the latest version!</source>
        <translation>आपके पास नवीनतम संस्करण है!</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>अपडेट जाँच विफल रही</translation>
    </message>
    <message>
        <source>No update URL available</source>
        <translation>अपडेट का कोई URL उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>डाउनलोड त्रुटि</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>अपडेट डाउनलोड हो रहा है</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>डाउनलोड विफल रहा</translation>
    </message>
    <message>
        <source>Failed to download update</source>
        <translation>अपडेट डाउनलोड नहीं हो सका</translation>
    </message>
    <message>
        <source>Could not save downloaded file</source>
        <translation>डाउनलोड की गई फ़ाइल सहेजी नहीं जा सकी</translation>
    </message>
    <message>
        <source>Download verification failed. The file may be corrupted.</source>
        <translation>डाउनलोड का सत्यापन विफल रहा। फ़ाइल दूषित हो सकती है।</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>सत्यापन विफल रहा</translation>
    </message>
    <message>
        <source>The update has been downloaded successfully. Would you like to install it now?</source>
        <translation>अपडेट सफलतापूर्वक डाउनलोड हो गया है। क्या आप इसे अभी इंस्टॉल करना चाहते हैं?</translation>
    </message>
    <message>
        <source>The application will close to complete the installation.</source>
        <translation>इंस्टॉलेशन पूरा करने के लिए ऐप्लिकेशन बंद हो जाएगा।</translation>
    </message>
    <message>
        <source>Update Ready</source>
        <translation>अपडेट तैयार है</translation>
    </message>
    <message>
        <source>Update Postponed</source>
        <translation>अपडेट स्थगित</translation>
    </message>
    <message>
        <source>You can install the update later by running</source>
        <translation>आप बाद में इसे चलाकर अपडेट इंस्टॉल कर सकते हैं</translation>
    </message>
    <message>
        <source>Installation Failed</source>
        <translation>इंस्टॉलेशन विफल रहा</translation>
    </message>
    <message>
        <source>Failed to launch installer. Please run it manually from</source>
        <translation>इंस्टॉलर शुरू नहीं हो सका। कृपया इसे यहाँ से स्वयं चलाएँ</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>रिलीज़ तिथि</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Critical Update</source>
        <translation>महत्वपूर्ण अपडेट</translation>
    </message>
    <message>
        <source>New Features</source>
        <translation>नई सुविधाएँ</translation>
    </message>
    <message>
        <source>Improvements</source>
        <translation>सुधार</translation>
    </message>
    <message>
        <source>Bug Fixes</source>
        <translation>बग फ़िक्स</translation>
    </message>
    <message>
        <source>New Version %1 is Available!</source>
        <translation>नया संस्करण %1 उपलब्ध है!</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>नया क्या है</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>अपडेट उपलब्ध है</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>अभी अपडेट करें</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>यह संस्करण छोड़ें</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>बाद में याद दिलाएँ</translation>
    </message>
    <message>
        <source>The update server did not answer.</source>
        <translation>अपडेट सर्वर ने उत्तर नहीं दिया।</translation>
    </message>
    <message>
        <source>Downloading version %1...</source>
        <translation>संस्करण %1 डाउनलोड हो रहा है...</translation>
    </message>
    <message>
        <source>Downloaded %1 of %2</source>
        <translation>%2 में से %1 डाउनलोड हुआ</translation>
    </message>
</context>
<context>
    <name>UrlDownloadItem</name>
    <message>
        <source>Download failed</source>
        <translation>डाउनलोड विफल रहा</translation>
    </message>
</context>
<context>
    <name>VideoItem</name>
    <message>
        <source>Re-encoding to H.264...</source>
        <translation>H.264 में री-एन्कोड हो रहा है...</translation>
    </message>
    <message>
        <source>Loading frame...</source>
        <translation>फ़्रेम लोड हो रहा है...</translation>
    </message>
    <message>
        <source>Unsupported codec - Re-encode required</source>
        <translation>असमर्थित कोडेक - री-एन्कोड करना आवश्यक है</translation>
    </message>
    <message>
        <source>This video cannot be read</source>
        <translation>यह वीडियो पढ़ा नहीं जा सकता</translation>
    </message>
    <message>
        <source>Cancel Re-encoding</source>
        <translation>री-एन्कोडिंग रद्द करें</translation>
    </message>
    <message>
        <source>The video could not be re-encoded</source>
        <translation>वीडियो री-एन्कोड नहीं हो सका</translation>
    </message>
    <message>
        <source>Re-encode Video</source>
        <translation>वीडियो री-एन्कोड करें</translation>
    </message>
</context>
<context>
    <name>VideoTrimEditor</name>
    <message>
        <source>Trim video</source>
        <translation>वीडियो ट्रिम करें</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>पुष्टि करें</translation>
    </message>
    <message>
        <source>Target width:</source>
        <translation>लक्षित चौड़ाई:</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>मूल</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>आधा</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>चौथाई</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>छवियाँ</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>फ़्रेम</translation>
    </message>
    <message>
        <source>Set start trim time to playback position</source>
        <translation>ट्रिम का आरंभ समय प्लेबैक स्थिति पर सेट करें</translation>
    </message>
    <message>
        <source>Set end trim time to playback position</source>
        <translation>ट्रिम का अंत समय प्लेबैक स्थिति पर सेट करें</translation>
    </message>
    <message>
        <source>Jump to:</source>
        <translation>यहाँ जाएँ:</translation>
    </message>
    <message>
        <source>The length of this video cannot be read, so it cannot be trimmed.</source>
        <translation>इस वीडियो की अवधि पढ़ी नहीं जा सकती, इसलिए इसे ट्रिम नहीं किया जा सकता।</translation>
    </message>
</context>
<context>
    <name>VideoUtils</name>
    <message>
        <source>Process failed to start: %1</source>
        <translation>प्रोसेस शुरू नहीं हो सका: %1</translation>
    </message>
    <message>
        <source>ffmpeg failed with exit code %1</source>
        <translation>ffmpeg एग्ज़िट कोड %1 के साथ विफल रहा</translation>
    </message>
    <message>
        <source>Could not write &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; नहीं लिखा जा सका: %2</translation>
    </message>
    <message>
        <source>Failed to save frame %1</source>
        <translation>फ़्रेम %1 सहेजा नहीं जा सका</translation>
    </message>
    <message>
        <source>No frames extracted</source>
        <translation>कोई फ़्रेम नहीं निकाला गया</translation>
    </message>
    <message>
        <source>Could not determine video properties</source>
        <translation>वीडियो के गुण निर्धारित नहीं किए जा सके</translation>
    </message>
    <message>
        <source>Palette generation failed: %1</source>
        <translation>पैलेट नहीं बन सका: %1</translation>
    </message>
    <message>
        <source>Could not create temporary file for in-place processing</source>
        <translation>उसी जगह प्रोसेसिंग के लिए अस्थायी फ़ाइल नहीं बनाई जा सकी</translation>
    </message>
    <message>
        <source>Could not determine video duration</source>
        <translation>वीडियो की अवधि निर्धारित नहीं की जा सकी</translation>
    </message>
    <message>
        <source>Failed to get video duration: %1</source>
        <translation>वीडियो की अवधि नहीं मिल सकी: %1</translation>
    </message>
    <message>
        <source>The video is already being re-encoded</source>
        <translation>वीडियो पहले से री-एन्कोड हो रहा है</translation>
    </message>
    <message>
        <source>Operation cancelled</source>
        <translation>कार्रवाई रद्द की गई</translation>
    </message>
    <message>
        <source>VideoUtilsSubsystem not available</source>
        <translation>VideoUtilsSubsystem उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>The range to trim is empty</source>
        <translation>ट्रिम करने की सीमा खाली है</translation>
    </message>
    <message>
        <source>No name is free beside &apos;%1&apos; for the re-encoded video</source>
        <translation>री-एन्कोड किए गए वीडियो के लिए &apos;%1&apos; के पास कोई नाम खाली नहीं है</translation>
    </message>
</context>
<context>
    <name>VideoUtilsSubsystem</name>
    <message>
        <source>Failed to query video info</source>
        <translation>वीडियो की जानकारी नहीं मिल सकी</translation>
    </message>
    <message>
        <source>Failed to extract first frame</source>
        <translation>पहला फ़्रेम नहीं निकाला जा सका</translation>
    </message>
    <message>
        <source>Unsupported codec - re-encode to H.264</source>
        <translation>असमर्थित कोडेक - H.264 में री-एन्कोड करें</translation>
    </message>
    <message>
        <source>Failed to extract frame</source>
        <translation>फ़्रेम नहीं निकाला जा सका</translation>
    </message>
</context>
<context>
    <name>WebLinkItem</name>
    <message>
        <source>Fetching preview...</source>
        <translation>पूर्वावलोकन लाया जा रहा है...</translation>
    </message>
    <message>
        <source>Preview unavailable</source>
        <translation>पूर्वावलोकन उपलब्ध नहीं</translation>
    </message>
</context>
<context>
    <name>WebLinkItemEditor</name>
    <message>
        <source>Open link in browser</source>
        <translation>लिंक ब्राउज़र में खोलें</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>लिंक कॉपी करें</translation>
    </message>
    <message>
        <source>Refresh preview</source>
        <translation>पूर्वावलोकन रीफ़्रेश करें</translation>
    </message>
    <message>
        <source>Edit title and description</source>
        <translation>शीर्षक और विवरण संपादित करें</translation>
    </message>
    <message>
        <source>Replace preview image</source>
        <translation>पूर्वावलोकन छवि बदलें</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>फ़ुटर</translation>
    </message>
    <message>
        <source>Show the site name and favicon strip at the bottom</source>
        <translation>नीचे साइट का नाम और फ़ेविकॉन वाली पट्टी दिखाएँ</translation>
    </message>
</context>
<context>
    <name>YtdlpUrlDragAndDropHandler</name>
    <message>
        <source>Download media (yt-dlp)</source>
        <translation>मीडिया डाउनलोड करें (yt-dlp)</translation>
    </message>
    <message>
        <source>Create link card</source>
        <translation>लिंक कार्ड बनाएँ</translation>
    </message>
</context>
<context>
    <name>global</name>
    <message>
        <source>Opacity</source>
        <translation>अपारदर्शिता</translation>
    </message>
    <message>
        <source>Cycle Audio</source>
        <translation>ऑडियो क्रम से चलाएँ</translation>
    </message>
    <message>
        <source>When enabled, audio items in this group play sequentially by Y position instead of looping</source>
        <translation>चालू होने पर, इस समूह के ऑडियो आइटम लूप होने के बजाय Y स्थिति के क्रम में एक के बाद एक चलते हैं</translation>
    </message>
</context>
<context>
    <name>hx::compare::ComparisonActionSet</name>
    <message>
        <source>Play / Pause</source>
        <translation>चलाएँ / रोकें</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>पिछला फ़्रेम</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>अगला फ़्रेम</translation>
    </message>
    <message>
        <source>Go to start</source>
        <translation>शुरुआत पर जाएँ</translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation>अंत पर जाएँ</translation>
    </message>
    <message>
        <source>Jump back 10 frames</source>
        <translation>10 फ़्रेम पीछे जाएँ</translation>
    </message>
    <message>
        <source>Jump forward 10 frames</source>
        <translation>10 फ़्रेम आगे जाएँ</translation>
    </message>
    <message>
        <source>Show A only</source>
        <translation>केवल A दिखाएँ</translation>
    </message>
    <message>
        <source>Show B only</source>
        <translation>केवल B दिखाएँ</translation>
    </message>
    <message>
        <source>Wipe</source>
        <translation>वाइप</translation>
    </message>
    <message>
        <source>Vertical divider</source>
        <translation>लंबवत विभाजक</translation>
    </message>
    <message>
        <source>Horizontal divider</source>
        <translation>क्षैतिज विभाजक</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>विंडो में फ़िट करें</translation>
    </message>
    <message>
        <source>Zoom to 100%</source>
        <translation>100% पर ज़ूम करें</translation>
    </message>
    <message>
        <source>Swap A and B</source>
        <translation>A और B की अदला-बदली करें</translation>
    </message>
</context>
<context>
    <name>hx::compare::ComparisonViewport</name>
    <message>
        <source>Buffering...</source>
        <translation>बफ़र हो रहा है...</translation>
    </message>
</context>
<context>
    <name>hx::compare::GifFrameSource</name>
    <message>
        <source>No GIF file path was provided.</source>
        <translation>GIF फ़ाइल का कोई पथ नहीं दिया गया।</translation>
    </message>
    <message>
        <source>Could not read GIF: %1</source>
        <translation>GIF पढ़ा नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>GIF contains no frames.</source>
        <translation>GIF में कोई फ़्रेम नहीं है।</translation>
    </message>
</context>
<context>
    <name>hx::compare::ImageFrameSource</name>
    <message>
        <source>No image file path was provided.</source>
        <translation>छवि फ़ाइल का कोई पथ नहीं दिया गया।</translation>
    </message>
    <message>
        <source>Could not read image: %1</source>
        <translation>छवि पढ़ी नहीं जा सकी: %1</translation>
    </message>
    <message>
        <source>Could not decode image: %1</source>
        <translation>छवि डिकोड नहीं हो सकी: %1</translation>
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
        <translation>बफ़र हो रहा है...</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Show version A only</source>
        <translation>केवल संस्करण A दिखाएँ</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Show version B only</source>
        <translation>केवल संस्करण B दिखाएँ</translation>
    </message>
    <message>
        <source>Wipe</source>
        <translation>वाइप</translation>
    </message>
    <message>
        <source>Wipe comparison</source>
        <translation>वाइप तुलना</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>लंबवत</translation>
    </message>
    <message>
        <source>Vertical divider</source>
        <translation>लंबवत विभाजक</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>क्षैतिज</translation>
    </message>
    <message>
        <source>Horizontal divider</source>
        <translation>क्षैतिज विभाजक</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>अदला-बदली</translation>
    </message>
    <message>
        <source>Swap A and B</source>
        <translation>A और B की अदला-बदली करें</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>फ़िट</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>विंडो में फ़िट करें</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Zoom to 100%</source>
        <translation>100% पर ज़ूम करें</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>पृष्ठभूमि</translation>
    </message>
    <message>
        <source>Dark checker</source>
        <translation>गहरा चेकर</translation>
    </message>
    <message>
        <source>Light checker</source>
        <translation>हल्का चेकर</translation>
    </message>
    <message>
        <source>Solid color</source>
        <translation>ठोस रंग</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>पृष्ठभूमि का रंग</translation>
    </message>
    <message>
        <source>View</source>
        <translation>दृश्य</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>प्लेबैक</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>फ़ाइल नहीं मिली।</translation>
    </message>
    <message>
        <source>Unsupported media type.</source>
        <translation>असमर्थित मीडिया प्रकार।</translation>
    </message>
    <message>
        <source>Cannot Compare</source>
        <translation>तुलना नहीं की जा सकती</translation>
    </message>
    <message>
        <source>Cannot compare &quot;%1&quot;:
%2</source>
        <translation>&quot;%1&quot; की तुलना नहीं की जा सकती:
%2</translation>
    </message>
</context>
<context>
    <name>hx::compare::MediaFrameSource</name>
    <message>
        <source>Image</source>
        <translation>छवि</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>वीडियो</translation>
    </message>
</context>
<context>
    <name>hx::compare::VideoFrameSource</name>
    <message>
        <source>No video file path was provided.</source>
        <translation>वीडियो फ़ाइल का कोई पथ नहीं दिया गया।</translation>
    </message>
    <message>
        <source>Could not open video: %1</source>
        <translation>वीडियो नहीं खोला जा सका: %1</translation>
    </message>
</context>
<context>
    <name>hx::drawing</name>
    <message>
        <source>The drawing reaches too far across the board</source>
        <translation>ड्रॉइंग बोर्ड पर बहुत दूर तक फैली हुई है</translation>
    </message>
</context>
<context>
    <name>hx::fileutils</name>
    <message>
        <source>The content could not be written</source>
        <translation>सामग्री लिखी नहीं जा सकी</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>फ़ाइल मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>यह एक फ़ोल्डर है, फ़ाइल नहीं।</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>यह सामान्य फ़ाइल नहीं है।</translation>
    </message>
</context>
<context>
    <name>hx::input::PointerBinding</name>
    <message>
        <source>Left MB</source>
        <comment>left mouse button, short</comment>
        <translation>बायाँ बटन</translation>
    </message>
    <message>
        <source>Right MB</source>
        <comment>right mouse button, short</comment>
        <translation>दायाँ बटन</translation>
    </message>
    <message>
        <source>Middle MB</source>
        <comment>middle mouse button, short</comment>
        <translation>मध्य बटन</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>mouse button</comment>
        <translation>पीछे</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>mouse button</comment>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Task</source>
        <comment>mouse button</comment>
        <translation>टास्क</translation>
    </message>
    <message>
        <source>Button %1</source>
        <comment>mouse button by number</comment>
        <translation>बटन %1</translation>
    </message>
    <message>
        <source>Pen tip</source>
        <translation>पेन की नोक</translation>
    </message>
    <message>
        <source>Pen barrel %1</source>
        <translation>पेन का साइड बटन %1</translation>
    </message>
    <message>
        <source>Pen button %1</source>
        <translation>पेन बटन %1</translation>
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
        <translation>इस इंस्टॉलेशन में ऑडियो और वीडियो नहीं चलाए जा सकते</translation>
    </message>
</context>
<context>
    <name>hx::net::NetworkReply</name>
    <message>
        <source>The network is unavailable</source>
        <translation>नेटवर्क उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>कार्रवाई रद्द की गई</translation>
    </message>
    <message>
        <source>The server did not answer in the time allowed</source>
        <translation>सर्वर ने अनुमत समय में उत्तर नहीं दिया</translation>
    </message>
    <message>
        <source>The answer is larger than allowed</source>
        <translation>उत्तर अनुमत आकार से बड़ा है</translation>
    </message>
</context>
<context>
    <name>hx::overlay::CompositionOverlayPickerDialog</name>
    <message>
        <source>Composition Overlay</source>
        <translation>कंपोज़िशन ओवरले</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Overlay category</source>
        <translation>ओवरले श्रेणी</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>पृष्ठभूमि</translation>
    </message>
    <message>
        <source>Flip X</source>
        <translation>X पलटें</translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation>Y पलटें</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>मोटाई</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>रेखा</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>भराव</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>भराव रंग</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>अपारदर्शिता</translation>
    </message>
</context>
<context>
    <name>hx::paint::CanvasAppearancePanel</name>
    <message>
        <source>Checkerboard</source>
        <translation>चेकरबोर्ड</translation>
    </message>
    <message>
        <source>Show the transparency checkerboard instead of a solid color</source>
        <translation>ठोस रंग के बजाय पारदर्शिता वाला चेकरबोर्ड दिखाएँ</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>पृष्ठभूमि</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>पृष्ठभूमि का रंग</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>बॉर्डर</translation>
    </message>
    <message>
        <source>Canvas boundary line</source>
        <translation>कैनवस की सीमा-रेखा</translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>बॉर्डर का रंग</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>रीसेट करें</translation>
    </message>
    <message>
        <source>Restore the default canvas appearance</source>
        <translation>कैनवस का डिफ़ॉल्ट रूप-रंग वापस लाएँ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>ठोस</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>डैश वाला</translation>
    </message>
</context>
<context>
    <name>hx::paint::ColorPopup</name>
    <message>
        <source>Current</source>
        <translation>वर्तमान</translation>
    </message>
    <message>
        <source>Pick custom color</source>
        <translation>कस्टम रंग चुनें</translation>
    </message>
</context>
<context>
    <name>hx::paint::EditorTopBar</name>
    <message>
        <source>Canvas appearance</source>
        <translation>कैनवस का रूप-रंग</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>टाइमलाइन</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>फ़िट करें</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>ज़ूम आउट करें</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>ज़ूम इन करें</translation>
    </message>
    <message>
        <source>Brush settings</source>
        <translation>ब्रश सेटिंग्स</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>लेयर</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>रंग</translation>
    </message>
</context>
<context>
    <name>hx::paint::KeyPropertiesDialog</name>
    <message>
        <source>Key Properties</source>
        <translation>कीफ़्रेम के गुण</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>होल्ड करें</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>होल्ड</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>फ़्रेम</translation>
    </message>
    <message>
        <source>Key at frame %1</source>
        <translation>फ़्रेम %1 पर कीफ़्रेम</translation>
    </message>
    <message>
        <source>Keep this key&apos;s drawing visible on later frames</source>
        <translation>इस कीफ़्रेम की ड्रॉइंग बाद के फ़्रेम पर भी दिखाई दे</translation>
    </message>
    <message>
        <source>Extra frames held after this key</source>
        <translation>इस कीफ़्रेम के बाद होल्ड किए गए अतिरिक्त फ़्रेम</translation>
    </message>
</context>
<context>
    <name>hx::paint::LayerPanel</name>
    <message>
        <source>Normal</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>गुणा</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>स्क्रीन</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>ओवरले</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>गहरा</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>हल्का</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>कलर डॉज</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>कलर बर्न</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>हार्ड लाइट</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>सॉफ़्ट लाइट</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>अंतर</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>अपवर्जन</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>योग</translation>
    </message>
    <message>
        <source>Source Atop</source>
        <translation>सोर्स एटॉप</translation>
    </message>
    <message>
        <source>Lighter</source>
        <translation>अधिक हल्का</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>लेयर</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>समूह</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>मास्क</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>लॉक</translation>
    </message>
    <message>
        <source>Lock layer</source>
        <translation>लेयर लॉक करें</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>अपारदर्शिता</translation>
    </message>
    <message>
        <source>Add White Mask</source>
        <translation>सफ़ेद मास्क जोड़ें</translation>
    </message>
    <message>
        <source>Add Black Mask</source>
        <translation>काला मास्क जोड़ें</translation>
    </message>
    <message>
        <source>%1 (locked)</source>
        <translation>%1 (लॉक)</translation>
    </message>
    <message>
        <source>Rename layer</source>
        <translation>लेयर का नाम बदलें</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>नाम:</translation>
    </message>
    <message>
        <source>Edit Text...</source>
        <translation>टेक्स्ट संपादित करें...</translation>
    </message>
    <message>
        <source>Rasterize Text</source>
        <translation>टेक्स्ट रास्टराइज़ करें</translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation>लेयर हटाएँ</translation>
    </message>
    <message>
        <source>The layer &quot;%1&quot; is locked. Remove it all the same?</source>
        <translation>लेयर &quot;%1&quot; लॉक है। क्या फिर भी इसे हटाएँ?</translation>
    </message>
    <message>
        <source>Layer not moved</source>
        <translation>लेयर खिसकाई नहीं गई</translation>
    </message>
    <message>
        <source>A layer keeps its group: it can be moved among its neighbours only.</source>
        <translation>लेयर अपने समूह में ही रहती है: उसे केवल पास की लेयरों के बीच खिसकाया जा सकता है।</translation>
    </message>
</context>
<context>
    <name>hx::paint::PaintCanvas</name>
    <message>
        <source>Image Layer</source>
        <translation>छवि लेयर</translation>
    </message>
</context>
<context>
    <name>hx::paint::PaintCanvasView</name>
    <message>
        <source>Radius: %1 px</source>
        <translation>त्रिज्या: %1 px</translation>
    </message>
    <message>
        <source>Opacity: %1%</source>
        <translation>अपारदर्शिता: %1%</translation>
    </message>
</context>
<context>
    <name>hx::paint::PaintRegistry</name>
    <message>
        <source>Blur</source>
        <translation>धुंधला करें</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>रंगीन करें</translation>
    </message>
    <message>
        <source>Round Brush</source>
        <translation>गोल ब्रश</translation>
    </message>
    <message>
        <source>Soft Round</source>
        <translation>नरम गोल</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>मार्कर</translation>
    </message>
    <message>
        <source>Airbrush</source>
        <translation>एयरब्रश</translation>
    </message>
    <message>
        <source>Ink Pen</source>
        <translation>इंक पेन</translation>
    </message>
    <message>
        <source>Square Brush</source>
        <translation>चौकोर ब्रश</translation>
    </message>
</context>
<context>
    <name>hx::paint::PainterActionSet</name>
    <message>
        <source>Brush</source>
        <translation>ब्रश</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>इरेज़र</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>रूलर</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>तीर</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>आयत</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>दीर्घवृत्त</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>भरें</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>खिसकाएँ</translation>
    </message>
    <message>
        <source>Rect Select</source>
        <translation>आयत चयन</translation>
    </message>
    <message>
        <source>Ellipse Select</source>
        <translation>दीर्घवृत्त चयन</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>लैसो</translation>
    </message>
    <message>
        <source>Polygon Select</source>
        <translation>बहुभुज चयन</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>मैजिक वैंड</translation>
    </message>
    <message>
        <source>Color Range</source>
        <translation>रंग सीमा</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>टेक्स्ट</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>फिर से करें</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>काटें</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>चिपकाएँ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सभी का चयन करें</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>चयन हटाएँ</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>चयन उलटें</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation>लेयर जोड़ें</translation>
    </message>
    <message>
        <source>Add White Mask</source>
        <translation>सफ़ेद मास्क जोड़ें</translation>
    </message>
    <message>
        <source>Add Black Mask</source>
        <translation>काला मास्क जोड़ें</translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation>लेयर हटाएँ</translation>
    </message>
    <message>
        <source>Edit Text...</source>
        <translation>टेक्स्ट संपादित करें...</translation>
    </message>
    <message>
        <source>Rasterize Text</source>
        <translation>टेक्स्ट रास्टराइज़ करें</translation>
    </message>
    <message>
        <source>Insert Key</source>
        <translation>कीफ़्रेम डालें</translation>
    </message>
    <message>
        <source>Extend Key</source>
        <translation>कीफ़्रेम बढ़ाएँ</translation>
    </message>
    <message>
        <source>Extend Key 4 Frames</source>
        <translation>कीफ़्रेम 4 फ़्रेम बढ़ाएँ</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>कीफ़्रेम हटाएँ</translation>
    </message>
    <message>
        <source>Copy Key</source>
        <translation>कीफ़्रेम कॉपी करें</translation>
    </message>
    <message>
        <source>Paste Key</source>
        <translation>कीफ़्रेम चिपकाएँ</translation>
    </message>
    <message>
        <source>Delete Keys in Range</source>
        <translation>सीमा में कीफ़्रेम हटाएँ</translation>
    </message>
    <message>
        <source>Previous Key</source>
        <translation>पिछला कीफ़्रेम</translation>
    </message>
    <message>
        <source>Next Key</source>
        <translation>अगला कीफ़्रेम</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>फ़िट करें</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>ज़ूम इन करें</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>ज़ूम आउट करें</translation>
    </message>
    <message>
        <source>Pixel Perfect</source>
        <translation>पिक्सेल परफ़ेक्ट</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>टाइमलाइन</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>रंग...</translation>
    </message>
    <message>
        <source>Brush Settings</source>
        <translation>ब्रश सेटिंग्स</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>लेयर</translation>
    </message>
    <message>
        <source>Decrease Brush Size</source>
        <translation>ब्रश का आकार घटाएँ</translation>
    </message>
    <message>
        <source>Increase Brush Size</source>
        <translation>ब्रश का आकार बढ़ाएँ</translation>
    </message>
    <message>
        <source>Decrease Brush Opacity</source>
        <translation>ब्रश की अपारदर्शिता घटाएँ</translation>
    </message>
    <message>
        <source>Increase Brush Opacity</source>
        <translation>ब्रश की अपारदर्शिता बढ़ाएँ</translation>
    </message>
    <message>
        <source>Non-distraction mode</source>
        <translation>व्यवधान-मुक्त मोड</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>चलाएँ/रोकें</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>पिछला फ़्रेम</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>अगला फ़्रेम</translation>
    </message>
    <message>
        <source>Go to Start</source>
        <translation>शुरुआत पर जाएँ</translation>
    </message>
    <message>
        <source>Go to End</source>
        <translation>अंत पर जाएँ</translation>
    </message>
    <message>
        <source>Navigation Hints</source>
        <translation>नेविगेशन संकेत</translation>
    </message>
    <message>
        <source>Hold this key&apos;s drawing up to the next key or the end of the timeline</source>
        <translation>इस कीफ़्रेम की ड्रॉइंग को अगले कीफ़्रेम या टाइमलाइन के अंत तक बनाए रखें</translation>
    </message>
    <message>
        <source>Hold this key&apos;s drawing for 4 frames</source>
        <translation>इस कीफ़्रेम की ड्रॉइंग को 4 फ़्रेम तक बनाए रखें</translation>
    </message>
</context>
<context>
    <name>hx::paint::PainterWidget</name>
    <message>
        <source>Document %1</source>
        <translation>दस्तावेज़ %1</translation>
    </message>
    <message>
        <source>%1x%2  |  Frame %3  |  Layer: %4</source>
        <translation>%1x%2  |  फ़्रेम %3  |  लेयर: %4</translation>
    </message>
    <message>
        <source>none</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>मास्क</translation>
    </message>
    <message>
        <source>Previous key</source>
        <translation>पिछला कीफ़्रेम</translation>
    </message>
    <message>
        <source>Next key</source>
        <translation>अगला कीफ़्रेम</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>चलाएँ / रोकें</translation>
    </message>
    <message>
        <source>Insert key</source>
        <translation>कीफ़्रेम डालें</translation>
    </message>
    <message>
        <source>Extend key</source>
        <translation>कीफ़्रेम बढ़ाएँ</translation>
    </message>
    <message>
        <source>Extend key 4 frames</source>
        <translation>कीफ़्रेम 4 फ़्रेम बढ़ाएँ</translation>
    </message>
    <message>
        <source>Delete key</source>
        <translation>कीफ़्रेम हटाएँ</translation>
    </message>
    <message>
        <source>Copy key</source>
        <translation>कीफ़्रेम कॉपी करें</translation>
    </message>
    <message>
        <source>Paste key</source>
        <translation>कीफ़्रेम चिपकाएँ</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>चुने गए हटाएँ</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>पिछला फ़्रेम</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>अगला फ़्रेम</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>फ़िट करें</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>ज़ूम इन करें</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>ज़ूम आउट करें</translation>
    </message>
    <message>
        <source>Brush size -</source>
        <translation>ब्रश आकार -</translation>
    </message>
    <message>
        <source>Brush size +</source>
        <translation>ब्रश आकार +</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>व्हील</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ज़ूम</translation>
    </message>
    <message>
        <source>Middle / Right drag</source>
        <translation>मध्य / दायाँ बटन खींचें</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>पैन</translation>
    </message>
    <message>
        <source>F / Shift+F</source>
        <translation>F / Shift+F</translation>
    </message>
    <message>
        <source>Brush radius / opacity</source>
        <translation>ब्रश त्रिज्या / अपारदर्शिता</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Pick color</source>
        <translation>रंग चुनें</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>ब्रश का आकार</translation>
    </message>
</context>
<context>
    <name>hx::paint::Stabilizer</name>
    <message>
        <source>Basic</source>
        <translation>बुनियादी</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>स्मूदिंग</translation>
    </message>
    <message>
        <source>Deferred</source>
        <translation>विलंबित</translation>
    </message>
    <message>
        <source>None</source>
        <translation>कोई नहीं</translation>
    </message>
</context>
<context>
    <name>hx::paint::TagPropertiesDialog</name>
    <message>
        <source>New Tag</source>
        <translation>नया टैग</translation>
    </message>
    <message>
        <source>Tag name</source>
        <translation>टैग का नाम</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>रंग</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>आरंभ</translation>
    </message>
    <message>
        <source>End</source>
        <translation>अंत</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>दिशा</translation>
    </message>
    <message>
        <source>Tag color</source>
        <translation>टैग का रंग</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>उलटा</translation>
    </message>
    <message>
        <source>Ping-pong</source>
        <translation>पिंग-पॉन्ग</translation>
    </message>
</context>
<context>
    <name>hx::paint::TextInputDialog</name>
    <message>
        <source>Text</source>
        <translation>टेक्स्ट</translation>
    </message>
    <message>
        <source>Type text...</source>
        <translation>टेक्स्ट लिखें...</translation>
    </message>
</context>
<context>
    <name>hx::paint::TimelineWidget</name>
    <message>
        <source>Track %1</source>
        <translation>ट्रैक %1</translation>
    </message>
    <message>
        <source>%1 Layer</source>
        <translation>%1 लेयर</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>चलाएँ / रोकें</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>चलाएँ/रोकें</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>फ़्रेम</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>लंबाई</translation>
    </message>
    <message>
        <source>Number of frames</source>
        <translation>फ़्रेमों की संख्या</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>आरंभ</translation>
    </message>
    <message>
        <source>Range start</source>
        <translation>सीमा का आरंभ</translation>
    </message>
    <message>
        <source>End</source>
        <translation>अंत</translation>
    </message>
    <message>
        <source>Range end</source>
        <translation>सीमा का अंत</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>सीमा</translation>
    </message>
    <message>
        <source>Loop between Start and End</source>
        <translation>आरंभ और अंत के बीच लूप करें</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>दोहराएँ</translation>
    </message>
    <message>
        <source>Keep drawings visible on later frames</source>
        <translation>ड्रॉइंग बाद के फ़्रेम पर भी दिखाई दें</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>कीफ़्रेम हटाएँ</translation>
    </message>
    <message>
        <source>Delete key at the current frame</source>
        <translation>वर्तमान फ़्रेम पर कीफ़्रेम हटाएँ</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ज़ूम</translation>
    </message>
    <message>
        <source>Add Track</source>
        <translation>ट्रैक जोड़ें</translation>
    </message>
    <message>
        <source>Add a track with its own layer</source>
        <translation>अपनी अलग लेयर वाला ट्रैक जोड़ें</translation>
    </message>
    <message>
        <source>Onion skinning</source>
        <translation>अनियन स्किनिंग</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>टैग %1</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>नया टैग</translation>
    </message>
    <message>
        <source>Tag Properties</source>
        <translation>टैग के गुण</translation>
    </message>
    <message>
        <source>Paste Keys</source>
        <translation>कीफ़्रेम चिपकाना</translation>
    </message>
    <message>
        <source>Key hold</source>
        <translation>कीफ़्रेम होल्ड</translation>
    </message>
    <message>
        <source>New Tag...</source>
        <translation>नया टैग...</translation>
    </message>
    <message>
        <source>Edit Tag...</source>
        <translation>टैग संपादित करें...</translation>
    </message>
    <message>
        <source>Delete Tag</source>
        <translation>टैग हटाएँ</translation>
    </message>
    <message>
        <source>Rename track</source>
        <translation>ट्रैक का नाम बदलें</translation>
    </message>
    <message>
        <source>Delete track</source>
        <translation>ट्रैक हटाएँ</translation>
    </message>
    <message>
        <source>Delete key here</source>
        <translation>यहाँ का कीफ़्रेम हटाएँ</translation>
    </message>
    <message>
        <source>Insert key here</source>
        <translation>यहाँ कीफ़्रेम डालें</translation>
    </message>
    <message>
        <source>Key Properties...</source>
        <translation>कीफ़्रेम के गुण...</translation>
    </message>
    <message>
        <source>Delete selected keys</source>
        <translation>चुने गए कीफ़्रेम हटाएँ</translation>
    </message>
    <message>
        <source>Select keys in range</source>
        <translation>सीमा में कीफ़्रेम चुनें</translation>
    </message>
    <message>
        <source>Select all keys</source>
        <translation>सभी कीफ़्रेम चुनें</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>सभी का चयन हटाएँ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Delete keys</source>
        <translation>कीफ़्रेम हटाना</translation>
    </message>
</context>
<context>
    <name>hx::paint::ToolPropertiesPanel</name>
    <message>
        <source>Brush</source>
        <translation>ब्रश</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>त्रिज्या</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>कठोरता</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>अपारदर्शिता</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>अंतराल</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>स्मूदिंग</translation>
    </message>
    <message>
        <source>Smoothing amount</source>
        <translation>स्मूदिंग की मात्रा</translation>
    </message>
    <message>
        <source>Fade in at stroke start</source>
        <translation>स्ट्रोक की शुरुआत में फ़ेड इन</translation>
    </message>
    <message>
        <source>Fade length</source>
        <translation>फ़ेड की लंबाई</translation>
    </message>
    <message>
        <source>Start size</source>
        <translation>आरंभिक आकार</translation>
    </message>
    <message>
        <source>Pen pressure</source>
        <translation>पेन का दबाव</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>वृत्त</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>वर्ग</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>आकृति</translation>
    </message>
    <message>
        <source>Feather</source>
        <translation>फ़ेदर</translation>
    </message>
    <message>
        <source>Grow/Shrink</source>
        <translation>बढ़ाएँ/घटाएँ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>साफ़ करें</translation>
    </message>
    <message>
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>उलटें</translation>
    </message>
    <message>
        <source>Grow</source>
        <translation>बढ़ाएँ</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>घटाएँ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>काटें</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>चिपकाएँ</translation>
    </message>
    <message>
        <source>Drag on canvas to move.</source>
        <translation>खिसकाने के लिए कैनवस पर खींचें।</translation>
    </message>
    <message>
        <source>Select a tool to see its properties.</source>
        <translation>गुण देखने के लिए कोई उपकरण चुनें।</translation>
    </message>
</context>
<context>
    <name>hx::ui::CurveProfile</name>
    <message>
        <source>Smooth</source>
        <translation>स्मूद</translation>
    </message>
    <message>
        <source>Ease In</source>
        <translation>ईज़ इन</translation>
    </message>
    <message>
        <source>Ease Out</source>
        <translation>ईज़ आउट</translation>
    </message>
    <message>
        <source>Ease In-Out</source>
        <translation>ईज़ इन-आउट</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>स्थिर</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>रैखिक</translation>
    </message>
</context>
<context>
    <name>hx::ui::SettingsFile</name>
    <message>
        <source>Another copy of the program is writing the file</source>
        <translation>प्रोग्राम की एक और प्रति फ़ाइल लिख रही है</translation>
    </message>
    <message>
        <source>The file could not be written</source>
        <translation>फ़ाइल नहीं लिखी जा सकी</translation>
    </message>
    <message>
        <source>The settings could not be put together in the temporary folder</source>
        <translation>अस्थायी फ़ोल्डर में सेटिंग्स तैयार नहीं की जा सकीं</translation>
    </message>
</context>
<context>
    <name>hx::ui::colorutils</name>
    <message>
        <source>Black</source>
        <translation>काला</translation>
    </message>
    <message>
        <source>Eerie Black</source>
        <translation>गहन काला</translation>
    </message>
    <message>
        <source>Jet</source>
        <translation>जेट काला</translation>
    </message>
    <message>
        <source>Charcoal</source>
        <translation>चारकोल</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>गहरा धूसर</translation>
    </message>
    <message>
        <source>Dim Gray</source>
        <translation>मंद धूसर</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>धूसर</translation>
    </message>
    <message>
        <source>Spanish Gray</source>
        <translation>स्पेनिश धूसर</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>हल्का धूसर</translation>
    </message>
    <message>
        <source>Gainsboro</source>
        <translation>गेन्सबोरो</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>चाँदी</translation>
    </message>
    <message>
        <source>Platinum</source>
        <translation>प्लैटिनम</translation>
    </message>
    <message>
        <source>White Smoke</source>
        <translation>धुएँ-सा सफ़ेद</translation>
    </message>
    <message>
        <source>White</source>
        <translation>सफ़ेद</translation>
    </message>
    <message>
        <source>Blood Red</source>
        <translation>रक्त लाल</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>गहरा लाल</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>मैरून</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>लाल</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>किरमिजी</translation>
    </message>
    <message>
        <source>Scarlet</source>
        <translation>चटक लाल</translation>
    </message>
    <message>
        <source>Vermilion</source>
        <translation>सिंदूरी</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>मूँगा</translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation>सैल्मन</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>टमाटरी</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>गुलाब</translation>
    </message>
    <message>
        <source>Raspberry</source>
        <translation>रसभरी</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>गुलाबी</translation>
    </message>
    <message>
        <source>Hot Pink</source>
        <translation>चटक गुलाबी</translation>
    </message>
    <message>
        <source>Deep Pink</source>
        <translation>गहरा गुलाबी</translation>
    </message>
    <message>
        <source>Blush</source>
        <translation>हल्का गुलाबी</translation>
    </message>
    <message>
        <source>Rust</source>
        <translation>ज़ंग</translation>
    </message>
    <message>
        <source>Burnt Orange</source>
        <translation>गहरा नारंगी</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>नारंगी</translation>
    </message>
    <message>
        <source>Tangerine</source>
        <translation>संतरी</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>एम्बर</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>आड़ू</translation>
    </message>
    <message>
        <source>Apricot</source>
        <translation>खुबानी</translation>
    </message>
    <message>
        <source>Dark Brown</source>
        <translation>गहरा भूरा</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>भूरा</translation>
    </message>
    <message>
        <source>Sienna</source>
        <translation>सिएना</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>ताँबा</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>काँसा</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>हल्का भूरा</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>रेतीला</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>बेज</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>क्रीम</translation>
    </message>
    <message>
        <source>Goldenrod</source>
        <translation>गोल्डनरॉड</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>सुनहरा</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>पीला</translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation>नींबू पीला</translation>
    </message>
    <message>
        <source>Canary</source>
        <translation>कैनरी पीला</translation>
    </message>
    <message>
        <source>Chartreuse</source>
        <translation>शार्त्रूज़</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>लाइम</translation>
    </message>
    <message>
        <source>Lime Green</source>
        <translation>लाइम हरा</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>जैतूनी</translation>
    </message>
    <message>
        <source>Mustard</source>
        <translation>सरसों</translation>
    </message>
    <message>
        <source>Khaki</source>
        <translation>ख़ाकी</translation>
    </message>
    <message>
        <source>Cream Yellow</source>
        <translation>क्रीम पीला</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>हाथीदाँत</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>गहरा हरा</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>वन हरा</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>हरा</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>पन्ना</translation>
    </message>
    <message>
        <source>Shamrock</source>
        <translation>शैमरॉक</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>पुदीना</translation>
    </message>
    <message>
        <source>Seafoam</source>
        <translation>समुद्री झाग</translation>
    </message>
    <message>
        <source>Spring Green</source>
        <translation>वसंती हरा</translation>
    </message>
    <message>
        <source>Jade</source>
        <translation>जेड</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>सेज</translation>
    </message>
    <message>
        <source>Olive Green</source>
        <translation>जैतूनी हरा</translation>
    </message>
    <message>
        <source>Fern</source>
        <translation>फ़र्न</translation>
    </message>
    <message>
        <source>Moss</source>
        <translation>काई</translation>
    </message>
    <message>
        <source>Dark Teal</source>
        <translation>गहरा टील</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>टील</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>सियान</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>फ़िरोज़ी</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>एक्वा</translation>
    </message>
    <message>
        <source>Mint Teal</source>
        <translation>पुदीना टील</translation>
    </message>
    <message>
        <source>Light Cyan</source>
        <translation>हल्का सियान</translation>
    </message>
    <message>
        <source>Midnight Blue</source>
        <translation>मध्यरात्रि नीला</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>नेवी नीला</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>गहरा नीला</translation>
    </message>
    <message>
        <source>Royal Blue</source>
        <translation>रॉयल नीला</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>नीला</translation>
    </message>
    <message>
        <source>Dodger Blue</source>
        <translation>डॉजर नीला</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>आसमानी</translation>
    </message>
    <message>
        <source>Cornflower</source>
        <translation>कॉर्नफ़्लावर</translation>
    </message>
    <message>
        <source>Steel Blue</source>
        <translation>स्टील नीला</translation>
    </message>
    <message>
        <source>Cadet Blue</source>
        <translation>कैडेट नीला</translation>
    </message>
    <message>
        <source>Powder Blue</source>
        <translation>पाउडर नीला</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>इंडिगो</translation>
    </message>
    <message>
        <source>Periwinkle</source>
        <translation>पेरिविंकल</translation>
    </message>
    <message>
        <source>Azure</source>
        <translation>नभ नीला</translation>
    </message>
    <message>
        <source>Dark Slate</source>
        <translation>गहरा स्लेटी</translation>
    </message>
    <message>
        <source>Slate Gray</source>
        <translation>स्लेटी धूसर</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>स्लेटी</translation>
    </message>
    <message>
        <source>Light Slate</source>
        <translation>हल्का स्लेटी</translation>
    </message>
    <message>
        <source>Cool Gray</source>
        <translation>ठंडा धूसर</translation>
    </message>
    <message>
        <source>Blue Gray</source>
        <translation>नीला धूसर</translation>
    </message>
    <message>
        <source>Light Blue Gray</source>
        <translation>हल्का नीला धूसर</translation>
    </message>
    <message>
        <source>Cadet Gray</source>
        <translation>कैडेट धूसर</translation>
    </message>
    <message>
        <source>Ash Gray</source>
        <translation>राख धूसर</translation>
    </message>
    <message>
        <source>Deep Purple</source>
        <translation>गहरा बैंगनी</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>बैंगनी</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>एमेथिस्ट</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>लैवेंडर</translation>
    </message>
    <message>
        <source>Thistle</source>
        <translation>थिसल</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>आलूबुखारा</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>ऑर्किड</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>मैजेंटा</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>फ़ुशिया</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>जामुनी</translation>
    </message>
    <message>
        <source>Wisteria</source>
        <translation>विस्टीरिया</translation>
    </message>
    <message>
        <source>Lilac</source>
        <translation>लाइलैक</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>कोहरा</translation>
    </message>
    <message>
        <source>Dusty Rose</source>
        <translation>धूमिल गुलाबी</translation>
    </message>
    <message>
        <source>Dusty Blue</source>
        <translation>धूमिल नीला</translation>
    </message>
    <message>
        <source>Dusty Green</source>
        <translation>धूमिल हरा</translation>
    </message>
    <message>
        <source>Dusty Purple</source>
        <translation>धूमिल बैंगनी</translation>
    </message>
    <message>
        <source>Taupe</source>
        <translation>भूरा-धूसर</translation>
    </message>
    <message>
        <source>Mauve</source>
        <translation>मॉव</translation>
    </message>
    <message>
        <source>Pewter</source>
        <translation>राँगा</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>अमान्य</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>अज्ञात</translation>
    </message>
</context>
<context>
    <name>hx::ui::components::AudioButton</name>
    <message>
        <source>Mute/Unmute</source>
        <translation>म्यूट/अनम्यूट</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>वॉल्यूम</translation>
    </message>
</context>
<context>
    <name>hx::ui::components::WindowButtons</name>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>छोटा करें</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>बड़ा करें</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::AbstractBlock</name>
    <message>
        <source>Add block</source>
        <translation>ब्लॉक जोड़ें</translation>
    </message>
    <message>
        <source>Drag to reorder</source>
        <translation>क्रम बदलने के लिए खींचें</translation>
    </message>
    <message>
        <source>Delete block</source>
        <translation>ब्लॉक हटाएँ</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>ऊपर ले जाएँ</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>नीचे ले जाएँ</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::AlwaysOnTopButton</name>
    <message>
        <source>Toggle always on top</source>
        <translation>हमेशा सबसे ऊपर चालू/बंद करें</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::AudioBlock</name>
    <message>
        <source>Audio</source>
        <translation>ऑडियो</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::BlockRegistry</name>
    <message>
        <source>Text</source>
        <translation>टेक्स्ट</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>ऑडियो</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>छवि</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>चेकलिस्ट</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::BorderEditor</name>
    <message>
        <source>No border</source>
        <translation>कोई बॉर्डर नहीं</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>पतला</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>मध्यम</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>मोटा</translation>
    </message>
    <message>
        <source>Extra Thick</source>
        <translation>बहुत मोटा</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>बॉर्डर का रंग</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>बॉर्डर की चौड़ाई</translation>
    </message>
    <message>
        <source>Border Style</source>
        <translation>बॉर्डर शैली</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>कोने की त्रिज्या</translation>
    </message>
    <message>
        <source>Reset Border</source>
        <translation>बॉर्डर रीसेट करें</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::CheckListBlock</name>
    <message>
        <source>Checklist</source>
        <translation>चेकलिस्ट</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ColorButton</name>
    <message>
        <source>Reset</source>
        <translation>रीसेट करें</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ColorPicker</name>
    <message>
        <source>Pick Color</source>
        <translation>रंग चुनें</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::CurveEditor</name>
    <message>
        <source>Apply %1 profile</source>
        <translation>%1 प्रोफ़ाइल लागू करें</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::EdgeOverlayToolbar</name>
    <message>
        <source>Pin (stays visible in non-distraction mode)</source>
        <translation>पिन करें (व्यवधान-मुक्त मोड में भी दिखता रहता है)</translation>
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
        <translation>हॉटबार अनुकूलित करें</translation>
    </message>
    <message>
        <source>Drag and drop actions to and from the hotbar</source>
        <translation>ऐक्शन को हॉटबार में खींचकर डालें या उससे बाहर निकालें</translation>
    </message>
    <message>
        <source>Search actions...</source>
        <translation>ऐक्शन खोजें...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>रीसेट करें</translation>
    </message>
    <message>
        <source>The hotbar could not be saved: %1</source>
        <translation>हॉटबार सहेजा नहीं जा सका: %1</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ImageBlock</name>
    <message>
        <source>Image</source>
        <translation>छवि</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ImagePreviewWidget</name>
    <message>
        <source>Reset View</source>
        <translation>दृश्य रीसेट करें</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::LoadingPage</name>
    <message>
        <source>Loading</source>
        <translation>लोड हो रहा है</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>तैयारी हो रही है...</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::MarkdownBlock</name>
    <message>
        <source>Start typing or press &apos;+&apos; to create a new block... Or Drag and drop images, gifs or audio from the board</source>
        <translation>लिखना शुरू करें या नया ब्लॉक बनाने के लिए &apos;+&apos; दबाएँ... या बोर्ड से छवियाँ, GIF या ऑडियो खींचकर यहाँ छोड़ें</translation>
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
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>निरस्त करें</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>पुनः प्रयास करें</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>अनदेखा करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>त्यागें</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::NoteEditorWidget</name>
    <message>
        <source>Untitled</source>
        <translation>शीर्षकहीन</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>फिर से करें</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::NotificationBellButton</name>
    <message>
        <source>Notifications</source>
        <translation>सूचनाएँ</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::NotificationTrayPopup</name>
    <message>
        <source>No notifications</source>
        <translation>कोई सूचना नहीं</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PathListEditor</name>
    <message>
        <source>Choose scripts folder</source>
        <translation>स्क्रिप्ट फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>जोड़ें...</translation>
    </message>
    <message>
        <source>Add a scripts search folder</source>
        <translation>स्क्रिप्ट खोज फ़ोल्डर जोड़ें</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Remove the selected scripts folder</source>
        <translation>चुना गया स्क्रिप्ट फ़ोल्डर हटाएँ</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PdfPageModel</name>
    <message>
        <source>Loading...</source>
        <translation>लोड हो रहा है...</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>पेज %1</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PdfPageSelectorDialog</name>
    <message>
        <source>Select Page</source>
        <translation>पेज चुनें</translation>
    </message>
    <message>
        <source>The pages cannot be shown: this installation lacks its PDF support.</source>
        <translation>पेज नहीं दिखाए जा सकते: इस इंस्टॉलेशन में PDF समर्थन नहीं है।</translation>
    </message>
    <message>
        <source>This document has no pages to show. It may be damaged or protected with a password.</source>
        <translation>इस दस्तावेज़ में दिखाने के लिए कोई पृष्ठ नहीं है। हो सकता है कि यह क्षतिग्रस्त हो या पासवर्ड से सुरक्षित हो।</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PlaybackControls</name>
    <message>
        <source>Go to start</source>
        <translation>शुरुआत पर जाएँ</translation>
    </message>
    <message>
        <source>Jump backward 10 frames</source>
        <translation>10 फ़्रेम पीछे जाएँ</translation>
    </message>
    <message>
        <source>Go to previous frame</source>
        <translation>पिछले फ़्रेम पर जाएँ</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>चलाएँ/रोकें</translation>
    </message>
    <message>
        <source>Go to next frame</source>
        <translation>अगले फ़्रेम पर जाएँ</translation>
    </message>
    <message>
        <source>Jump forward 10 frames</source>
        <translation>10 फ़्रेम आगे जाएँ</translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation>अंत पर जाएँ</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>सीक करें</translation>
    </message>
    <message>
        <source>Select page</source>
        <translation>पेज चुनें</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>प्लेबैक गति</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PointerInputButton</name>
    <message>
        <source>Click to capture...</source>
        <translation>कैप्चर करने के लिए क्लिक करें...</translation>
    </message>
    <message>
        <source>Press mouse/stylus button to capture...</source>
        <translation>कैप्चर करने के लिए माउस/स्टाइलस बटन दबाएँ...</translation>
    </message>
    <message>
        <source>Click to capture mouse/stylus button
Double-click to clear</source>
        <translation>माउस/स्टाइलस बटन कैप्चर करने के लिए क्लिक करें
साफ़ करने के लिए डबल-क्लिक करें</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Click to hide history</source>
        <translation>इतिहास छिपाने के लिए क्लिक करें</translation>
    </message>
    <message>
        <source> (%1 more)</source>
        <translation> (%1 और)</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::SettingsEditor</name>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Search settings...</source>
        <translation>सेटिंग्स खोजें...</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>रीसेट करें</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>डिफ़ॉल्ट पर रीसेट करें</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>सेटिंग्स सहेजें</translation>
    </message>
    <message>
        <source>Conflicts: %1</source>
        <translation>टकराव: %1</translation>
    </message>
    <message>
        <source>Every setting of every category goes back to its default, shortcuts included. This cannot be undone.</source>
        <translation>हर श्रेणी की हर सेटिंग अपने डिफ़ॉल्ट पर लौट जाएगी, शॉर्टकट भी। इसे पूर्ववत नहीं किया जा सकता।</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ShortcutConflictPopup</name>
    <message>
        <source>Rebind the conflicting shortcuts, then press Apply.</source>
        <translation>टकराने वाले शॉर्टकट फिर से असाइन करें, फिर &quot;लागू करें&quot; दबाएँ।</translation>
    </message>
    <message>
        <source>Shortcut conflict</source>
        <translation>शॉर्टकट में टकराव</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>लागू करें</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already assigned to &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; पहले से &apos;%2&apos; को असाइन है।</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::TagsEditor</name>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>फिर से करें</translation>
    </message>
    <message>
        <source>Add new tag</source>
        <translation>नया टैग जोड़ें</translation>
    </message>
    <message>
        <source>Auto-tag image</source>
        <translation>छवि को स्वतः टैग करें</translation>
    </message>
    <message>
        <source>Tagging…</source>
        <translation>टैग किए जा रहे हैं…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>साफ़ करें</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::TextFormatEditor</name>
    <message>
        <source>Text color</source>
        <translation>टेक्स्ट का रंग</translation>
    </message>
    <message>
        <source>Text highlight</source>
        <translation>टेक्स्ट हाइलाइट</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>पृष्ठभूमि का रंग</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>बोल्ड</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>इटैलिक</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>रेखांकित</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>बाएँ संरेखित करें</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>केंद्र में संरेखित करें</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>दाएँ संरेखित करें</translation>
    </message>
    <message>
        <source>Clear formatting</source>
        <translation>फ़ॉर्मैटिंग साफ़ करें</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ThumbnailEdit</name>
    <message>
        <source>Pick image...</source>
        <translation>छवि चुनें...</translation>
    </message>
    <message>
        <source>Reset pan and zoom</source>
        <translation>पैन और ज़ूम रीसेट करें</translation>
    </message>
    <message>
        <source>Images </source>
        <translation>छवियाँ </translation>
    </message>
    <message>
        <source>All files </source>
        <translation>सभी फ़ाइलें </translation>
    </message>
    <message>
        <source>Pick image</source>
        <translation>छवि चुनें</translation>
    </message>
    <message>
        <source>Drop an image or right click to browse</source>
        <translation>कोई छवि छोड़ें या ब्राउज़ करने के लिए राइट-क्लिक करें</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture that can be read.</source>
        <translation>&quot;%1&quot; पढ़ी जा सकने वाली तस्वीर नहीं है।</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::TimecodeEdit</name>
    <message>
        <source>Supported formats: HH:MM:SS.mmm and 1h 34m 25s</source>
        <translation>समर्थित फ़ॉर्मैट: HH:MM:SS.mmm और 1h 34m 25s</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ToastWidget</name>
    <message>
        <source>Details</source>
        <translation>विवरण</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::VideoTrimTimeline</name>
    <message>
        <source>Set start trim time here</source>
        <translation>ट्रिम का आरंभ समय यहाँ सेट करें</translation>
    </message>
    <message>
        <source>Set end trim time here</source>
        <translation>ट्रिम का अंत समय यहाँ सेट करें</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::VoiceMemoRecorderWidget</name>
    <message>
        <source>type file name...</source>
        <translation>फ़ाइल का नाम लिखें...</translation>
    </message>
    <message>
        <source>Name for this voice memo</source>
        <translation>इस वॉइस मेमो का नाम</translation>
    </message>
    <message>
        <source>Microphone input device</source>
        <translation>माइक्रोफ़ोन इनपुट डिवाइस</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>वॉइस मेमो</translation>
    </message>
    <message>
        <source>Play / stop preview</source>
        <translation>पूर्वावलोकन चलाएँ / रोकें</translation>
    </message>
    <message>
        <source>Delete recording</source>
        <translation>रिकॉर्डिंग हटाएँ</translation>
    </message>
    <message>
        <source>Recording gain (%)</source>
        <translation>रिकॉर्डिंग गेन (%)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Record / stop</source>
        <translation>रिकॉर्ड करें / रोकें</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>कोई इनपुट डिवाइस नहीं</translation>
    </message>
    <message>
        <source>Microphone could not be opened</source>
        <translation>माइक्रोफ़ोन नहीं खोला जा सका</translation>
    </message>
    <message>
        <source>The microphone could not be opened. Check System Settings &gt; Privacy &amp; Security &gt; Microphone, then try again.</source>
        <translation>माइक्रोफ़ोन नहीं खोला जा सका। सिस्टम सेटिंग्स &gt; गोपनीयता और सुरक्षा &gt; माइक्रोफ़ोन देखें, फिर दोबारा प्रयास करें।</translation>
    </message>
    <message>
        <source>No audio input device available</source>
        <translation>कोई ऑडियो इनपुट डिवाइस उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>Microphone access needed</source>
        <translation>माइक्रोफ़ोन की अनुमति चाहिए</translation>
    </message>
    <message>
        <source>Enable microphone access in System Settings &gt; Privacy &amp; Security &gt; Microphone, then try again.</source>
        <translation>सिस्टम सेटिंग्स &gt; गोपनीयता और सुरक्षा &gt; माइक्रोफ़ोन में माइक्रोफ़ोन की अनुमति चालू करें, फिर दोबारा प्रयास करें।</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>सेटिंग्स खोलें</translation>
    </message>
    <message>
        <source>Could not open the selected audio file.</source>
        <translation>चुनी गई ऑडियो फ़ाइल नहीं खोली जा सकी।</translation>
    </message>
    <message>
        <source>The microphone could not be opened. Check that it is plugged in and that no other program is using it, then try again.</source>
        <translation>माइक्रोफ़ोन खोला नहीं जा सका। जाँचें कि वह जुड़ा हुआ है और कोई दूसरा प्रोग्राम उसका उपयोग नहीं कर रहा है, फिर दोबारा कोशिश करें।</translation>
    </message>
</context>
<context>
    <name>missingfile::BulkRedownloader</name>
    <message>
        <source>The item was removed</source>
        <translation>आइटम हटा दिया गया</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::McpIntegrationDialog</name>
    <message>
        <source>MCP Integration</source>
        <translation>MCP इंटीग्रेशन</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>URL कॉपी करें</translation>
    </message>
    <message>
        <source>Copy mcp.json</source>
        <translation>mcp.json कॉपी करें</translation>
    </message>
    <message>
        <source>Copy system prompt</source>
        <translation>सिस्टम प्रॉम्प्ट कॉपी करें</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>सर्वर</translation>
    </message>
    <message>
        <source>Connect a client</source>
        <translation>क्लाइंट कनेक्ट करें</translation>
    </message>
    <message>
        <source>Local vision</source>
        <translation>लोकल विज़न</translation>
    </message>
    <message>
        <source>AI system prompt</source>
        <translation>AI सिस्टम प्रॉम्प्ट</translation>
    </message>
    <message>
        <source>Connect Unsloth Desktop (recommended), LM Studio, or another MCP client to this running Tessary instance.</source>
        <translation>Unsloth Desktop (अनुशंसित), LM Studio या किसी अन्य MCP क्लाइंट को Tessary के इस चल रहे इंस्टेंस से कनेक्ट करें।</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>पोर्ट</translation>
    </message>
    <message>
        <source>Unsloth Desktop</source>
        <translation>Unsloth Desktop</translation>
    </message>
    <message>
        <source>1. Open the MCP dialog in Unsloth Desktop and choose Add custom MCP.</source>
        <translation>1. Unsloth Desktop में MCP डायलॉग खोलें और Add custom MCP चुनें।</translation>
    </message>
    <message>
        <source>2. Paste the server URL above and leave authentication and headers empty; the token is already in the URL.</source>
        <translation>2. ऊपर दिया गया सर्वर URL चिपकाएँ और प्रमाणीकरण व हेडर खाली छोड़ दें; टोकन पहले से URL में है।</translation>
    </message>
    <message>
        <source>3. Save and refresh the tools. A board must be open in Tessary for the board tools to appear.</source>
        <translation>3. सहेजें और टूल रीफ़्रेश करें। बोर्ड टूल दिखने के लिए Tessary में कोई बोर्ड खुला होना चाहिए।</translation>
    </message>
    <message>
        <source>If Remote/LAN access is enabled, the loopback URL still works on this machine.</source>
        <translation>रिमोट/LAN एक्सेस चालू होने पर भी इस मशीन पर लूपबैक URL काम करता है।</translation>
    </message>
    <message>
        <source>LM Studio</source>
        <translation>LM Studio</translation>
    </message>
    <message>
        <source>Add this entry to mcp.json, then enable it in LM Studio&apos;s MCP panel:</source>
        <translation>यह प्रविष्टि mcp.json में जोड़ें, फिर LM Studio के MCP पैनल में इसे चालू करें:</translation>
    </message>
    <message>
        <source>Any MCP client that accepts a streamable HTTP URL can use the same URL.</source>
        <translation>Streamable HTTP URL स्वीकार करने वाला कोई भी MCP क्लाइंट यही URL उपयोग कर सकता है।</translation>
    </message>
    <message>
        <source>Local vision endpoint (used by analyze_images):</source>
        <translation>लोकल विज़न एंडपॉइंट (analyze_images द्वारा उपयोग किया जाता है):</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>एंडपॉइंट</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>मॉडल</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API कुंजी</translation>
    </message>
    <message>
        <source>Copy this system prompt into your AI client for better results with small local models:</source>
        <translation>छोटे लोकल मॉडल के साथ बेहतर परिणामों के लिए यह सिस्टम प्रॉम्प्ट अपने AI क्लाइंट में कॉपी करें:</translation>
    </message>
    <message>
        <source>Changes apply immediately. Restart your AI client after adding or changing the server.</source>
        <translation>बदलाव तुरंत लागू होते हैं। सर्वर जोड़ने या बदलने के बाद अपना AI क्लाइंट फिर से शुरू करें।</translation>
    </message>
    <message>
        <source>Enable MCP server</source>
        <translation>MCP सर्वर सक्षम करें</translation>
    </message>
    <message>
        <source>Allow MCP clients to edit boards</source>
        <translation>MCP क्लाइंट को बोर्ड संपादित करने दें</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>जाँचें</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>अनुशंसित</translation>
    </message>
    <message>
        <source>Auto (first loaded model)</source>
        <translation>स्वतः (पहला लोड किया गया मॉडल)</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>वैकल्पिक</translation>
    </message>
    <message>
        <source>Endpoint unavailable: %1</source>
        <translation>एंडपॉइंट उपलब्ध नहीं: %1</translation>
    </message>
    <message>
        <source>Endpoint responded.</source>
        <translation>एंडपॉइंट ने उत्तर दिया।</translation>
    </message>
    <message>
        <source>Endpoint responded at %1. Models: %2</source>
        <translation>एंडपॉइंट ने %1 पर उत्तर दिया। मॉडल: %2</translation>
    </message>
    <message>
        <source>MCP server is running.</source>
        <translation>MCP सर्वर चल रहा है।</translation>
    </message>
    <message>
        <source>MCP server is stopped.</source>
        <translation>MCP सर्वर रुका हुआ है।</translation>
    </message>
    <message>
        <source>MCP server is stopped: %1</source>
        <translation>MCP सर्वर रुका हुआ है: %1</translation>
    </message>
    <message>
        <source>MCP server is disabled.</source>
        <translation>MCP सर्वर अक्षम है।</translation>
    </message>
    <message>
        <source>Enable the server to get the URL.</source>
        <translation>URL पाने के लिए सर्वर सक्षम करें।</translation>
    </message>
    <message>
        <source>Images will be sent to this server. Use a trusted local endpoint.</source>
        <translation>छवियाँ इस सर्वर पर भेजी जाएँगी। किसी विश्वसनीय लोकल एंडपॉइंट का उपयोग करें।</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>कॉपी हो गया</translation>
    </message>
    <message>
        <source>The credential store refused the API key, so it is kept only until the program ends.</source>
        <translation>क्रेडेंशियल स्टोर ने API कुंजी अस्वीकार कर दी, इसलिए यह केवल प्रोग्राम बंद होने तक रखी जाएगी।</translation>
    </message>
    <message>
        <source>The credential store refused the token of this URL, so the URL works only until the program ends.</source>
        <translation>क्रेडेंशियल स्टोर ने इस URL का टोकन अस्वीकार कर दिया, इसलिए यह URL केवल प्रोग्राम बंद होने तक काम करेगा।</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptConsoleWindow</name>
    <message>
        <source>Open Script</source>
        <translation>स्क्रिप्ट खोलें</translation>
    </message>
    <message>
        <source>Luau scripts (*.luau *.lua)</source>
        <translation>Luau स्क्रिप्ट (*.luau *.lua)</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>फ़ाइल नहीं मिली: %1</translation>
    </message>
    <message>
        <source>Save Script</source>
        <translation>स्क्रिप्ट सहेजें</translation>
    </message>
    <message>
        <source>Luau scripts (*.luau)</source>
        <translation>Luau स्क्रिप्ट (*.luau)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>&quot;%1&quot; पहले से मौजूद है। क्या आप इसे बदलना चाहते हैं?</translation>
    </message>
    <message>
        <source>Recent Scripts</source>
        <translation>हाल की स्क्रिप्ट</translation>
    </message>
    <message>
        <source>No recent scripts</source>
        <translation>कोई हाल की स्क्रिप्ट नहीं</translation>
    </message>
    <message>
        <source>Clear Recent Scripts</source>
        <translation>हाल की स्क्रिप्ट साफ़ करें</translation>
    </message>
    <message>
        <source>New Script</source>
        <translation>नई स्क्रिप्ट</translation>
    </message>
    <message>
        <source>Create a new script tab</source>
        <translation>नया स्क्रिप्ट टैब बनाएँ</translation>
    </message>
    <message>
        <source>Open Script...</source>
        <translation>स्क्रिप्ट खोलें...</translation>
    </message>
    <message>
        <source>Open a Luau script in a new tab</source>
        <translation>Luau स्क्रिप्ट को नए टैब में खोलें</translation>
    </message>
    <message>
        <source>Save the active script</source>
        <translation>सक्रिय स्क्रिप्ट सहेजें</translation>
    </message>
    <message>
        <source>Save Script As...</source>
        <translation>स्क्रिप्ट इस रूप में सहेजें...</translation>
    </message>
    <message>
        <source>Save the active script under a new name</source>
        <translation>सक्रिय स्क्रिप्ट को नए नाम से सहेजें</translation>
    </message>
    <message>
        <source>Register as Action...</source>
        <translation>ऐक्शन के रूप में रजिस्टर करें...</translation>
    </message>
    <message>
        <source>Add the script to the Scripts menu as a plugin action</source>
        <translation>स्क्रिप्ट को प्लगइन ऐक्शन के रूप में स्क्रिप्ट मेनू में जोड़ें</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>टैब बंद करें</translation>
    </message>
    <message>
        <source>Close the active script tab</source>
        <translation>सक्रिय स्क्रिप्ट टैब बंद करें</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>स्क्रिप्ट चलाएँ</translation>
    </message>
    <message>
        <source>Run the selection, or the whole script when nothing is selected</source>
        <translation>चयन चलाएँ, या कुछ भी चुना न होने पर पूरी स्क्रिप्ट</translation>
    </message>
    <message>
        <source>Run Selection</source>
        <translation>चयन चलाएँ</translation>
    </message>
    <message>
        <source>Run the selected text (Ctrl+Enter in the editor)</source>
        <translation>चुना गया टेक्स्ट चलाएँ (एडिटर में Ctrl+Enter)</translation>
    </message>
    <message>
        <source>Reload Scripts</source>
        <translation>स्क्रिप्ट फिर से लोड करें</translation>
    </message>
    <message>
        <source>Reload all script plugins</source>
        <translation>सभी स्क्रिप्ट प्लगइन फिर से लोड करें</translation>
    </message>
    <message>
        <source>Clear Output</source>
        <translation>आउटपुट साफ़ करें</translation>
    </message>
    <message>
        <source>Clear the output pane</source>
        <translation>आउटपुट पैनल साफ़ करें</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>आउटपुट</translation>
    </message>
    <message>
        <source>Show or hide the script output panel</source>
        <translation>स्क्रिप्ट आउटपुट पैनल दिखाएँ या छिपाएँ</translation>
    </message>
    <message>
        <source>Wrap Text</source>
        <translation>टेक्स्ट रैप करें</translation>
    </message>
    <message>
        <source>Toggle line wrapping in the output pane</source>
        <translation>आउटपुट पैनल में लाइन रैपिंग चालू/बंद करें</translation>
    </message>
    <message>
        <source>Show Whitespace</source>
        <translation>व्हाइटस्पेस दिखाएँ</translation>
    </message>
    <message>
        <source>Show tabs and spaces as visible characters</source>
        <translation>टैब और स्पेस को दिखाई देने वाले वर्णों के रूप में दिखाएँ</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>त्वरित सहायता</translation>
    </message>
    <message>
        <source>Show the documentation panel for the symbol under the caret</source>
        <translation>कैरेट के नीचे वाले सिंबल का दस्तावेज़ीकरण पैनल दिखाएँ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>टेम्पलेट</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>चलाएँ</translation>
    </message>
    <message>
        <source>View</source>
        <translation>दृश्य</translation>
    </message>
    <message>
        <source>Enter Luau code. Press Ctrl+Enter to run the selection or the whole script.</source>
        <translation>Luau कोड लिखें। चयन या पूरी स्क्रिप्ट चलाने के लिए Ctrl+Enter दबाएँ।</translation>
    </message>
    <message>
        <source>Script output</source>
        <translation>स्क्रिप्ट आउटपुट</translation>
    </message>
    <message>
        <source>Place the caret over an API member to see its documentation. Press Ctrl+Space to list completions.</source>
        <translation>किसी API सदस्य का दस्तावेज़ीकरण देखने के लिए कैरेट उस पर रखें। पूर्णता सुझावों की सूची के लिए Ctrl+Space दबाएँ।</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <translation>त्रुटि: %1</translation>
    </message>
    <message>
        <source>At %1:%2</source>
        <translation>%1:%2 पर</translation>
    </message>
    <message>
        <source>Finished in %1 ms</source>
        <translation>%1 ms में पूरा हुआ</translation>
    </message>
    <message>
        <source>Register as Action</source>
        <translation>ऐक्शन के रूप में रजिस्टर करें</translation>
    </message>
    <message>
        <source>The script is empty. Write or select some code first.</source>
        <translation>स्क्रिप्ट खाली है। पहले कुछ कोड लिखें या चुनें।</translation>
    </message>
    <message>
        <source>Action name</source>
        <translation>ऐक्शन का नाम</translation>
    </message>
    <message>
        <source>Enter a name for the action.</source>
        <translation>ऐक्शन के लिए नाम दर्ज करें।</translation>
    </message>
    <message>
        <source>Script action registered</source>
        <translation>स्क्रिप्ट ऐक्शन रजिस्टर हो गया</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is available in the Scripts menu.</source>
        <translation>&quot;%1&quot; स्क्रिप्ट मेनू में उपलब्ध है।</translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <translation>शीर्षकहीन %1</translation>
    </message>
    <message>
        <source>Script Console</source>
        <translation>स्क्रिप्ट कंसोल</translation>
    </message>
    <message>
        <source>Close Script</source>
        <translation>स्क्रिप्ट बंद करें</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has unsaved changes. Save before closing?</source>
        <translation>&quot;%1&quot; में बिना सहेजे बदलाव हैं। बंद करने से पहले सहेजें?</translation>
    </message>
    <message>
        <source>A script of the console is still running and may be waiting for you in a dialog: run this once it has ended.</source>
        <translation>कंसोल की एक स्क्रिप्ट अभी भी चल रही है और शायद किसी डायलॉग में आपकी प्रतीक्षा कर रही है: उसके समाप्त होने के बाद इसे चलाएँ।</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in another tab. Close that tab first, or save under another name.</source>
        <translation>&quot;%1&quot; किसी दूसरे टैब में खुली है। पहले वह टैब बंद करें, या किसी दूसरे नाम से सहेजें।</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptInputDialog</name>
    <message>
        <source>Input</source>
        <translation>इनपुट</translation>
    </message>
    <message>
        <source>This form has no fields.</source>
        <translation>इस फ़ॉर्म में कोई फ़ील्ड नहीं है।</translation>
    </message>
    <message>
        <source>Asked by an MCP client:</source>
        <translation>एक MCP क्लाइंट पूछ रहा है:</translation>
    </message>
    <message>
        <source>Asked by an automation client:</source>
        <translation>एक ऑटोमेशन क्लाइंट पूछ रहा है:</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptPluginManager</name>
    <message>
        <source>Plugins</source>
        <translation>प्लगइन</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptingService</name>
    <message>
        <source>Script Console</source>
        <translation>स्क्रिप्ट कंसोल</translation>
    </message>
    <message>
        <source>Open the Tessary script console</source>
        <translation>Tessary स्क्रिप्ट कंसोल खोलें</translation>
    </message>
    <message>
        <source>Run Script File...</source>
        <translation>स्क्रिप्ट फ़ाइल चलाएँ...</translation>
    </message>
    <message>
        <source>Run a .luau script file</source>
        <translation>.luau स्क्रिप्ट फ़ाइल चलाएँ</translation>
    </message>
    <message>
        <source>Reload Scripts</source>
        <translation>स्क्रिप्ट फिर से लोड करें</translation>
    </message>
    <message>
        <source>Reload all script plugins</source>
        <translation>सभी स्क्रिप्ट प्लगइन फिर से लोड करें</translation>
    </message>
    <message>
        <source>Open Scripts Folder</source>
        <translation>स्क्रिप्ट फ़ोल्डर खोलें</translation>
    </message>
    <message>
        <source>Open the user scripts folder</source>
        <translation>उपयोगकर्ता स्क्रिप्ट फ़ोल्डर खोलें</translation>
    </message>
    <message>
        <source>Export Scripting Stubs...</source>
        <translation>स्क्रिप्टिंग स्टब एक्सपोर्ट करें...</translation>
    </message>
    <message>
        <source>Write tessary.d.luau for editor autocompletion</source>
        <translation>एडिटर में ऑटोकम्प्लीशन के लिए tessary.d.luau लिखें</translation>
    </message>
    <message>
        <source>MCP Integration...</source>
        <translation>MCP इंटीग्रेशन...</translation>
    </message>
    <message>
        <source>Connect Unsloth Desktop (recommended), LM Studio, or another MCP client</source>
        <translation>Unsloth Desktop (अनुशंसित), LM Studio या कोई अन्य MCP क्लाइंट कनेक्ट करें</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>स्क्रिप्ट</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>स्क्रिप्ट चलाएँ</translation>
    </message>
    <message>
        <source>Luau scripts (*.luau *.lua)</source>
        <translation>Luau स्क्रिप्ट (*.luau *.lua)</translation>
    </message>
    <message>
        <source>Export Scripting Stubs</source>
        <translation>स्क्रिप्टिंग स्टब एक्सपोर्ट करें</translation>
    </message>
    <message>
        <source>Scripting stubs exported</source>
        <translation>स्क्रिप्टिंग स्टब एक्सपोर्ट हो गए</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>एक्सपोर्ट विफल रहा</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>%1 नहीं लिखा जा सका</translation>
    </message>
    <message>
        <source>Script action failed</source>
        <translation>स्क्रिप्ट ऐक्शन विफल रहा</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>और %n अन्य</numerusform>
            <numerusform>और %n अन्य</numerusform>
        </translation>
    </message>
    <message>
        <source>No additional permissions</source>
        <translation>कोई अतिरिक्त अनुमति नहीं</translation>
    </message>
    <message>
        <source>Allow the script plugin &quot;%1&quot; to run?

Requested permissions:
%2

Only trust scripts you understand. Scripts can modify the current board, but their changes are undoable.</source>
        <translation>स्क्रिप्ट प्लगइन &quot;%1&quot; को चलने दें?

माँगी गई अनुमतियाँ:
%2

केवल उन्हीं स्क्रिप्ट पर भरोसा करें जिन्हें आप समझते हैं। स्क्रिप्ट वर्तमान बोर्ड को बदल सकती हैं, पर उनके बदलाव पूर्ववत किए जा सकते हैं।</translation>
    </message>
    <message>
        <source>Trust Script Plugin</source>
        <translation>स्क्रिप्ट प्लगइन पर भरोसा करें</translation>
    </message>
    <message>
        <source>Preferences are not available.</source>
        <translation>प्राथमिकताएँ उपलब्ध नहीं हैं।</translation>
    </message>
    <message>
        <source>Scripting is disabled.</source>
        <translation>स्क्रिप्टिंग अक्षम है।</translation>
    </message>
    <message>
        <source>The script could not be loaded as an action: %1</source>
        <translation>स्क्रिप्ट को ऐक्शन के रूप में लोड नहीं किया जा सका: %1</translation>
    </message>
    <message>
        <source>The action is saved, but plugins are not loaded because loading them is turned off in the preferences.</source>
        <translation>ऐक्शन सहेज लिया गया है, लेकिन प्लगइन लोड नहीं होते क्योंकि प्राथमिकताओं में उन्हें लोड करना बंद है।</translation>
    </message>
    <message>
        <source>The automation server is off</source>
        <translation>ऑटोमेशन सर्वर बंद है</translation>
    </message>
    <message>
        <source>It is larger than the %1 MB that a script file may be.</source>
        <translation>यह %1 MB से बड़ी है, जबकि स्क्रिप्ट फ़ाइल इससे बड़ी नहीं हो सकती।</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2</source>
        <translation>&quot;%1&quot; नहीं खोली जा सकती:
%2</translation>
    </message>
</context>
</TS>
