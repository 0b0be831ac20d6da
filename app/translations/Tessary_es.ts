<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AiAttachmentsWidget</name>
    <message>
        <source>Add media...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot; — %2 exceeds the %3 MB media limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.tif *.tiff *.mp4 *.webm *.mov *.mkv *.avi *.m4v)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>img</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AiEditorPanel</name>
    <message>
        <source>AI Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type your prompt here...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media limit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AiImageEditor</name>
    <message>
        <source>AI Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No AI model supports the current selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected AI model is no longer available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI service returned no usable job.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI service returned no output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI service returned a result address that is not a web address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI service did not return a usable job.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI edit timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to download the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running AI edit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI edit complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The generated video was added to your board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The generated image was added to your board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This model costs %1 per run.
You do not have enough credits. Top up your balance to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits dashboard URL is not configured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open the credits dashboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits dashboard opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top up your credits in the browser, then retry the AI edit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI edit failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AiImageRequestSubsystem</name>
    <message>
        <source>AI %1 timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not prepare the image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in required to use AI %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough credits for AI %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI %1 failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AiInferenceClient</name>
    <message>
        <source>Request payload is %1 — max allowed is %2 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The AI platform is not configured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication is not configured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in to use AI features.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnimationTagDropdown</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnnotationEditorWindow</name>
    <message>
        <source>Annotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project content folder is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendering annotation...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing frames...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotate - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to this annotation before closing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not determine the media properties for this item.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnnotationFileWriter</name>
    <message>
        <source>Failed to encode annotation frame %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotation manifest is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnnotationFrameCache</name>
    <message>
        <source>Could not start the frame extraction thread.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame extraction was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No frames could be extracted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the GIF file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the image file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create a temporary folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write extracted frame %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not start ffmpeg: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ffmpeg failed to extract frames: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ffmpeg did not produce any frames.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open the video file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArrowItemsEditor</name>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AudioUtilsSubsystem</name>
    <message>
        <source>Invalid file path or duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to decode waveform</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AuthManager</name>
    <message>
        <source>Sign-in is not configured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to start local callback server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The browser&apos;s answer was not a sign-in callback.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OAuth state mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authorization code missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Token exchange failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No refresh token available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh response missing token</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaseRectItem</name>
    <message>
        <source>Opacity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardCanvas</name>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize hotbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>items downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add items from folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot extract audio: no active project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select video, pdf or gif item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select exactly one image, video, pdf or gif item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select desired number of colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create pallette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select export folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get video info: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resizing video...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video resize error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter target width (px):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting selection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing high-res frames...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendering frames...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendering selection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendering selection (high-res)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving image to disk...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying image to clipboard...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trimming...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracting frames...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames extracted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 frames extracted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not convert audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected audio file could not be loaded into the recorder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not load audio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardLoader</name>
    <message>
        <source>Could not open the board file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not parse the board file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board file does not contain an object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board file does not contain a board.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardPackManifest</name>
    <message>
        <source>missing container manifest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the board package was created by a newer Tessary version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardTab</name>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardTabBar</name>
    <message>
        <source>Close tab</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardTabButton</name>
    <message>
        <source>Close tab</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardWindow</name>
    <message>
        <source>Open AI editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the AI editor for the selected items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag selected images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag the selected images with AI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption selected items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write an AI caption on the selected items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check your AI credit balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Funds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add funds to your AI credits in the browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the dashboard in your browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Login...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in to the AI service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Log Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign out of the AI service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI API base URL is not configured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in to check your AI credit balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to check balance: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answer holds no balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your AI credit balance is $%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frontend base URL is not configured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select one or more images to tag.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in to use AI tagging.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI tagging is available after you open a project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-tag image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 image(s) could not be tagged. Open the AI Tagging panel for details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 image(s) could not be tagged: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select one or more images, videos, PDFs or link cards to caption.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in to use AI captioning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI captioning is available after you open a project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-caption item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 item(s) could not be captioned. Open the AI Captioning panel for details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 item(s) could not be captioned: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected items have no image to caption.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go To Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open application preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board has unsaved changes. Save them before entering read-only mode?

Changes made while in read-only mode are never saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find items on canvas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open source file of selected item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open source folder of selected item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open web URL of selected item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the web URL of selected item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop selected item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract frame from selected video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract selection as new image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export selected items to folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload images that have been modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip selected items horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip selected items vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset local pan and zoom for selected items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset rotation of selected items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset transform of selected items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset crop of selected items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize selected items to source file size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Randomize rotation of selected items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalize size of selected items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle antialiasing for selected items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select page for PDF item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim selected video item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle play/pause for media items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to start of media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to end of media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep window always on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows/Hides window title bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open board folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold Shift to open a board in a new tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create rectangle shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create circle shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Swatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a color swatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a to-do list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spawn two connected portals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a web link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste a URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download from social media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste url here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo last undone action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut selected items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste items from clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete selected items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete with File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete selected items and their source files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open (Read Only)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing board in browse-only mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save board with new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the current tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close all open tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Board Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens board directory in explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show application information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Documentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the online documentation in your browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join our discord for support and feature suggestions!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for new version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A reference board application for creative work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an image, GIF, or video item to annotate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected items have no annotation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select exactly two images, GIFs, or videos to compare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to next frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the next frame of the selected item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to previous frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the previous frame of the selected item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to a specific time in the selected video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle play/pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle play/pause for the selected item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the start of the selected item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the end of the selected item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle muted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle mute for the selected item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase the volume of the selected item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease the volume of the selected item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump back 10 frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump forward 10 frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examples: 00:05:30.250 or 5m 30s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all items on canvas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear current selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center view on selected items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group selected items together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungroup Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungroup selected items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring to front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move selected items to front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put to back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move selected items to back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle grayscale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle grayscale on selected items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align items to left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align items to right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align items to top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align items to bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align vertical center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align items to vertical center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align horizontal center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align items to horizontal center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribute vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribute items vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribute horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribute items horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange selected items using default algorithm selected in preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange Best Fit Decreasing Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange by height, tallest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange Best Fit Decreasing Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange by width, widest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange Maximal Empty Rectangles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange using empty space algorithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange by Added Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange by when items were added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange by File Creation Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange by file creation date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange by File Modification Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange by file modification date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange by File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange alphabetically by filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find anything</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try to download video from social media (YouTube, X, Twitch, and more)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Source File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file associated with this item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Source Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the folder where the file associated with this item is located</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relink Missing File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a new source file for the selected item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redownload Missing Files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download all missing files from their source URLs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Item Web URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the web URL associated with this item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Item Web URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the web URL associated with this item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Link Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-fetch the preview for the selected link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop the active canvas selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the selected items cropping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For each selected item, save current frame as image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotate...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw on each frame of the selected image, GIF, or video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Annotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the annotations attached to the selected items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare two selected images, GIFs, or videos with a wipe slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Composition Overlay...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach a geometric composition armature to the selected items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle Composition Overlays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance the selected items to the next composition overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle Composition Overlays Backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance the selected items to the previous composition overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Composition Overlays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detach all composition overlays from the selected items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract audio track from the selected video as MP3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract Selection as Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the selected items as a single image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Selection as Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render the selected items and copy the image to the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Selection to Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the selected items to an external folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload Modified Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload modified images from their original sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Antialiasing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle antialiasing for the selected items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select PDF Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a specific page from the selected PDF item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim selected item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open trim editor for selected item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Voice Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record a voice memo and add it to the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize selected video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change dimentions of source video file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Swatch Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the color of the selected swatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the file path of the selected item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy File URLs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the file URLs of selected items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Image Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the image data of the selected item. For videos/gifs/pdfs current frame/page will be taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove unused files from the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Duplicate Files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find and remove files with identical content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pack Board...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a shareable .tspack package of the current board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip the selected items horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip the selected items vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Local Pan Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the selected items local pan and zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the selected items rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Transform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the selected items transforms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize to Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize the selected items to the source file dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Randomize Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Randomize the rotation of the selected items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalize Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalize the size of the selected items by area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalize by Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalize the height of the selected items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalize by Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalize the width of the selected items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teleport to Connected Portal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump view to the portal connected to the selected portal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to the next open board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to the previous open board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show undo history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Tagging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show AI tagging queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Captioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show AI captioning queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle always on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Frameless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle window frameless mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Top Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle canvas top bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase window opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease window opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse the board without being able to modify it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotbar slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key that triggers the action assigned to hotbar slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading workspace...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for the current AI edit to finish before switching boards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign-in confirmed. Finishing up...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign-in complete. Welcome, %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening browser for sign-in...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading board...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating items...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating items %1/%2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open the board.

Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessary Board Package (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing or unresolved resources (%1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pack Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a board before packing it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board has unsaved changes. Save them before packing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected folder is not a valid board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packing board...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board packed successfully:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot import into the selected folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing board...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract the board package to a folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in read-only mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open (Read Only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected file is not part of a valid board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create project folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to copy file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read note file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save board file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save to a non-empty directory!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are %1 unused files in the project.
Do you want to skip copying them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving project...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save board file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

Error: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save under another project!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening board...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open the last board.

Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error occurred while opening the last board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning for duplicate files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove duplicate files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Duplicate Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No duplicate files were found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were skipped because they changed while the dialog was open.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 selected file(s) are stored outside the board folder and will not be deleted. Only files inside the board folder can be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relink Missing File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected file type is not supported by this item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import the selected file into the project folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to relink the selected file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redownload Missing File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No missing files with a redownload URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored %1 of %2 missing files (%3 failed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>remove duplicate files</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commit</source>
        <comment>delete unused files</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Following files are not used in project. Move to trash? This operation is not undoable!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save changes to the current file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Read-only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redownload missing files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Arrange Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transform Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Items Crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset local pan and zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungroup Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Composition Overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Composition Overlays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Composition Overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Composition Overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UnRotate Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Randomize Rotations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalize Items Size By Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalize Items Size By Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalize Items Size By Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Items Transform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize To Source File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Swatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Svg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 frames</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CanvasState</name>
    <message>
        <source>Commit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply changes and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard changes and exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoryListView</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorSwatchItemEditor</name>
    <message>
        <source>Hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGBA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Caption</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompositionOverlays</name>
    <message>
        <source>Basic Drawing Grids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist Guides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic Symmetry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specialty Grids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sacred Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typography Grids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Architecture Grids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Structural Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le Corbusier Modulor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tartan Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armature 14-line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rabatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baroque Diagonal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sinister Diagonal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reciprocal Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic Symmetry Armature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmonic Armature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait Face Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figure Proportion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mural Scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loomis Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagonal Cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-Diagonal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square Grid 8x8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangular Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule of Thirds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Golden Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Golden Spiral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Golden Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagonal Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre Cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule of Fifths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadrant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comic Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storyboard Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo Construction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile App Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poster &amp; Editorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Social Media Safe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safe Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame in Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root 2 Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root 3 Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root 4 Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root 5 Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phi Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.5 Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1-Point Perspective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-Point Perspective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3-Point Perspective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isometric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimetric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trimetric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5-Point / Fisheye</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flower of Life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed of Life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metatron&apos;s Cube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vesica Piscis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sri Yantra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tree of Life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merkaba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egg of Life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fruit of Life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yin-Yang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Islamic 8-Point Star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Islamic 12-Point Star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borromean Rings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torus Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ain Soph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celtic Triquetra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platonic Solids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexagonal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radial / Circular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamond / Rhombus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polar / Spiral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-Hair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modular Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baseline Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manuscript Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hierarchical Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8pt &amp; 4pt Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12-Column Web Grid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CropSelectionState</name>
    <message>
        <source>Crop Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To move crop area, press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click and drag to create crop area</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrawingState</name>
    <message>
        <source>Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color sampler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brush radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue drawing on the selected SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color picker</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EdgeCreationState</name>
    <message>
        <source>Create edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag to another item to connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop on empty space to create a linked item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create linked item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EdgeItemsEditor</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both directions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line direction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmptyBoardWidget</name>
    <message>
        <source>Drag &amp;&amp; Drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>images, videos or urls</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>There is no folder to download into</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Gizmo</name>
    <message>
        <source>Transform Items</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupLabel</name>
    <message>
        <source>Change group label</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IdleState</name>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Re-encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel all Re-encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-encode all to H.264</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageCaptioningSubsystem</name>
    <message>
        <source>Captioning timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not generate a caption for the image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI captioning complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) captioned</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageCaptioningView</name>
    <message>
        <source>AI Captioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captioning…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%n item remaining</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageItem</name>
    <message>
        <source>The downloaded file could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to rename file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missed file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unable to load file: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageQueueView</name>
    <message>
        <source>No active project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageTaggingSubsystem</name>
    <message>
        <source>Tagging timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI tagging complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) tagged</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageTaggingView</name>
    <message>
        <source>AI Tagging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagging…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%n image remaining</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemCreationState</name>
    <message>
        <source>Create Item</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LineItem</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle Filled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamond Filled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow Opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow Filled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crows Foot (One)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crows Foot (Many)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crows Foot (One+Many)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkPreviewFetcher</name>
    <message>
        <source>Unsupported URL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Invalid language code: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load translation file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to install translator for language: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to switch language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteEditorWindow</name>
    <message>
        <source>Untitled Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note could not be saved: %1

Close it and lose the changes?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteItem</name>
    <message>
        <source>Untitled Note</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteItemEditor</name>
    <message>
        <source>Edit note</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PainterActionSet</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add White Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Black Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Text...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasterize Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extend Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extend Key 4 Frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Keys in Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel Perfect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brush Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Brush Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase Brush Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Brush Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase Brush Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-distraction mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation Hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold this key&apos;s drawing up to the next key or the end of the timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold this key&apos;s drawing for 4 frames</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortalPairCreationState</name>
    <message>
        <source>Place portal pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place the second portal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place the first portal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create portal pair</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressItem</name>
    <message>
        <source>Working...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>Invalid folder for new project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create project inside another project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select New Project Location</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectsPage</name>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle sidebar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Boards...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload boards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open existing board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open selected boards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right click to pick an image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type new project name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to rename project. Make sure you have the necessary permissions and the name is valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to parse project file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save the thumbnail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to move the selected projects to trash?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your system does not support trash. Delete project permanently?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Project Permanently</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to move project to trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create project folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select projects folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Projects Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected folder is a project. Choose another one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete and don&apos;t ask again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the category &apos;%1&apos;?
Projects in this category will become uncategorized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No categories available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open (Read Only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pack board...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import board...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit thumbnail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal in File Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign to Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from Tessary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete selected projects</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertiesWidget</name>
    <message>
        <source>Rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge drawings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relink missing file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redownload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redownload the missing file from the web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teleport to connected portal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update portal zoom (uses current canvas zoom for teleporting)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock item transform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose preview image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Footer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redownload Missing File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to redownload the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change arrows left head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change arrows right head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Images Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Images Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Group Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Group Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Gif Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Gif Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Video Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Videos Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Items Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Items Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Drawing Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Corner Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Border Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Border Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Item Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Color Swatch Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Color Swatch Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Color Swatch Caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Note Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type text...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Captioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This item has no image to caption.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a display name for the audio file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type tags below. Double click to add new tag, or use context menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Tagging</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resizing large images...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio extracted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to extract audio: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 duplicate file(s) (%2) found. Selected files will be moved to trash and all board references updated to the kept file. File removal is not undoable! Only files inside this board&apos;s content folder are scanned; files referenced outside it are never modified or removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep: %1  (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  (%2, referenced by %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut &apos;%1&apos; is used by %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard shortcut conflicts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open shortcut settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only http and https links can be downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource not found in board content: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External resource is missing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not resolve a unique name for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to copy resource %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to parse note file, copying as is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read note file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write note file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packing %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing manifest...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write the package manifest: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing board file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write the board file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write note data: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create the board package: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packing was canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to pack file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to finalize the board package: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board folder does not exist: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No destination file was specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected folder is not a valid board (no board file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected folder is not a valid board (no content folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read the board file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board package not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open the board package: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a Tessary board package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read the package manifest: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The manifest is unexpectedly large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package manifest is corrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board package contains too many files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board package contains an invalid entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board package contains an unsafe path: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board package contains a symbolic link, which is not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to inspect the board package: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board package is unexpectedly large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import was canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board package has no board file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board package has no content folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The destination folder is not empty: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create the destination folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to finalize the import: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The part of Tessary that reads and writes zip archives is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entry is larger than it claims to be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnect edge</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>(empty)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScriptCompletion</name>
    <message>
        <source>local variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional filter table: uid, type, labelContains, tag or tags.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File paths, or a single path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrangement mode: bfdw, bfdh, mer, grid, added_date, file_creation_date, file_modification_date or file_name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items or UIDs. An empty list clears the selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board id from boards.list().</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stable action id from actions.list().</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form description table: title, text and fields.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text to search for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal scene offset or position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical scene offset or position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene point table or another item handle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture options: maxSize and format.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScriptConsoleWindow</name>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>optional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Returns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find by tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture thumbnails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask for input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transform selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transform around a point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align and distribute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch edit labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boards and projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search and filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugin events and storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safe script errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungroup selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One undo step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions and settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScriptDocument</name>
    <message>
        <source>Could not open %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScriptingApi</name>
    <message>
        <source>Input field &apos;%1&apos; must have a non-empty &apos;values&apos; list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; has too many values (maximum 256).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; values must be strings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; default index %2 is out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; default &apos;%2&apos; is not in its values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An input field is missing its key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; has an unsupported type &apos;%2&apos;. Use string, int, float, bool or choice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; is duplicated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An input form cannot have more than 64 fields.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input form field #%1 must be a table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input form &apos;fields&apos; must contain tables keyed by field name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tessary.input.form expects a table with title, text and fields.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input form &apos;fields&apos; must be a table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move distance must be finite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target position must be finite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; must be a finite number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; must hold finite numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item has an invalid scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation must be a finite number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale factor must be a finite number greater than zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point must be finite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point must be a table with numeric x and y, or an item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing must be a finite number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Start searching...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchLineEdit</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SvgItem</name>
    <message>
        <source>The drawing could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TabSwitcherPopup</name>
    <message>
        <source>Open boards</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TessaryApplication</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canvas background type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use with caution, as this setting affects canvas performance. None is fastest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw borders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw borders around images, pdfs, videos and gifs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image border color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border color for image items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF border color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border color for GIF items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video border color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border color for video items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF border color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border color for PDF items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width of the media item borders in pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw group borders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw borders around groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show icons in menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show icons next to menu items. This requires app restart. Useful on MacOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seek slider size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How wide seek slider is, wider - more accurate scrubbing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use dedicated panel for playback controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show playback controls for videos, gifs, pdfs and audio in a separate panel below the selection instead of inside the properties panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-hide properties panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the properties panel and the playback controls after the mouse is not moved for the configured time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-hide delay (in seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds of stationary mouse before the properties panel is hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize border width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width of the resize border when window is in frameless mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move window threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold in pixels when to start moving window after click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep top bar in frameless mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep top bar visible when window is in frameless mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title bar auto hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically hide title bar when mouse is not near it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show board tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show tabs for open boards when more than one board is open. Ctrl+Tab still works when tabs are hidden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To the right of the pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To the left of the pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Context menus position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On which side from the pointer to show context menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When enabled, a copy is stored in the board folder so the board is portable. When disabled, the original file is referenced in place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy images into board folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy GIFs into board folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy videos into board folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy audio into board folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy PDFs into board folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy SVG files into board folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warn when deleting files outside the board folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a confirmation when Delete with File would leave files outside the board folder untouched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder where all your projects are saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved board behavior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What to do when closing the board without saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto open last scene on startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically open the last scene you worked on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of recent opened files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of recent opened files to remember</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically save the current scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autosave delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds to wait after first change before autosaving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image LOD cache location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder for image level-of-detail disk cache. Leave empty for default location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase brush size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increas brush size shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease brush size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease brush size shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brush radius key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold this key and move pointer to change brush radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brush radius drag direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move pointer vertically or horizontally to change brush radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert brush size drag direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When changing brush radius with mouse drag, swap drag direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert trackpad pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert panning direction when using touch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert slider scroll direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll up decreases the value and scroll down increases it on sliders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapping grid size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance for snapping (in scene space)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gizmo drag threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag distance after which, items translation starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternative pan shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another shortcut for panning, useful when working with graphics and display tablets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternative zoom shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another shortcut for zooming, useful when working with graphics and display tablets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternative zoom axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction for zoom axis when using alternative zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A shortcut to quickly duplicate items under mouse by dragging them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus on item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double click action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What to do on double click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring images to front when clicked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring videos to front when clicked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring text to front when clicked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring GIFs to front when clicked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring lines to front when clicked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring SVG items to front when clicked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring groups to front when clicked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring shapes to front when clicked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring PDF items to front when clicked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically reencode unsupported codecs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically reencode videos with unsupported codecs (e.g. AV1, VP9) to H.264 for smooth playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto arrange added images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Fit Decreasing Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Fit Decreasing Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximal Empty Rectangles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addition date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File creation date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File modification date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange items algorithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange items spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing between arranged items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Randomize rotation angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle to use for &apos;Randomize Rotation&apos; command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select note text on edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all text when start editing text item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video long jump duration (seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many seconds to jump when using frame jump on videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video wheel jump duration (seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many seconds to jump when scrolling the mouse wheel over a video seek slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF long jump frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many frames to jump when using frame jump on GIFs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF wheel jump frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many frames to jump when scrolling the mouse wheel over a GIF seek slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF long jump pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many pages to jump when using frame jump on PDFs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF wheel jump pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many pages to jump when scrolling the mouse wheel over a PDF seek slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio long jump duration (seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many seconds to jump when using frame jump on audio items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio wheel jump duration (seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many seconds to jump when scrolling the mouse wheel over an audio seek slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto downscale large images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically downscale large images to save memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max dimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If image width or height is larger than this value, it will be resized down. Aspect ratio will be preserved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest to trim long videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest to trim videos by duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim video max duration (in minutes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open trim editor when videos longer than given number of minutes dragged onto canvas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NearestNeighbor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image sampling type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default image sampling type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play one video at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop other videos when a new one starts playing. To keep canvas performance smooth. And lower video memory usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play one audio at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop other audio items when a new one starts playing. Lower canvas memory usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving / Loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scripting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable scripting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Luau scripts and script plugins to run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script search paths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders scanned for plugin.json manifests. The user scripts folder is always included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load trusted plugins on startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load plugins that were already approved. New plugins ask for permission the first time they are seen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script timeout (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum time a script may run before it is interrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show console on script error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Script Console when a script fails.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable automation server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen on 127.0.0.1 for editor and LLM automation clients. Disabled by default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automation server port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 chooses a random loopback port at startup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow remote scripts to edit the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When disabled, remote scripts can inspect the board but cannot change it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new script tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a script in a new tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active script.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Script As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active script as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Script Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the active script tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the selection or the whole script.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the selected text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the output pane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the Quick Help panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Output Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the script output panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color sampler key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold this key and left click, to start sample color on canvas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item type hint key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold this key to temporarily show item type hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically check for updates on startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check interval (days)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How often to check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandarin Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese Taiwan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese Hong Kong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User interface language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm project category deletion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show confirmation dialog when project projects category is being deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media Editing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> e.g. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Using cookies may risk your account being blocked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only pass cookies if you know what you are doing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Social media downloader proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy server for </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Social media downloader extra arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra arguments for </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Social media downloader format selection arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format selection arguments for </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Social media downloader format sorting arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format sorting arguments for </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download media (yt-dlp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create link card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default action for dropped web links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What happens when a web URL is dropped or pasted onto the board. Hold Ctrl while dropping to choose per drop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading workspace...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoItem</name>
    <message>
        <source>Edit To Do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Do</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UndoView</name>
    <message>
        <source>Undo History</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>The update service is not configured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid response format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received invalid response from update server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have the latest version!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No update URL available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to download update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save downloaded file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download verification failed. The file may be corrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update has been downloaded successfully. Would you like to install it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application will close to complete the installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Postponed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can install the update later by running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to launch installer. Please run it manually from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Improvements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bug Fixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Version %1 is Available!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UrlDownloadItem</name>
    <message>
        <source>Download failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoItem</name>
    <message>
        <source>Re-encoding to H.264...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading frame...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported codec - Re-encode required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This video cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Re-encoding</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoTrimEditor</name>
    <message>
        <source>Trim video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set start trim time to playback position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set end trim time to playback position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump to:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoUtils</name>
    <message>
        <source>Process failed to start: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ffmpeg failed with exit code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save frame %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No frames extracted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not determine video properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette generation failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create temporary file for in-place processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not determine video duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get video duration: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video is already being re-encoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VideoUtilsSubsystem not available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoUtilsSubsystem</name>
    <message>
        <source>Failed to query video info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to extract first frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported codec - re-encode to H.264</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to extract frame</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebLinkItem</name>
    <message>
        <source>Fetching preview...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview unavailable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebLinkItemEditor</name>
    <message>
        <source>Open link in browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit title and description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace preview image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Footer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the site name and favicon strip at the bottom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YtdlpUrlDragAndDropHandler</name>
    <message>
        <source>Download media (yt-dlp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create link card</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>global</name>
    <message>
        <source>Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When enabled, audio items in this group play sequentially by Y position instead of looping</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::compare::ComparisonActionSet</name>
    <message>
        <source>Play / Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump back 10 frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump forward 10 frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show A only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show B only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical divider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal divider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap A and B</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::compare::ComparisonViewport</name>
    <message>
        <source>Buffering...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::compare::GifFrameSource</name>
    <message>
        <source>No GIF file path was provided.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read GIF: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF contains no frames.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::compare::ImageFrameSource</name>
    <message>
        <source>No image file path was provided.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read image: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not decode image: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::compare::MediaComparisonWindow</name>
    <message>
        <source>A: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffering...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show version A only (1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show version B only (2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wipe comparison (3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical divider (4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal divider (5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap A and B (6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to window (F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to 100% (Ctrl+0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark checker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light checker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported media type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot compare &quot;%1&quot;:
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::compare::MediaFrameSource</name>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::compare::VideoFrameSource</name>
    <message>
        <source>No video file path was provided.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open video: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::fileutils</name>
    <message>
        <source>The content could not be written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::media::MediaPlayer</name>
    <message>
        <source>Audio and video cannot be played on this installation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::net::NetworkReply</name>
    <message>
        <source>The network is unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::overlay::CompositionOverlayPickerDialog</name>
    <message>
        <source>Composition Overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::paint::CanvasAppearancePanel</name>
    <message>
        <source>Checkerboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the transparency checkerboard instead of a solid color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canvas boundary line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the default canvas appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::paint::ColorPopup</name>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick custom color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::paint::EditorTopBar</name>
    <message>
        <source>Brush settings (F5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layers (F7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canvas appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color (C)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::paint::KeyPropertiesDialog</name>
    <message>
        <source>Key Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key at frame %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep this key&apos;s drawing visible on later frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra frames held after this key</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::paint::LayerPanel</name>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source Atop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add White Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Black Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (locked)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Text...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasterize Text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::paint::PaintCanvas</name>
    <message>
        <source>Image Layer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::paint::PaintCanvasView</name>
    <message>
        <source>Radius: %1 px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity: %1%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::paint::PaintRegistry</name>
    <message>
        <source>Blur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round Brush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Airbrush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ink Pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square Brush</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::paint::PainterActionSet</name>
    <message>
        <source>Brush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rect Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellipse Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polygon Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::paint::PainterWidget</name>
    <message>
        <source>Document %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1x%2  |  Frame %3  |  Layer: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extend key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extend key 4 frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brush size -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brush size +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle / Right drag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F / Shift+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brush radius / opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::paint::Stabilizer</name>
    <message>
        <source>Basic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deferred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::paint::TagPropertiesDialog</name>
    <message>
        <source>New Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping-pong</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::paint::TextInputDialog</name>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type text...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::paint::TimelineWidget</name>
    <message>
        <source>Track %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop between Start and End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep drawings visible on later frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete key at the current frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a track with its own layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Onion skinning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Tag...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Tag...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete key here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert key here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Properties...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete selected keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select keys in range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete keys</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::paint::ToolPropertiesPanel</name>
    <message>
        <source>Brush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoothing amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade in at stroke start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feather</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grow/Shrink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag on canvas to move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a tool to see its properties.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::CurveProfile</name>
    <message>
        <source>Smooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ease In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ease Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ease In-Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::colorutils</name>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eerie Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charcoal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gainsboro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platinum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Smoke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blood Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scarlet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vermilion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raspberry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot Pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deep Pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burnt Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tangerine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apricot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sienna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goldenrod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chartreuse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lime Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mustard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Khaki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cream Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shamrock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seafoam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spring Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olive Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mint Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midnight Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Royal Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodger Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cornflower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steel Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadet Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powder Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periwinkle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Slate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slate Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Slate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cool Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Blue Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadet Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ash Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deep Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thistle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wisteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lilac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dusty Rose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dusty Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dusty Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dusty Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taupe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mauve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pewter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::components::AudioButton</name>
    <message>
        <source>Mute/Unmute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::components::WindowButtons</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::AbstractBlock</name>
    <message>
        <source>Add block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag to reorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::AlwaysOnTopButton</name>
    <message>
        <source>Toggle always on top</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::AudioBlock</name>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::BlockRegistry</name>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::BorderEditor</name>
    <message>
        <source>No border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Thick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Border</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::CheckListBlock</name>
    <message>
        <source>Checklist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ColorButton</name>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ColorPicker</name>
    <message>
        <source>Pick Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::CurveEditor</name>
    <message>
        <source>Apply %1 profile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::GifBlock</name>
    <message>
        <source>GIF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::HotbarEditor</name>
    <message>
        <source>Customize Hotbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag and drop actions to and from the hotbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search actions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ImageBlock</name>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ImagePreviewWidget</name>
    <message>
        <source>Reset View</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::LoadingPage</name>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::MarkdownBlock</name>
    <message>
        <source>Start typing or press &apos;+&apos; to create a new block... Or Drag and drop images, gifs or audio from the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markdown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::MessageBoxDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::NoteEditorWidget</name>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::NotificationBellButton</name>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::NotificationTrayPopup</name>
    <message>
        <source>No notifications</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PathListEditor</name>
    <message>
        <source>Choose scripts folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a scripts search folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the selected scripts folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PdfPageModel</name>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PdfPageSelectorDialog</name>
    <message>
        <source>Select Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pages cannot be shown: this installation lacks its PDF support.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PlaybackControls</name>
    <message>
        <source>Go to start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump backward 10 frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to previous frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to next frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump forward 10 frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PointerInputButton</name>
    <message>
        <source>Click to capture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press mouse/stylus button to capture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to capture mouse/stylus button
Double-click to clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to hide history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 more)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::SettingsEditor</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conflicts: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ShortcutConflictPopup</name>
    <message>
        <source>Rebind the conflicting shortcuts, then press Apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already assigned to &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::TagsEditor</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-tag image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagging…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::TextFormatEditor</name>
    <message>
        <source>Text color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text highlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear formatting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ThumbnailEdit</name>
    <message>
        <source>Pick image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset pan and zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop an image or right click to browse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::TimecodeEdit</name>
    <message>
        <source>Supported formats: HH:MM:SS.mmm and 1h 34m 25s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ToastWidget</name>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::VideoTrimTimeline</name>
    <message>
        <source>Set start trim time here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set end trim time here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::VoiceMemoRecorderWidget</name>
    <message>
        <source>type file name...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name for this voice memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone input device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play / stop preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording gain (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record / stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No input device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone could not be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The microphone could not be opened. Check System Settings &gt; Privacy &amp; Security &gt; Microphone, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No audio input device available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone access needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable microphone access in System Settings &gt; Privacy &amp; Security &gt; Microphone, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open the selected audio file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessary::scripting::McpIntegrationDialog</name>
    <message>
        <source>MCP Integration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy mcp.json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy system prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect a client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local vision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI system prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Unsloth Desktop (recommended), LM Studio, or another MCP client to this running Tessary instance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsloth Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Open the MCP dialog in Unsloth Desktop and choose Add custom MCP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Paste the server URL above and leave authentication and headers empty; the token is already in the URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Save and refresh the tools. A board must be open in Tessary for the board tools to appear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If Remote/LAN access is enabled, the loopback URL still works on this machine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LM Studio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add this entry to mcp.json, then enable it in LM Studio&apos;s MCP panel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any MCP client that accepts a streamable HTTP URL can use the same URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local vision endpoint (used by analyze_images):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy this system prompt into your AI client for better results with small local models:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes apply immediately. Restart your AI client after adding or changing the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable MCP server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow MCP clients to edit boards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto (first loaded model)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endpoint unavailable: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endpoint responded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endpoint responded at %1. Models: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCP server is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCP server is stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCP server is stopped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCP server is disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable the server to get the URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images will be sent to this server. Use a trusted local endpoint.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptConsoleWindow</name>
    <message>
        <source>Open Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luau scripts (*.luau *.lua)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luau scripts (*.luau)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Scripts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recent scripts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Recent Scripts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new script tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Script...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a Luau script in a new tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Script As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active script under a new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register as Action...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the script to the Scripts menu as a plugin action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the active script tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the selection, or the whole script when nothing is selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the selected text (Ctrl+Enter in the editor)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload Scripts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload all script plugins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the output pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the script output panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrap Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle line wrapping in the output pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Whitespace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show tabs and spaces as visible characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the documentation panel for the symbol under the caret</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Luau code. Press Ctrl+Enter to run the selection or the whole script.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place the caret over an API member to see its documentation. Press Ctrl+Space to list completions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At %1:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished in %1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register as Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The script is empty. Write or select some code first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a name for the action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script action registered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is available in the Scripts menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script Console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; has unsaved changes. Save before closing?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptInputDialog</name>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This form has no fields.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptPluginManager</name>
    <message>
        <source>Plugins</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptingService</name>
    <message>
        <source>Script Console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Tessary script console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Script File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run a .luau script file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload Scripts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload all script plugins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Scripts Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the user scripts folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Scripting Stubs...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write tessary.d.luau for editor autocompletion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCP Integration...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Unsloth Desktop (recommended), LM Studio, or another MCP client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luau scripts (*.luau *.lua)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Scripting Stubs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scripting stubs exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script action failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No additional permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow the script plugin &quot;%1&quot; to run?

Requested permissions:
%2

Only trust scripts you understand. Scripts can modify the current board, but their changes are undoable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trust Script Plugin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
