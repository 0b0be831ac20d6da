<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn" sourcelanguage="en">
<context>
    <name>AiAttachmentsWidget</name>
    <message>
        <source>Add media...</source>
        <translation>মিডিয়া যোগ করুন...</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot; — %2 exceeds the %3 MB media limit.</source>
        <translation>&quot;%1&quot; বাদ দেওয়া হয়েছে — %2, %3 MB মিডিয়া সীমার বেশি।</translation>
    </message>
    <message>
        <source>Add media</source>
        <translation>মিডিয়া যোগ করুন</translation>
    </message>
    <message>
        <source>Media (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.tif *.tiff *.mp4 *.webm *.mov *.mkv *.avi *.m4v)</source>
        <translation>মিডিয়া (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.tif *.tiff *.mp4 *.webm *.mov *.mkv *.avi *.m4v)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>ভিডিও</translation>
    </message>
    <message>
        <source>img</source>
        <translation>ছবি</translation>
    </message>
    <message>
        <source>✕</source>
        <translation>✕</translation>
    </message>
    <message>
        <source>Remove media</source>
        <translation>মিডিয়া সরান</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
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
        <translation>AI সম্পাদনা</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>চালান</translation>
    </message>
    <message>
        <source>Additional parameters</source>
        <translation>অতিরিক্ত প্যারামিটার</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>মডেল</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>প্রম্পট</translation>
    </message>
    <message>
        <source>type your prompt here...</source>
        <translation>আপনার প্রম্পট এখানে লিখুন...</translation>
    </message>
    <message>
        <source>Reset all</source>
        <translation>সব রিসেট করুন</translation>
    </message>
    <message>
        <source>Media limit</source>
        <translation>মিডিয়া সীমা</translation>
    </message>
</context>
<context>
    <name>AiImageEditor</name>
    <message>
        <source>AI Edit</source>
        <translation>AI সম্পাদনা</translation>
    </message>
    <message>
        <source>No AI model supports the current selection.</source>
        <translation>কোনো AI মডেল বর্তমান নির্বাচন সমর্থন করে না।</translation>
    </message>
    <message>
        <source>The selected AI model is no longer available.</source>
        <translation>নির্বাচিত AI মডেলটি আর উপলভ্য নেই।</translation>
    </message>
    <message>
        <source>AI service returned no usable job.</source>
        <translation>AI পরিষেবা কোনো ব্যবহারযোগ্য জব ফেরত দেয়নি।</translation>
    </message>
    <message>
        <source>AI service returned no output.</source>
        <translation>AI পরিষেবা কোনো আউটপুট ফেরত দেয়নি।</translation>
    </message>
    <message>
        <source>AI service returned a result address that is not a web address.</source>
        <translation>AI পরিষেবা ফলাফলের এমন একটি ঠিকানা দিয়েছে যা ওয়েব ঠিকানা নয়।</translation>
    </message>
    <message>
        <source>AI service did not return a usable job.</source>
        <translation>AI পরিষেবা কোনো ব্যবহারযোগ্য জব ফেরত দেয়নি।</translation>
    </message>
    <message>
        <source>AI edit timed out.</source>
        <translation>AI সম্পাদনার সময় শেষ হয়ে গেছে।</translation>
    </message>
    <message>
        <source>Failed to download the result.</source>
        <translation>ফলাফল ডাউনলোড করা যায়নি।</translation>
    </message>
    <message>
        <source>Running AI edit...</source>
        <translation>AI সম্পাদনা চলছে...</translation>
    </message>
    <message>
        <source>AI edit complete</source>
        <translation>AI সম্পাদনা সম্পন্ন</translation>
    </message>
    <message>
        <source>The generated video was added to your board.</source>
        <translation>তৈরি করা ভিডিওটি আপনার বোর্ডে যোগ করা হয়েছে।</translation>
    </message>
    <message>
        <source>The generated image was added to your board.</source>
        <translation>তৈরি করা ছবিটি আপনার বোর্ডে যোগ করা হয়েছে।</translation>
    </message>
    <message>
        <source>Show result</source>
        <translation>ফলাফল দেখান</translation>
    </message>
    <message>
        <source>Insufficient credits</source>
        <translation>যথেষ্ট ক্রেডিট নেই</translation>
    </message>
    <message>
        <source>This model costs %1 per run.
You do not have enough credits. Top up your balance to continue?</source>
        <translation>এই মডেলের প্রতিবার চালানোর খরচ %1।
আপনার যথেষ্ট ক্রেডিট নেই। চালিয়ে যেতে ব্যালান্স টপ আপ করবেন?</translation>
    </message>
    <message>
        <source>Top up</source>
        <translation>টপ আপ করুন</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল করুন</translation>
    </message>
    <message>
        <source>Credits dashboard URL is not configured.</source>
        <translation>ক্রেডিট ড্যাশবোর্ডের URL কনফিগার করা নেই।</translation>
    </message>
    <message>
        <source>Could not open the credits dashboard.</source>
        <translation>ক্রেডিট ড্যাশবোর্ড খোলা যায়নি।</translation>
    </message>
    <message>
        <source>Credits dashboard opened</source>
        <translation>ক্রেডিট ড্যাশবোর্ড খোলা হয়েছে</translation>
    </message>
    <message>
        <source>Top up your credits in the browser, then retry the AI edit.</source>
        <translation>ব্রাউজারে আপনার ক্রেডিট টপ আপ করুন, তারপর আবার AI সম্পাদনা চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>AI edit failed</source>
        <translation>AI সম্পাদনা ব্যর্থ হয়েছে</translation>
    </message>
    <message>
        <source>The board was closed before the AI edit finished.</source>
        <translation>AI সম্পাদনা শেষ হওয়ার আগেই বোর্ডটি বন্ধ করা হয়েছে।</translation>
    </message>
    <message>
        <source>The board is read-only.</source>
        <translation>বোর্ডটি শুধু পঠনযোগ্য।</translation>
    </message>
    <message>
        <source>The result could not be added to the board.</source>
        <translation>ফলাফলটি বোর্ডে যোগ করা যায়নি।</translation>
    </message>
</context>
<context>
    <name>AiImageRequestSubsystem</name>
    <message>
        <source>AI %1 timed out.</source>
        <translation>AI %1-এর সময় শেষ হয়ে গেছে।</translation>
    </message>
    <message>
        <source>Could not prepare the image.</source>
        <translation>ছবিটি প্রস্তুত করা যায়নি।</translation>
    </message>
    <message>
        <source>Sign in required to use AI %1.</source>
        <translation>AI %1 ব্যবহার করতে সাইন ইন করতে হবে।</translation>
    </message>
    <message>
        <source>Not enough credits for AI %1.</source>
        <translation>AI %1-এর জন্য যথেষ্ট ক্রেডিট নেই।</translation>
    </message>
    <message>
        <source>AI %1 failed.</source>
        <translation>AI %1 ব্যর্থ হয়েছে।</translation>
    </message>
</context>
<context>
    <name>AiInferenceClient</name>
    <message>
        <source>Request payload is %1 — max allowed is %2 MB.</source>
        <translation>অনুরোধের আকার %1 — সর্বোচ্চ অনুমোদিত %2 MB।</translation>
    </message>
    <message>
        <source>The AI platform is not configured.</source>
        <translation>AI প্ল্যাটফর্ম কনফিগার করা নেই।</translation>
    </message>
    <message>
        <source>Authentication is not configured.</source>
        <translation>প্রমাণীকরণ কনফিগার করা নেই।</translation>
    </message>
    <message>
        <source>Sign in to use AI features.</source>
        <translation>AI ফিচার ব্যবহার করতে সাইন ইন করুন।</translation>
    </message>
</context>
<context>
    <name>AnimationTagDropdown</name>
    <message>
        <source>None</source>
        <translation>কোনোটি নয়</translation>
    </message>
</context>
<context>
    <name>AnnotationEditorWindow</name>
    <message>
        <source>Annotation</source>
        <translation>অ্যানোটেশন</translation>
    </message>
    <message>
        <source>Media Frame</source>
        <translation>মিডিয়া ফ্রেম</translation>
    </message>
    <message>
        <source>The project content folder is not available.</source>
        <translation>প্রজেক্টের কনটেন্ট ফোল্ডার উপলভ্য নেই।</translation>
    </message>
    <message>
        <source>Rendering annotation...</source>
        <translation>অ্যানোটেশন রেন্ডার করা হচ্ছে...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল করুন</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>অ্যানোটেট করুন</translation>
    </message>
    <message>
        <source>Preparing frames...</source>
        <translation>ফ্রেম প্রস্তুত করা হচ্ছে...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ফাইল</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>সম্পাদনা</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>টুল</translation>
    </message>
    <message>
        <source>View</source>
        <translation>দেখুন</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>নেভিগেশন</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>প্লেব্যাক</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Annotate - %1</source>
        <translation>অ্যানোটেট করুন - %1</translation>
    </message>
    <message>
        <source>Save changes to this annotation before closing?</source>
        <translation>বন্ধ করার আগে এই অ্যানোটেশনের পরিবর্তনগুলো সংরক্ষণ করবেন?</translation>
    </message>
    <message>
        <source>Could not determine the media properties for this item.</source>
        <translation>এই আইটেমের মিডিয়া বৈশিষ্ট্য নির্ধারণ করা যায়নি।</translation>
    </message>
    <message>
        <source>The annotation file of this item cannot be read: a newer version of the program may have written it, or it is damaged. Saving replaces it with this drawing. Save anyway?</source>
        <translation>এই আইটেমের অ্যানোটেশন ফাইলটি পড়া যাচ্ছে না: হয়তো প্রোগ্রামের নতুন কোনো সংস্করণ এটি লিখেছে, অথবা এটি ক্ষতিগ্রস্ত। সংরক্ষণ করলে এটি এই আঁকা দিয়ে প্রতিস্থাপিত হবে। তবুও সংরক্ষণ করবেন?</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2</source>
        <translation>&quot;%1&quot; খোলা যাচ্ছে না:
%2</translation>
    </message>
    <message>
        <source>The annotation of this item was changed on the board since the editor read it. Saving replaces that with this drawing. Save anyway?</source>
        <translation>সম্পাদক পড়ার পরে এই আইটেমের টীকা বোর্ডে পরিবর্তিত হয়েছে। সংরক্ষণ করলে এটি এই অঙ্কন দিয়ে প্রতিস্থাপিত হবে। তবুও সংরক্ষণ করবেন?</translation>
    </message>
    <message>
        <source>The board is read-only, so the annotation cannot be saved. It stays here until the board can take it.</source>
        <translation>বোর্ডটি শুধু-পড়ার, তাই টীকা সংরক্ষণ করা যাবে না। বোর্ড এটি নিতে না পারা পর্যন্ত এটি এখানেই থাকবে।</translation>
    </message>
    <message>
        <source>Could not remove &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; সরানো যায়নি।</translation>
    </message>
    <message>
        <source>The item was removed before its annotation was saved, and its drawing could not be kept.</source>
        <translation>টীকা সংরক্ষণ করার আগেই আইটেমটি সরানো হয়েছে, এবং এর ড্রয়িং রাখা যায়নি।</translation>
    </message>
</context>
<context>
    <name>AnnotationFileWriter</name>
    <message>
        <source>Failed to encode annotation frame %1.</source>
        <translation>অ্যানোটেশন ফ্রেম %1 এনকোড করা যায়নি।</translation>
    </message>
    <message>
        <source>Annotation manifest is too large.</source>
        <translation>অ্যানোটেশন ম্যানিফেস্ট খুব বড়।</translation>
    </message>
    <message>
        <source>Could not write &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; লেখা যায়নি।</translation>
    </message>
</context>
<context>
    <name>AnnotationFrameCache</name>
    <message>
        <source>Could not start the frame extraction thread.</source>
        <translation>ফ্রেম বের করার থ্রেড চালু করা যায়নি।</translation>
    </message>
    <message>
        <source>Frame extraction was cancelled.</source>
        <translation>ফ্রেম বের করা বাতিল করা হয়েছে।</translation>
    </message>
    <message>
        <source>No frames could be extracted.</source>
        <translation>কোনো ফ্রেম বের করা যায়নি।</translation>
    </message>
    <message>
        <source>Could not read the GIF file.</source>
        <translation>GIF ফাইলটি পড়া যায়নি।</translation>
    </message>
    <message>
        <source>Could not read the image file.</source>
        <translation>ছবির ফাইলটি পড়া যায়নি।</translation>
    </message>
    <message>
        <source>Could not create a temporary folder.</source>
        <translation>অস্থায়ী ফোল্ডার তৈরি করা যায়নি।</translation>
    </message>
    <message>
        <source>Could not write extracted frame %1.</source>
        <translation>বের করা ফ্রেম %1 লেখা যায়নি।</translation>
    </message>
    <message>
        <source>Could not start ffmpeg: %1</source>
        <translation>ffmpeg চালু করা যায়নি: %1</translation>
    </message>
    <message>
        <source>ffmpeg failed to extract frames: %1</source>
        <translation>ffmpeg ফ্রেম বের করতে পারেনি: %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>অজানা ত্রুটি</translation>
    </message>
    <message>
        <source>ffmpeg did not produce any frames.</source>
        <translation>ffmpeg কোনো ফ্রেম তৈরি করেনি।</translation>
    </message>
    <message>
        <source>Could not open the video file.</source>
        <translation>ভিডিও ফাইলটি খোলা যায়নি।</translation>
    </message>
</context>
<context>
    <name>ArrowItemsEditor</name>
    <message>
        <source>Color</source>
        <translation>রং</translation>
    </message>
</context>
<context>
    <name>AudioUtilsSubsystem</name>
    <message>
        <source>Invalid file path or duration</source>
        <translation>অবৈধ ফাইল পাথ বা সময়কাল</translation>
    </message>
    <message>
        <source>Failed to decode waveform</source>
        <translation>ওয়েভফর্ম ডিকোড করা যায়নি</translation>
    </message>
</context>
<context>
    <name>AuthManager</name>
    <message>
        <source>Sign-in is not configured.</source>
        <translation>সাইন-ইন কনফিগার করা নেই।</translation>
    </message>
    <message>
        <source>Unable to start local callback server</source>
        <translation>লোকাল কলব্যাক সার্ভার চালু করা যায়নি</translation>
    </message>
    <message>
        <source>The browser&apos;s answer was not a sign-in callback.</source>
        <translation>ব্রাউজারের উত্তরটি সাইন-ইন কলব্যাক ছিল না।</translation>
    </message>
    <message>
        <source>OAuth state mismatch</source>
        <translation>OAuth স্টেট মিলছে না</translation>
    </message>
    <message>
        <source>Authorization code missing</source>
        <translation>অনুমোদন কোড নেই</translation>
    </message>
    <message>
        <source>Token exchange failed</source>
        <translation>টোকেন বিনিময় ব্যর্থ হয়েছে</translation>
    </message>
    <message>
        <source>No refresh token available</source>
        <translation>কোনো রিফ্রেশ টোকেন উপলভ্য নেই</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>সেশনের মেয়াদ শেষ</translation>
    </message>
    <message>
        <source>Refresh response missing token</source>
        <translation>রিফ্রেশ উত্তরে টোকেন নেই</translation>
    </message>
</context>
<context>
    <name>BaseRectItem</name>
    <message>
        <source>Opacity</source>
        <translation>অস্বচ্ছতা</translation>
    </message>
    <message>
        <source>Set Z Value</source>
        <translation>স্তরের ক্রম নির্ধারণ</translation>
    </message>
</context>
<context>
    <name>BoardCanvas</name>
    <message>
        <source>Note</source>
        <translation>নোট</translation>
    </message>
    <message>
        <source>Customize hotbar</source>
        <translation>হটবার কাস্টমাইজ করুন</translation>
    </message>
    <message>
        <source>Downloading complete</source>
        <translation>ডাউনলোড সম্পন্ন</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>ফোকাস করুন</translation>
    </message>
    <message>
        <source>Drop items</source>
        <translation>আইটেম ড্রপ করা</translation>
    </message>
    <message>
        <source>Add items from folder</source>
        <translation>ফোল্ডার থেকে আইটেম যোগ করুন</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>অডিও বের করুন</translation>
    </message>
    <message>
        <source>Cannot extract audio: no active project.</source>
        <translation>অডিও বের করা যাচ্ছে না: কোনো সক্রিয় প্রজেক্ট নেই।</translation>
    </message>
    <message>
        <source>Invalid selection</source>
        <translation>অবৈধ নির্বাচন</translation>
    </message>
    <message>
        <source>Select exactly one image, video, pdf or gif item</source>
        <translation>ঠিক একটি ছবি, ভিডিও, PDF বা GIF আইটেম নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Select desired number of colors</source>
        <translation>কতগুলো রং চান তা নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Create palette</source>
        <translation>প্যালেট তৈরি করুন</translation>
    </message>
    <message>
        <source>Go to time</source>
        <translation>নির্দিষ্ট সময়ে যান</translation>
    </message>
    <message>
        <source>Select export folder</source>
        <translation>এক্সপোর্ট ফোল্ডার নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ত্রুটি</translation>
    </message>
    <message>
        <source>Failed to get video info: %1</source>
        <translation>ভিডিওর তথ্য পাওয়া যায়নি: %1</translation>
    </message>
    <message>
        <source>Resizing video...</source>
        <translation>ভিডিওর আকার পরিবর্তন করা হচ্ছে...</translation>
    </message>
    <message>
        <source>Video resize error</source>
        <translation>ভিডিওর আকার পরিবর্তনে ত্রুটি</translation>
    </message>
    <message>
        <source>Resize Video</source>
        <translation>ভিডিওর আকার পরিবর্তন করুন</translation>
    </message>
    <message>
        <source>Enter target width (px):</source>
        <translation>লক্ষ্য প্রস্থ লিখুন (px):</translation>
    </message>
    <message>
        <source>Exporting selection...</source>
        <translation>নির্বাচন এক্সপোর্ট করা হচ্ছে...</translation>
    </message>
    <message>
        <source>Preparing high-res frames...</source>
        <translation>হাই-রেজোলিউশন ফ্রেম প্রস্তুত করা হচ্ছে...</translation>
    </message>
    <message>
        <source>Rendering frames...</source>
        <translation>ফ্রেম রেন্ডার করা হচ্ছে...</translation>
    </message>
    <message>
        <source>Extract frames</source>
        <translation>ফ্রেম বের করুন</translation>
    </message>
    <message>
        <source>Rendering selection...</source>
        <translation>নির্বাচন রেন্ডার করা হচ্ছে...</translation>
    </message>
    <message>
        <source>Rendering selection (high-res)...</source>
        <translation>নির্বাচন রেন্ডার করা হচ্ছে (হাই-রেজোলিউশন)...</translation>
    </message>
    <message>
        <source>Saving image to disk...</source>
        <translation>ছবি ডিস্কে সংরক্ষণ করা হচ্ছে...</translation>
    </message>
    <message>
        <source>Extract Selection</source>
        <translation>নির্বাচন বের করুন</translation>
    </message>
    <message>
        <source>Copying image to clipboard...</source>
        <translation>ছবি ক্লিপবোর্ডে কপি করা হচ্ছে...</translation>
    </message>
    <message>
        <source>Trimming...</source>
        <translation>ট্রিম করা হচ্ছে...</translation>
    </message>
    <message>
        <source>Trim complete</source>
        <translation>ট্রিম সম্পন্ন</translation>
    </message>
    <message>
        <source>Show result</source>
        <translation>ফলাফল দেখান</translation>
    </message>
    <message>
        <source>Extracting frames...</source>
        <translation>ফ্রেম বের করা হচ্ছে...</translation>
    </message>
    <message>
        <source>Frames extracted</source>
        <translation>ফ্রেম বের করা হয়েছে</translation>
    </message>
    <message>
        <source>Could not convert audio</source>
        <translation>অডিও রূপান্তর করা যায়নি</translation>
    </message>
    <message>
        <source>The selected audio file could not be loaded into the recorder.</source>
        <translation>নির্বাচিত অডিও ফাইলটি রেকর্ডারে লোড করা যায়নি।</translation>
    </message>
    <message>
        <source>Could not load audio</source>
        <translation>অডিও লোড করা যায়নি</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>ডাউনলোড ব্যর্থ হয়েছে</translation>
    </message>
    <message>
        <source>Nothing could be downloaded from the dropped address</source>
        <translation>ছেড়ে দেওয়া ঠিকানা থেকে কিছুই ডাউনলোড করা যায়নি</translation>
    </message>
    <message>
        <source>Could not save the voice memo</source>
        <translation>ভয়েস মেমো সংরক্ষণ করা যায়নি</translation>
    </message>
    <message>
        <source>The memo could not be written to the project&apos;s content folder.</source>
        <translation>মেমোটি প্রজেক্টের কনটেন্ট ফোল্ডারে লেখা যায়নি।</translation>
    </message>
    <message>
        <source>Edit Voice Memo</source>
        <translation>ভয়েস মেমো সম্পাদনা করুন</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) downloaded</source>
        <translation>
            <numerusform>%nটি আইটেম ডাউনলোড হয়েছে</numerusform>
            <numerusform>%nটি আইটেম ডাউনলোড হয়েছে</numerusform>
        </translation>
    </message>
    <message>
        <source>Trim failed</source>
        <translation>ট্রিম ব্যর্থ হয়েছে</translation>
    </message>
    <message>
        <source>Nothing could be exported from &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; থেকে কিছুই রপ্তানি করা যায়নি।</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied, so the board shows it from where it is.</source>
        <translation>&quot;%1&quot; কপি করা যায়নি, তাই বোর্ড এটিকে যেখানে আছে সেখান থেকেই দেখাচ্ছে।</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied (%2), so the board shows it from where it is.</source>
        <translation>&quot;%1&quot; কপি করা যায়নি (%2), তাই বোর্ড এটিকে যেখানে আছে সেখান থেকেই দেখাচ্ছে।</translation>
    </message>
    <message>
        <source>File not copied into the project</source>
        <translation>ফাইলটি প্রজেক্টে কপি করা হয়নি</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) extracted</source>
        <translation>
            <numerusform>%nটি ফ্রেম বের করা হয়েছে</numerusform>
            <numerusform>%nটি ফ্রেম বের করা হয়েছে</numerusform>
        </translation>
    </message>
    <message>
        <source>No colors found</source>
        <translation>কোনো রং পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>The image could not be read.</source>
        <translation>ছবিটি পড়া যায়নি।</translation>
    </message>
    <message>
        <source>The image has no visible pixels.</source>
        <translation>ছবিটিতে দেখা যায় এমন কোনো পিক্সেল নেই।</translation>
    </message>
    <message>
        <source>Export incomplete</source>
        <translation>রপ্তানি অসম্পূর্ণ</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be written to &quot;%1&quot;.</source>
        <translation>
            <numerusform>%nটি আইটেম &quot;%1&quot;-এ লেখা যায়নি।</numerusform>
            <numerusform>%nটি আইটেম &quot;%1&quot;-এ লেখা যায়নি।</numerusform>
        </translation>
    </message>
    <message>
        <source>The picture could not be saved in the board&apos;s folder.</source>
        <translation>ছবিটি বোর্ডের ফোল্ডারে সংরক্ষণ করা যায়নি।</translation>
    </message>
    <message>
        <source>Nothing could be downloaded from the pasted address</source>
        <translation>পেস্ট করা ঠিকানা থেকে কিছুই ডাউনলোড করা যায়নি</translation>
    </message>
    <message>
        <source>The board is read-only.</source>
        <translation>বোর্ডটি শুধু পঠনযোগ্য।</translation>
    </message>
    <message>
        <source>Trim result not added</source>
        <translation>ট্রিমের ফলাফল যোগ করা হয়নি</translation>
    </message>
    <message>
        <source>The board is read-only, so the result of the trim could not be added to it.</source>
        <translation>বোর্ডটি শুধু পঠনযোগ্য, তাই ট্রিমের ফলাফল এতে যোগ করা যায়নি।</translation>
    </message>
    <message>
        <source>The board is read-only, so the result could not be added to it.</source>
        <translation>বোর্ডটি শুধু পঠনযোগ্য, তাই ফলাফল এতে যোগ করা যায়নি।</translation>
    </message>
    <message>
        <source>The board could not take the result of the trim.</source>
        <translation>বোর্ডটি ট্রিমের ফলাফল নিতে পারেনি।</translation>
    </message>
    <message>
        <source>The memo could not be written to the project&apos;s content folder (%1).</source>
        <translation>মেমোটি প্রজেক্টের কনটেন্ট ফোল্ডারে লেখা যায়নি (%1)।</translation>
    </message>
    <message>
        <source>The board did not take the memo.</source>
        <translation>বোর্ডটি মেমোটি নেয়নি।</translation>
    </message>
    <message>
        <source>Copy Selection as Image</source>
        <translation>নির্বাচন ছবি হিসেবে কপি করুন</translation>
    </message>
    <message>
        <source>The selection is too large for one picture. Select fewer items, or items that lie closer together.</source>
        <translation>নির্বাচনটি একটি ছবির জন্য অনেক বড়। কম আইটেম নির্বাচন করুন, অথবা কাছাকাছি থাকা আইটেম।</translation>
    </message>
    <message>
        <source>The video has no sound track.</source>
        <translation>ভিডিওটিতে কোনো অডিও ট্র্যাক নেই।</translation>
    </message>
    <message>
        <source>Adding %1 of %2 files...</source>
        <translation>%2টি ফাইলের মধ্যে %1টি যোগ করা হচ্ছে...</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>ফাইলগুলো যাচাই করা হচ্ছে...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল করুন</translation>
    </message>
</context>
<context>
    <name>BoardLoader</name>
    <message>
        <source>Could not open the board file.</source>
        <translation>বোর্ড ফাইলটি খোলা যায়নি।</translation>
    </message>
    <message>
        <source>Could not parse the board file: %1</source>
        <translation>বোর্ড ফাইলটি পার্স করা যায়নি: %1</translation>
    </message>
    <message>
        <source>The board file does not contain an object.</source>
        <translation>বোর্ড ফাইলে কোনো অবজেক্ট নেই।</translation>
    </message>
    <message>
        <source>The board file does not contain a board.</source>
        <translation>বোর্ড ফাইলে কোনো বোর্ড নেই।</translation>
    </message>
    <message>
        <source>The board file is too large to open.</source>
        <translation>বোর্ড ফাইলটি খোলার পক্ষে খুব বড়।</translation>
    </message>
</context>
<context>
    <name>BoardPackManifest</name>
    <message>
        <source>missing container manifest</source>
        <translation>কনটেইনার ম্যানিফেস্ট নেই</translation>
    </message>
    <message>
        <source>the board package was created by a newer Tessary version</source>
        <translation>এই বোর্ড প্যাকেজটি Tessary-এর নতুন সংস্করণে তৈরি</translation>
    </message>
</context>
<context>
    <name>BoardTab</name>
    <message>
        <source>Untitled</source>
        <translation>শিরোনামহীন</translation>
    </message>
    <message>
        <source>Unsaved board</source>
        <translation>অসংরক্ষিত বোর্ড</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>শুধু পঠনযোগ্য</translation>
    </message>
</context>
<context>
    <name>BoardTabBar</name>
    <message>
        <source>Close tab</source>
        <translation>ট্যাব বন্ধ করুন</translation>
    </message>
    <message>
        <source>All tabs</source>
        <translation>সব ট্যাব</translation>
    </message>
</context>
<context>
    <name>BoardTabButton</name>
    <message>
        <source>Close tab</source>
        <translation>ট্যাব বন্ধ করুন</translation>
    </message>
</context>
<context>
    <name>BoardWindow</name>
    <message>
        <source>Open AI editor</source>
        <translation>AI এডিটর খুলুন</translation>
    </message>
    <message>
        <source>Open the AI editor for the selected items</source>
        <translation>নির্বাচিত আইটেমগুলোর জন্য AI এডিটর খুলুন</translation>
    </message>
    <message>
        <source>Tag selected images</source>
        <translation>নির্বাচিত ছবিগুলোতে ট্যাগ দিন</translation>
    </message>
    <message>
        <source>Tag the selected images with AI</source>
        <translation>নির্বাচিত ছবিগুলোতে AI দিয়ে ট্যাগ দিন</translation>
    </message>
    <message>
        <source>Caption selected items</source>
        <translation>নির্বাচিত আইটেমের ক্যাপশন লিখুন</translation>
    </message>
    <message>
        <source>Write an AI caption on the selected items</source>
        <translation>নির্বাচিত আইটেমগুলোতে AI দিয়ে ক্যাপশন লিখুন</translation>
    </message>
    <message>
        <source>AI Login</source>
        <translation>AI লগইন</translation>
    </message>
    <message>
        <source>Check Balance</source>
        <translation>ব্যালান্স দেখুন</translation>
    </message>
    <message>
        <source>Check your AI credit balance</source>
        <translation>আপনার AI ক্রেডিট ব্যালান্স দেখুন</translation>
    </message>
    <message>
        <source>Add Funds</source>
        <translation>অর্থ যোগ করুন</translation>
    </message>
    <message>
        <source>Add funds to your AI credits in the browser</source>
        <translation>ব্রাউজারে আপনার AI ক্রেডিটে অর্থ যোগ করুন</translation>
    </message>
    <message>
        <source>Go to account</source>
        <translation>অ্যাকাউন্টে যান</translation>
    </message>
    <message>
        <source>Open the dashboard in your browser</source>
        <translation>আপনার ব্রাউজারে ড্যাশবোর্ড খুলুন</translation>
    </message>
    <message>
        <source>AI Login...</source>
        <translation>AI লগইন...</translation>
    </message>
    <message>
        <source>Sign in to the AI service</source>
        <translation>AI পরিষেবায় সাইন ইন করুন</translation>
    </message>
    <message>
        <source>AI Log Out</source>
        <translation>AI লগ আউট</translation>
    </message>
    <message>
        <source>Sign out of the AI service</source>
        <translation>AI পরিষেবা থেকে সাইন আউট করুন</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>AI API base URL is not configured.</source>
        <translation>AI API-এর বেস URL কনফিগার করা নেই।</translation>
    </message>
    <message>
        <source>Sign in to check your AI credit balance.</source>
        <translation>আপনার AI ক্রেডিট ব্যালান্স দেখতে সাইন ইন করুন।</translation>
    </message>
    <message>
        <source>Failed to check balance: %1</source>
        <translation>ব্যালান্স দেখা যায়নি: %1</translation>
    </message>
    <message>
        <source>the answer holds no balance.</source>
        <translation>উত্তরে কোনো ব্যালান্স নেই।</translation>
    </message>
    <message>
        <source>Your AI credit balance is $%1</source>
        <translation>আপনার AI ক্রেডিট ব্যালান্স $%1</translation>
    </message>
    <message>
        <source>Frontend base URL is not configured.</source>
        <translation>ফ্রন্টএন্ডের বেস URL কনফিগার করা নেই।</translation>
    </message>
    <message>
        <source>Select one or more images to tag.</source>
        <translation>ট্যাগ দেওয়ার জন্য এক বা একাধিক ছবি নির্বাচন করুন।</translation>
    </message>
    <message>
        <source>Sign in to use AI tagging.</source>
        <translation>AI ট্যাগিং ব্যবহার করতে সাইন ইন করুন।</translation>
    </message>
    <message>
        <source>AI tagging is available after you open a project.</source>
        <translation>প্রজেক্ট খোলার পর AI ট্যাগিং উপলভ্য হয়।</translation>
    </message>
    <message>
        <source>Auto-tag image</source>
        <translation>ছবিতে স্বয়ংক্রিয় ট্যাগ দিন</translation>
    </message>
    <message>
        <source>Select one or more images, videos, PDFs or link cards to caption.</source>
        <translation>ক্যাপশনের জন্য এক বা একাধিক ছবি, ভিডিও, PDF বা লিঙ্ক কার্ড নির্বাচন করুন।</translation>
    </message>
    <message>
        <source>Sign in to use AI captioning.</source>
        <translation>AI ক্যাপশনিং ব্যবহার করতে সাইন ইন করুন।</translation>
    </message>
    <message>
        <source>AI captioning is available after you open a project.</source>
        <translation>প্রজেক্ট খোলার পর AI ক্যাপশনিং উপলভ্য হয়।</translation>
    </message>
    <message>
        <source>Auto-caption item</source>
        <translation>আইটেমের স্বয়ংক্রিয় ক্যাপশন তৈরি করুন</translation>
    </message>
    <message>
        <source>The selected items have no image to caption.</source>
        <translation>নির্বাচিত আইটেমগুলোতে ক্যাপশনের জন্য কোনো ছবি নেই।</translation>
    </message>
    <message>
        <source>Go To Homepage</source>
        <translation>হোমপেজে যান</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>হোমপেজে যান</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>পছন্দসমূহ</translation>
    </message>
    <message>
        <source>Open application preferences</source>
        <translation>অ্যাপ্লিকেশনের পছন্দসমূহ খুলুন</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>প্রস্থান করুন</translation>
    </message>
    <message>
        <source>Exit application</source>
        <translation>অ্যাপ্লিকেশন থেকে প্রস্থান করুন</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ফাইল</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>সম্পাদনা</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>তৈরি করুন</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>নির্বাচন</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>রূপান্তর</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>প্লেব্যাক</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>টুল</translation>
    </message>
    <message>
        <source>View</source>
        <translation>দেখুন</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>সহায়তা</translation>
    </message>
    <message>
        <source>Read-only mode</source>
        <translation>শুধু পঠনযোগ্য মোড</translation>
    </message>
    <message>
        <source>The board has unsaved changes. Save them before entering read-only mode?

Changes made while in read-only mode are never saved.</source>
        <translation>বোর্ডে অসংরক্ষিত পরিবর্তন আছে। শুধু পঠনযোগ্য মোডে যাওয়ার আগে সেগুলো সংরক্ষণ করবেন?

শুধু পঠনযোগ্য মোডে করা পরিবর্তন কখনও সংরক্ষিত হয় না।</translation>
    </message>
    <message>
        <source>Hold Shift to open a board in a new tab</source>
        <translation>বোর্ড নতুন ট্যাবে খুলতে Shift চেপে ধরে রাখুন</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>রেখা</translation>
    </message>
    <message>
        <source>Create a line</source>
        <translation>একটি রেখা তৈরি করুন</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>টেক্সট</translation>
    </message>
    <message>
        <source>Create text</source>
        <translation>টেক্সট তৈরি করুন</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>ড্রয়িং</translation>
    </message>
    <message>
        <source>Start drawing</source>
        <translation>আঁকা শুরু করুন</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>আকৃতি</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>আয়তক্ষেত্র</translation>
    </message>
    <message>
        <source>Create rectangle shape</source>
        <translation>আয়তক্ষেত্র আকৃতি তৈরি করুন</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>বৃত্ত</translation>
    </message>
    <message>
        <source>Create circle shape</source>
        <translation>বৃত্ত আকৃতি তৈরি করুন</translation>
    </message>
    <message>
        <source>Color Swatch</source>
        <translation>রঙের নমুনা</translation>
    </message>
    <message>
        <source>Create a color swatch</source>
        <translation>একটি রঙের নমুনা তৈরি করুন</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>নোট</translation>
    </message>
    <message>
        <source>Create a note</source>
        <translation>একটি নোট তৈরি করুন</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>টু-ডু</translation>
    </message>
    <message>
        <source>Create a to-do list</source>
        <translation>একটি টু-ডু তালিকা তৈরি করুন</translation>
    </message>
    <message>
        <source>Portal</source>
        <translation>পোর্টাল</translation>
    </message>
    <message>
        <source>Spawn two connected portals</source>
        <translation>সংযুক্ত দুটি পোর্টাল তৈরি করুন</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>লিঙ্ক</translation>
    </message>
    <message>
        <source>Add a web link</source>
        <translation>একটি ওয়েব লিঙ্ক যোগ করুন</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>লিঙ্ক যোগ করুন</translation>
    </message>
    <message>
        <source>Paste a URL</source>
        <translation>একটি URL পেস্ট করুন</translation>
    </message>
    <message>
        <source>Download from social media</source>
        <translation>সোশ্যাল মিডিয়া থেকে ডাউনলোড করুন</translation>
    </message>
    <message>
        <source>Paste url here</source>
        <translation>URL এখানে পেস্ট করুন</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>ডাউনলোড হচ্ছে...</translation>
    </message>
    <message>
        <source>Download error</source>
        <translation>ডাউনলোড ত্রুটি</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>পূর্বাবস্থায় ফেরান</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>শেষ কাজটি পূর্বাবস্থায় ফেরান</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>পুনরায় করুন</translation>
    </message>
    <message>
        <source>Redo last undone action</source>
        <translation>শেষ পূর্বাবস্থায় ফেরানো কাজটি পুনরায় করুন</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>কপি করুন</translation>
    </message>
    <message>
        <source>Copy selected items</source>
        <translation>নির্বাচিত আইটেমগুলো কপি করুন</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>কাট করুন</translation>
    </message>
    <message>
        <source>Cut selected items</source>
        <translation>নির্বাচিত আইটেমগুলো কাট করুন</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>পেস্ট করুন</translation>
    </message>
    <message>
        <source>Paste items from clipboard</source>
        <translation>ক্লিপবোর্ড থেকে আইটেম পেস্ট করুন</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Delete selected items</source>
        <translation>নির্বাচিত আইটেমগুলো মুছুন</translation>
    </message>
    <message>
        <source>Delete with File</source>
        <translation>ফাইলসহ মুছুন</translation>
    </message>
    <message>
        <source>Delete selected items and their source files</source>
        <translation>নির্বাচিত আইটেম ও তাদের উৎস ফাইল মুছুন</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>নতুন...</translation>
    </message>
    <message>
        <source>Create a new board</source>
        <translation>একটি নতুন বোর্ড তৈরি করুন</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>খুলুন...</translation>
    </message>
    <message>
        <source>Open an existing board</source>
        <translation>একটি বিদ্যমান বোর্ড খুলুন</translation>
    </message>
    <message>
        <source>Open (Read Only)...</source>
        <translation>খুলুন (শুধু পঠনযোগ্য)...</translation>
    </message>
    <message>
        <source>Open an existing board in browse-only mode</source>
        <translation>একটি বিদ্যমান বোর্ড শুধু দেখার মোডে খুলুন</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Save current board</source>
        <translation>বর্তমান বোর্ড সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>এই নামে সংরক্ষণ করুন...</translation>
    </message>
    <message>
        <source>Save board with new name</source>
        <translation>বোর্ডটি নতুন নামে সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>ট্যাব বন্ধ করুন</translation>
    </message>
    <message>
        <source>Close the current tab</source>
        <translation>বর্তমান ট্যাব বন্ধ করুন</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>সব বন্ধ করুন</translation>
    </message>
    <message>
        <source>Close all open tabs</source>
        <translation>খোলা সব ট্যাব বন্ধ করুন</translation>
    </message>
    <message>
        <source>Open Board Folder...</source>
        <translation>বোর্ড ফোল্ডার খুলুন...</translation>
    </message>
    <message>
        <source>Opens board directory in explorer</source>
        <translation>বোর্ড ফোল্ডারটি ফাইল এক্সপ্লোরারে খোলে</translation>
    </message>
    <message>
        <source>About</source>
        <translation>সম্পর্কে</translation>
    </message>
    <message>
        <source>Show application information</source>
        <translation>অ্যাপ্লিকেশনের তথ্য দেখান</translation>
    </message>
    <message>
        <source>Open Documentation</source>
        <translation>ডকুমেন্টেশন খুলুন</translation>
    </message>
    <message>
        <source>Open the online documentation in your browser</source>
        <translation>অনলাইন ডকুমেন্টেশন আপনার ব্রাউজারে খুলুন</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>Discord-এ যোগ দিন</translation>
    </message>
    <message>
        <source>Join our discord for support and feature suggestions!</source>
        <translation>সহায়তা ও ফিচারের পরামর্শের জন্য আমাদের Discord-এ যোগ দিন!</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>আপডেট চেক করুন</translation>
    </message>
    <message>
        <source>Check for new version</source>
        <translation>নতুন সংস্করণ চেক করুন</translation>
    </message>
    <message>
        <source>A reference board application for creative work</source>
        <translation>সৃজনশীল কাজের জন্য একটি রেফারেন্স বোর্ড অ্যাপ্লিকেশন</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>অ্যানোটেট করুন</translation>
    </message>
    <message>
        <source>Select an image, GIF, or video item to annotate.</source>
        <translation>অ্যানোটেট করতে একটি ছবি, GIF বা ভিডিও আইটেম নির্বাচন করুন।</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>অ্যানোটেশন</translation>
    </message>
    <message>
        <source>The selected items have no annotation.</source>
        <translation>নির্বাচিত আইটেমগুলোতে কোনো অ্যানোটেশন নেই।</translation>
    </message>
    <message>
        <source>Compare Media</source>
        <translation>মিডিয়া তুলনা করুন</translation>
    </message>
    <message>
        <source>Select exactly two images, GIFs, or videos to compare.</source>
        <translation>তুলনার জন্য ঠিক দুটি ছবি, GIF বা ভিডিও নির্বাচন করুন।</translation>
    </message>
    <message>
        <source>Go to next frame</source>
        <translation>পরের ফ্রেমে যান</translation>
    </message>
    <message>
        <source>Go to the next frame of the selected item</source>
        <translation>নির্বাচিত আইটেমের পরের ফ্রেমে যান</translation>
    </message>
    <message>
        <source>Go to previous frame</source>
        <translation>আগের ফ্রেমে যান</translation>
    </message>
    <message>
        <source>Go to the previous frame of the selected item</source>
        <translation>নির্বাচিত আইটেমের আগের ফ্রেমে যান</translation>
    </message>
    <message>
        <source>Go to time</source>
        <translation>নির্দিষ্ট সময়ে যান</translation>
    </message>
    <message>
        <source>Go to a specific time in the selected video</source>
        <translation>নির্বাচিত ভিডিওর নির্দিষ্ট সময়ে যান</translation>
    </message>
    <message>
        <source>Toggle play/pause</source>
        <translation>চালান/থামান</translation>
    </message>
    <message>
        <source>Toggle play/pause for the selected item</source>
        <translation>নির্বাচিত আইটেম চালান/থামান</translation>
    </message>
    <message>
        <source>Go to start</source>
        <translation>শুরুতে যান</translation>
    </message>
    <message>
        <source>Go to the start of the selected item</source>
        <translation>নির্বাচিত আইটেমের শুরুতে যান</translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation>শেষে যান</translation>
    </message>
    <message>
        <source>Go to the end of the selected item</source>
        <translation>নির্বাচিত আইটেমের শেষে যান</translation>
    </message>
    <message>
        <source>Toggle muted</source>
        <translation>মিউট চালু/বন্ধ করুন</translation>
    </message>
    <message>
        <source>Toggle mute for the selected item</source>
        <translation>নির্বাচিত আইটেমের মিউট চালু/বন্ধ করুন</translation>
    </message>
    <message>
        <source>Add volume</source>
        <translation>ভলিউম বাড়ান</translation>
    </message>
    <message>
        <source>Increase the volume of the selected item</source>
        <translation>নির্বাচিত আইটেমের ভলিউম বাড়ান</translation>
    </message>
    <message>
        <source>Reduce volume</source>
        <translation>ভলিউম কমান</translation>
    </message>
    <message>
        <source>Decrease the volume of the selected item</source>
        <translation>নির্বাচিত আইটেমের ভলিউম কমান</translation>
    </message>
    <message>
        <source>Jump back 10 frames</source>
        <translation>10 ফ্রেম পিছিয়ে যান</translation>
    </message>
    <message>
        <source>Jump forward 10 frames</source>
        <translation>10 ফ্রেম এগিয়ে যান</translation>
    </message>
    <message>
        <source>Examples: 00:05:30.250 or 5m 30s</source>
        <translation>উদাহরণ: 00:05:30.250 বা 5m 30s</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>সব নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Select all items on canvas</source>
        <translation>ক্যানভাসের সব আইটেম নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>সব নির্বাচন বাতিল করুন</translation>
    </message>
    <message>
        <source>Clear current selection</source>
        <translation>বর্তমান নির্বাচন বাতিল করুন</translation>
    </message>
    <message>
        <source>Frame Selection</source>
        <translation>নির্বাচন দৃশ্যে ফিট করুন</translation>
    </message>
    <message>
        <source>Center view on selected items</source>
        <translation>নির্বাচিত আইটেমগুলোকে দৃশ্যের কেন্দ্রে আনুন</translation>
    </message>
    <message>
        <source>Group Selection</source>
        <translation>নির্বাচন গ্রুপ করুন</translation>
    </message>
    <message>
        <source>Group selected items together</source>
        <translation>নির্বাচিত আইটেমগুলো একসাথে গ্রুপ করুন</translation>
    </message>
    <message>
        <source>Ungroup Selection</source>
        <translation>নির্বাচনের গ্রুপ ভাঙুন</translation>
    </message>
    <message>
        <source>Ungroup selected items</source>
        <translation>নির্বাচিত আইটেমগুলোর গ্রুপ ভাঙুন</translation>
    </message>
    <message>
        <source>Bring to front</source>
        <translation>সবার সামনে আনুন</translation>
    </message>
    <message>
        <source>Move selected items to front</source>
        <translation>নির্বাচিত আইটেমগুলো সবার সামনে আনুন</translation>
    </message>
    <message>
        <source>Put to back</source>
        <translation>সবার পেছনে পাঠান</translation>
    </message>
    <message>
        <source>Move selected items to back</source>
        <translation>নির্বাচিত আইটেমগুলো সবার পেছনে পাঠান</translation>
    </message>
    <message>
        <source>Toggle grayscale</source>
        <translation>গ্রেস্কেল চালু/বন্ধ করুন</translation>
    </message>
    <message>
        <source>Toggle grayscale on selected items</source>
        <translation>নির্বাচিত আইটেমগুলোতে গ্রেস্কেল চালু/বন্ধ করুন</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>সারিবদ্ধকরণ</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>বাঁয়ে সারিবদ্ধ করুন</translation>
    </message>
    <message>
        <source>Align items to left</source>
        <translation>আইটেমগুলো বাঁ দিকে সারিবদ্ধ করুন</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>ডানে সারিবদ্ধ করুন</translation>
    </message>
    <message>
        <source>Align items to right</source>
        <translation>আইটেমগুলো ডান দিকে সারিবদ্ধ করুন</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>উপরে সারিবদ্ধ করুন</translation>
    </message>
    <message>
        <source>Align items to top</source>
        <translation>আইটেমগুলো উপরের দিকে সারিবদ্ধ করুন</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>নিচে সারিবদ্ধ করুন</translation>
    </message>
    <message>
        <source>Align items to bottom</source>
        <translation>আইটেমগুলো নিচের দিকে সারিবদ্ধ করুন</translation>
    </message>
    <message>
        <source>Align vertical center</source>
        <translation>উল্লম্ব কেন্দ্রে সারিবদ্ধ করুন</translation>
    </message>
    <message>
        <source>Align items to vertical center</source>
        <translation>আইটেমগুলো উল্লম্ব কেন্দ্রে সারিবদ্ধ করুন</translation>
    </message>
    <message>
        <source>Align horizontal center</source>
        <translation>অনুভূমিক কেন্দ্রে সারিবদ্ধ করুন</translation>
    </message>
    <message>
        <source>Align items to horizontal center</source>
        <translation>আইটেমগুলো অনুভূমিক কেন্দ্রে সারিবদ্ধ করুন</translation>
    </message>
    <message>
        <source>Distribute vertical</source>
        <translation>উল্লম্বভাবে বিন্যস্ত করুন</translation>
    </message>
    <message>
        <source>Distribute items vertically</source>
        <translation>আইটেমগুলো উল্লম্বভাবে সমান দূরত্বে বিন্যস্ত করুন</translation>
    </message>
    <message>
        <source>Distribute horizontally</source>
        <translation>অনুভূমিকভাবে বিন্যস্ত করুন</translation>
    </message>
    <message>
        <source>Distribute items horizontally</source>
        <translation>আইটেমগুলো অনুভূমিকভাবে সমান দূরত্বে বিন্যস্ত করুন</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>বিন্যাস</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>সাজান</translation>
    </message>
    <message>
        <source>Arrange selected items using default algorithm selected in preferences</source>
        <translation>পছন্দসমূহে বেছে নেওয়া ডিফল্ট অ্যালগরিদম দিয়ে নির্বাচিত আইটেমগুলো সাজান</translation>
    </message>
    <message>
        <source>Arrange Best Fit Decreasing Height</source>
        <translation>সাজান: বেস্ট ফিট, ক্রমহ্রাসমান উচ্চতা</translation>
    </message>
    <message>
        <source>Arrange by height, tallest first</source>
        <translation>উচ্চতা অনুযায়ী সাজান, সবচেয়ে লম্বাটি আগে</translation>
    </message>
    <message>
        <source>Arrange Best Fit Decreasing Width</source>
        <translation>সাজান: বেস্ট ফিট, ক্রমহ্রাসমান প্রস্থ</translation>
    </message>
    <message>
        <source>Arrange by width, widest first</source>
        <translation>প্রস্থ অনুযায়ী সাজান, সবচেয়ে চওড়াটি আগে</translation>
    </message>
    <message>
        <source>Arrange Maximal Empty Rectangles</source>
        <translation>সাজান: সর্বাধিক খালি আয়তক্ষেত্র</translation>
    </message>
    <message>
        <source>Arrange using empty space algorithm</source>
        <translation>খালি জায়গার অ্যালগরিদম দিয়ে সাজান</translation>
    </message>
    <message>
        <source>Arrange by Added Date</source>
        <translation>যোগ করার তারিখ অনুযায়ী সাজান</translation>
    </message>
    <message>
        <source>Arrange by when items were added</source>
        <translation>আইটেমগুলো কখন যোগ করা হয়েছে সেই অনুযায়ী সাজান</translation>
    </message>
    <message>
        <source>Arrange by File Creation Date</source>
        <translation>ফাইল তৈরির তারিখ অনুযায়ী সাজান</translation>
    </message>
    <message>
        <source>Arrange by file creation date</source>
        <translation>ফাইল তৈরির তারিখ অনুযায়ী সাজান</translation>
    </message>
    <message>
        <source>Arrange by File Modification Date</source>
        <translation>ফাইল পরিবর্তনের তারিখ অনুযায়ী সাজান</translation>
    </message>
    <message>
        <source>Arrange by file modification date</source>
        <translation>ফাইল পরিবর্তনের তারিখ অনুযায়ী সাজান</translation>
    </message>
    <message>
        <source>Arrange by File Name</source>
        <translation>ফাইলের নাম অনুযায়ী সাজান</translation>
    </message>
    <message>
        <source>Arrange alphabetically by filename</source>
        <translation>ফাইলের নাম অনুযায়ী বর্ণানুক্রমে সাজান</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>খুঁজুন</translation>
    </message>
    <message>
        <source>Find anything</source>
        <translation>যেকোনো কিছু খুঁজুন</translation>
    </message>
    <message>
        <source>Try to download video from social media (YouTube, X, Twitch, and more)</source>
        <translation>সোশ্যাল মিডিয়া (YouTube, X, Twitch এবং আরও) থেকে ভিডিও ডাউনলোডের চেষ্টা করুন</translation>
    </message>
    <message>
        <source>Open Source File</source>
        <translation>উৎস ফাইল খুলুন</translation>
    </message>
    <message>
        <source>Open file associated with this item</source>
        <translation>এই আইটেমের সাথে যুক্ত ফাইল খুলুন</translation>
    </message>
    <message>
        <source>Open Source Folder</source>
        <translation>উৎস ফোল্ডার খুলুন</translation>
    </message>
    <message>
        <source>Open the folder where the file associated with this item is located</source>
        <translation>এই আইটেমের সাথে যুক্ত ফাইলটি যে ফোল্ডারে আছে সেটি খুলুন</translation>
    </message>
    <message>
        <source>Relink Missing File...</source>
        <translation>হারানো ফাইল পুনরায় লিঙ্ক করুন...</translation>
    </message>
    <message>
        <source>Choose a new source file for the selected item</source>
        <translation>নির্বাচিত আইটেমের জন্য নতুন উৎস ফাইল বেছে নিন</translation>
    </message>
    <message>
        <source>Redownload Missing Files...</source>
        <translation>হারানো ফাইলগুলো আবার ডাউনলোড করুন...</translation>
    </message>
    <message>
        <source>Download all missing files from their source URLs</source>
        <translation>হারানো সব ফাইল তাদের উৎস URL থেকে ডাউনলোড করুন</translation>
    </message>
    <message>
        <source>Open Item Web URL</source>
        <translation>আইটেমের ওয়েব URL খুলুন</translation>
    </message>
    <message>
        <source>Open the web URL associated with this item</source>
        <translation>এই আইটেমের সাথে যুক্ত ওয়েব URL খুলুন</translation>
    </message>
    <message>
        <source>Copy Item Web URL</source>
        <translation>আইটেমের ওয়েব URL কপি করুন</translation>
    </message>
    <message>
        <source>Copy the web URL associated with this item</source>
        <translation>এই আইটেমের সাথে যুক্ত ওয়েব URL কপি করুন</translation>
    </message>
    <message>
        <source>Refresh Link Preview</source>
        <translation>লিঙ্ক প্রিভিউ রিফ্রেশ করুন</translation>
    </message>
    <message>
        <source>Re-fetch the preview for the selected link</source>
        <translation>নির্বাচিত লিঙ্কের প্রিভিউ আবার আনুন</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>ক্রপ করুন</translation>
    </message>
    <message>
        <source>Crop the active canvas selection</source>
        <translation>ক্যানভাসের সক্রিয় নির্বাচন ক্রপ করুন</translation>
    </message>
    <message>
        <source>Reset Crop</source>
        <translation>ক্রপ রিসেট করুন</translation>
    </message>
    <message>
        <source>Reset the selected items cropping</source>
        <translation>নির্বাচিত আইটেমগুলোর ক্রপ রিসেট করুন</translation>
    </message>
    <message>
        <source>Extract Frame</source>
        <translation>ফ্রেম বের করুন</translation>
    </message>
    <message>
        <source>For each selected item, save current frame as image</source>
        <translation>প্রতিটি নির্বাচিত আইটেমের বর্তমান ফ্রেম ছবি হিসেবে সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Annotate...</source>
        <translation>অ্যানোটেট করুন...</translation>
    </message>
    <message>
        <source>Draw on each frame of the selected image, GIF, or video</source>
        <translation>নির্বাচিত ছবি, GIF বা ভিডিওর প্রতিটি ফ্রেমে আঁকুন</translation>
    </message>
    <message>
        <source>Remove Annotation</source>
        <translation>অ্যানোটেশন সরান</translation>
    </message>
    <message>
        <source>Delete the annotations attached to the selected items</source>
        <translation>নির্বাচিত আইটেমগুলোর সাথে যুক্ত অ্যানোটেশন মুছুন</translation>
    </message>
    <message>
        <source>Compare...</source>
        <translation>তুলনা করুন...</translation>
    </message>
    <message>
        <source>Compare two selected images, GIFs, or videos with a wipe slider</source>
        <translation>নির্বাচিত দুটি ছবি, GIF বা ভিডিও ওয়াইপ স্লাইডার দিয়ে তুলনা করুন</translation>
    </message>
    <message>
        <source>Apply Composition Overlay...</source>
        <translation>কম্পোজিশন ওভারলে প্রয়োগ করুন...</translation>
    </message>
    <message>
        <source>Attach a geometric composition armature to the selected items</source>
        <translation>নির্বাচিত আইটেমগুলোতে জ্যামিতিক কম্পোজিশন আর্মেচার যুক্ত করুন</translation>
    </message>
    <message>
        <source>Cycle Composition Overlays</source>
        <translation>কম্পোজিশন ওভারলে পালাক্রমে বদলান</translation>
    </message>
    <message>
        <source>Advance the selected items to the next composition overlay</source>
        <translation>নির্বাচিত আইটেমগুলোতে পরের কম্পোজিশন ওভারলে দিন</translation>
    </message>
    <message>
        <source>Cycle Composition Overlays Backward</source>
        <translation>কম্পোজিশন ওভারলে উল্টো ক্রমে বদলান</translation>
    </message>
    <message>
        <source>Advance the selected items to the previous composition overlay</source>
        <translation>নির্বাচিত আইটেমগুলোতে আগের কম্পোজিশন ওভারলে দিন</translation>
    </message>
    <message>
        <source>Remove Composition Overlays</source>
        <translation>কম্পোজিশন ওভারলে সরান</translation>
    </message>
    <message>
        <source>Detach all composition overlays from the selected items</source>
        <translation>নির্বাচিত আইটেমগুলো থেকে সব কম্পোজিশন ওভারলে সরান</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>অডিও বের করুন</translation>
    </message>
    <message>
        <source>Extract audio track from the selected video as MP3</source>
        <translation>নির্বাচিত ভিডিওর অডিও ট্র্যাক MP3 হিসেবে বের করুন</translation>
    </message>
    <message>
        <source>Extract Selection as Image</source>
        <translation>নির্বাচন ছবি হিসেবে বের করুন</translation>
    </message>
    <message>
        <source>Save the selected items as a single image</source>
        <translation>নির্বাচিত আইটেমগুলো একটি ছবি হিসেবে সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Copy Selection as Image</source>
        <translation>নির্বাচন ছবি হিসেবে কপি করুন</translation>
    </message>
    <message>
        <source>Render the selected items and copy the image to the clipboard</source>
        <translation>নির্বাচিত আইটেমগুলো রেন্ডার করে ছবিটি ক্লিপবোর্ডে কপি করুন</translation>
    </message>
    <message>
        <source>Export Selection to Folder</source>
        <translation>নির্বাচন ফোল্ডারে এক্সপোর্ট করুন</translation>
    </message>
    <message>
        <source>Export the selected items to an external folder</source>
        <translation>নির্বাচিত আইটেমগুলো একটি বাইরের ফোল্ডারে এক্সপোর্ট করুন</translation>
    </message>
    <message>
        <source>Reload Modified Images</source>
        <translation>পরিবর্তিত ছবিগুলো আবার লোড করুন</translation>
    </message>
    <message>
        <source>Reload modified images from their original sources</source>
        <translation>পরিবর্তিত ছবিগুলো তাদের মূল উৎস থেকে আবার লোড করুন</translation>
    </message>
    <message>
        <source>Toggle Antialiasing</source>
        <translation>অ্যান্টিএলিয়াসিং চালু/বন্ধ করুন</translation>
    </message>
    <message>
        <source>Toggle antialiasing for the selected items</source>
        <translation>নির্বাচিত আইটেমগুলোর অ্যান্টিএলিয়াসিং চালু/বন্ধ করুন</translation>
    </message>
    <message>
        <source>Select PDF Page</source>
        <translation>PDF পৃষ্ঠা নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Select a specific page from the selected PDF item</source>
        <translation>নির্বাচিত PDF আইটেম থেকে নির্দিষ্ট পৃষ্ঠা নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Trim selected item</source>
        <translation>নির্বাচিত আইটেম ট্রিম করুন</translation>
    </message>
    <message>
        <source>Open trim editor for selected item</source>
        <translation>নির্বাচিত আইটেমের জন্য ট্রিম এডিটর খুলুন</translation>
    </message>
    <message>
        <source>Record Voice Memo</source>
        <translation>ভয়েস মেমো রেকর্ড করুন</translation>
    </message>
    <message>
        <source>Record a voice memo and add it to the board</source>
        <translation>ভয়েস মেমো রেকর্ড করে বোর্ডে যোগ করুন</translation>
    </message>
    <message>
        <source>Resize selected video</source>
        <translation>নির্বাচিত ভিডিওর আকার পরিবর্তন করুন</translation>
    </message>
    <message>
        <source>Change dimentions of source video file</source>
        <translation>উৎস ভিডিও ফাইলের মাপ পরিবর্তন করুন</translation>
    </message>
    <message>
        <source>Extract Palette</source>
        <translation>প্যালেট বের করুন</translation>
    </message>
    <message>
        <source>Copy Swatch Color</source>
        <translation>রঙের নমুনার রং কপি করুন</translation>
    </message>
    <message>
        <source>Copy the color of the selected swatch</source>
        <translation>নির্বাচিত রঙের নমুনার রং কপি করুন</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>ফাইল পাথ কপি করুন</translation>
    </message>
    <message>
        <source>Copy the file path of the selected item</source>
        <translation>নির্বাচিত আইটেমের ফাইল পাথ কপি করুন</translation>
    </message>
    <message>
        <source>Copy File URLs</source>
        <translation>ফাইল URL কপি করুন</translation>
    </message>
    <message>
        <source>Copy the file URLs of selected items</source>
        <translation>নির্বাচিত আইটেমগুলোর ফাইল URL কপি করুন</translation>
    </message>
    <message>
        <source>Copy Image Data</source>
        <translation>ছবির ডেটা কপি করুন</translation>
    </message>
    <message>
        <source>Copy the image data of the selected item. For videos/gifs/pdfs current frame/page will be taken</source>
        <translation>নির্বাচিত আইটেমের ছবির ডেটা কপি করুন। ভিডিও/GIF/PDF-এর ক্ষেত্রে বর্তমান ফ্রেম/পৃষ্ঠা নেওয়া হবে</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>পরিষ্কার করুন...</translation>
    </message>
    <message>
        <source>Remove unused files from the board</source>
        <translation>বোর্ড থেকে অব্যবহৃত ফাইল সরান</translation>
    </message>
    <message>
        <source>Remove Duplicate Files...</source>
        <translation>ডুপ্লিকেট ফাইল সরান...</translation>
    </message>
    <message>
        <source>Find and remove files with identical content</source>
        <translation>একই কনটেন্টের ফাইল খুঁজে সরান</translation>
    </message>
    <message>
        <source>Pack Board...</source>
        <translation>বোর্ড প্যাক করুন...</translation>
    </message>
    <message>
        <source>Create a shareable .tspack package of the current board</source>
        <translation>বর্তমান বোর্ডের শেয়ারযোগ্য .tspack প্যাকেজ তৈরি করুন</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>অনুভূমিকভাবে উল্টান</translation>
    </message>
    <message>
        <source>Flip the selected items horizontally</source>
        <translation>নির্বাচিত আইটেমগুলো অনুভূমিকভাবে উল্টান</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>উল্লম্বভাবে উল্টান</translation>
    </message>
    <message>
        <source>Flip the selected items vertically</source>
        <translation>নির্বাচিত আইটেমগুলো উল্লম্বভাবে উল্টান</translation>
    </message>
    <message>
        <source>Reset Local Pan Zoom</source>
        <translation>লোকাল প্যান/জুম রিসেট করুন</translation>
    </message>
    <message>
        <source>Reset the selected items local pan and zoom</source>
        <translation>নির্বাচিত আইটেমগুলোর লোকাল প্যান ও জুম রিসেট করুন</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>ঘূর্ণন রিসেট করুন</translation>
    </message>
    <message>
        <source>Reset the selected items rotation</source>
        <translation>নির্বাচিত আইটেমগুলোর ঘূর্ণন রিসেট করুন</translation>
    </message>
    <message>
        <source>Reset Transform</source>
        <translation>রূপান্তর রিসেট করুন</translation>
    </message>
    <message>
        <source>Reset the selected items transforms</source>
        <translation>নির্বাচিত আইটেমগুলোর রূপান্তর রিসেট করুন</translation>
    </message>
    <message>
        <source>Resize to Source</source>
        <translation>উৎসের আকারে আনুন</translation>
    </message>
    <message>
        <source>Resize the selected items to the source file dimensions</source>
        <translation>নির্বাচিত আইটেমগুলোকে উৎস ফাইলের মাপে আনুন</translation>
    </message>
    <message>
        <source>Randomize Rotation</source>
        <translation>ঘূর্ণন এলোমেলো করুন</translation>
    </message>
    <message>
        <source>Randomize the rotation of the selected items</source>
        <translation>নির্বাচিত আইটেমগুলোর ঘূর্ণন এলোমেলো করুন</translation>
    </message>
    <message>
        <source>Normalize Size</source>
        <translation>আকার সমান করুন</translation>
    </message>
    <message>
        <source>Normalize the size of the selected items by area</source>
        <translation>ক্ষেত্রফলের ভিত্তিতে নির্বাচিত আইটেমগুলোর আকার সমান করুন</translation>
    </message>
    <message>
        <source>Normalize by Height</source>
        <translation>উচ্চতা অনুযায়ী সমান করুন</translation>
    </message>
    <message>
        <source>Normalize the height of the selected items</source>
        <translation>নির্বাচিত আইটেমগুলোর উচ্চতা সমান করুন</translation>
    </message>
    <message>
        <source>Normalize by Width</source>
        <translation>প্রস্থ অনুযায়ী সমান করুন</translation>
    </message>
    <message>
        <source>Normalize the width of the selected items</source>
        <translation>নির্বাচিত আইটেমগুলোর প্রস্থ সমান করুন</translation>
    </message>
    <message>
        <source>Teleport to Connected Portal</source>
        <translation>সংযুক্ত পোর্টালে টেলিপোর্ট করুন</translation>
    </message>
    <message>
        <source>Jump view to the portal connected to the selected portal</source>
        <translation>দৃশ্যটি নির্বাচিত পোর্টালের সাথে সংযুক্ত পোর্টালে নিয়ে যান</translation>
    </message>
    <message>
        <source>Next Tab</source>
        <translation>পরের ট্যাব</translation>
    </message>
    <message>
        <source>Switch to the next open board</source>
        <translation>পরের খোলা বোর্ডে যান</translation>
    </message>
    <message>
        <source>Previous Tab</source>
        <translation>আগের ট্যাব</translation>
    </message>
    <message>
        <source>Switch to the previous open board</source>
        <translation>আগের খোলা বোর্ডে যান</translation>
    </message>
    <message>
        <source>Undo History</source>
        <translation>পূর্বাবস্থার ইতিহাস</translation>
    </message>
    <message>
        <source>Show undo history</source>
        <translation>পূর্বাবস্থার ইতিহাস দেখান</translation>
    </message>
    <message>
        <source>AI Tagging</source>
        <translation>AI ট্যাগিং</translation>
    </message>
    <message>
        <source>Show AI tagging queue</source>
        <translation>AI ট্যাগিং সারি দেখান</translation>
    </message>
    <message>
        <source>AI Captioning</source>
        <translation>AI ক্যাপশনিং</translation>
    </message>
    <message>
        <source>Show AI captioning queue</source>
        <translation>AI ক্যাপশনিং সারি দেখান</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>সবসময় সবার উপরে</translation>
    </message>
    <message>
        <source>Toggle always on top</source>
        <translation>সবসময় সবার উপরে চালু/বন্ধ করুন</translation>
    </message>
    <message>
        <source>Toggle Frameless</source>
        <translation>ফ্রেমহীন চালু/বন্ধ করুন</translation>
    </message>
    <message>
        <source>Toggle window frameless mode</source>
        <translation>উইন্ডোর ফ্রেমহীন মোড চালু/বন্ধ করুন</translation>
    </message>
    <message>
        <source>Toggle Top Bar</source>
        <translation>টপ বার চালু/বন্ধ করুন</translation>
    </message>
    <message>
        <source>Toggle canvas top bar</source>
        <translation>ক্যানভাসের টপ বার চালু/বন্ধ করুন</translation>
    </message>
    <message>
        <source>Increase Opacity</source>
        <translation>অস্বচ্ছতা বাড়ান</translation>
    </message>
    <message>
        <source>Increase window opacity</source>
        <translation>উইন্ডোর অস্বচ্ছতা বাড়ান</translation>
    </message>
    <message>
        <source>Decrease Opacity</source>
        <translation>অস্বচ্ছতা কমান</translation>
    </message>
    <message>
        <source>Decrease window opacity</source>
        <translation>উইন্ডোর অস্বচ্ছতা কমান</translation>
    </message>
    <message>
        <source>Browse the board without being able to modify it</source>
        <translation>বোর্ডে কোনো পরিবর্তন না করে সেটি ব্রাউজ করুন</translation>
    </message>
    <message>
        <source>Hotbar slot %1</source>
        <translation>হটবার স্লট %1</translation>
    </message>
    <message>
        <source>Key that triggers the action assigned to hotbar slot %1</source>
        <translation>যে কী হটবার স্লট %1-এ বরাদ্দ অ্যাকশন চালায়</translation>
    </message>
    <message>
        <source>Loading workspace...</source>
        <translation>ওয়ার্কস্পেস লোড হচ্ছে...</translation>
    </message>
    <message>
        <source>Wait for the current AI edit to finish before switching boards.</source>
        <translation>বোর্ড বদলানোর আগে বর্তমান AI সম্পাদনা শেষ হওয়া পর্যন্ত অপেক্ষা করুন।</translation>
    </message>
    <message>
        <source>Sign-in confirmed. Finishing up...</source>
        <translation>সাইন-ইন নিশ্চিত হয়েছে। শেষ ধাপগুলো সম্পন্ন হচ্ছে...</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>%1 হিসেবে সাইন ইন করা আছে</translation>
    </message>
    <message>
        <source>Sign-in complete. Welcome, %1.</source>
        <translation>সাইন-ইন সম্পন্ন। স্বাগতম, %1।</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>সাইন ইন হচ্ছে...</translation>
    </message>
    <message>
        <source>Signed in.</source>
        <translation>সাইন ইন হয়েছে।</translation>
    </message>
    <message>
        <source>Opening browser for sign-in...</source>
        <translation>সাইন-ইনের জন্য ব্রাউজার খোলা হচ্ছে...</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>সাইন-ইন ব্যর্থ হয়েছে</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>খুলুন</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ত্রুটি</translation>
    </message>
    <message>
        <source>Reading board...</source>
        <translation>বোর্ড পড়া হচ্ছে...</translation>
    </message>
    <message>
        <source>Creating items...</source>
        <translation>আইটেম তৈরি করা হচ্ছে...</translation>
    </message>
    <message>
        <source>Creating items %1/%2...</source>
        <translation>আইটেম তৈরি করা হচ্ছে %1/%2...</translation>
    </message>
    <message>
        <source>Loading failed.</source>
        <translation>লোড করা যায়নি।</translation>
    </message>
    <message>
        <source>Startup Error</source>
        <translation>চালু হওয়ার সময় ত্রুটি</translation>
    </message>
    <message>
        <source>Failed to open the board.

Error: %1</source>
        <translation>বোর্ডটি খোলা যায়নি।

ত্রুটি: %1</translation>
    </message>
    <message>
        <source>Tessary Board Package (*.%1)</source>
        <translation>Tessary বোর্ড প্যাকেজ (*.%1)</translation>
    </message>
    <message>
        <source>Missing or unresolved resources (%1):</source>
        <translation>হারানো বা অমীমাংসিত রিসোর্স (%1):</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pack Board</source>
        <translation>বোর্ড প্যাক করুন</translation>
    </message>
    <message>
        <source>Open a board before packing it.</source>
        <translation>প্যাক করার আগে একটি বোর্ড খুলুন।</translation>
    </message>
    <message>
        <source>The board has unsaved changes. Save them before packing?</source>
        <translation>বোর্ডে অসংরক্ষিত পরিবর্তন আছে। প্যাক করার আগে সেগুলো সংরক্ষণ করবেন?</translation>
    </message>
    <message>
        <source>The selected folder is not a valid board.</source>
        <translation>নির্বাচিত ফোল্ডারটি বৈধ বোর্ড নয়।</translation>
    </message>
    <message>
        <source>Packing board...</source>
        <translation>বোর্ড প্যাক করা হচ্ছে...</translation>
    </message>
    <message>
        <source>Board packed successfully:
%1</source>
        <translation>বোর্ড সফলভাবে প্যাক করা হয়েছে:
%1</translation>
    </message>
    <message>
        <source>Import Board</source>
        <translation>বোর্ড ইমপোর্ট করুন</translation>
    </message>
    <message>
        <source>Cannot import into the selected folder: %1</source>
        <translation>নির্বাচিত ফোল্ডারে ইমপোর্ট করা যাচ্ছে না: %1</translation>
    </message>
    <message>
        <source>Importing board...</source>
        <translation>বোর্ড ইমপোর্ট করা হচ্ছে...</translation>
    </message>
    <message>
        <source>Extract the board package to a folder:</source>
        <translation>বোর্ড প্যাকেজটি একটি ফোল্ডারে এক্সট্র্যাক্ট করুন:</translation>
    </message>
    <message>
        <source>Open in read-only mode</source>
        <translation>শুধু পঠনযোগ্য মোডে খুলুন</translation>
    </message>
    <message>
        <source>Open (Read Only)</source>
        <translation>খুলুন (শুধু পঠনযোগ্য)</translation>
    </message>
    <message>
        <source>The selected file is not part of a valid board.</source>
        <translation>নির্বাচিত ফাইলটি কোনো বৈধ বোর্ডের অংশ নয়।</translation>
    </message>
    <message>
        <source>Failed to create project folder: %1</source>
        <translation>প্রজেক্ট ফোল্ডার তৈরি করা যায়নি: %1</translation>
    </message>
    <message>
        <source>Failed to copy file: %1</source>
        <translation>ফাইল কপি করা যায়নি: %1</translation>
    </message>
    <message>
        <source>Copying %1...</source>
        <translation>%1 কপি করা হচ্ছে...</translation>
    </message>
    <message>
        <source>Failed to read note file: %1</source>
        <translation>নোট ফাইল পড়া যায়নি: %1</translation>
    </message>
    <message>
        <source>Failed to save board file: %1</source>
        <translation>বোর্ড ফাইল সংরক্ষণ করা যায়নি: %1</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>প্রজেক্ট এই নামে সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>তথ্য</translation>
    </message>
    <message>
        <source>Cannot save to a non-empty directory!</source>
        <translation>খালি নয় এমন ফোল্ডারে সংরক্ষণ করা যাবে না!</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>প্রজেক্ট সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Saving project...</source>
        <translation>প্রজেক্ট সংরক্ষণ করা হচ্ছে...</translation>
    </message>
    <message>
        <source>Failed to save board file</source>
        <translation>বোর্ড ফাইল সংরক্ষণ করা যায়নি</translation>
    </message>
    <message>
        <source>Failed to save file!</source>
        <translation>ফাইল সংরক্ষণ করা যায়নি!</translation>
    </message>
    <message>
        <source>%1

Error: %2</source>
        <translation>%1

ত্রুটি: %2</translation>
    </message>
    <message>
        <source>Cannot save under another project!</source>
        <translation>অন্য প্রজেক্টের ভেতরে সংরক্ষণ করা যাবে না!</translation>
    </message>
    <message>
        <source>Opening board...</source>
        <translation>বোর্ড খোলা হচ্ছে...</translation>
    </message>
    <message>
        <source>Failed to open the last board.

Error: %1</source>
        <translation>শেষ বোর্ডটি খোলা যায়নি।

ত্রুটি: %1</translation>
    </message>
    <message>
        <source>An unexpected error occurred while opening the last board.</source>
        <translation>শেষ বোর্ডটি খোলার সময় একটি অপ্রত্যাশিত ত্রুটি ঘটেছে।</translation>
    </message>
    <message>
        <source>Scanning for duplicate files...</source>
        <translation>ডুপ্লিকেট ফাইল খোঁজা হচ্ছে...</translation>
    </message>
    <message>
        <source>Remove Duplicate Files</source>
        <translation>ডুপ্লিকেট ফাইল সরান</translation>
    </message>
    <message>
        <source>No duplicate files were found.</source>
        <translation>কোনো ডুপ্লিকেট ফাইল পাওয়া যায়নি।</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were skipped because they changed while the dialog was open.</source>
        <translation>
            <numerusform>%nটি ফাইল বাদ দেওয়া হয়েছে, কারণ ডায়ালগ খোলা থাকার সময় সেটি বদলে গিয়েছিল।</numerusform>
            <numerusform>%nটি ফাইল বাদ দেওয়া হয়েছে, কারণ ডায়ালগ খোলা থাকার সময় সেগুলো বদলে গিয়েছিল।</numerusform>
        </translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>এই সতর্কবার্তা আর দেখাবেন না</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>সমর্থিত ফাইল (%1)</translation>
    </message>
    <message>
        <source>Relink Missing File</source>
        <translation>হারানো ফাইল পুনরায় লিঙ্ক করুন</translation>
    </message>
    <message>
        <source>The selected file type is not supported by this item.</source>
        <translation>নির্বাচিত ফাইলের ধরন এই আইটেম সমর্থন করে না।</translation>
    </message>
    <message>
        <source>Failed to import the selected file into the project folder.</source>
        <translation>নির্বাচিত ফাইলটি প্রজেক্ট ফোল্ডারে ইমপোর্ট করা যায়নি।</translation>
    </message>
    <message>
        <source>Failed to relink the selected file.</source>
        <translation>নির্বাচিত ফাইলটি পুনরায় লিঙ্ক করা যায়নি।</translation>
    </message>
    <message>
        <source>Redownload Missing File</source>
        <translation>হারানো ফাইল আবার ডাউনলোড করুন</translation>
    </message>
    <message>
        <source>No missing files with a redownload URL.</source>
        <translation>আবার ডাউনলোডের URL আছে এমন কোনো হারানো ফাইল নেই।</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>remove duplicate files</comment>
        <translation>সরান</translation>
    </message>
    <message>
        <source>Commit</source>
        <comment>delete unused files</comment>
        <translation>নিশ্চিত করুন</translation>
    </message>
    <message>
        <source>Following files are not used in project. Move to trash? This operation is not undoable!</source>
        <translation>নিচের ফাইলগুলো প্রজেক্টে ব্যবহৃত হচ্ছে না। এগুলো ট্র্যাশে সরাবেন? এই কাজটি পূর্বাবস্থায় ফেরানো যাবে না!</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>সবগুলোর টিক সরান</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>অসংরক্ষিত পরিবর্তন</translation>
    </message>
    <message>
        <source>Do you want to save changes to the current file?</source>
        <translation>বর্তমান ফাইলের পরিবর্তনগুলো সংরক্ষণ করতে চান?</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>প্রজেক্ট</translation>
    </message>
    <message>
        <source>%1 (Read-only)</source>
        <translation>%1 (শুধু পঠনযোগ্য)</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Redownload missing files</source>
        <translation>হারানো ফাইলগুলো আবার ডাউনলোড করুন</translation>
    </message>
    <message>
        <source>AI features need a sign-in service, and none is configured.</source>
        <translation>AI ফিচারের জন্য একটি সাইন-ইন পরিষেবা দরকার, কিন্তু কোনোটি কনফিগার করা নেই।</translation>
    </message>
    <message>
        <source>Tessary Files (*.%1)</source>
        <translation>Tessary ফাইল (*.%1)</translation>
    </message>
    <message>
        <source>Board Packages (*.%1)</source>
        <translation>বোর্ড প্যাকেজ (*.%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>&quot;%1&quot; আগে থেকেই আছে। এটি প্রতিস্থাপন করতে চান?</translation>
    </message>
    <message>
        <source>This board is not kept in a project folder, so it has no files of its own to look through.</source>
        <translation>এই বোর্ডটি কোনো প্রজেক্ট ফোল্ডারে রাখা নেই, তাই খুঁজে দেখার মতো এর নিজস্ব কোনো ফাইল নেই।</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>পরিষ্কার করুন</translation>
    </message>
    <message>
        <source>The board file was saved by a newer version of %1. Saving over it would lose what this version does not know; save a copy instead.</source>
        <translation>বোর্ড ফাইলটি %1-এর নতুন সংস্করণে সংরক্ষণ করা হয়েছিল। এর উপর সংরক্ষণ করলে এই সংস্করণ যা জানে না তা হারিয়ে যাবে; তার বদলে একটি কপি সংরক্ষণ করুন।</translation>
    </message>
    <message>
        <source>Newer board file</source>
        <translation>নতুন সংস্করণের বোর্ড ফাইল</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved by a newer version of %2. It opens read-only, since saving it here would lose what this version does not know.</source>
        <translation>&quot;%1&quot; %2-এর নতুন সংস্করণে সংরক্ষণ করা হয়েছিল। এটি শুধু পঠনযোগ্য মোডে খোলে, কারণ এখানে সংরক্ষণ করলে এই সংস্করণ যা জানে না তা হারিয়ে যাবে।</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 সম্পর্কে</translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) could not be tagged. Open the AI Tagging panel for details.</source>
        <translation>
            <numerusform>%nটি ছবিতে ট্যাগ দেওয়া যায়নি। বিস্তারিত জানতে AI ট্যাগিং প্যানেল খুলুন।</numerusform>
            <numerusform>%nটি ছবিতে ট্যাগ দেওয়া যায়নি। বিস্তারিত জানতে AI ট্যাগিং প্যানেল খুলুন।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) could not be tagged: %1</source>
        <translation>
            <numerusform>%nটি ছবিতে ট্যাগ দেওয়া যায়নি: %1</numerusform>
            <numerusform>%nটি ছবিতে ট্যাগ দেওয়া যায়নি: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be captioned. Open the AI Captioning panel for details.</source>
        <translation>
            <numerusform>%nটি আইটেমের ক্যাপশন তৈরি করা যায়নি। বিস্তারিত জানতে AI ক্যাপশনিং প্যানেল খুলুন।</numerusform>
            <numerusform>%nটি আইটেমের ক্যাপশন তৈরি করা যায়নি। বিস্তারিত জানতে AI ক্যাপশনিং প্যানেল খুলুন।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be captioned: %1</source>
        <translation>
            <numerusform>%nটি আইটেমের ক্যাপশন তৈরি করা যায়নি: %1</numerusform>
            <numerusform>%nটি আইটেমের ক্যাপশন তৈরি করা যায়নি: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %n unused file(s) in the project.
Do you want to skip copying them?</source>
        <translation>
            <numerusform>প্রজেক্টে %nটি অব্যবহৃত ফাইল আছে।
আপনি কি সেগুলি কপি করা বাদ দিতে চান?</numerusform>
            <numerusform>প্রজেক্টে %nটি অব্যবহৃত ফাইল আছে।
আপনি কি সেগুলি কপি করা বাদ দিতে চান?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n selected file(s) are stored outside the board folder and will not be deleted. Only files inside the board folder can be deleted.</source>
        <translation>
            <numerusform>নির্বাচিত %nটি ফাইল বোর্ড ফোল্ডারের বাইরে রাখা আছে এবং মোছা হবে না। শুধু বোর্ড ফোল্ডারের ভেতরের ফাইল মোছা যায়।</numerusform>
            <numerusform>নির্বাচিত %nটি ফাইল বোর্ড ফোল্ডারের বাইরে রাখা আছে এবং মোছা হবে না। শুধু বোর্ড ফোল্ডারের ভেতরের ফাইল মোছা যায়।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restored %1 of %n missing file(s) (%2 failed).</source>
        <translation>
            <numerusform>%nটির মধ্যে %1টি হারানো ফাইল ফিরিয়ে আনা হয়েছে (%2টি ব্যর্থ)।</numerusform>
            <numerusform>%nটির মধ্যে %1টি হারানো ফাইল ফিরিয়ে আনা হয়েছে (%2টি ব্যর্থ)।</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: the board of its folder is &quot;%2&quot;, and a folder holds only one board.</source>
        <translation>&quot;%1&quot; খোলা যাচ্ছে না: এর ফোল্ডারের বোর্ড হলো &quot;%2&quot;, এবং একটি ফোল্ডারে কেবল একটি বোর্ড থাকে।</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were kept because a board still uses them.</source>
        <translation>
            <numerusform>%nটি ফাইল রাখা হয়েছে, কারণ একটি বোর্ড এখনও সেটি ব্যবহার করছে।</numerusform>
            <numerusform>%nটি ফাইল রাখা হয়েছে, কারণ একটি বোর্ড এখনও সেগুলো ব্যবহার করছে।</numerusform>
        </translation>
    </message>
    <message>
        <source>Items without their transform</source>
        <translation>রূপান্তর ছাড়া আইটেম</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) of &quot;%1&quot; held a transform that cannot be inverted. They keep their place, without their scale, turn or shear.</source>
        <translation>
            <numerusform>&quot;%1&quot;-এর %nটি আইটেমে এমন রূপান্তর ছিল যা উল্টানো যায় না। সেটি নিজের জায়গায় থাকে, স্কেল, ঘোরানো বা তির্যকতা ছাড়া।</numerusform>
            <numerusform>&quot;%1&quot;-এর %nটি আইটেমে এমন রূপান্তর ছিল যা উল্টানো যায় না। সেগুলো নিজের জায়গায় থাকে, স্কেল, ঘোরানো বা তির্যকতা ছাড়া।</numerusform>
        </translation>
    </message>
    <message>
        <source>Preferences not saved</source>
        <translation>পছন্দসমূহ সংরক্ষিত হয়নি</translation>
    </message>
    <message>
        <source>The preferences could not be written to %1: %2. They apply until the program ends.</source>
        <translation>পছন্দসমূহ %1-এ লেখা যায়নি: %2। প্রোগ্রাম বন্ধ হওয়া পর্যন্ত এগুলো কার্যকর থাকবে।</translation>
    </message>
    <message>
        <source>The board could not be saved, so its files stay where they are.</source>
        <translation>বোর্ডটি সংরক্ষণ করা যায়নি, তাই এর ফাইলগুলো যেখানে ছিল সেখানেই থাকছে।</translation>
    </message>
    <message>
        <source>Signed in for this session only</source>
        <translation>সাইন ইন শুধু অ্যাপ বন্ধ না হওয়া পর্যন্ত থাকবে</translation>
    </message>
    <message>
        <source>The system&apos;s credential store did not keep the sign-in: you will be asked to sign in again at the next start.</source>
        <translation>সিস্টেমের ক্রেডেনশিয়াল স্টোর সাইন ইন সংরক্ষণ করেনি: পরের বার অ্যাপ চালু করলে আবার সাইন ইন করতে হবে।</translation>
    </message>
    <message>
        <source>An item&apos;s picture is not loaded, and its file could not be read as a picture.</source>
        <translation>একটি আইটেমের ছবি লোড হয়নি, আর তার ফাইলটিও ছবি হিসেবে পড়া যায়নি।</translation>
    </message>
    <message>
        <source>The selected images have no picture to tag.</source>
        <translation>নির্বাচিত ছবিগুলোতে ট্যাগ দেওয়ার মতো কোনো ছবি নেই।</translation>
    </message>
    <message>
        <source>There is no board that can be saved as a project.</source>
        <translation>প্রজেক্ট হিসেবে সংরক্ষণ করা যায় এমন কোনো বোর্ড নেই।</translation>
    </message>
    <message>
        <source>An open editor of the board could not be closed.</source>
        <translation>বোর্ডের একটি খোলা এডিটর বন্ধ করা যায়নি।</translation>
    </message>
    <message>
        <source>Saving the project was cancelled.</source>
        <translation>প্রজেক্ট সংরক্ষণ বাতিল করা হয়েছে।</translation>
    </message>
    <message>
        <source>This board cannot be saved now.</source>
        <translation>এই বোর্ডটি এখন সংরক্ষণ করা যাবে না।</translation>
    </message>
    <message>
        <source>Board is read-only</source>
        <translation>বোর্ডটি শুধু পঠনযোগ্য</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Arrange Items</source>
        <translation>আইটেম সাজানো</translation>
    </message>
    <message>
        <source>Duplicate items</source>
        <translation>আইটেম ডুপ্লিকেট করা</translation>
    </message>
    <message>
        <source>Transform Items</source>
        <translation>আইটেম রূপান্তর</translation>
    </message>
    <message>
        <source>Group Items</source>
        <translation>আইটেম গ্রুপ করা</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>পেস্ট করা</translation>
    </message>
    <message>
        <source>Crop selection</source>
        <translation>নির্বাচন ক্রপ করা</translation>
    </message>
    <message>
        <source>Reset Items Crop</source>
        <translation>আইটেমের ক্রপ রিসেট</translation>
    </message>
    <message>
        <source>Reset local pan and zoom</source>
        <translation>লোকাল প্যান ও জুম রিসেট</translation>
    </message>
    <message>
        <source>Group Selection</source>
        <translation>নির্বাচন গ্রুপ করা</translation>
    </message>
    <message>
        <source>Ungroup Selection</source>
        <translation>নির্বাচনের গ্রুপ ভাঙা</translation>
    </message>
    <message>
        <source>Delete selection</source>
        <translation>নির্বাচন মোছা</translation>
    </message>
    <message>
        <source>Apply Composition Overlay</source>
        <translation>কম্পোজিশন ওভারলে প্রয়োগ</translation>
    </message>
    <message>
        <source>Remove Composition Overlays</source>
        <translation>কম্পোজিশন ওভারলে সরানো</translation>
    </message>
    <message>
        <source>Next Composition Overlay</source>
        <translation>পরের কম্পোজিশন ওভারলে</translation>
    </message>
    <message>
        <source>Previous Composition Overlay</source>
        <translation>আগের কম্পোজিশন ওভারলে</translation>
    </message>
    <message>
        <source>UnRotate Items</source>
        <translation>আইটেমের ঘূর্ণন সরানো</translation>
    </message>
    <message>
        <source>Randomize Rotations</source>
        <translation>ঘূর্ণন এলোমেলো করা</translation>
    </message>
    <message>
        <source>Normalize Items Size By Area</source>
        <translation>ক্ষেত্রফল অনুযায়ী আইটেমের আকার সমান করা</translation>
    </message>
    <message>
        <source>Normalize Items Size By Height</source>
        <translation>উচ্চতা অনুযায়ী আইটেমের আকার সমান করা</translation>
    </message>
    <message>
        <source>Normalize Items Size By Width</source>
        <translation>প্রস্থ অনুযায়ী আইটেমের আকার সমান করা</translation>
    </message>
    <message>
        <source>Reset Items Transform</source>
        <translation>আইটেমের রূপান্তর রিসেট</translation>
    </message>
    <message>
        <source>Resize To Source File</source>
        <translation>উৎস ফাইলের আকারে আনা</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>টু-ডু</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>শুধু পঠনযোগ্য</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>ছবি</translation>
    </message>
    <message>
        <source>Gif</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ভিডিও</translation>
    </message>
    <message>
        <source>Pdf</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>রেখা</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>আকৃতি</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>টেক্সট</translation>
    </message>
    <message>
        <source>Color Swatch</source>
        <translation>রঙের নমুনা</translation>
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
        <translation>%1 ফ্রেম</translation>
    </message>
    <message>
        <source>Set Property</source>
        <translation>বৈশিষ্ট্য নির্ধারণ</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>কাট করুন</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>অনুভূমিকভাবে উল্টানো</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>উল্লম্বভাবে উল্টানো</translation>
    </message>
</context>
<context>
    <name>CanvasState</name>
    <message>
        <source>Commit</source>
        <translation>নিশ্চিত করুন</translation>
    </message>
    <message>
        <source>Apply changes and exit</source>
        <translation>পরিবর্তন প্রয়োগ করে বেরিয়ে যান</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল করুন</translation>
    </message>
    <message>
        <source>Discard changes and exit</source>
        <translation>পরিবর্তন বাতিল করে বেরিয়ে যান</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>স্ক্রল</translation>
    </message>
    <message>
        <source>%1 drag</source>
        <translation>%1 + টানুন</translation>
    </message>
</context>
<context>
    <name>CategoriesManager</name>
    <message>
        <source>The unreadable file %1 could not be moved aside</source>
        <translation>পড়া যায়নি এমন ফাইল %1 সরিয়ে রাখা যায়নি</translation>
    </message>
</context>
<context>
    <name>CategoryListView</name>
    <message>
        <source>All</source>
        <translation>সব</translation>
    </message>
    <message>
        <source>Edit Category</source>
        <translation>বিভাগ সম্পাদনা করুন</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation>বিভাগ মুছুন</translation>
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
        <translation>বন্ধ</translation>
    </message>
    <message>
        <source>Show Caption</source>
        <translation>ক্যাপশন দেখান</translation>
    </message>
</context>
<context>
    <name>CompositionOverlays</name>
    <message>
        <source>Basic Drawing Grids</source>
        <translation>মৌলিক ড্রয়িং গ্রিড</translation>
    </message>
    <message>
        <source>Artist Guides</source>
        <translation>শিল্পীর গাইড</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>কম্পোজিশন</translation>
    </message>
    <message>
        <source>Advanced Composition</source>
        <translation>উন্নত কম্পোজিশন</translation>
    </message>
    <message>
        <source>Dynamic Symmetry</source>
        <translation>ডায়নামিক সিমেট্রি</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>পরিপ্রেক্ষিত</translation>
    </message>
    <message>
        <source>Specialty Grids</source>
        <translation>বিশেষ গ্রিড</translation>
    </message>
    <message>
        <source>Sacred Geometry</source>
        <translation>পবিত্র জ্যামিতি</translation>
    </message>
    <message>
        <source>Typography Grids</source>
        <translation>টাইপোগ্রাফি গ্রিড</translation>
    </message>
    <message>
        <source>Design Templates</source>
        <translation>ডিজাইন টেমপ্লেট</translation>
    </message>
    <message>
        <source>Architecture Grids</source>
        <translation>স্থাপত্য গ্রিড</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>অন্যান্য</translation>
    </message>
    <message>
        <source>Structural Grid</source>
        <translation>কাঠামোগত গ্রিড</translation>
    </message>
    <message>
        <source>Le Corbusier Modulor</source>
        <translation>ল্য কর্বুজিয়ে মডুলর</translation>
    </message>
    <message>
        <source>Tartan Grid</source>
        <translation>টার্টান গ্রিড</translation>
    </message>
    <message>
        <source>Armature 14-line</source>
        <translation>14-রেখার আর্মেচার</translation>
    </message>
    <message>
        <source>Rabatment</source>
        <translation>র‍্যাবেটমেন্ট</translation>
    </message>
    <message>
        <source>Baroque Diagonal</source>
        <translation>বারোক কর্ণ</translation>
    </message>
    <message>
        <source>Sinister Diagonal</source>
        <translation>সিনিস্টার কর্ণ</translation>
    </message>
    <message>
        <source>Reciprocal Lines</source>
        <translation>পারস্পরিক রেখা</translation>
    </message>
    <message>
        <source>Dynamic Symmetry Armature</source>
        <translation>ডায়নামিক সিমেট্রি আর্মেচার</translation>
    </message>
    <message>
        <source>Harmonic Armature</source>
        <translation>হারমোনিক আর্মেচার</translation>
    </message>
    <message>
        <source>Portrait Face Guide</source>
        <translation>প্রতিকৃতির মুখ গাইড</translation>
    </message>
    <message>
        <source>Figure Proportion</source>
        <translation>দেহের অনুপাত</translation>
    </message>
    <message>
        <source>Mural Scaling</source>
        <translation>ম্যুরাল স্কেলিং</translation>
    </message>
    <message>
        <source>Loomis Head</source>
        <translation>লুমিস হেড</translation>
    </message>
    <message>
        <source>Diagonal Cell</source>
        <translation>কর্ণ সেল</translation>
    </message>
    <message>
        <source>Cross-Diagonal</source>
        <translation>ক্রস-কর্ণ</translation>
    </message>
    <message>
        <source>Square Grid</source>
        <translation>বর্গ গ্রিড</translation>
    </message>
    <message>
        <source>Square Grid 8x8</source>
        <translation>বর্গ গ্রিড 8x8</translation>
    </message>
    <message>
        <source>Rectangular Grid</source>
        <translation>আয়তাকার গ্রিড</translation>
    </message>
    <message>
        <source>Rule of Thirds</source>
        <translation>তৃতীয়াংশের নিয়ম</translation>
    </message>
    <message>
        <source>Golden Ratio</source>
        <translation>সোনালি অনুপাত</translation>
    </message>
    <message>
        <source>Golden Spiral</source>
        <translation>সোনালি সর্পিল</translation>
    </message>
    <message>
        <source>Golden Triangle</source>
        <translation>সোনালি ত্রিভুজ</translation>
    </message>
    <message>
        <source>Diagonal Method</source>
        <translation>কর্ণ পদ্ধতি</translation>
    </message>
    <message>
        <source>Centre Cross</source>
        <translation>কেন্দ্রীয় ক্রস</translation>
    </message>
    <message>
        <source>Rule of Fifths</source>
        <translation>পঞ্চমাংশের নিয়ম</translation>
    </message>
    <message>
        <source>Quadrant</source>
        <translation>চতুর্থাংশ</translation>
    </message>
    <message>
        <source>Comic Panel</source>
        <translation>কমিক প্যানেল</translation>
    </message>
    <message>
        <source>Storyboard Frame</source>
        <translation>স্টোরিবোর্ড ফ্রেম</translation>
    </message>
    <message>
        <source>Logo Construction</source>
        <translation>লোগো নির্মাণ</translation>
    </message>
    <message>
        <source>Icon Grid</source>
        <translation>আইকন গ্রিড</translation>
    </message>
    <message>
        <source>Mobile App Layout</source>
        <translation>মোবাইল অ্যাপ লেআউট</translation>
    </message>
    <message>
        <source>Poster &amp; Editorial</source>
        <translation>পোস্টার ও সম্পাদকীয় লেআউট</translation>
    </message>
    <message>
        <source>Social Media Safe</source>
        <translation>সোশ্যাল মিডিয়া নিরাপদ এলাকা</translation>
    </message>
    <message>
        <source>Safe Area</source>
        <translation>নিরাপদ এলাকা</translation>
    </message>
    <message>
        <source>Frame in Frame</source>
        <translation>ফ্রেমের মধ্যে ফ্রেম</translation>
    </message>
    <message>
        <source>Root 2 Rectangle</source>
        <translation>√2 আয়তক্ষেত্র</translation>
    </message>
    <message>
        <source>Root 3 Rectangle</source>
        <translation>√3 আয়তক্ষেত্র</translation>
    </message>
    <message>
        <source>Root 4 Rectangle</source>
        <translation>√4 আয়তক্ষেত্র</translation>
    </message>
    <message>
        <source>Root 5 Rectangle</source>
        <translation>√5 আয়তক্ষেত্র</translation>
    </message>
    <message>
        <source>Phi Rectangle</source>
        <translation>ফাই আয়তক্ষেত্র</translation>
    </message>
    <message>
        <source>1.5 Rectangle</source>
        <translation>1.5 আয়তক্ষেত্র</translation>
    </message>
    <message>
        <source>Root Rectangle</source>
        <translation>রুট আয়তক্ষেত্র</translation>
    </message>
    <message>
        <source>1-Point Perspective</source>
        <translation>1-বিন্দু পরিপ্রেক্ষিত</translation>
    </message>
    <message>
        <source>2-Point Perspective</source>
        <translation>2-বিন্দু পরিপ্রেক্ষিত</translation>
    </message>
    <message>
        <source>3-Point Perspective</source>
        <translation>3-বিন্দু পরিপ্রেক্ষিত</translation>
    </message>
    <message>
        <source>Isometric</source>
        <translation>আইসোমেট্রিক</translation>
    </message>
    <message>
        <source>Dimetric</source>
        <translation>ডাইমেট্রিক</translation>
    </message>
    <message>
        <source>Trimetric</source>
        <translation>ট্রাইমেট্রিক</translation>
    </message>
    <message>
        <source>5-Point / Fisheye</source>
        <translation>5-বিন্দু / ফিশআই</translation>
    </message>
    <message>
        <source>Flower of Life</source>
        <translation>জীবনের ফুল</translation>
    </message>
    <message>
        <source>Seed of Life</source>
        <translation>জীবনের বীজ</translation>
    </message>
    <message>
        <source>Metatron&apos;s Cube</source>
        <translation>মেটাট্রনের ঘনক</translation>
    </message>
    <message>
        <source>Vesica Piscis</source>
        <translation>ভেসিকা পিসিস</translation>
    </message>
    <message>
        <source>Sri Yantra</source>
        <translation>শ্রী যন্ত্র</translation>
    </message>
    <message>
        <source>Tree of Life</source>
        <translation>জীবনবৃক্ষ</translation>
    </message>
    <message>
        <source>Merkaba</source>
        <translation>মেরকাবা</translation>
    </message>
    <message>
        <source>Hexagram</source>
        <translation>ষড়ভুজ তারা</translation>
    </message>
    <message>
        <source>Pentagram</source>
        <translation>পঞ্চভুজ তারা</translation>
    </message>
    <message>
        <source>Egg of Life</source>
        <translation>জীবনের ডিম</translation>
    </message>
    <message>
        <source>Fruit of Life</source>
        <translation>জীবনের ফল</translation>
    </message>
    <message>
        <source>Yin-Yang</source>
        <translation>ইন-ইয়াং</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>এনিয়াগ্রাম</translation>
    </message>
    <message>
        <source>Islamic 8-Point Star</source>
        <translation>ইসলামি 8-কোণা তারা</translation>
    </message>
    <message>
        <source>Islamic 12-Point Star</source>
        <translation>ইসলামি 12-কোণা তারা</translation>
    </message>
    <message>
        <source>Borromean Rings</source>
        <translation>বোরোমিয়ান বলয়</translation>
    </message>
    <message>
        <source>Torus Field</source>
        <translation>টোরাস ক্ষেত্র</translation>
    </message>
    <message>
        <source>Ain Soph</source>
        <translation>আইন সোফ</translation>
    </message>
    <message>
        <source>Celtic Triquetra</source>
        <translation>কেল্টিক ট্রাইকোয়েট্রা</translation>
    </message>
    <message>
        <source>Platonic Solids</source>
        <translation>প্লেটোনিক ঘনবস্তু</translation>
    </message>
    <message>
        <source>Triangular</source>
        <translation>ত্রিভুজাকার</translation>
    </message>
    <message>
        <source>Hexagonal</source>
        <translation>ষড়ভুজাকার</translation>
    </message>
    <message>
        <source>Radial / Circular</source>
        <translation>রেডিয়াল / বৃত্তাকার</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>বিন্দু</translation>
    </message>
    <message>
        <source>Diamond / Rhombus</source>
        <translation>রম্বস</translation>
    </message>
    <message>
        <source>Polar / Spiral</source>
        <translation>পোলার / সর্পিল</translation>
    </message>
    <message>
        <source>Cross-Hair</source>
        <translation>ক্রস-হেয়ার</translation>
    </message>
    <message>
        <source>Column Grid</source>
        <translation>কলাম গ্রিড</translation>
    </message>
    <message>
        <source>Modular Grid</source>
        <translation>মডুলার গ্রিড</translation>
    </message>
    <message>
        <source>Baseline Grid</source>
        <translation>বেসলাইন গ্রিড</translation>
    </message>
    <message>
        <source>Manuscript Grid</source>
        <translation>পাণ্ডুলিপি গ্রিড</translation>
    </message>
    <message>
        <source>Hierarchical Grid</source>
        <translation>স্তরক্রমিক গ্রিড</translation>
    </message>
    <message>
        <source>8pt &amp; 4pt Spacing</source>
        <translation>8pt ও 4pt ব্যবধান</translation>
    </message>
    <message>
        <source>12-Column Web Grid</source>
        <translation>12-কলাম ওয়েব গ্রিড</translation>
    </message>
</context>
<context>
    <name>CropSelectionState</name>
    <message>
        <source>Crop Images</source>
        <translation>ছবি ক্রপ করুন</translation>
    </message>
    <message>
        <source>To zoom</source>
        <translation>জুম করতে</translation>
    </message>
    <message>
        <source>To pan</source>
        <translation>প্যান করতে</translation>
    </message>
    <message>
        <source>Click and drag to create crop area</source>
        <translation>ক্রপ এলাকা তৈরি করতে ক্লিক করে টানুন</translation>
    </message>
    <message>
        <source>To move crop area</source>
        <translation>ক্রপ এলাকা সরাতে</translation>
    </message>
</context>
<context>
    <name>DrawingState</name>
    <message>
        <source>Draw</source>
        <translation>আঁকুন</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ইরেজার</translation>
    </message>
    <message>
        <source>Color sampler</source>
        <translation>রং স্যাম্পলার</translation>
    </message>
    <message>
        <source>Brush radius</source>
        <translation>ব্রাশের ব্যাসার্ধ</translation>
    </message>
    <message>
        <source>Straight line</source>
        <translation>সরল রেখা</translation>
    </message>
    <message>
        <source>Continue drawing on the selected SVG</source>
        <translation>নির্বাচিত SVG-তে আঁকা চালিয়ে যান</translation>
    </message>
    <message>
        <source>Accept color</source>
        <translation>রং গ্রহণ করুন</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>কলম</translation>
    </message>
    <message>
        <source>Color picker</source>
        <translation>রং পিকার</translation>
    </message>
</context>
<context>
    <name>EdgeCreationState</name>
    <message>
        <source>Create edge</source>
        <translation>কানেক্টর তৈরি করুন</translation>
    </message>
    <message>
        <source>To zoom</source>
        <translation>জুম করতে</translation>
    </message>
    <message>
        <source>To pan</source>
        <translation>প্যান করতে</translation>
    </message>
    <message>
        <source>Drag to another item to connect</source>
        <translation>সংযোগ করতে অন্য একটি আইটেমে টেনে নিন</translation>
    </message>
    <message>
        <source>Drop on empty space to create a linked item</source>
        <translation>সংযুক্ত আইটেম তৈরি করতে খালি জায়গায় ছাড়ুন</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল করুন</translation>
    </message>
    <message>
        <source>Create linked item</source>
        <translation>সংযুক্ত আইটেম তৈরি</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>টেক্সট</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>নোট</translation>
    </message>
</context>
<context>
    <name>EdgeItemsEditor</name>
    <message>
        <source>None</source>
        <translation>কোনোটি নয়</translation>
    </message>
    <message>
        <source>One direction</source>
        <translation>এক দিকে</translation>
    </message>
    <message>
        <source>Both directions</source>
        <translation>দুই দিকে</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>রং</translation>
    </message>
    <message>
        <source>Line direction</source>
        <translation>রেখার দিক</translation>
    </message>
</context>
<context>
    <name>EmptyBoardWidget</name>
    <message>
        <source>Drag &amp;&amp; Drop</source>
        <translation>টেনে এনে ছাড়ুন</translation>
    </message>
    <message>
        <source>images, videos or urls</source>
        <translation>ছবি, ভিডিও বা URL</translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>There is no folder to download into</source>
        <translation>ডাউনলোড করার জন্য কোনো ফোল্ডার নেই</translation>
    </message>
    <message>
        <source>The server answered %1 instead of the file</source>
        <translation>সার্ভার ফাইলের বদলে %1 উত্তর দিয়েছে</translation>
    </message>
    <message>
        <source>The download did not end in the time allowed</source>
        <translation>অনুমোদিত সময়ের মধ্যে ডাউনলোড শেষ হয়নি</translation>
    </message>
    <message>
        <source>The file is larger than the %1 MB allowed</source>
        <translation>ফাইলটি অনুমোদিত %1 MB-এর চেয়ে বড়</translation>
    </message>
</context>
<context>
    <name>Gizmo</name>
    <message>
        <source>Transform Items</source>
        <translation>আইটেম রূপান্তর</translation>
    </message>
</context>
<context>
    <name>GroupLabel</name>
    <message>
        <source>Change group label</source>
        <translation>গ্রুপের লেবেল পরিবর্তন</translation>
    </message>
</context>
<context>
    <name>IdleState</name>
    <message>
        <source>Tools</source>
        <translation>টুল</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>সম্পাদনা</translation>
    </message>
    <message>
        <source>View</source>
        <translation>দেখুন</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ফাইল</translation>
    </message>
    <message>
        <source>Cancel Re-encoding</source>
        <translation>রি-এনকোডিং বাতিল করুন</translation>
    </message>
    <message>
        <source>Cancel all Re-encoding</source>
        <translation>সব রি-এনকোডিং বাতিল করুন</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>রি-এনকোড করুন</translation>
    </message>
    <message>
        <source>Re-encode all to H.264</source>
        <translation>সবগুলো H.264-এ রি-এনকোড করুন</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>নির্বাচন</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>রূপান্তর</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>কম্পোজিশন</translation>
    </message>
    <message>
        <source>Portal</source>
        <translation>পোর্টাল</translation>
    </message>
</context>
<context>
    <name>ImageCaptioningSubsystem</name>
    <message>
        <source>Captioning timed out.</source>
        <translation>ক্যাপশনিংয়ের সময় শেষ হয়ে গেছে।</translation>
    </message>
    <message>
        <source>Could not generate a caption for the image.</source>
        <translation>ছবির জন্য ক্যাপশন তৈরি করা যায়নি।</translation>
    </message>
    <message>
        <source>AI captioning complete</source>
        <translation>AI ক্যাপশনিং সম্পন্ন</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) captioned</source>
        <translation>
            <numerusform>%nটি আইটেমের ক্যাপশন তৈরি হয়েছে</numerusform>
            <numerusform>%nটি আইটেমের ক্যাপশন তৈরি হয়েছে</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageCaptioningView</name>
    <message>
        <source>AI Captioning</source>
        <translation>AI ক্যাপশনিং</translation>
    </message>
    <message>
        <source>Captioning…</source>
        <translation>ক্যাপশন তৈরি হচ্ছে…</translation>
    </message>
    <message numerus="yes">
        <source>%n item remaining</source>
        <comment>%n items remaining</comment>
        <translation>
            <numerusform>%nটি আইটেম বাকি</numerusform>
            <numerusform>%nটি আইটেম বাকি</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageItem</name>
    <message>
        <source>The downloaded file could not be saved</source>
        <translation>ডাউনলোড করা ফাইলটি সংরক্ষণ করা যায়নি</translation>
    </message>
    <message>
        <source>Failed to rename file</source>
        <translation>ফাইলের নাম পরিবর্তন করা যায়নি</translation>
    </message>
    <message>
        <source>missed file: %1</source>
        <translation>ফাইল হারিয়ে গেছে: %1</translation>
    </message>
    <message>
        <source>unable to load file: %1</source>
        <translation>ফাইল লোড করা যায়নি: %1</translation>
    </message>
    <message>
        <source>The address gave something other than the file</source>
        <translation>ঠিকানাটি ফাইলের বদলে অন্য কিছু দিয়েছে</translation>
    </message>
</context>
<context>
    <name>ImageQueueView</name>
    <message>
        <source>No active project</source>
        <translation>কোনো সক্রিয় প্রজেক্ট নেই</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>বিরতি দিন</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>নিষ্ক্রিয়</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>বিরতিতে</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>আবার শুরু করুন</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>সব বাতিল করুন</translation>
    </message>
</context>
<context>
    <name>ImageTaggingSubsystem</name>
    <message>
        <source>Tagging timed out.</source>
        <translation>ট্যাগিংয়ের সময় শেষ হয়ে গেছে।</translation>
    </message>
    <message>
        <source>AI tagging complete</source>
        <translation>AI ট্যাগিং সম্পন্ন</translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) tagged</source>
        <translation>
            <numerusform>%nটি ছবিতে ট্যাগ দেওয়া হয়েছে</numerusform>
            <numerusform>%nটি ছবিতে ট্যাগ দেওয়া হয়েছে</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not find tags for the image.</source>
        <translation>ছবিটির জন্য কোনো ট্যাগ পাওয়া যায়নি।</translation>
    </message>
</context>
<context>
    <name>ImageTaggingView</name>
    <message>
        <source>AI Tagging</source>
        <translation>AI ট্যাগিং</translation>
    </message>
    <message>
        <source>Tagging…</source>
        <translation>ট্যাগ দেওয়া হচ্ছে…</translation>
    </message>
    <message numerus="yes">
        <source>%n image remaining</source>
        <comment>%n images remaining</comment>
        <translation>
            <numerusform>%nটি ছবি বাকি</numerusform>
            <numerusform>%nটি ছবি বাকি</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemCreationState</name>
    <message>
        <source>Create Item</source>
        <translation>আইটেম তৈরি করুন</translation>
    </message>
</context>
<context>
    <name>LineItem</name>
    <message>
        <source>None</source>
        <translation>কোনোটি নয়</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>বৃত্ত</translation>
    </message>
    <message>
        <source>Circle Filled</source>
        <translation>ভরাট বৃত্ত</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>রম্বস</translation>
    </message>
    <message>
        <source>Diamond Filled</source>
        <translation>ভরাট রম্বস</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>তীর</translation>
    </message>
    <message>
        <source>Arrow Opened</source>
        <translation>খোলা তীর</translation>
    </message>
    <message>
        <source>Arrow Filled</source>
        <translation>ভরাট তীর</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>বার</translation>
    </message>
    <message>
        <source>Crows Foot (One)</source>
        <translation>ক্রো ফুট (এক)</translation>
    </message>
    <message>
        <source>Crows Foot (Many)</source>
        <translation>ক্রো ফুট (অনেক)</translation>
    </message>
    <message>
        <source>Crows Foot (One+Many)</source>
        <translation>ক্রো ফুট (এক+অনেক)</translation>
    </message>
</context>
<context>
    <name>LinkPreviewFetcher</name>
    <message>
        <source>Unsupported URL</source>
        <translation>অসমর্থিত URL</translation>
    </message>
    <message>
        <source>The page did not answer in the time allowed</source>
        <translation>পৃষ্ঠাটি অনুমোদিত সময়ের মধ্যে উত্তর দেয়নি</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Invalid language code: %1</source>
        <translation>অবৈধ ভাষা কোড: %1</translation>
    </message>
    <message>
        <source>Failed to load translation file: %1</source>
        <translation>অনুবাদ ফাইল লোড করা যায়নি: %1</translation>
    </message>
    <message>
        <source>Failed to install translator for language: %1</source>
        <translation>এই ভাষার জন্য অনুবাদক ইনস্টল করা যায়নি: %1</translation>
    </message>
    <message>
        <source>Failed to switch language</source>
        <translation>ভাষা পরিবর্তন করা যায়নি</translation>
    </message>
</context>
<context>
    <name>NoteEditorWindow</name>
    <message>
        <source>%1 (Read-only)</source>
        <translation>%1 (শুধু পঠনযোগ্য)</translation>
    </message>
    <message>
        <source>Untitled Note</source>
        <translation>শিরোনামহীন নোট</translation>
    </message>
    <message>
        <source>Note not saved</source>
        <translation>নোট সংরক্ষিত হয়নি</translation>
    </message>
    <message>
        <source>The note could not be saved: %1</source>
        <translation>নোটটি সংরক্ষণ করা যায়নি: %1</translation>
    </message>
    <message>
        <source>The note could not be saved: %1

Close it and lose the changes?</source>
        <translation>নোটটি সংরক্ষণ করা যায়নি: %1

বন্ধ করে পরিবর্তনগুলো হারাবেন?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied, so the note shows it from where it is.</source>
        <translation>&quot;%1&quot; কপি করা যায়নি, তাই নোট এটিকে যেখানে আছে সেখান থেকেই দেখাচ্ছে।</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied (%2), so the note shows it from where it is.</source>
        <translation>&quot;%1&quot; কপি করা যায়নি (%2), তাই নোট এটিকে যেখানে আছে সেখান থেকেই দেখাচ্ছে।</translation>
    </message>
    <message>
        <source>File not copied into the project</source>
        <translation>ফাইলটি প্রজেক্টে কপি করা হয়নি</translation>
    </message>
</context>
<context>
    <name>NoteItem</name>
    <message>
        <source>Untitled Note</source>
        <translation>শিরোনামহীন নোট</translation>
    </message>
</context>
<context>
    <name>NoteItemEditor</name>
    <message>
        <source>Edit note</source>
        <translation>নোট সম্পাদনা করুন</translation>
    </message>
</context>
<context>
    <name>PortalPairCreationState</name>
    <message>
        <source>Place portal pair</source>
        <translation>পোর্টাল জোড়া বসান</translation>
    </message>
    <message>
        <source>To zoom</source>
        <translation>জুম করতে</translation>
    </message>
    <message>
        <source>To pan</source>
        <translation>প্যান করতে</translation>
    </message>
    <message>
        <source>Place the second portal</source>
        <translation>দ্বিতীয় পোর্টাল বসান</translation>
    </message>
    <message>
        <source>Place the first portal</source>
        <translation>প্রথম পোর্টাল বসান</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল করুন</translation>
    </message>
    <message>
        <source>Create portal pair</source>
        <translation>পোর্টাল জোড়া তৈরি</translation>
    </message>
</context>
<context>
    <name>ProgressItem</name>
    <message>
        <source>Working...</source>
        <translation>কাজ চলছে...</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>Invalid folder for new project</source>
        <translation>নতুন প্রজেক্টের জন্য অবৈধ ফোল্ডার</translation>
    </message>
    <message>
        <source>Cannot create project inside another project</source>
        <translation>অন্য প্রজেক্টের ভেতরে প্রজেক্ট তৈরি করা যায় না</translation>
    </message>
    <message>
        <source>Select New Project Location</source>
        <translation>নতুন প্রজেক্টের অবস্থান নির্বাচন করুন</translation>
    </message>
</context>
<context>
    <name>ProjectsPage</name>
    <message>
        <source>Continue</source>
        <translation>চালিয়ে যান</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>বোর্ড</translation>
    </message>
    <message>
        <source>Toggle sidebar</source>
        <translation>সাইডবার দেখান/লুকান</translation>
    </message>
    <message>
        <source>Search Boards...</source>
        <translation>বোর্ড খুঁজুন...</translation>
    </message>
    <message>
        <source>Reload boards</source>
        <translation>বোর্ড আবার লোড করুন</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>বিভাগ</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>বিভাগ যোগ করুন</translation>
    </message>
    <message>
        <source>Open existing board</source>
        <translation>বিদ্যমান বোর্ড খুলুন</translation>
    </message>
    <message>
        <source>Open selected boards</source>
        <translation>নির্বাচিত বোর্ডগুলো খুলুন</translation>
    </message>
    <message>
        <source>Right click to pick an image</source>
        <translation>ছবি বেছে নিতে রাইট-ক্লিক করুন</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ত্রুটি</translation>
    </message>
    <message>
        <source>Rename Project</source>
        <translation>প্রজেক্টের নাম পরিবর্তন করুন</translation>
    </message>
    <message>
        <source>Type new project name</source>
        <translation>প্রজেক্টের নতুন নাম লিখুন</translation>
    </message>
    <message>
        <source>Failed to parse project file: %1</source>
        <translation>প্রজেক্ট ফাইল পার্স করা যায়নি: %1</translation>
    </message>
    <message>
        <source>Failed to save the thumbnail.</source>
        <translation>থাম্বনেইল সংরক্ষণ করা যায়নি।</translation>
    </message>
    <message>
        <source>Delete Projects</source>
        <translation>প্রজেক্ট মুছুন</translation>
    </message>
    <message>
        <source>Are you sure you want to move the selected projects to trash?</source>
        <translation>আপনি কি নিশ্চিত যে নির্বাচিত প্রজেক্টগুলো ট্র্যাশে সরাতে চান?</translation>
    </message>
    <message>
        <source>Your system does not support trash. Delete project permanently?</source>
        <translation>আপনার সিস্টেম ট্র্যাশ সমর্থন করে না। প্রজেক্টটি স্থায়ীভাবে মুছবেন?</translation>
    </message>
    <message>
        <source>Delete Project Permanently</source>
        <translation>প্রজেক্ট স্থায়ীভাবে মুছুন</translation>
    </message>
    <message>
        <source>Failed to move project to trash</source>
        <translation>প্রজেক্ট ট্র্যাশে সরানো যায়নি</translation>
    </message>
    <message>
        <source>Failed to delete project</source>
        <translation>প্রজেক্ট মোছা যায়নি</translation>
    </message>
    <message>
        <source>Failed to create project folder: %1</source>
        <translation>প্রজেক্ট ফোল্ডার তৈরি করা যায়নি: %1</translation>
    </message>
    <message>
        <source>Select projects folder</source>
        <translation>প্রজেক্ট ফোল্ডার নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Invalid Projects Folder</source>
        <translation>অবৈধ প্রজেক্ট ফোল্ডার</translation>
    </message>
    <message>
        <source>Selected folder is a project. Choose another one</source>
        <translation>নির্বাচিত ফোল্ডারটি একটি প্রজেক্ট। অন্য একটি বেছে নিন</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল করুন</translation>
    </message>
    <message>
        <source>Delete and don&apos;t ask again</source>
        <translation>মুছুন এবং আর জিজ্ঞেস করবেন না</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation>বিভাগ মুছুন</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the category &apos;%1&apos;?
Projects in this category will become uncategorized.</source>
        <translation>আপনি কি নিশ্চিত যে &apos;%1&apos; বিভাগটি মুছতে চান?
এই বিভাগের প্রজেক্টগুলো কোনো বিভাগে থাকবে না।</translation>
    </message>
    <message>
        <source>No categories available</source>
        <translation>কোনো বিভাগ নেই</translation>
    </message>
    <message>
        <source>Add board</source>
        <translation>বোর্ড যোগ করুন</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>প্রজেক্ট খুলুন</translation>
    </message>
    <message>
        <source>Open (Read Only)</source>
        <translation>খুলুন (শুধু পঠনযোগ্য)</translation>
    </message>
    <message>
        <source>Pack board...</source>
        <translation>বোর্ড প্যাক করুন...</translation>
    </message>
    <message>
        <source>Import board...</source>
        <translation>বোর্ড ইমপোর্ট করুন...</translation>
    </message>
    <message>
        <source>Rename project</source>
        <translation>প্রজেক্টের নাম পরিবর্তন করুন</translation>
    </message>
    <message>
        <source>Edit thumbnail</source>
        <translation>থাম্বনেইল সম্পাদনা করুন</translation>
    </message>
    <message>
        <source>Reveal in File Explorer</source>
        <translation>ফাইল এক্সপ্লোরারে দেখান</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>খুঁজুন</translation>
    </message>
    <message>
        <source>Assign to Category</source>
        <translation>বিভাগে যোগ করুন</translation>
    </message>
    <message>
        <source>Remove from Category</source>
        <translation>বিভাগ থেকে সরান</translation>
    </message>
    <message>
        <source>Remove from Tessary</source>
        <translation>Tessary থেকে সরান</translation>
    </message>
    <message>
        <source>Delete selected projects</source>
        <translation>নির্বাচিত প্রজেক্টগুলো মুছুন</translation>
    </message>
    <message>
        <source>A project name cannot contain a slash.</source>
        <translation>প্রজেক্টের নামে স্ল্যাশ থাকতে পারে না।</translation>
    </message>
    <message>
        <source>Failed to rename project: %1</source>
        <translation>প্রজেক্টের নাম পরিবর্তন করা যায়নি: %1</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 খুলুন</translation>
    </message>
    <message>
        <source>The categories could not be read from %1, so none are shown. The file will be kept as %2 when the categories next change.</source>
        <translation>%1 থেকে বিভাগগুলি পড়া যায়নি, তাই কোনো বিভাগ দেখানো হচ্ছে না। পরের বার বিভাগ বদলালে ফাইলটি %2 নামে রাখা হবে।</translation>
    </message>
    <message>
        <source>The change to the categories was taken back, because %1 could not be written: %2</source>
        <translation>বিভাগের পরিবর্তনটি ফিরিয়ে নেওয়া হয়েছে, কারণ %1 লেখা যায়নি: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in a tab. Close its tab first.</source>
        <translation>&quot;%1&quot; একটি ট্যাবে খোলা আছে। আগে এর ট্যাবটি বন্ধ করুন।</translation>
    </message>
</context>
<context>
    <name>PropertiesWidget</name>
    <message>
        <source>Rating</source>
        <translation>রেটিং</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>ট্যাগ</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>সারিবদ্ধ করুন</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>সাজান</translation>
    </message>
    <message>
        <source>Merge drawings</source>
        <translation>ড্রয়িং একত্র করুন</translation>
    </message>
    <message>
        <source>Trim video</source>
        <translation>ভিডিও ট্রিম করুন</translation>
    </message>
    <message>
        <source>AI edit</source>
        <translation>AI সম্পাদনা</translation>
    </message>
    <message>
        <source>Relink missing file</source>
        <translation>হারানো ফাইল পুনরায় লিঙ্ক করুন</translation>
    </message>
    <message>
        <source>Redownload</source>
        <translation>আবার ডাউনলোড করুন</translation>
    </message>
    <message>
        <source>Redownload the missing file from the web</source>
        <translation>হারানো ফাইলটি ওয়েব থেকে আবার ডাউনলোড করুন</translation>
    </message>
    <message>
        <source>Teleport to connected portal</source>
        <translation>সংযুক্ত পোর্টালে টেলিপোর্ট করুন</translation>
    </message>
    <message>
        <source>Update portal zoom (uses current canvas zoom for teleporting)</source>
        <translation>পোর্টাল জুম আপডেট করুন (টেলিপোর্টের জন্য ক্যানভাসের বর্তমান জুম ব্যবহৃত হয়)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>নাম পরিবর্তন করুন</translation>
    </message>
    <message>
        <source>Lock item transform</source>
        <translation>আইটেমের রূপান্তর লক করুন</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>লেবেল সম্পাদনা করুন</translation>
    </message>
    <message>
        <source>Playback range</source>
        <translation>প্লেব্যাক পরিসর</translation>
    </message>
    <message>
        <source>Generate caption</source>
        <translation>ক্যাপশন তৈরি করুন</translation>
    </message>
    <message>
        <source>Generating…</source>
        <translation>তৈরি হচ্ছে…</translation>
    </message>
    <message>
        <source>Edit link</source>
        <translation>লিঙ্ক সম্পাদনা করুন</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>শিরোনাম</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>বিবরণ</translation>
    </message>
    <message>
        <source>Choose preview image</source>
        <translation>প্রিভিউ ছবি বেছে নিন</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</source>
        <translation>ছবি (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</translation>
    </message>
    <message>
        <source>Toggle Footer</source>
        <translation>ফুটার চালু/বন্ধ করা</translation>
    </message>
    <message>
        <source>Redownload Missing File</source>
        <translation>হারানো ফাইল আবার ডাউনলোড করুন</translation>
    </message>
    <message>
        <source>Failed to redownload the file.</source>
        <translation>ফাইলটি আবার ডাউনলোড করা যায়নি।</translation>
    </message>
    <message>
        <source>Toggle Lock</source>
        <translation>লক চালু/বন্ধ করা</translation>
    </message>
    <message>
        <source>Change arrows left head</source>
        <translation>তীরের বাঁ মাথা পরিবর্তন</translation>
    </message>
    <message>
        <source>Change arrows right head</source>
        <translation>তীরের ডান মাথা পরিবর্তন</translation>
    </message>
    <message>
        <source>Set Images Opacity</source>
        <translation>ছবির অস্বচ্ছতা নির্ধারণ</translation>
    </message>
    <message>
        <source>Set Images Color</source>
        <translation>ছবির রং নির্ধারণ</translation>
    </message>
    <message>
        <source>Set Group Opacity</source>
        <translation>গ্রুপের অস্বচ্ছতা নির্ধারণ</translation>
    </message>
    <message>
        <source>Set Group Color</source>
        <translation>গ্রুপের রং নির্ধারণ</translation>
    </message>
    <message>
        <source>Set Gif Opacity</source>
        <translation>GIF-এর অস্বচ্ছতা নির্ধারণ</translation>
    </message>
    <message>
        <source>Set Gif Color</source>
        <translation>GIF-এর রং নির্ধারণ</translation>
    </message>
    <message>
        <source>Set Video Opacity</source>
        <translation>ভিডিওর অস্বচ্ছতা নির্ধারণ</translation>
    </message>
    <message>
        <source>Set Videos Color</source>
        <translation>ভিডিওর রং নির্ধারণ</translation>
    </message>
    <message>
        <source>Set Items Opacity</source>
        <translation>আইটেমের অস্বচ্ছতা নির্ধারণ</translation>
    </message>
    <message>
        <source>Set Items Color</source>
        <translation>আইটেমের রং নির্ধারণ</translation>
    </message>
    <message>
        <source>Set Drawing Color</source>
        <translation>ড্রয়িংয়ের রং নির্ধারণ</translation>
    </message>
    <message>
        <source>Set Corner Radius</source>
        <translation>কোণের ব্যাসার্ধ নির্ধারণ</translation>
    </message>
    <message>
        <source>Set Border Width</source>
        <translation>বর্ডারের প্রস্থ নির্ধারণ</translation>
    </message>
    <message>
        <source>Set Color</source>
        <translation>রং নির্ধারণ</translation>
    </message>
    <message>
        <source>Set Border Style</source>
        <translation>বর্ডারের স্টাইল নির্ধারণ</translation>
    </message>
    <message>
        <source>Reset Item Border</source>
        <translation>আইটেমের বর্ডার রিসেট</translation>
    </message>
    <message>
        <source>Set Color Swatch Color</source>
        <translation>রঙের নমুনার রং নির্ধারণ</translation>
    </message>
    <message>
        <source>Set Color Swatch Format</source>
        <translation>রঙের নমুনার ফরম্যাট নির্ধারণ</translation>
    </message>
    <message>
        <source>Toggle Color Swatch Caption</source>
        <translation>রঙের নমুনার ক্যাপশন চালু/বন্ধ করা</translation>
    </message>
    <message>
        <source>Set Note Color</source>
        <translation>নোটের রং নির্ধারণ</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>লেবেল</translation>
    </message>
    <message>
        <source>type text...</source>
        <translation>টেক্সট লিখুন...</translation>
    </message>
    <message>
        <source>Set Label</source>
        <translation>লেবেল নির্ধারণ</translation>
    </message>
    <message>
        <source>AI Captioning</source>
        <translation>AI ক্যাপশনিং</translation>
    </message>
    <message>
        <source>This item has no image to caption.</source>
        <translation>এই আইটেমে ক্যাপশনের জন্য কোনো ছবি নেই।</translation>
    </message>
    <message>
        <source>Rename Audio</source>
        <translation>অডিওর নাম পরিবর্তন করুন</translation>
    </message>
    <message>
        <source>Enter a display name for the audio file:</source>
        <translation>অডিও ফাইলের জন্য প্রদর্শিত নাম লিখুন:</translation>
    </message>
    <message>
        <source>Edit tags</source>
        <translation>ট্যাগ সম্পাদনা করুন</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>প্রয়োগ করুন</translation>
    </message>
    <message>
        <source>Type tags below. Double click to add new tag, or use context menu</source>
        <translation>নিচে ট্যাগ লিখুন। নতুন ট্যাগ যোগ করতে ডাবল-ক্লিক করুন বা কনটেক্সট মেনু ব্যবহার করুন</translation>
    </message>
    <message>
        <source>Set tags</source>
        <translation>ট্যাগ নির্ধারণ</translation>
    </message>
    <message>
        <source>AI Tagging</source>
        <translation>AI ট্যাগিং</translation>
    </message>
</context>
<context>
    <name>QKeySequenceEdit</name>
    <message>
        <source>Press shortcut</source>
        <translation>শর্টকাট চাপুন</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Resizing large images...</source>
        <translation>বড় ছবিগুলোর আকার পরিবর্তন করা হচ্ছে...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল করুন</translation>
    </message>
    <message>
        <source>Audio extracted</source>
        <translation>অডিও বের করা হয়েছে</translation>
    </message>
    <message>
        <source>Audio saved to %1</source>
        <translation>অডিও %1-এ সংরক্ষণ করা হয়েছে</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>ফোকাস করুন</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>অডিও বের করুন</translation>
    </message>
    <message>
        <source>Failed to extract audio: %1</source>
        <translation>অডিও বের করা যায়নি: %1</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>সবগুলোর টিক সরান</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>সবগুলোতে টিক দিন</translation>
    </message>
    <message>
        <source>Keep: %1  (%2)</source>
        <translation>রাখা হবে: %1  (%2)</translation>
    </message>
    <message>
        <source>%1  (%2, referenced by %3)</source>
        <translation>%1  (%2, %3 দ্বারা রেফারেন্স করা)</translation>
    </message>
    <message>
        <source>Shortcut &apos;%1&apos; is used by %2</source>
        <translation>শর্টকাট &apos;%1&apos; ব্যবহার করছে: %2</translation>
    </message>
    <message>
        <source>Keyboard shortcut conflicts</source>
        <translation>কিবোর্ড শর্টকাটে দ্বন্দ্ব</translation>
    </message>
    <message>
        <source>Open shortcut settings</source>
        <translation>শর্টকাট সেটিংস খুলুন</translation>
    </message>
    <message>
        <source>Download cancelled</source>
        <translation>ডাউনলোড বাতিল করা হয়েছে</translation>
    </message>
    <message>
        <source>Only http and https links can be downloaded</source>
        <translation>শুধু http ও https লিঙ্ক ডাউনলোড করা যায়</translation>
    </message>
    <message>
        <source>Resource not found in board content: %1</source>
        <translation>বোর্ডের কনটেন্টে রিসোর্স পাওয়া যায়নি: %1</translation>
    </message>
    <message>
        <source>External resource is missing: %1</source>
        <translation>বাইরের রিসোর্স হারিয়ে গেছে: %1</translation>
    </message>
    <message>
        <source>Could not resolve a unique name for %1</source>
        <translation>%1-এর জন্য কোনো অনন্য নাম নির্ধারণ করা যায়নি</translation>
    </message>
    <message>
        <source>Failed to copy resource %1</source>
        <translation>রিসোর্স %1 কপি করা যায়নি</translation>
    </message>
    <message>
        <source>Failed to parse note file, copying as is: %1</source>
        <translation>নোট ফাইল পার্স করা যায়নি, যেমন আছে তেমনই কপি করা হচ্ছে: %1</translation>
    </message>
    <message>
        <source>Failed to read note file: %1</source>
        <translation>নোট ফাইল পড়া যায়নি: %1</translation>
    </message>
    <message>
        <source>Failed to write note file: %1</source>
        <translation>নোট ফাইল লেখা যায়নি: %1</translation>
    </message>
    <message>
        <source>Packing %1...</source>
        <translation>%1 প্যাক করা হচ্ছে...</translation>
    </message>
    <message>
        <source>Writing manifest...</source>
        <translation>ম্যানিফেস্ট লেখা হচ্ছে...</translation>
    </message>
    <message>
        <source>Failed to write the package manifest: %1</source>
        <translation>প্যাকেজ ম্যানিফেস্ট লেখা যায়নি: %1</translation>
    </message>
    <message>
        <source>Writing board file...</source>
        <translation>বোর্ড ফাইল লেখা হচ্ছে...</translation>
    </message>
    <message>
        <source>Failed to write the board file: %1</source>
        <translation>বোর্ড ফাইল লেখা যায়নি: %1</translation>
    </message>
    <message>
        <source>Failed to write note data: %1</source>
        <translation>নোটের ডেটা লেখা যায়নি: %1</translation>
    </message>
    <message>
        <source>Failed to create the board package: %1</source>
        <translation>বোর্ড প্যাকেজ তৈরি করা যায়নি: %1</translation>
    </message>
    <message>
        <source>Packing was canceled</source>
        <translation>প্যাকিং বাতিল করা হয়েছে</translation>
    </message>
    <message>
        <source>Failed to pack file %1: %2</source>
        <translation>ফাইল %1 প্যাক করা যায়নি: %2</translation>
    </message>
    <message>
        <source>Failed to finalize the board package: %1</source>
        <translation>বোর্ড প্যাকেজ চূড়ান্ত করা যায়নি: %1</translation>
    </message>
    <message>
        <source>Board folder does not exist: %1</source>
        <translation>বোর্ড ফোল্ডার নেই: %1</translation>
    </message>
    <message>
        <source>No destination file was specified</source>
        <translation>কোনো গন্তব্য ফাইল নির্দিষ্ট করা হয়নি</translation>
    </message>
    <message>
        <source>The selected folder is not a valid board (no board file)</source>
        <translation>নির্বাচিত ফোল্ডারটি বৈধ বোর্ড নয় (বোর্ড ফাইল নেই)</translation>
    </message>
    <message>
        <source>The selected folder is not a valid board (no content folder)</source>
        <translation>নির্বাচিত ফোল্ডারটি বৈধ বোর্ড নয় (কনটেন্ট ফোল্ডার নেই)</translation>
    </message>
    <message>
        <source>Failed to read the board file: %1</source>
        <translation>বোর্ড ফাইল পড়া যায়নি: %1</translation>
    </message>
    <message>
        <source>Board package not found: %1</source>
        <translation>বোর্ড প্যাকেজ পাওয়া যায়নি: %1</translation>
    </message>
    <message>
        <source>Failed to open the board package: %1</source>
        <translation>বোর্ড প্যাকেজ খোলা যায়নি: %1</translation>
    </message>
    <message>
        <source>The file is not a Tessary board package</source>
        <translation>ফাইলটি Tessary বোর্ড প্যাকেজ নয়</translation>
    </message>
    <message>
        <source>Failed to read the package manifest: %1</source>
        <translation>প্যাকেজ ম্যানিফেস্ট পড়া যায়নি: %1</translation>
    </message>
    <message>
        <source>The manifest is unexpectedly large</source>
        <translation>ম্যানিফেস্ট অপ্রত্যাশিতভাবে বড়</translation>
    </message>
    <message>
        <source>The package manifest is corrupted</source>
        <translation>প্যাকেজ ম্যানিফেস্ট নষ্ট</translation>
    </message>
    <message>
        <source>The board package contains too many files</source>
        <translation>বোর্ড প্যাকেজে অনেক বেশি ফাইল আছে</translation>
    </message>
    <message>
        <source>The board package contains an invalid entry</source>
        <translation>বোর্ড প্যাকেজে একটি অবৈধ এন্ট্রি আছে</translation>
    </message>
    <message>
        <source>The board package contains an unsafe path: %1</source>
        <translation>বোর্ড প্যাকেজে একটি অনিরাপদ পাথ আছে: %1</translation>
    </message>
    <message>
        <source>The board package contains a symbolic link, which is not allowed</source>
        <translation>বোর্ড প্যাকেজে একটি সিম্বলিক লিঙ্ক আছে, যা অনুমোদিত নয়</translation>
    </message>
    <message>
        <source>Failed to inspect the board package: %1</source>
        <translation>বোর্ড প্যাকেজ পরীক্ষা করা যায়নি: %1</translation>
    </message>
    <message>
        <source>The board package is unexpectedly large</source>
        <translation>বোর্ড প্যাকেজ অপ্রত্যাশিতভাবে বড়</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>%1 পড়া যায়নি: %2</translation>
    </message>
    <message>
        <source>Failed to write %1</source>
        <translation>%1 লেখা যায়নি</translation>
    </message>
    <message>
        <source>Import was canceled</source>
        <translation>ইমপোর্ট বাতিল করা হয়েছে</translation>
    </message>
    <message>
        <source>The board package has no board file</source>
        <translation>বোর্ড প্যাকেজে বোর্ড ফাইল নেই</translation>
    </message>
    <message>
        <source>The board package has no content folder</source>
        <translation>বোর্ড প্যাকেজে কনটেন্ট ফোল্ডার নেই</translation>
    </message>
    <message>
        <source>The destination folder is not empty: %1</source>
        <translation>গন্তব্য ফোল্ডার খালি নয়: %1</translation>
    </message>
    <message>
        <source>Failed to create the destination folder: %1</source>
        <translation>গন্তব্য ফোল্ডার তৈরি করা যায়নি: %1</translation>
    </message>
    <message>
        <source>Failed to finalize the import: %1</source>
        <translation>ইমপোর্ট সম্পন্ন করা যায়নি: %1</translation>
    </message>
    <message>
        <source>The part of Tessary that reads and writes zip archives is missing</source>
        <translation>Tessary-এর যে অংশ zip আর্কাইভ পড়ে ও লেখে সেটি নেই</translation>
    </message>
    <message>
        <source>The entry is larger than it claims to be</source>
        <translation>এন্ট্রিটি তার ঘোষিত আকারের চেয়ে বড়</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>নাম:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>রং:</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>আইকন:</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>নতুন বিভাগ</translation>
    </message>
    <message>
        <source>Untitled Note</source>
        <translation>শিরোনামহীন নোট</translation>
    </message>
    <message>
        <source>Set Visibility</source>
        <translation>দৃশ্যমানতা নির্ধারণ</translation>
    </message>
    <message>
        <source>Failed to finalize the board package %1: %2</source>
        <translation>বোর্ড প্যাকেজ %1 চূড়ান্ত করা যায়নি: %2</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>%1 লেখা যায়নি: %2</translation>
    </message>
    <message>
        <source>Failed to create the destination folder %1: %2</source>
        <translation>গন্তব্য ফোল্ডার %1 তৈরি করা যায়নি: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate file(s) (%1) found. Selected files will be moved to trash and all board references updated to the kept file. File removal is not undoable! Only files inside this board&apos;s content folder are scanned; files referenced outside it are never modified or removed.</source>
        <translation>
            <numerusform>%nটি ডুপ্লিকেট ফাইল (%1) পাওয়া গেছে। নির্বাচিত ফাইলগুলো ট্র্যাশে সরানো হবে এবং বোর্ডের সব রেফারেন্স রেখে দেওয়া ফাইলের দিকে আপডেট করা হবে। ফাইল মোছা পূর্বাবস্থায় ফেরানো যায় না! শুধু এই বোর্ডের কনটেন্ট ফোল্ডারের ভেতরের ফাইল স্ক্যান করা হয়; এর বাইরের রেফারেন্স করা ফাইল কখনও পরিবর্তন বা মোছা হয় না।</numerusform>
            <numerusform>%nটি ডুপ্লিকেট ফাইল (%1) পাওয়া গেছে। নির্বাচিত ফাইলগুলো ট্র্যাশে সরানো হবে এবং বোর্ডের সব রেফারেন্স রেখে দেওয়া ফাইলের দিকে আপডেট করা হবে। ফাইল মোছা পূর্বাবস্থায় ফেরানো যায় না! শুধু এই বোর্ডের কনটেন্ট ফোল্ডারের ভেতরের ফাইল স্ক্যান করা হয়; এর বাইরের রেফারেন্স করা ফাইল কখনও পরিবর্তন বা মোছা হয় না।</numerusform>
        </translation>
    </message>
    <message>
        <source>The download did not end in the time allowed</source>
        <translation>অনুমোদিত সময়ের মধ্যে ডাউনলোড শেষ হয়নি</translation>
    </message>
    <message>
        <source>References are counted on the open boards only: a board that is not open may use these files too.</source>
        <translation>কেবল খোলা বোর্ডগুলোর রেফারেন্স গণনা করা হয়: যে বোর্ড খোলা নেই সেটিও এই ফাইলগুলো ব্যবহার করতে পারে।</translation>
    </message>
    <message>
        <source>Resource in board content is not a regular file: %1</source>
        <translation>বোর্ডের কনটেন্টে রিসোর্সটি সাধারণ ফাইল নয়: %1</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>(empty)</source>
        <translation>(খালি)</translation>
    </message>
</context>
<context>
    <name>ScriptCompletion</name>
    <message>
        <source>local variable</source>
        <translation>লোকাল ভেরিয়েবল</translation>
    </message>
    <message>
        <source>Optional filter table: uid, type, labelContains, tag or tags.</source>
        <translation>ঐচ্ছিক ফিল্টার টেবিল: uid, type, labelContains, tag বা tags।</translation>
    </message>
    <message>
        <source>File paths, or a single path.</source>
        <translation>ফাইল পাথ, অথবা একটি পাথ।</translation>
    </message>
    <message>
        <source>Arrangement mode: bfdw, bfdh, mer, added_date, file_creation_date, file_modification_date or file_name.</source>
        <translation>বিন্যাস মোড: bfdw, bfdh, mer, added_date, file_creation_date, file_modification_date বা file_name।</translation>
    </message>
    <message>
        <source>Items or UIDs. An empty list clears the selection.</source>
        <translation>আইটেম বা UID। খালি তালিকা নির্বাচন মুছে দেয়।</translation>
    </message>
    <message>
        <source>Board id from boards.list().</source>
        <translation>boards.list() থেকে পাওয়া বোর্ড id।</translation>
    </message>
    <message>
        <source>Stable action id from actions.list().</source>
        <translation>actions.list() থেকে পাওয়া স্থায়ী অ্যাকশন id।</translation>
    </message>
    <message>
        <source>Form description table: title, text and fields.</source>
        <translation>ফর্মের বিবরণ টেবিল: title, text ও fields।</translation>
    </message>
    <message>
        <source>Text to search for.</source>
        <translation>যে টেক্সট খুঁজতে হবে।</translation>
    </message>
    <message>
        <source>Horizontal scene offset or position.</source>
        <translation>সিনে অনুভূমিক অফসেট বা অবস্থান।</translation>
    </message>
    <message>
        <source>Vertical scene offset or position.</source>
        <translation>সিনে উল্লম্ব অফসেট বা অবস্থান।</translation>
    </message>
    <message>
        <source>Scene point table or another item handle.</source>
        <translation>সিনের বিন্দু টেবিল বা অন্য আইটেমের হ্যান্ডেল।</translation>
    </message>
    <message>
        <source>Capture options: maxSize and format.</source>
        <translation>ক্যাপচার বিকল্প: maxSize ও format।</translation>
    </message>
    <message>
        <source>Luau builtin.</source>
        <translation>Luau-তে অন্তর্নির্মিত।</translation>
    </message>
    <message>
        <source>Shows a form built from a data table and returns a Future that resolves to a table keyed by field key, or nil when cancelled.</source>
        <translation>ডেটা টেবিল থেকে তৈরি একটি ফর্ম দেখায় এবং একটি Future ফেরত দেয়, যার ফল ফিল্ডের key দিয়ে চিহ্নিত একটি টেবিল, বা বাতিল করলে nil।</translation>
    </message>
    <message>
        <source>Field types: string, int, float, bool and choice. Optional keys: placeholder (string), min/max (numbers), values (string list for choice) and a 1-based default index for choice fields.</source>
        <translation>ফিল্ডের ধরন: string, int, float, bool ও choice। ঐচ্ছিক key: placeholder (স্ট্রিং), min/max (সংখ্যা), values (choice-এর জন্য স্ট্রিং তালিকা) এবং choice ফিল্ডের জন্য 1 থেকে শুরু হওয়া ডিফল্ট ইনডেক্স।</translation>
    </message>
    <message>
        <source>builtin</source>
        <translation>অন্তর্নির্মিত ফাংশন</translation>
    </message>
    <message>
        <source>Tessary API</source>
        <translation>Tessary API</translation>
    </message>
    <message>
        <source>Entry point of the Tessary scripting API. All application access goes through this table.</source>
        <translation>Tessary স্ক্রিপ্টিং API-এর প্রবেশপথ। অ্যাপ্লিকেশনের সব অ্যাক্সেস এই টেবিলের মাধ্যমে হয়।</translation>
    </message>
    <message>
        <source>Open boards</source>
        <translation>খোলা বোর্ড</translation>
    </message>
    <message>
        <source>Open boards. Use boards.active() for the focused board and boards.list() for all.</source>
        <translation>খোলা বোর্ড। সক্রিয় বোর্ডের জন্য boards.active() এবং সবগুলোর জন্য boards.list() ব্যবহার করুন।</translation>
    </message>
    <message>
        <source>Current selection</source>
        <translation>বর্তমান নির্বাচন</translation>
    </message>
    <message>
        <source>The current board selection. Changes are reflected on the canvas immediately.</source>
        <translation>বোর্ডের বর্তমান নির্বাচন। পরিবর্তন সঙ্গে সঙ্গে ক্যানভাসে দেখা যায়।</translation>
    </message>
    <message>
        <source>Canvas items</source>
        <translation>ক্যানভাসের আইটেম</translation>
    </message>
    <message>
        <source>Canvas items: query, import, create, delete, group, duplicate and arrange.</source>
        <translation>ক্যানভাসের আইটেম: খোঁজা, ইমপোর্ট, তৈরি, মোছা, গ্রুপ করা, ডুপ্লিকেট করা ও সাজানো।</translation>
    </message>
    <message>
        <source>Application actions</source>
        <translation>অ্যাপ্লিকেশনের অ্যাকশন</translation>
    </message>
    <message>
        <source>Application actions. run() triggers an action by its stable id.</source>
        <translation>অ্যাপ্লিকেশনের অ্যাকশন। run() কোনো অ্যাকশনকে তার স্থায়ী id দিয়ে চালায়।</translation>
    </message>
    <message>
        <source>Undo stack</source>
        <translation>পূর্বাবস্থার স্ট্যাক</translation>
    </message>
    <message>
        <source>Undo access. A whole script run is already one undo step; begin()/commit() group explicitly.</source>
        <translation>পূর্বাবস্থায় ফেরানোর অ্যাক্সেস। পুরো স্ক্রিপ্টের একবার চালানো এমনিতেই এক ধাপ; begin()/commit() স্পষ্টভাবে গ্রুপ করে।</translation>
    </message>
    <message>
        <source>Event subscriptions</source>
        <translation>ইভেন্ট সাবস্ক্রিপশন</translation>
    </message>
    <message>
        <source>Board events for plugins. Events are only available to installed plugins, not to transient console scripts.</source>
        <translation>প্লাগইনের জন্য বোর্ড ইভেন্ট। ইভেন্ট শুধু ইনস্টল করা প্লাগইনের জন্য উপলব্ধ, কনসোলের অস্থায়ী স্ক্রিপ্টের জন্য নয়।</translation>
    </message>
    <message>
        <source>Deferred callbacks</source>
        <translation>বিলম্বিত কলব্যাক</translation>
    </message>
    <message>
        <source>Deferred callbacks. Only available to installed plugins.</source>
        <translation>বিলম্বিত কলব্যাক। শুধু ইনস্টল করা প্লাগইনের জন্য উপলব্ধ।</translation>
    </message>
    <message>
        <source>Plugin storage</source>
        <translation>প্লাগইন স্টোরেজ</translation>
    </message>
    <message>
        <source>Per-plugin JSON storage. Only available to installed plugins.</source>
        <translation>প্রতিটি প্লাগইনের নিজস্ব JSON স্টোরেজ। শুধু ইনস্টল করা প্লাগইনের জন্য উপলব্ধ।</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>পছন্দসমূহ</translation>
    </message>
    <message>
        <source>Read and write allowlisted preferences.</source>
        <translation>অনুমোদিত পছন্দগুলো পড়ুন ও লিখুন।</translation>
    </message>
    <message>
        <source>Current project</source>
        <translation>বর্তমান প্রজেক্ট</translation>
    </message>
    <message>
        <source>The current project folder and save operations.</source>
        <translation>বর্তমান প্রজেক্ট ফোল্ডার ও সংরক্ষণের কাজ।</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>ক্লিপবোর্ড</translation>
    </message>
    <message>
        <source>Copy, cut and paste the current selection.</source>
        <translation>বর্তমান নির্বাচন কপি, কাট ও পেস্ট করুন।</translation>
    </message>
    <message>
        <source>Image helper</source>
        <translation>ছবি সহায়ক</translation>
    </message>
    <message>
        <source>Render item thumbnails to base64 images for reports or external tools.</source>
        <translation>রিপোর্ট বা বাইরের টুলের জন্য আইটেমের থাম্বনেইল base64 ছবিতে রেন্ডার করুন।</translation>
    </message>
    <message>
        <source>Tessary application version.</source>
        <translation>Tessary অ্যাপ্লিকেশনের সংস্করণ।</translation>
    </message>
    <message>
        <source>Scripting API version.</source>
        <translation>স্ক্রিপ্টিং API-এর সংস্করণ।</translation>
    </message>
    <message>
        <source>Search the active board and return matching items and actions.</source>
        <translation>সক্রিয় বোর্ডে খুঁজুন এবং মিলে যাওয়া আইটেম ও অ্যাকশন ফেরত দিন।</translation>
    </message>
    <message>
        <source>Write a message to the script output.</source>
        <translation>স্ক্রিপ্টের আউটপুটে একটি বার্তা লিখুন।</translation>
    </message>
    <message>
        <source>Show a transient notification in Tessary.</source>
        <translation>Tessary-তে একটি অস্থায়ী বিজ্ঞপ্তি দেখান।</translation>
    </message>
    <message>
        <source>Returns the focused board, or nil when no board is open.</source>
        <translation>সক্রিয় বোর্ড ফেরত দেয়, বা কোনো বোর্ড খোলা না থাকলে nil।</translation>
    </message>
    <message>
        <source>Returns every open board.</source>
        <translation>সব খোলা বোর্ড ফেরত দেয়।</translation>
    </message>
    <message>
        <source>Switches to the open board with the given id. Use boards.list() to enumerate ids.</source>
        <translation>প্রদত্ত id-এর খোলা বোর্ডে চলে যায়। id-গুলোর তালিকা পেতে boards.list() ব্যবহার করুন।</translation>
    </message>
    <message>
        <source>User input</source>
        <translation>ব্যবহারকারীর ইনপুট</translation>
    </message>
    <message>
        <source>Asks the user for primitive values. form() shows a modal form and returns a Future; call :await() to get the values.</source>
        <translation>ব্যবহারকারীর কাছে সাধারণ মান চায়। form() একটি মোডাল ফর্ম দেখায় এবং একটি Future ফেরত দেয়; মানগুলো পেতে :await() কল করুন।</translation>
    </message>
    <message>
        <source>Returns the selected items as handles.</source>
        <translation>নির্বাচিত আইটেমগুলো হ্যান্ডেল হিসেবে ফেরত দেয়।</translation>
    </message>
    <message>
        <source>Returns the UIDs of the selected items.</source>
        <translation>নির্বাচিত আইটেমগুলোর UID ফেরত দেয়।</translation>
    </message>
    <message>
        <source>Replaces the selection with the given items or UIDs. An empty list clears it.</source>
        <translation>নির্বাচনকে প্রদত্ত আইটেম বা UID দিয়ে বদলে দেয়। খালি তালিকা নির্বাচন মুছে দেয়।</translation>
    </message>
    <message>
        <source>Deselects every item on the active board.</source>
        <translation>সক্রিয় বোর্ডের সব আইটেমের নির্বাচন বাতিল করে।</translation>
    </message>
    <message>
        <source>Adds items to the current selection.</source>
        <translation>বর্তমান নির্বাচনে আইটেম যোগ করে।</translation>
    </message>
    <message>
        <source>Removes items from the current selection.</source>
        <translation>বর্তমান নির্বাচন থেকে আইটেম সরায়।</translation>
    </message>
    <message>
        <source>Items API.</source>
        <translation>আইটেম API।</translation>
    </message>
    <message>
        <source>Filters items by uid, type, labelContains and tag(s).</source>
        <translation>uid, type, labelContains এবং tag বা tags অনুযায়ী আইটেম ফিল্টার করে।</translation>
    </message>
    <message>
        <source>Imports files from disk. Options: x, y and spread.</source>
        <translation>ডিস্ক থেকে ফাইল ইমপোর্ট করে। বিকল্প: x, y ও spread।</translation>
    </message>
    <message>
        <source>Groups items into a new group item.</source>
        <translation>আইটেমগুলোকে একটি নতুন গ্রুপ আইটেমে গ্রুপ করে।</translation>
    </message>
    <message>
        <source>Actions API.</source>
        <translation>অ্যাকশন API।</translation>
    </message>
    <message>
        <source>Triggers an application action by id.</source>
        <translation>id দিয়ে অ্যাপ্লিকেশনের অ্যাকশন চালায়।</translation>
    </message>
    <message>
        <source>Assigns a shortcut to an action and stores it in preferences.</source>
        <translation>কোনো অ্যাকশনে শর্টকাট দেয় এবং সেটি পছন্দসমূহে সংরক্ষণ করে।</translation>
    </message>
    <message>
        <source>Undo stack operation.</source>
        <translation>পূর্বাবস্থার স্ট্যাকের কাজ।</translation>
    </message>
    <message>
        <source>Subscribes to a board event (plugins only).</source>
        <translation>বোর্ডের ইভেন্টে সাবস্ক্রাইব করে (শুধু প্লাগইন)।</translation>
    </message>
    <message>
        <source>Runs a callback later (plugins only).</source>
        <translation>পরে একটি কলব্যাক চালায় (শুধু প্লাগইন)।</translation>
    </message>
    <message>
        <source>Per-plugin JSON storage (plugins only).</source>
        <translation>প্রতিটি প্লাগইনের নিজস্ব JSON স্টোরেজ (শুধু প্লাগইন)।</translation>
    </message>
    <message>
        <source>Reads an allowlisted preference.</source>
        <translation>একটি অনুমোদিত পছন্দ পড়ে।</translation>
    </message>
    <message>
        <source>Writes an allowlisted preference.</source>
        <translation>একটি অনুমোদিত পছন্দ লেখে।</translation>
    </message>
    <message>
        <source>Project information and save.</source>
        <translation>প্রজেক্টের তথ্য ও সংরক্ষণ।</translation>
    </message>
    <message>
        <source>Clipboard operation.</source>
        <translation>ক্লিপবোর্ডের কাজ।</translation>
    </message>
    <message>
        <source>Renders an item to a base64 JPEG or PNG. Options: maxSize and format.</source>
        <translation>একটি আইটেমকে base64 JPEG বা PNG-তে রেন্ডার করে। বিকল্প: maxSize ও format।</translation>
    </message>
    <message>
        <source>Clockwise rotation in degrees, in scene space. Assigning it rotates around the item&apos;s visual center.</source>
        <translation>সিন স্পেসে ডিগ্রিতে ঘড়ির কাঁটার দিকে ঘূর্ণন। মান দিলে আইটেমটি তার দৃশ্যমান কেন্দ্রের চারপাশে ঘোরে।</translation>
    </message>
    <message>
        <source>Uniform scale in scene space. Assigning it scales around the item&apos;s visual center. Text items resize through width/height instead of keeping a scale.</source>
        <translation>সিন স্পেসে সমান স্কেল। মান দিলে আইটেমটি তার দৃশ্যমান কেন্দ্রের চারপাশে স্কেল হয়। টেক্সট আইটেম স্কেল রাখার বদলে width/height দিয়ে আকার বদলায়।</translation>
    </message>
    <message>
        <source>Moves the item by a scene-space offset.</source>
        <translation>আইটেমটিকে সিন স্পেসের একটি অফসেট পরিমাণ সরায়।</translation>
    </message>
    <message>
        <source>Moves the item&apos;s scene origin to x, y.</source>
        <translation>আইটেমের সিন মূলবিন্দু x, y-তে সরায়।</translation>
    </message>
    <message>
        <source>Rotates the item clockwise around its center.</source>
        <translation>আইটেমটিকে তার কেন্দ্রের চারপাশে ঘড়ির কাঁটার দিকে ঘোরায়।</translation>
    </message>
    <message>
        <source>Rotates around a scene point or another item&apos;s visual center. The rotation is relative.</source>
        <translation>সিনের একটি বিন্দু বা অন্য আইটেমের দৃশ্যমান কেন্দ্রের চারপাশে ঘোরায়। ঘূর্ণন আপেক্ষিক।</translation>
    </message>
    <message>
        <source>Scales the item uniformly around its center.</source>
        <translation>আইটেমটিকে তার কেন্দ্রের চারপাশে সমানভাবে স্কেল করে।</translation>
    </message>
    <message>
        <source>Scales around a scene point or another item&apos;s visual center. The factor is relative.</source>
        <translation>সিনের একটি বিন্দু বা অন্য আইটেমের দৃশ্যমান কেন্দ্রের চারপাশে স্কেল করে। গুণক আপেক্ষিক।</translation>
    </message>
    <message>
        <source>handle property</source>
        <translation>হ্যান্ডেলের বৈশিষ্ট্য</translation>
    </message>
    <message>
        <source>Item or board property.</source>
        <translation>আইটেম বা বোর্ডের বৈশিষ্ট্য।</translation>
    </message>
    <message>
        <source>handle method</source>
        <translation>হ্যান্ডেলের মেথড</translation>
    </message>
    <message>
        <source>Item or board method.</source>
        <translation>আইটেম বা বোর্ডের মেথড।</translation>
    </message>
    <message>
        <source>Items or UIDs to add. An empty list leaves the selection as it is.</source>
        <translation>যোগ করার আইটেম বা UID। খালি তালিকা নির্বাচন যেমন আছে তেমনই রাখে।</translation>
    </message>
    <message>
        <source>Items or UIDs to remove. An empty list leaves the selection as it is.</source>
        <translation>সরানোর আইটেম বা UID। খালি তালিকা নির্বাচন যেমন আছে তেমনই রাখে।</translation>
    </message>
</context>
<context>
    <name>ScriptConsoleWindow</name>
    <message>
        <source>Parameters</source>
        <translation>প্যারামিটার</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>ঐচ্ছিক</translation>
    </message>
    <message>
        <source>Returns</source>
        <translation>ফেরত দেয়</translation>
    </message>
    <message>
        <source>Tag selection</source>
        <translation>নির্বাচনে ট্যাগ দিন</translation>
    </message>
    <message>
        <source>Find by tag</source>
        <translation>ট্যাগ দিয়ে খুঁজুন</translation>
    </message>
    <message>
        <source>Arrange selection</source>
        <translation>নির্বাচন সাজান</translation>
    </message>
    <message>
        <source>Group selection</source>
        <translation>নির্বাচন গ্রুপ করুন</translation>
    </message>
    <message>
        <source>Import media</source>
        <translation>মিডিয়া ইমপোর্ট করুন</translation>
    </message>
    <message>
        <source>Board report</source>
        <translation>বোর্ড রিপোর্ট</translation>
    </message>
    <message>
        <source>Capture thumbnails</source>
        <translation>থাম্বনেইল ক্যাপচার করুন</translation>
    </message>
    <message>
        <source>Wait for media</source>
        <translation>মিডিয়ার জন্য অপেক্ষা করুন</translation>
    </message>
    <message>
        <source>Ask for input</source>
        <translation>ইনপুট চান</translation>
    </message>
    <message>
        <source>Transform selection</source>
        <translation>নির্বাচন রূপান্তর করুন</translation>
    </message>
    <message>
        <source>Transform around a point</source>
        <translation>একটি বিন্দুকে ঘিরে রূপান্তর করুন</translation>
    </message>
    <message>
        <source>Duplicate grid</source>
        <translation>গ্রিডে ডুপ্লিকেট করুন</translation>
    </message>
    <message>
        <source>Align and distribute</source>
        <translation>সারিবদ্ধ ও বিন্যস্ত করুন</translation>
    </message>
    <message>
        <source>Batch edit labels</source>
        <translation>একসাথে লেবেল সম্পাদনা করুন</translation>
    </message>
    <message>
        <source>Layer order</source>
        <translation>স্তরের ক্রম</translation>
    </message>
    <message>
        <source>Create items</source>
        <translation>আইটেম তৈরি করুন</translation>
    </message>
    <message>
        <source>Boards and projects</source>
        <translation>বোর্ড ও প্রজেক্ট</translation>
    </message>
    <message>
        <source>Search and filter</source>
        <translation>খোঁজা ও ফিল্টার</translation>
    </message>
    <message>
        <source>Clipboard workflow</source>
        <translation>ক্লিপবোর্ড ওয়ার্কফ্লো</translation>
    </message>
    <message>
        <source>Plugin events and storage</source>
        <translation>প্লাগইন ইভেন্ট ও স্টোরেজ</translation>
    </message>
    <message>
        <source>Safe script errors</source>
        <translation>নিরাপদ স্ক্রিপ্ট ত্রুটি</translation>
    </message>
    <message>
        <source>Ungroup selection</source>
        <translation>নির্বাচনের গ্রুপ ভাঙুন</translation>
    </message>
    <message>
        <source>One undo step</source>
        <translation>এক ধাপে পূর্বাবস্থায় ফেরানো</translation>
    </message>
    <message>
        <source>Actions and settings</source>
        <translation>অ্যাকশন ও সেটিংস</translation>
    </message>
</context>
<context>
    <name>ScriptDocument</name>
    <message>
        <source>Could not open %1</source>
        <translation>%1 খোলা যায়নি</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>%1 লেখা যায়নি</translation>
    </message>
    <message>
        <source>It is not UTF-8 text, the only kind the console reads and writes.</source>
        <translation>এটি UTF-8 টেক্সট নয়, অথচ কনসোল কেবল এই ধরনের টেক্সটই পড়ে ও লেখে।</translation>
    </message>
    <message>
        <source>It is larger than the %1 MB that the console opens.</source>
        <translation>এটি %1 MB-এর চেয়ে বড়, অথচ কনসোল এর চেয়ে বড় ফাইল খোলে না।</translation>
    </message>
</context>
<context>
    <name>ScriptingApi</name>
    <message>
        <source>Input field &apos;%1&apos; must have a non-empty &apos;values&apos; list.</source>
        <translation>ইনপুট ফিল্ড &apos;%1&apos;-এ &apos;values&apos; তালিকা খালি থাকা চলবে না।</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; has too many values (maximum 256).</source>
        <translation>ইনপুট ফিল্ড &apos;%1&apos;-এ অনেক বেশি মান আছে (সর্বোচ্চ 256)।</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; values must be strings.</source>
        <translation>ইনপুট ফিল্ড &apos;%1&apos;-এর মানগুলো স্ট্রিং হতে হবে।</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; default index %2 is out of range.</source>
        <translation>ইনপুট ফিল্ড &apos;%1&apos;-এর ডিফল্ট ইনডেক্স %2 সীমার বাইরে।</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; default &apos;%2&apos; is not in its values.</source>
        <translation>ইনপুট ফিল্ড &apos;%1&apos;-এর ডিফল্ট &apos;%2&apos; তার মানগুলোর মধ্যে নেই।</translation>
    </message>
    <message>
        <source>An input field is missing its key.</source>
        <translation>একটি ইনপুট ফিল্ডের কী (key) নেই।</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; has an unsupported type &apos;%2&apos;. Use string, int, float, bool or choice.</source>
        <translation>ইনপুট ফিল্ড &apos;%1&apos;-এর ধরন &apos;%2&apos; সমর্থিত নয়। string, int, float, bool বা choice ব্যবহার করুন।</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; is duplicated.</source>
        <translation>ইনপুট ফিল্ড &apos;%1&apos; একাধিকবার আছে।</translation>
    </message>
    <message>
        <source>An input form cannot have more than 64 fields.</source>
        <translation>ইনপুট ফর্মে 64টির বেশি ফিল্ড থাকতে পারে না।</translation>
    </message>
    <message>
        <source>Input form field #%1 must be a table.</source>
        <translation>ইনপুট ফর্মের ফিল্ড #%1 একটি টেবিল হতে হবে।</translation>
    </message>
    <message>
        <source>Input form &apos;fields&apos; must contain tables keyed by field name.</source>
        <translation>ইনপুট ফর্মের &apos;fields&apos;-এ ফিল্ডের নাম দিয়ে চিহ্নিত টেবিল থাকতে হবে।</translation>
    </message>
    <message>
        <source>tessary.input.form expects a table with title, text and fields.</source>
        <translation>tessary.input.form-এর জন্য title, text ও fields সহ একটি টেবিল প্রয়োজন।</translation>
    </message>
    <message>
        <source>Input form &apos;fields&apos; must be a table.</source>
        <translation>ইনপুট ফর্মের &apos;fields&apos; একটি টেবিল হতে হবে।</translation>
    </message>
    <message>
        <source>Move distance must be finite.</source>
        <translation>সরানোর দূরত্ব একটি সসীম সংখ্যা হতে হবে।</translation>
    </message>
    <message>
        <source>Target position must be finite.</source>
        <translation>লক্ষ্য অবস্থান সসীম হতে হবে।</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; must be a finite number.</source>
        <translation>বৈশিষ্ট্য &apos;%1&apos; একটি সসীম সংখ্যা হতে হবে।</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; must hold finite numbers.</source>
        <translation>বৈশিষ্ট্য &apos;%1&apos;-এ সসীম সংখ্যা থাকতে হবে।</translation>
    </message>
    <message>
        <source>Item has an invalid scale.</source>
        <translation>আইটেমের স্কেল অবৈধ।</translation>
    </message>
    <message>
        <source>Rotation must be a finite number.</source>
        <translation>ঘূর্ণন একটি সসীম সংখ্যা হতে হবে।</translation>
    </message>
    <message>
        <source>Scale factor must be a finite number greater than zero.</source>
        <translation>স্কেল গুণক শূন্যের চেয়ে বড় একটি সসীম সংখ্যা হতে হবে।</translation>
    </message>
    <message>
        <source>Point must be finite.</source>
        <translation>বিন্দুটি সসীম হতে হবে।</translation>
    </message>
    <message>
        <source>Point must be a table with numeric x and y, or an item.</source>
        <translation>বিন্দুটি সংখ্যাসূচক x ও y সহ একটি টেবিল বা একটি আইটেম হতে হবে।</translation>
    </message>
    <message>
        <source>Unknown arrangement mode &apos;%1&apos;; use %2.</source>
        <translation>অজানা বিন্যাস মোড &apos;%1&apos;; ব্যবহার করুন %2।</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; is out of range.</source>
        <translation>বৈশিষ্ট্য &apos;%1&apos; সীমার বাইরে।</translation>
    </message>
    <message>
        <source>The item would be moved or scaled out of the range a board can hold.</source>
        <translation>আইটেমটি সরানো বা স্কেল করা হলে তা বোর্ডের ধারণক্ষমতার সীমার বাইরে চলে যাবে।</translation>
    </message>
    <message>
        <source>Colour channels r, g, b and a must be numbers from 0 to 255.</source>
        <translation>রঙের চ্যানেল r, g, b ও a অবশ্যই 0 থেকে 255-এর মধ্যে সংখ্যা হতে হবে।</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour.</source>
        <translation>&apos;%1&apos; কোনো রং নয়।</translation>
    </message>
    <message>
        <source>Spacing must be a number from %1 to %2.</source>
        <translation>ব্যবধান অবশ্যই %1 থেকে %2-এর মধ্যে একটি সংখ্যা হতে হবে।</translation>
    </message>
    <message>
        <source>%1 is a folder: import the files in it instead.</source>
        <translation>%1 একটি ফোল্ডার: এর বদলে এর ভেতরের ফাইলগুলো ইমপোর্ট করুন।</translation>
    </message>
    <message>
        <source>Unknown alignment &apos;%1&apos;; use %2.</source>
        <translation>অজানা সারিবদ্ধকরণ &apos;%1&apos;; ব্যবহার করুন %2।</translation>
    </message>
    <message>
        <source>Unknown orientation &apos;%1&apos;; use %2.</source>
        <translation>অজানা দিক &apos;%1&apos;; ব্যবহার করুন %2।</translation>
    </message>
    <message>
        <source>%1 was not imported: a board does not take this kind of file.</source>
        <translation>%1 ইমপোর্ট করা হয়নি: বোর্ড এই ধরনের ফাইল নেয় না।</translation>
    </message>
    <message>
        <source>%1 was not imported: it does not exist.</source>
        <translation>%1 ইমপোর্ট করা হয়নি: এটি নেই।</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; must name a file of a kind this item shows.</source>
        <translation>বৈশিষ্ট্য &apos;%1&apos;-এ এমন ধরনের ফাইলের নাম দিতে হবে যা এই আইটেম দেখায়।</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Start searching...</source>
        <translation>খোঁজা শুরু করুন...</translation>
    </message>
</context>
<context>
    <name>SearchLineEdit</name>
    <message>
        <source>Search</source>
        <translation>খুঁজুন</translation>
    </message>
</context>
<context>
    <name>SvgItem</name>
    <message>
        <source>The drawing could not be saved</source>
        <translation>ড্রয়িংটি সংরক্ষণ করা যায়নি</translation>
    </message>
</context>
<context>
    <name>TabSwitcherPopup</name>
    <message>
        <source>Open boards</source>
        <translation>খোলা বোর্ড</translation>
    </message>
</context>
<context>
    <name>TessaryApplication</name>
    <message>
        <source>None</source>
        <translation>কোনোটি নয়</translation>
    </message>
    <message>
        <source>Checker</source>
        <translation>চেকার</translation>
    </message>
    <message>
        <source>Canvas background type</source>
        <translation>ক্যানভাসের পটভূমির ধরন</translation>
    </message>
    <message>
        <source>Use with caution, as this setting affects canvas performance. None is fastest</source>
        <translation>সাবধানে ব্যবহার করুন, এই সেটিং ক্যানভাসের পারফরম্যান্সে প্রভাব ফেলে। &quot;কোনোটি নয়&quot; সবচেয়ে দ্রুত</translation>
    </message>
    <message>
        <source>Draw borders</source>
        <translation>বর্ডার আঁকুন</translation>
    </message>
    <message>
        <source>Draw borders around images, pdfs, videos and gifs</source>
        <translation>ছবি, PDF, ভিডিও ও GIF-এর চারপাশে বর্ডার আঁকুন</translation>
    </message>
    <message>
        <source>Image border color</source>
        <translation>ছবির বর্ডারের রং</translation>
    </message>
    <message>
        <source>Border color for image items</source>
        <translation>ছবি আইটেমের বর্ডারের রং</translation>
    </message>
    <message>
        <source>GIF border color</source>
        <translation>GIF বর্ডারের রং</translation>
    </message>
    <message>
        <source>Border color for GIF items</source>
        <translation>GIF আইটেমের বর্ডারের রং</translation>
    </message>
    <message>
        <source>Video border color</source>
        <translation>ভিডিও বর্ডারের রং</translation>
    </message>
    <message>
        <source>Border color for video items</source>
        <translation>ভিডিও আইটেমের বর্ডারের রং</translation>
    </message>
    <message>
        <source>PDF border color</source>
        <translation>PDF বর্ডারের রং</translation>
    </message>
    <message>
        <source>Border color for PDF items</source>
        <translation>PDF আইটেমের বর্ডারের রং</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>বর্ডারের প্রস্থ</translation>
    </message>
    <message>
        <source>Width of the media item borders in pixels</source>
        <translation>মিডিয়া আইটেমের বর্ডারের প্রস্থ, পিক্সেলে</translation>
    </message>
    <message>
        <source>Draw group borders</source>
        <translation>গ্রুপের বর্ডার আঁকুন</translation>
    </message>
    <message>
        <source>Draw borders around groups</source>
        <translation>গ্রুপের চারপাশে বর্ডার আঁকুন</translation>
    </message>
    <message>
        <source>Show icons in menus</source>
        <translation>মেনুতে আইকন দেখান</translation>
    </message>
    <message>
        <source>Show icons next to menu items. This requires app restart.</source>
        <translation>মেনু আইটেমের পাশে আইকন দেখান। এর জন্য অ্যাপ আবার চালু করতে হবে।</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>ছোট</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>মাঝারি</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>বড়</translation>
    </message>
    <message>
        <source>Seek slider size</source>
        <translation>সিক স্লাইডারের আকার</translation>
    </message>
    <message>
        <source>How wide seek slider is, wider - more accurate scrubbing</source>
        <translation>সিক স্লাইডার কতটা চওড়া হবে; যত চওড়া, তত নিখুঁত স্ক্রাবিং</translation>
    </message>
    <message>
        <source>Use dedicated panel for playback controls</source>
        <translation>প্লেব্যাক কন্ট্রোলের জন্য আলাদা প্যানেল ব্যবহার করুন</translation>
    </message>
    <message>
        <source>Show playback controls for videos, gifs, pdfs and audio in a separate panel below the selection instead of inside the properties panel</source>
        <translation>ভিডিও, GIF, PDF ও অডিওর প্লেব্যাক কন্ট্রোল বৈশিষ্ট্য প্যানেলের ভেতরে না দেখিয়ে নির্বাচনের নিচে আলাদা প্যানেলে দেখান</translation>
    </message>
    <message>
        <source>Auto-hide properties panel</source>
        <translation>বৈশিষ্ট্য প্যানেল স্বয়ংক্রিয়ভাবে লুকান</translation>
    </message>
    <message>
        <source>Hide the properties panel and the playback controls after the mouse is not moved for the configured time.</source>
        <translation>নির্ধারিত সময় ধরে মাউস না নড়লে বৈশিষ্ট্য প্যানেল ও প্লেব্যাক কন্ট্রোল লুকিয়ে ফেলুন।</translation>
    </message>
    <message>
        <source>Auto-hide delay (in seconds)</source>
        <translation>স্বয়ংক্রিয়ভাবে লুকানোর বিলম্ব (সেকেন্ডে)</translation>
    </message>
    <message>
        <source>Seconds of stationary mouse before the properties panel is hidden</source>
        <translation>মাউস কত সেকেন্ড স্থির থাকলে বৈশিষ্ট্য প্যানেল লুকাবে</translation>
    </message>
    <message>
        <source>Resize border width</source>
        <translation>আকার পরিবর্তনের বর্ডারের প্রস্থ</translation>
    </message>
    <message>
        <source>Width of the resize border when window is in frameless mode</source>
        <translation>উইন্ডো ফ্রেমহীন মোডে থাকলে আকার পরিবর্তনের বর্ডারের প্রস্থ</translation>
    </message>
    <message>
        <source>Move window threshold</source>
        <translation>উইন্ডো সরানোর সীমা</translation>
    </message>
    <message>
        <source>Threshold in pixels when to start moving window after click</source>
        <translation>ক্লিকের পর উইন্ডো সরানো শুরু হওয়ার সীমা, পিক্সেলে</translation>
    </message>
    <message>
        <source>Keep top bar in frameless mode</source>
        <translation>ফ্রেমহীন মোডে টপ বার রাখুন</translation>
    </message>
    <message>
        <source>Keep top bar visible when window is in frameless mode</source>
        <translation>উইন্ডো ফ্রেমহীন মোডে থাকলেও টপ বার দেখা যাবে</translation>
    </message>
    <message>
        <source>Title bar auto hide</source>
        <translation>টাইটেল বার স্বয়ংক্রিয়ভাবে লুকান</translation>
    </message>
    <message>
        <source>Automatically hide title bar when mouse is not near it</source>
        <translation>মাউস কাছে না থাকলে টাইটেল বার স্বয়ংক্রিয়ভাবে লুকান</translation>
    </message>
    <message>
        <source>Show board tabs</source>
        <translation>বোর্ড ট্যাব দেখান</translation>
    </message>
    <message>
        <source>To the right of the pointer</source>
        <translation>পয়েন্টারের ডান দিকে</translation>
    </message>
    <message>
        <source>To the left of the pointer</source>
        <translation>পয়েন্টারের বাঁ দিকে</translation>
    </message>
    <message>
        <source>Context menus position</source>
        <translation>কনটেক্সট মেনুর অবস্থান</translation>
    </message>
    <message>
        <source>On which side from the pointer to show context menu</source>
        <translation>পয়েন্টারের কোন দিকে কনটেক্সট মেনু দেখানো হবে</translation>
    </message>
    <message>
        <source>When enabled, a copy is stored in the board folder so the board is portable. When disabled, the original file is referenced in place.</source>
        <translation>চালু থাকলে বোর্ড ফোল্ডারে একটি কপি রাখা হয়, ফলে বোর্ডটি যেকোনো জায়গায় নেওয়া যায়। বন্ধ থাকলে মূল ফাইলটি তার জায়গা থেকেই রেফারেন্স করা হয়।</translation>
    </message>
    <message>
        <source>Copy images into board folder</source>
        <translation>ছবি বোর্ড ফোল্ডারে কপি করুন</translation>
    </message>
    <message>
        <source>Copy GIFs into board folder</source>
        <translation>GIF বোর্ড ফোল্ডারে কপি করুন</translation>
    </message>
    <message>
        <source>Copy videos into board folder</source>
        <translation>ভিডিও বোর্ড ফোল্ডারে কপি করুন</translation>
    </message>
    <message>
        <source>Copy audio into board folder</source>
        <translation>অডিও বোর্ড ফোল্ডারে কপি করুন</translation>
    </message>
    <message>
        <source>Copy PDFs into board folder</source>
        <translation>PDF বোর্ড ফোল্ডারে কপি করুন</translation>
    </message>
    <message>
        <source>Copy SVG files into board folder</source>
        <translation>SVG ফাইল বোর্ড ফোল্ডারে কপি করুন</translation>
    </message>
    <message>
        <source>Warn when deleting files outside the board folder</source>
        <translation>বোর্ড ফোল্ডারের বাইরের ফাইল মোছার সময় সতর্ক করুন</translation>
    </message>
    <message>
        <source>Show a confirmation when Delete with File would leave files outside the board folder untouched.</source>
        <translation>&quot;ফাইলসহ মুছুন&quot; বোর্ড ফোল্ডারের বাইরের ফাইলে হাত না দিলে একটি নিশ্চিতকরণ দেখান।</translation>
    </message>
    <message>
        <source>Projects location</source>
        <translation>প্রজেক্টের অবস্থান</translation>
    </message>
    <message>
        <source>Folder where all your projects are saved.</source>
        <translation>যে ফোল্ডারে আপনার সব প্রজেক্ট সংরক্ষিত হয়।</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>জিজ্ঞেস করুন</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>বাদ দিন</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Unsaved board behavior</source>
        <translation>অসংরক্ষিত বোর্ডের ক্ষেত্রে আচরণ</translation>
    </message>
    <message>
        <source>What to do when closing the board without saving</source>
        <translation>সংরক্ষণ না করে বোর্ড বন্ধ করলে কী করা হবে</translation>
    </message>
    <message>
        <source>Auto open last scene on startup</source>
        <translation>চালু হওয়ার সময় শেষ বোর্ডটি স্বয়ংক্রিয়ভাবে খুলুন</translation>
    </message>
    <message>
        <source>Automatically open the last scene you worked on</source>
        <translation>যে বোর্ডে আপনি শেষবার কাজ করেছিলেন সেটি স্বয়ংক্রিয়ভাবে খুলুন</translation>
    </message>
    <message>
        <source>Number of recent opened files</source>
        <translation>সাম্প্রতিক খোলা ফাইলের সংখ্যা</translation>
    </message>
    <message>
        <source>Number of recent opened files to remember</source>
        <translation>কতগুলো সাম্প্রতিক খোলা ফাইল মনে রাখা হবে</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>স্বয়ংক্রিয় সংরক্ষণ</translation>
    </message>
    <message>
        <source>Automatically save the current scene</source>
        <translation>বর্তমান বোর্ড স্বয়ংক্রিয়ভাবে সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Autosave delay</source>
        <translation>স্বয়ংক্রিয় সংরক্ষণের বিলম্ব</translation>
    </message>
    <message>
        <source>Seconds to wait after first change before autosaving</source>
        <translation>প্রথম পরিবর্তনের পর স্বয়ংক্রিয় সংরক্ষণের আগে কত সেকেন্ড অপেক্ষা করা হবে</translation>
    </message>
    <message>
        <source>Image LOD cache location</source>
        <translation>ছবির LOD ক্যাশের অবস্থান</translation>
    </message>
    <message>
        <source>Folder for image level-of-detail disk cache. Leave empty for default location.</source>
        <translation>ছবির বিবরণ-স্তর (LOD) ডিস্ক ক্যাশের ফোল্ডার। ডিফল্ট অবস্থানের জন্য খালি রাখুন।</translation>
    </message>
    <message>
        <source>Increase brush size</source>
        <translation>ব্রাশের আকার বাড়ান</translation>
    </message>
    <message>
        <source>Increas brush size shortcut</source>
        <translation>ব্রাশের আকার বাড়ানোর শর্টকাট</translation>
    </message>
    <message>
        <source>Decrease brush size</source>
        <translation>ব্রাশের আকার কমান</translation>
    </message>
    <message>
        <source>Decrease brush size shortcut</source>
        <translation>ব্রাশের আকার কমানোর শর্টকাট</translation>
    </message>
    <message>
        <source>Brush radius key</source>
        <translation>ব্রাশের ব্যাসার্ধের কী</translation>
    </message>
    <message>
        <source>Hold this key and move pointer to change brush radius</source>
        <translation>ব্রাশের ব্যাসার্ধ বদলাতে এই কী চেপে ধরে পয়েন্টার সরান</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>অনুভূমিক</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>উল্লম্ব</translation>
    </message>
    <message>
        <source>Brush radius drag direction</source>
        <translation>ব্রাশের ব্যাসার্ধ টানার দিক</translation>
    </message>
    <message>
        <source>Move pointer vertically or horizontally to change brush radius</source>
        <translation>ব্রাশের ব্যাসার্ধ বদলাতে পয়েন্টার উল্লম্ব বা অনুভূমিকভাবে সরান</translation>
    </message>
    <message>
        <source>Invert brush size drag direction</source>
        <translation>ব্রাশের আকার টানার দিক উল্টান</translation>
    </message>
    <message>
        <source>When changing brush radius with mouse drag, swap drag direction</source>
        <translation>মাউস টেনে ব্রাশের ব্যাসার্ধ বদলানোর সময় টানার দিক উল্টে দিন</translation>
    </message>
    <message>
        <source>Invert trackpad pan</source>
        <translation>ট্র্যাকপ্যাড প্যান উল্টান</translation>
    </message>
    <message>
        <source>Invert panning direction when using touch</source>
        <translation>টাচ ব্যবহারের সময় প্যানের দিক উল্টান</translation>
    </message>
    <message>
        <source>Invert slider scroll direction</source>
        <translation>স্লাইডারের স্ক্রল দিক উল্টান</translation>
    </message>
    <message>
        <source>Scroll up decreases the value and scroll down increases it on sliders.</source>
        <translation>স্লাইডারে উপরে স্ক্রল করলে মান কমে এবং নিচে স্ক্রল করলে বাড়ে।</translation>
    </message>
    <message>
        <source>Snapping grid size</source>
        <translation>স্ন্যাপিং গ্রিডের আকার</translation>
    </message>
    <message>
        <source>Distance for snapping (in scene space)</source>
        <translation>স্ন্যাপিংয়ের দূরত্ব (সিনের এককে)</translation>
    </message>
    <message>
        <source>Gizmo drag threshold</source>
        <translation>গিজমো টানার সীমা</translation>
    </message>
    <message>
        <source>Drag distance after which, items translation starts</source>
        <translation>টানার যে দূরত্বের পর আইটেম সরতে শুরু করে</translation>
    </message>
    <message>
        <source>Alternative pan shortcut</source>
        <translation>বিকল্প প্যান শর্টকাট</translation>
    </message>
    <message>
        <source>Another shortcut for panning, useful when working with graphics and display tablets</source>
        <translation>প্যান করার আরেকটি শর্টকাট, গ্রাফিক্স ও ডিসপ্লে ট্যাবলেটে কাজের সময় কাজে লাগে</translation>
    </message>
    <message>
        <source>Alternative zoom shortcut</source>
        <translation>বিকল্প জুম শর্টকাট</translation>
    </message>
    <message>
        <source>Another shortcut for zooming, useful when working with graphics and display tablets</source>
        <translation>জুম করার আরেকটি শর্টকাট, গ্রাফিক্স ও ডিসপ্লে ট্যাবলেটে কাজের সময় কাজে লাগে</translation>
    </message>
    <message>
        <source>Alternative zoom axis</source>
        <translation>বিকল্প জুম অক্ষ</translation>
    </message>
    <message>
        <source>Direction for zoom axis when using alternative zoom</source>
        <translation>বিকল্প জুম ব্যবহারের সময় জুম অক্ষের দিক</translation>
    </message>
    <message>
        <source>Drag duplicate</source>
        <translation>টেনে ডুপ্লিকেট করুন</translation>
    </message>
    <message>
        <source>A shortcut to quickly duplicate items under mouse by dragging them</source>
        <translation>মাউসের নিচের আইটেম টেনে দ্রুত ডুপ্লিকেট করার শর্টকাট</translation>
    </message>
    <message>
        <source>Focus on item</source>
        <translation>আইটেমে ফোকাস করুন</translation>
    </message>
    <message>
        <source>Right mouse click</source>
        <translation>মাউসের ডান ক্লিক</translation>
    </message>
    <message>
        <source>Double click action</source>
        <translation>ডাবল-ক্লিক অ্যাকশন</translation>
    </message>
    <message>
        <source>What to do on double click</source>
        <translation>ডাবল-ক্লিক করলে কী হবে</translation>
    </message>
    <message>
        <source>Bring images to front when clicked</source>
        <translation>ক্লিক করলে ছবিকে সবার সামনে আনুন</translation>
    </message>
    <message>
        <source>Bring videos to front when clicked</source>
        <translation>ক্লিক করলে ভিডিওকে সবার সামনে আনুন</translation>
    </message>
    <message>
        <source>Bring text to front when clicked</source>
        <translation>ক্লিক করলে টেক্সটকে সবার সামনে আনুন</translation>
    </message>
    <message>
        <source>Bring GIFs to front when clicked</source>
        <translation>ক্লিক করলে GIF-কে সবার সামনে আনুন</translation>
    </message>
    <message>
        <source>Bring lines to front when clicked</source>
        <translation>ক্লিক করলে রেখাকে সবার সামনে আনুন</translation>
    </message>
    <message>
        <source>Bring SVG items to front when clicked</source>
        <translation>ক্লিক করলে SVG আইটেমকে সবার সামনে আনুন</translation>
    </message>
    <message>
        <source>Bring groups to front when clicked</source>
        <translation>ক্লিক করলে গ্রুপকে সবার সামনে আনুন</translation>
    </message>
    <message>
        <source>Bring shapes to front when clicked</source>
        <translation>ক্লিক করলে আকৃতিকে সবার সামনে আনুন</translation>
    </message>
    <message>
        <source>Bring PDF items to front when clicked</source>
        <translation>ক্লিক করলে PDF আইটেমকে সবার সামনে আনুন</translation>
    </message>
    <message>
        <source>Automatically reencode unsupported codecs</source>
        <translation>অসমর্থিত কোডেক স্বয়ংক্রিয়ভাবে রি-এনকোড করুন</translation>
    </message>
    <message>
        <source>Automatically reencode videos with unsupported codecs (e.g. AV1, VP9) to H.264 for smooth playback</source>
        <translation>মসৃণ প্লেব্যাকের জন্য অসমর্থিত কোডেকের (যেমন AV1, VP9) ভিডিও স্বয়ংক্রিয়ভাবে H.264-এ রি-এনকোড করুন</translation>
    </message>
    <message>
        <source>Auto arrange added images</source>
        <translation>যোগ করা ছবি স্বয়ংক্রিয়ভাবে সাজান</translation>
    </message>
    <message>
        <source>Best Fit Decreasing Width</source>
        <translation>বেস্ট ফিট, ক্রমহ্রাসমান প্রস্থ</translation>
    </message>
    <message>
        <source>Best Fit Decreasing Height</source>
        <translation>বেস্ট ফিট, ক্রমহ্রাসমান উচ্চতা</translation>
    </message>
    <message>
        <source>Maximal Empty Rectangles</source>
        <translation>সর্বাধিক খালি আয়তক্ষেত্র</translation>
    </message>
    <message>
        <source>Addition date</source>
        <translation>যোগ করার তারিখ</translation>
    </message>
    <message>
        <source>File creation date</source>
        <translation>ফাইল তৈরির তারিখ</translation>
    </message>
    <message>
        <source>File modification date</source>
        <translation>ফাইল পরিবর্তনের তারিখ</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ফাইলের নাম</translation>
    </message>
    <message>
        <source>Arrange items algorithm</source>
        <translation>আইটেম সাজানোর অ্যালগরিদম</translation>
    </message>
    <message>
        <source>Arrange items spacing</source>
        <translation>সাজানো আইটেমের ব্যবধান</translation>
    </message>
    <message>
        <source>Spacing between arranged items</source>
        <translation>সাজানো আইটেমগুলোর মধ্যে দূরত্ব</translation>
    </message>
    <message>
        <source>Randomize rotation angle</source>
        <translation>এলোমেলো ঘূর্ণনের কোণ</translation>
    </message>
    <message>
        <source>Angle to use for &apos;Randomize Rotation&apos; command</source>
        <translation>&apos;ঘূর্ণন এলোমেলো করুন&apos; কমান্ডে ব্যবহৃত কোণ</translation>
    </message>
    <message>
        <source>Select note text on edit</source>
        <translation>সম্পাদনার সময় নোটের টেক্সট নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Select all text when start editing text item</source>
        <translation>টেক্সট আইটেম সম্পাদনা শুরু করলে সব টেক্সট নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Video long jump duration (seconds)</source>
        <translation>ভিডিওর লম্বা জাম্পের সময়কাল (সেকেন্ড)</translation>
    </message>
    <message>
        <source>How many seconds to jump when using frame jump on videos</source>
        <translation>ভিডিওতে ফ্রেম জাম্প ব্যবহারের সময় কত সেকেন্ড লাফাবে</translation>
    </message>
    <message>
        <source>Video wheel jump duration (seconds)</source>
        <translation>ভিডিওর হুইল জাম্পের সময়কাল (সেকেন্ড)</translation>
    </message>
    <message>
        <source>How many seconds to jump when scrolling the mouse wheel over a video seek slider</source>
        <translation>ভিডিওর সিক স্লাইডারের উপর মাউস হুইল ঘোরালে কত সেকেন্ড লাফাবে</translation>
    </message>
    <message>
        <source>GIF long jump frames</source>
        <translation>GIF-এর লম্বা জাম্পের ফ্রেম</translation>
    </message>
    <message>
        <source>How many frames to jump when using frame jump on GIFs</source>
        <translation>GIF-এ ফ্রেম জাম্প ব্যবহারের সময় কত ফ্রেম লাফাবে</translation>
    </message>
    <message>
        <source>GIF wheel jump frames</source>
        <translation>GIF-এর হুইল জাম্পের ফ্রেম</translation>
    </message>
    <message>
        <source>How many frames to jump when scrolling the mouse wheel over a GIF seek slider</source>
        <translation>GIF-এর সিক স্লাইডারের উপর মাউস হুইল ঘোরালে কত ফ্রেম লাফাবে</translation>
    </message>
    <message>
        <source>PDF long jump pages</source>
        <translation>PDF-এর লম্বা জাম্পের পৃষ্ঠা</translation>
    </message>
    <message>
        <source>How many pages to jump when using frame jump on PDFs</source>
        <translation>PDF-এ ফ্রেম জাম্প ব্যবহারের সময় কত পৃষ্ঠা লাফাবে</translation>
    </message>
    <message>
        <source>PDF wheel jump pages</source>
        <translation>PDF-এর হুইল জাম্পের পৃষ্ঠা</translation>
    </message>
    <message>
        <source>How many pages to jump when scrolling the mouse wheel over a PDF seek slider</source>
        <translation>PDF-এর সিক স্লাইডারের উপর মাউস হুইল ঘোরালে কত পৃষ্ঠা লাফাবে</translation>
    </message>
    <message>
        <source>Audio long jump duration (seconds)</source>
        <translation>অডিওর লম্বা জাম্পের সময়কাল (সেকেন্ড)</translation>
    </message>
    <message>
        <source>How many seconds to jump when using frame jump on audio items</source>
        <translation>অডিও আইটেমে ফ্রেম জাম্প ব্যবহারের সময় কত সেকেন্ড লাফাবে</translation>
    </message>
    <message>
        <source>Audio wheel jump duration (seconds)</source>
        <translation>অডিওর হুইল জাম্পের সময়কাল (সেকেন্ড)</translation>
    </message>
    <message>
        <source>How many seconds to jump when scrolling the mouse wheel over an audio seek slider</source>
        <translation>অডিওর সিক স্লাইডারের উপর মাউস হুইল ঘোরালে কত সেকেন্ড লাফাবে</translation>
    </message>
    <message>
        <source>Auto downscale large images</source>
        <translation>বড় ছবি স্বয়ংক্রিয়ভাবে ছোট করুন</translation>
    </message>
    <message>
        <source>Max dimension</source>
        <translation>সর্বোচ্চ মাপ</translation>
    </message>
    <message>
        <source>If image width or height is larger than this value, it will be resized down. Aspect ratio will be preserved</source>
        <translation>ছবির প্রস্থ বা উচ্চতা এই মানের চেয়ে বেশি হলে সেটি ছোট করা হবে। অনুপাত বজায় থাকবে</translation>
    </message>
    <message>
        <source>Suggest to trim long videos</source>
        <translation>লম্বা ভিডিও ট্রিম করার পরামর্শ দিন</translation>
    </message>
    <message>
        <source>Suggest to trim videos by duration</source>
        <translation>সময়কালের ভিত্তিতে ভিডিও ট্রিম করার পরামর্শ দিন</translation>
    </message>
    <message>
        <source>Trim video max duration (in minutes)</source>
        <translation>ট্রিমের জন্য ভিডিওর সর্বোচ্চ সময়কাল (মিনিটে)</translation>
    </message>
    <message>
        <source>Open trim editor when videos longer than given number of minutes dragged onto canvas</source>
        <translation>নির্দিষ্ট মিনিটের চেয়ে লম্বা ভিডিও ক্যানভাসে টেনে আনলে ট্রিম এডিটর খুলুন</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>বাইলিনিয়ার</translation>
    </message>
    <message>
        <source>NearestNeighbor</source>
        <translation>নিকটতম প্রতিবেশী</translation>
    </message>
    <message>
        <source>Image sampling type</source>
        <translation>ছবির স্যাম্পলিংয়ের ধরন</translation>
    </message>
    <message>
        <source>Default image sampling type</source>
        <translation>ডিফল্ট ছবির স্যাম্পলিংয়ের ধরন</translation>
    </message>
    <message>
        <source>Play one video at a time</source>
        <translation>একবারে একটি ভিডিও চালান</translation>
    </message>
    <message>
        <source>Stop other videos when a new one starts playing. To keep canvas performance smooth. And lower video memory usage</source>
        <translation>নতুন ভিডিও চালু হলে অন্য ভিডিওগুলো থামিয়ে দিন, যাতে ক্যানভাস মসৃণ চলে এবং ভিডিও মেমরি কম লাগে</translation>
    </message>
    <message>
        <source>Play one audio at a time</source>
        <translation>একবারে একটি অডিও চালান</translation>
    </message>
    <message>
        <source>Stop other audio items when a new one starts playing. Lower canvas memory usage</source>
        <translation>নতুন অডিও চালু হলে অন্য অডিও আইটেমগুলো থামিয়ে দিন, যাতে ক্যানভাসের মেমরি কম লাগে</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>চেহারা</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>উইন্ডো</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>আঁকা</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>আইটেম</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ফাইল</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>ইনপুট</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>শর্টকাট</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>অ্যানোটেশন</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>তুলনা</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>পারফরম্যান্স</translation>
    </message>
    <message>
        <source>Saving / Loading</source>
        <translation>সংরক্ষণ / লোড</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>টুল</translation>
    </message>
    <message>
        <source>System</source>
        <translation>সিস্টেম</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>বিজ্ঞপ্তি</translation>
    </message>
    <message>
        <source>Scripting</source>
        <translation>স্ক্রিপ্টিং</translation>
    </message>
    <message>
        <source>Script Editor</source>
        <translation>স্ক্রিপ্ট এডিটর</translation>
    </message>
    <message>
        <source>Enable scripting</source>
        <translation>স্ক্রিপ্টিং চালু করুন</translation>
    </message>
    <message>
        <source>Allow Luau scripts and script plugins to run.</source>
        <translation>Luau স্ক্রিপ্ট ও স্ক্রিপ্ট প্লাগইন চালানোর অনুমতি দিন।</translation>
    </message>
    <message>
        <source>Script search paths</source>
        <translation>স্ক্রিপ্ট খোঁজার পাথ</translation>
    </message>
    <message>
        <source>Folders scanned for plugin.json manifests. The user scripts folder is always included.</source>
        <translation>যে ফোল্ডারগুলোতে plugin.json ম্যানিফেস্ট খোঁজা হয়। ব্যবহারকারীর স্ক্রিপ্ট ফোল্ডার সবসময় অন্তর্ভুক্ত থাকে।</translation>
    </message>
    <message>
        <source>Load trusted plugins on startup</source>
        <translation>চালু হওয়ার সময় বিশ্বস্ত প্লাগইন লোড করুন</translation>
    </message>
    <message>
        <source>Load plugins that were already approved. New plugins ask for permission the first time they are seen.</source>
        <translation>আগে অনুমোদিত প্লাগইনগুলো লোড করুন। নতুন প্লাগইন প্রথমবার দেখা দিলে অনুমতি চায়।</translation>
    </message>
    <message>
        <source>Script timeout (ms)</source>
        <translation>স্ক্রিপ্ট টাইমআউট (ms)</translation>
    </message>
    <message>
        <source>Maximum time a script may run before it is interrupted.</source>
        <translation>থামিয়ে দেওয়ার আগে একটি স্ক্রিপ্ট সর্বোচ্চ কতক্ষণ চলতে পারে।</translation>
    </message>
    <message>
        <source>Show console on script error</source>
        <translation>স্ক্রিপ্টে ত্রুটি হলে কনসোল দেখান</translation>
    </message>
    <message>
        <source>Open the Script Console when a script fails.</source>
        <translation>কোনো স্ক্রিপ্ট ব্যর্থ হলে স্ক্রিপ্ট কনসোল খুলুন।</translation>
    </message>
    <message>
        <source>Enable automation server</source>
        <translation>অটোমেশন সার্ভার চালু করুন</translation>
    </message>
    <message>
        <source>Listen on 127.0.0.1 for editor and LLM automation clients. Disabled by default.</source>
        <translation>এডিটর ও LLM অটোমেশন ক্লায়েন্টের জন্য 127.0.0.1-এ শুনুন। ডিফল্টভাবে বন্ধ।</translation>
    </message>
    <message>
        <source>Automation server port</source>
        <translation>অটোমেশন সার্ভার পোর্ট</translation>
    </message>
    <message>
        <source>0 chooses a random loopback port at startup.</source>
        <translation>0 দিলে চালু হওয়ার সময় একটি এলোমেলো লুপব্যাক পোর্ট বেছে নেওয়া হয়।</translation>
    </message>
    <message>
        <source>Allow remote scripts to edit the board</source>
        <translation>রিমোট স্ক্রিপ্টকে বোর্ড সম্পাদনার অনুমতি দিন</translation>
    </message>
    <message>
        <source>When disabled, remote scripts can inspect the board but cannot change it.</source>
        <translation>বন্ধ থাকলে রিমোট স্ক্রিপ্ট বোর্ড দেখতে পারে, কিন্তু পরিবর্তন করতে পারে না।</translation>
    </message>
    <message>
        <source>New Script</source>
        <translation>নতুন স্ক্রিপ্ট</translation>
    </message>
    <message>
        <source>Create a new script tab.</source>
        <translation>একটি নতুন স্ক্রিপ্ট ট্যাব তৈরি করুন।</translation>
    </message>
    <message>
        <source>Open Script</source>
        <translation>স্ক্রিপ্ট খুলুন</translation>
    </message>
    <message>
        <source>Open a script in a new tab.</source>
        <translation>স্ক্রিপ্ট নতুন ট্যাবে খুলুন।</translation>
    </message>
    <message>
        <source>Save Script</source>
        <translation>স্ক্রিপ্ট সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Save the active script.</source>
        <translation>সক্রিয় স্ক্রিপ্ট সংরক্ষণ করুন।</translation>
    </message>
    <message>
        <source>Save Script As</source>
        <translation>স্ক্রিপ্ট এই নামে সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Save the active script as...</source>
        <translation>সক্রিয় স্ক্রিপ্ট এই নামে সংরক্ষণ করুন...</translation>
    </message>
    <message>
        <source>Close Script Tab</source>
        <translation>স্ক্রিপ্ট ট্যাব বন্ধ করুন</translation>
    </message>
    <message>
        <source>Close the active script tab.</source>
        <translation>সক্রিয় স্ক্রিপ্ট ট্যাব বন্ধ করুন।</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>স্ক্রিপ্ট চালান</translation>
    </message>
    <message>
        <source>Run the selection or the whole script.</source>
        <translation>নির্বাচিত অংশ বা পুরো স্ক্রিপ্ট চালান।</translation>
    </message>
    <message>
        <source>Run Selection</source>
        <translation>নির্বাচিত অংশ চালান</translation>
    </message>
    <message>
        <source>Run the selected text.</source>
        <translation>নির্বাচিত টেক্সট চালান।</translation>
    </message>
    <message>
        <source>Clear Output</source>
        <translation>আউটপুট মুছুন</translation>
    </message>
    <message>
        <source>Clear the output pane.</source>
        <translation>আউটপুট প্যানেল মুছুন।</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>দ্রুত সহায়তা</translation>
    </message>
    <message>
        <source>Show or hide the Quick Help panel.</source>
        <translation>দ্রুত সহায়তা প্যানেল দেখান বা লুকান।</translation>
    </message>
    <message>
        <source>Toggle Output Panel</source>
        <translation>আউটপুট প্যানেল চালু/বন্ধ করুন</translation>
    </message>
    <message>
        <source>Show or hide the script output panel.</source>
        <translation>স্ক্রিপ্ট আউটপুট প্যানেল দেখান বা লুকান।</translation>
    </message>
    <message>
        <source>Color sampler key</source>
        <translation>রং স্যাম্পলারের কী</translation>
    </message>
    <message>
        <source>Hold this key and left click, to start sample color on canvas</source>
        <translation>ক্যানভাসে রং স্যাম্পল শুরু করতে এই কী চেপে ধরে বাঁ-ক্লিক করুন</translation>
    </message>
    <message>
        <source>Item type hint key</source>
        <translation>আইটেমের ধরন দেখানোর কী</translation>
    </message>
    <message>
        <source>Hold this key to temporarily show item type hints</source>
        <translation>সাময়িকভাবে আইটেমের ধরন দেখাতে এই কী চেপে ধরে রাখুন</translation>
    </message>
    <message>
        <source>Auto check for updates</source>
        <translation>স্বয়ংক্রিয়ভাবে আপডেট চেক করুন</translation>
    </message>
    <message>
        <source>Automatically check for updates on startup</source>
        <translation>চালু হওয়ার সময় স্বয়ংক্রিয়ভাবে আপডেট চেক করুন</translation>
    </message>
    <message>
        <source>Check interval (days)</source>
        <translation>চেকের ব্যবধান (দিন)</translation>
    </message>
    <message>
        <source>How often to check for updates</source>
        <translation>কত ঘন ঘন আপডেট চেক করা হবে</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ভাষা</translation>
    </message>
    <message>
        <source>User interface language</source>
        <translation>ইউজার ইন্টারফেসের ভাষা</translation>
    </message>
    <message>
        <source>Confirm project category deletion</source>
        <translation>প্রজেক্ট বিভাগ মোছার আগে নিশ্চিত করুন</translation>
    </message>
    <message>
        <source>Show confirmation dialog when project projects category is being deleted</source>
        <translation>প্রজেক্টের কোনো বিভাগ মোছার সময় নিশ্চিতকরণ ডায়ালগ দেখান</translation>
    </message>
    <message>
        <source>Media Editing</source>
        <translation>মিডিয়া সম্পাদনা</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>ডাউনলোড</translation>
    </message>
    <message>
        <source> e.g. </source>
        <translation>। উদাহরণ: </translation>
    </message>
    <message>
        <source>Warning: Using cookies may risk your account being blocked.</source>
        <translation>সতর্কতা: কুকি ব্যবহার করলে আপনার অ্যাকাউন্ট ব্লক হতে পারে।</translation>
    </message>
    <message>
        <source>Only pass cookies if you know what you are doing.</source>
        <translation>কী করছেন তা জানলে তবেই কুকি দিন।</translation>
    </message>
    <message>
        <source>Social media downloader proxy</source>
        <translation>সোশ্যাল মিডিয়া ডাউনলোডার প্রক্সি</translation>
    </message>
    <message>
        <source>Proxy server for </source>
        <translation>প্রক্সি সার্ভার, এর জন্য: </translation>
    </message>
    <message>
        <source>Social media downloader extra arguments</source>
        <translation>সোশ্যাল মিডিয়া ডাউনলোডারের অতিরিক্ত আর্গুমেন্ট</translation>
    </message>
    <message>
        <source>Extra arguments for </source>
        <translation>অতিরিক্ত আর্গুমেন্ট, এর জন্য: </translation>
    </message>
    <message>
        <source>Social media downloader format selection arguments</source>
        <translation>সোশ্যাল মিডিয়া ডাউনলোডারের ফরম্যাট নির্বাচনের আর্গুমেন্ট</translation>
    </message>
    <message>
        <source>Format selection arguments for </source>
        <translation>ফরম্যাট নির্বাচনের আর্গুমেন্ট, এর জন্য: </translation>
    </message>
    <message>
        <source>Social media downloader format sorting arguments</source>
        <translation>সোশ্যাল মিডিয়া ডাউনলোডারের ফরম্যাট সাজানোর আর্গুমেন্ট</translation>
    </message>
    <message>
        <source>Format sorting arguments for </source>
        <translation>ফরম্যাট সাজানোর আর্গুমেন্ট, এর জন্য: </translation>
    </message>
    <message>
        <source>Download media (yt-dlp)</source>
        <translation>মিডিয়া ডাউনলোড করুন (yt-dlp)</translation>
    </message>
    <message>
        <source>Create link card</source>
        <translation>লিঙ্ক কার্ড তৈরি করুন</translation>
    </message>
    <message>
        <source>Default action for dropped web links</source>
        <translation>ড্রপ করা ওয়েব লিঙ্কের ডিফল্ট অ্যাকশন</translation>
    </message>
    <message>
        <source>What happens when a web URL is dropped or pasted onto the board. Hold Ctrl while dropping to choose per drop.</source>
        <translation>বোর্ডে কোনো ওয়েব URL ড্রপ বা পেস্ট করলে কী হবে। প্রতিবার বেছে নিতে ড্রপ করার সময় Ctrl চেপে ধরে রাখুন।</translation>
    </message>
    <message>
        <source>Loading workspace...</source>
        <translation>ওয়ার্কস্পেস লোড হচ্ছে...</translation>
    </message>
    <message>
        <source>Show tabs for open boards when more than one board is open. Next Tab still switches boards when tabs are hidden.</source>
        <translation>একাধিক বোর্ড খোলা থাকলে খোলা বোর্ডগুলোর ট্যাব দেখান। ট্যাব লুকানো থাকলেও &quot;পরের ট্যাব&quot; দিয়ে বোর্ড বদলানো যায়।</translation>
    </message>
    <message>
        <source>Downscale large images that are stored in the project&apos;s folder (pasted, downloaded or copied in) to save disk space; linked files are left as they are</source>
        <translation>ডিস্কের জায়গা বাঁচাতে প্রজেক্টের ফোল্ডারে রাখা বড় ছবি (পেস্ট করা, ডাউনলোড করা বা কপি করে আনা) ছোট করুন; লিঙ্ক করা ফাইল যেমন আছে তেমনই থাকে</translation>
    </message>
</context>
<context>
    <name>TodoItem</name>
    <message>
        <source>Edit To Do</source>
        <translation>টু-ডু সম্পাদনা করুন</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>টু-ডু</translation>
    </message>
</context>
<context>
    <name>UndoCommand</name>
    <message>
        <source>Add Item</source>
        <translation>আইটেম যোগ করুন</translation>
    </message>
    <message>
        <source>Continue Drawing</source>
        <translation>আঁকা চালিয়ে যান</translation>
    </message>
    <message>
        <source>Merge Drawings</source>
        <translation>আঁকাগুলো একত্র করুন</translation>
    </message>
    <message>
        <source>Group Items</source>
        <translation>আইটেম গ্রুপ করুন</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>গ্রুপ ভাঙুন</translation>
    </message>
    <message>
        <source>Ungroup Items</source>
        <translation>আইটেমের গ্রুপ ভাঙুন</translation>
    </message>
    <message>
        <source>Add Items to Group</source>
        <translation>আইটেম গ্রুপে যোগ করুন</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>আইটেম সরান</translation>
    </message>
    <message>
        <source>Set HTML</source>
        <translation>HTML সেট করুন</translation>
    </message>
    <message>
        <source>Set Current Frame</source>
        <translation>বর্তমান ফ্রেম সেট করুন</translation>
    </message>
    <message>
        <source>Set Properties</source>
        <translation>বৈশিষ্ট্য সেট করুন</translation>
    </message>
    <message>
        <source>Move Edge Endpoint</source>
        <translation>সংযোগের প্রান্ত সরান</translation>
    </message>
    <message>
        <source>Move Line Point</source>
        <translation>রেখার বিন্দু সরান</translation>
    </message>
    <message>
        <source>Crop Item</source>
        <translation>আইটেম ক্রপ করুন</translation>
    </message>
    <message>
        <source>Set local pan and zoom</source>
        <translation>স্থানীয় প্যান ও জুম সেট করুন</translation>
    </message>
    <message>
        <source>Set Property</source>
        <translation>বৈশিষ্ট্য সেট করুন</translation>
    </message>
    <message>
        <source>Set Size</source>
        <translation>আকার সেট করুন</translation>
    </message>
    <message>
        <source>Transform Items</source>
        <translation>আইটেম রূপান্তর করুন</translation>
    </message>
    <message>
        <source>Set Z Value</source>
        <translation>Z ক্রম সেট করুন</translation>
    </message>
    <message>
        <source>Delete items</source>
        <translation>আইটেম মুছুন</translation>
    </message>
    <message>
        <source>Script: %1</source>
        <translation>স্ক্রিপ্ট: %1</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Add Stroke</source>
        <translation>স্ট্রোক যোগ করুন</translation>
    </message>
    <message>
        <source>Erase stroke</source>
        <translation>স্ট্রোক মুছুন</translation>
    </message>
</context>
<context>
    <name>UndoView</name>
    <message>
        <source>Undo History</source>
        <translation>পূর্বাবস্থার ইতিহাস</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;খালি&gt;</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>The update service is not configured.</source>
        <translation>আপডেট পরিষেবা কনফিগার করা নেই।</translation>
    </message>
    <message>
        <source>Failed to check for updates</source>
        <translation>আপডেট চেক করা যায়নি</translation>
    </message>
    <message>
        <source>Invalid response format</source>
        <translation>অবৈধ উত্তরের ফরম্যাট</translation>
    </message>
    <message>
        <source>Received invalid response from update server</source>
        <translation>আপডেট সার্ভার থেকে অবৈধ উত্তর এসেছে</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>আপডেট চেক</translation>
    </message>
    <message>
        <source>You have the latest version!</source>
        <translation>আপনার কাছে সর্বশেষ সংস্করণ আছে!</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>আপডেট চেক ব্যর্থ হয়েছে</translation>
    </message>
    <message>
        <source>No update URL available</source>
        <translation>আপডেটের কোনো URL উপলভ্য নেই</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>ডাউনলোড ত্রুটি</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>আপডেট ডাউনলোড হচ্ছে</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল করুন</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>ডাউনলোড ব্যর্থ হয়েছে</translation>
    </message>
    <message>
        <source>Failed to download update</source>
        <translation>আপডেট ডাউনলোড করা যায়নি</translation>
    </message>
    <message>
        <source>Could not save downloaded file</source>
        <translation>ডাউনলোড করা ফাইল সংরক্ষণ করা যায়নি</translation>
    </message>
    <message>
        <source>Download verification failed. The file may be corrupted.</source>
        <translation>ডাউনলোড যাচাই ব্যর্থ হয়েছে। ফাইলটি নষ্ট হতে পারে।</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>যাচাই ব্যর্থ হয়েছে</translation>
    </message>
    <message>
        <source>The update has been downloaded successfully. Would you like to install it now?</source>
        <translation>আপডেট সফলভাবে ডাউনলোড হয়েছে। এখনই ইনস্টল করতে চান?</translation>
    </message>
    <message>
        <source>The application will close to complete the installation.</source>
        <translation>ইনস্টলেশন সম্পন্ন করতে অ্যাপ্লিকেশনটি বন্ধ হয়ে যাবে।</translation>
    </message>
    <message>
        <source>Update Ready</source>
        <translation>আপডেট প্রস্তুত</translation>
    </message>
    <message>
        <source>Update Postponed</source>
        <translation>আপডেট স্থগিত</translation>
    </message>
    <message>
        <source>You can install the update later by running</source>
        <translation>পরে এটি চালিয়ে আপডেট ইনস্টল করতে পারবেন</translation>
    </message>
    <message>
        <source>Installation Failed</source>
        <translation>ইনস্টলেশন ব্যর্থ হয়েছে</translation>
    </message>
    <message>
        <source>Failed to launch installer. Please run it manually from</source>
        <translation>ইনস্টলার চালু করা যায়নি। অনুগ্রহ করে এখান থেকে নিজে চালান</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>প্রকাশের তারিখ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>আকার</translation>
    </message>
    <message>
        <source>Critical Update</source>
        <translation>গুরুত্বপূর্ণ আপডেট</translation>
    </message>
    <message>
        <source>New Features</source>
        <translation>নতুন ফিচার</translation>
    </message>
    <message>
        <source>Improvements</source>
        <translation>উন্নতি</translation>
    </message>
    <message>
        <source>Bug Fixes</source>
        <translation>বাগ সংশোধন</translation>
    </message>
    <message>
        <source>New Version %1 is Available!</source>
        <translation>নতুন সংস্করণ %1 উপলভ্য!</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>নতুন কী আছে</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>আপডেট উপলভ্য</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>এখনই আপডেট করুন</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>এই সংস্করণ বাদ দিন</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>পরে মনে করিয়ে দিন</translation>
    </message>
    <message>
        <source>The update server did not answer.</source>
        <translation>আপডেট সার্ভার কোনো উত্তর দেয়নি।</translation>
    </message>
    <message>
        <source>Downloading version %1...</source>
        <translation>সংস্করণ %1 ডাউনলোড হচ্ছে...</translation>
    </message>
    <message>
        <source>Downloaded %1 of %2</source>
        <translation>%2-এর মধ্যে %1 ডাউনলোড হয়েছে</translation>
    </message>
</context>
<context>
    <name>UrlDownloadItem</name>
    <message>
        <source>Download failed</source>
        <translation>ডাউনলোড ব্যর্থ হয়েছে</translation>
    </message>
</context>
<context>
    <name>VideoItem</name>
    <message>
        <source>Re-encoding to H.264...</source>
        <translation>H.264-এ রি-এনকোড হচ্ছে...</translation>
    </message>
    <message>
        <source>Loading frame...</source>
        <translation>ফ্রেম লোড হচ্ছে...</translation>
    </message>
    <message>
        <source>Unsupported codec - Re-encode required</source>
        <translation>অসমর্থিত কোডেক - রি-এনকোড করা প্রয়োজন</translation>
    </message>
    <message>
        <source>This video cannot be read</source>
        <translation>এই ভিডিওটি পড়া যাচ্ছে না</translation>
    </message>
    <message>
        <source>Cancel Re-encoding</source>
        <translation>রি-এনকোডিং বাতিল করুন</translation>
    </message>
    <message>
        <source>The video could not be re-encoded</source>
        <translation>ভিডিওটি রি-এনকোড করা যায়নি</translation>
    </message>
    <message>
        <source>Re-encode Video</source>
        <translation>ভিডিও রি-এনকোড করুন</translation>
    </message>
</context>
<context>
    <name>VideoTrimEditor</name>
    <message>
        <source>Trim video</source>
        <translation>ভিডিও ট্রিম করুন</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>নিশ্চিত করুন</translation>
    </message>
    <message>
        <source>Target width:</source>
        <translation>লক্ষ্য প্রস্থ:</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>মূল</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>অর্ধেক</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>এক-চতুর্থাংশ</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ভিডিও</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>ছবি</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>ফ্রেম</translation>
    </message>
    <message>
        <source>Set start trim time to playback position</source>
        <translation>ট্রিমের শুরুর সময় প্লেব্যাকের অবস্থানে নির্ধারণ করুন</translation>
    </message>
    <message>
        <source>Set end trim time to playback position</source>
        <translation>ট্রিমের শেষের সময় প্লেব্যাকের অবস্থানে নির্ধারণ করুন</translation>
    </message>
    <message>
        <source>Jump to:</source>
        <translation>এই সময়ে যান:</translation>
    </message>
    <message>
        <source>The length of this video cannot be read, so it cannot be trimmed.</source>
        <translation>এই ভিডিওর দৈর্ঘ্য পড়া যাচ্ছে না, তাই এটি ট্রিম করা যাবে না।</translation>
    </message>
</context>
<context>
    <name>VideoUtils</name>
    <message>
        <source>Process failed to start: %1</source>
        <translation>প্রসেস চালু করা যায়নি: %1</translation>
    </message>
    <message>
        <source>ffmpeg failed with exit code %1</source>
        <translation>ffmpeg এক্সিট কোড %1 দিয়ে ব্যর্থ হয়েছে</translation>
    </message>
    <message>
        <source>Could not write &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; লেখা যায়নি: %2</translation>
    </message>
    <message>
        <source>Failed to save frame %1</source>
        <translation>ফ্রেম %1 সংরক্ষণ করা যায়নি</translation>
    </message>
    <message>
        <source>No frames extracted</source>
        <translation>কোনো ফ্রেম বের করা হয়নি</translation>
    </message>
    <message>
        <source>Could not determine video properties</source>
        <translation>ভিডিওর বৈশিষ্ট্য নির্ধারণ করা যায়নি</translation>
    </message>
    <message>
        <source>Palette generation failed: %1</source>
        <translation>প্যালেট তৈরি করা যায়নি: %1</translation>
    </message>
    <message>
        <source>Could not create temporary file for in-place processing</source>
        <translation>একই জায়গায় প্রসেসিংয়ের জন্য অস্থায়ী ফাইল তৈরি করা যায়নি</translation>
    </message>
    <message>
        <source>Could not determine video duration</source>
        <translation>ভিডিওর সময়কাল নির্ধারণ করা যায়নি</translation>
    </message>
    <message>
        <source>Failed to get video duration: %1</source>
        <translation>ভিডিওর সময়কাল পাওয়া যায়নি: %1</translation>
    </message>
    <message>
        <source>The video is already being re-encoded</source>
        <translation>ভিডিওটি ইতিমধ্যে রি-এনকোড হচ্ছে</translation>
    </message>
    <message>
        <source>Operation cancelled</source>
        <translation>কাজটি বাতিল করা হয়েছে</translation>
    </message>
    <message>
        <source>VideoUtilsSubsystem not available</source>
        <translation>VideoUtilsSubsystem উপলভ্য নেই</translation>
    </message>
    <message>
        <source>The range to trim is empty</source>
        <translation>ট্রিম করার পরিসরটি খালি</translation>
    </message>
    <message>
        <source>No name is free beside &apos;%1&apos; for the re-encoded video</source>
        <translation>রি-এনকোড করা ভিডিওর জন্য &apos;%1&apos;-এর পাশে কোনো নাম খালি নেই</translation>
    </message>
</context>
<context>
    <name>VideoUtilsSubsystem</name>
    <message>
        <source>Failed to query video info</source>
        <translation>ভিডিওর তথ্য পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Failed to extract first frame</source>
        <translation>প্রথম ফ্রেম বের করা যায়নি</translation>
    </message>
    <message>
        <source>Unsupported codec - re-encode to H.264</source>
        <translation>অসমর্থিত কোডেক - H.264-এ রি-এনকোড করুন</translation>
    </message>
    <message>
        <source>Failed to extract frame</source>
        <translation>ফ্রেম বের করা যায়নি</translation>
    </message>
</context>
<context>
    <name>WebLinkItem</name>
    <message>
        <source>Fetching preview...</source>
        <translation>প্রিভিউ আনা হচ্ছে...</translation>
    </message>
    <message>
        <source>Preview unavailable</source>
        <translation>প্রিভিউ উপলভ্য নয়</translation>
    </message>
</context>
<context>
    <name>WebLinkItemEditor</name>
    <message>
        <source>Open link in browser</source>
        <translation>লিঙ্ক ব্রাউজারে খুলুন</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>লিঙ্ক কপি করুন</translation>
    </message>
    <message>
        <source>Refresh preview</source>
        <translation>প্রিভিউ রিফ্রেশ করুন</translation>
    </message>
    <message>
        <source>Edit title and description</source>
        <translation>শিরোনাম ও বিবরণ সম্পাদনা করুন</translation>
    </message>
    <message>
        <source>Replace preview image</source>
        <translation>প্রিভিউ ছবি বদলান</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>ফুটার</translation>
    </message>
    <message>
        <source>Show the site name and favicon strip at the bottom</source>
        <translation>নিচে সাইটের নাম ও ফেভিকনের স্ট্রিপ দেখান</translation>
    </message>
</context>
<context>
    <name>YtdlpUrlDragAndDropHandler</name>
    <message>
        <source>Download media (yt-dlp)</source>
        <translation>মিডিয়া ডাউনলোড করুন (yt-dlp)</translation>
    </message>
    <message>
        <source>Create link card</source>
        <translation>লিঙ্ক কার্ড তৈরি করুন</translation>
    </message>
</context>
<context>
    <name>global</name>
    <message>
        <source>Opacity</source>
        <translation>অস্বচ্ছতা</translation>
    </message>
    <message>
        <source>Cycle Audio</source>
        <translation>অডিও পালাক্রমে চালান</translation>
    </message>
    <message>
        <source>When enabled, audio items in this group play sequentially by Y position instead of looping</source>
        <translation>চালু থাকলে এই গ্রুপের অডিও আইটেমগুলো লুপে না চলে Y অবস্থান অনুযায়ী একের পর এক চলে</translation>
    </message>
</context>
<context>
    <name>hx::compare::ComparisonActionSet</name>
    <message>
        <source>Play / Pause</source>
        <translation>চালান / থামান</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>আগের ফ্রেম</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>পরের ফ্রেম</translation>
    </message>
    <message>
        <source>Go to start</source>
        <translation>শুরুতে যান</translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation>শেষে যান</translation>
    </message>
    <message>
        <source>Jump back 10 frames</source>
        <translation>10 ফ্রেম পিছিয়ে যান</translation>
    </message>
    <message>
        <source>Jump forward 10 frames</source>
        <translation>10 ফ্রেম এগিয়ে যান</translation>
    </message>
    <message>
        <source>Show A only</source>
        <translation>শুধু A দেখান</translation>
    </message>
    <message>
        <source>Show B only</source>
        <translation>শুধু B দেখান</translation>
    </message>
    <message>
        <source>Wipe</source>
        <translation>ওয়াইপ</translation>
    </message>
    <message>
        <source>Vertical divider</source>
        <translation>উল্লম্ব বিভাজক</translation>
    </message>
    <message>
        <source>Horizontal divider</source>
        <translation>অনুভূমিক বিভাজক</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>উইন্ডোতে ফিট করুন</translation>
    </message>
    <message>
        <source>Zoom to 100%</source>
        <translation>100%-এ জুম করুন</translation>
    </message>
    <message>
        <source>Swap A and B</source>
        <translation>A ও B অদলবদল করুন</translation>
    </message>
</context>
<context>
    <name>hx::compare::ComparisonViewport</name>
    <message>
        <source>Buffering...</source>
        <translation>বাফার হচ্ছে...</translation>
    </message>
</context>
<context>
    <name>hx::compare::GifFrameSource</name>
    <message>
        <source>No GIF file path was provided.</source>
        <translation>GIF ফাইলের কোনো পাথ দেওয়া হয়নি।</translation>
    </message>
    <message>
        <source>Could not read GIF: %1</source>
        <translation>GIF পড়া যায়নি: %1</translation>
    </message>
    <message>
        <source>GIF contains no frames.</source>
        <translation>GIF-এ কোনো ফ্রেম নেই।</translation>
    </message>
</context>
<context>
    <name>hx::compare::ImageFrameSource</name>
    <message>
        <source>No image file path was provided.</source>
        <translation>ছবির ফাইলের কোনো পাথ দেওয়া হয়নি।</translation>
    </message>
    <message>
        <source>Could not read image: %1</source>
        <translation>ছবি পড়া যায়নি: %1</translation>
    </message>
    <message>
        <source>Could not decode image: %1</source>
        <translation>ছবি ডিকোড করা যায়নি: %1</translation>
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
        <translation>বাফার হচ্ছে...</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Show version A only</source>
        <translation>শুধু সংস্করণ A দেখান</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Show version B only</source>
        <translation>শুধু সংস্করণ B দেখান</translation>
    </message>
    <message>
        <source>Wipe</source>
        <translation>ওয়াইপ</translation>
    </message>
    <message>
        <source>Wipe comparison</source>
        <translation>ওয়াইপ তুলনা</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>উল্লম্ব</translation>
    </message>
    <message>
        <source>Vertical divider</source>
        <translation>উল্লম্ব বিভাজক</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>অনুভূমিক</translation>
    </message>
    <message>
        <source>Horizontal divider</source>
        <translation>অনুভূমিক বিভাজক</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>অদলবদল</translation>
    </message>
    <message>
        <source>Swap A and B</source>
        <translation>A ও B অদলবদল করুন</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>ফিট</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>উইন্ডোতে ফিট করুন</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Zoom to 100%</source>
        <translation>100%-এ জুম করুন</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>পটভূমি</translation>
    </message>
    <message>
        <source>Dark checker</source>
        <translation>গাঢ় চেকার</translation>
    </message>
    <message>
        <source>Light checker</source>
        <translation>হালকা চেকার</translation>
    </message>
    <message>
        <source>Solid color</source>
        <translation>একক রং</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>পটভূমির রং</translation>
    </message>
    <message>
        <source>View</source>
        <translation>দেখুন</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>প্লেব্যাক</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>ফাইল পাওয়া যায়নি।</translation>
    </message>
    <message>
        <source>Unsupported media type.</source>
        <translation>অসমর্থিত মিডিয়ার ধরন।</translation>
    </message>
    <message>
        <source>Cannot Compare</source>
        <translation>তুলনা করা যাচ্ছে না</translation>
    </message>
    <message>
        <source>Cannot compare &quot;%1&quot;:
%2</source>
        <translation>&quot;%1&quot; তুলনা করা যাচ্ছে না:
%2</translation>
    </message>
</context>
<context>
    <name>hx::compare::MediaFrameSource</name>
    <message>
        <source>Image</source>
        <translation>ছবি</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ভিডিও</translation>
    </message>
</context>
<context>
    <name>hx::compare::VideoFrameSource</name>
    <message>
        <source>No video file path was provided.</source>
        <translation>ভিডিও ফাইলের কোনো পাথ দেওয়া হয়নি।</translation>
    </message>
    <message>
        <source>Could not open video: %1</source>
        <translation>ভিডিও খোলা যায়নি: %1</translation>
    </message>
</context>
<context>
    <name>hx::drawing</name>
    <message>
        <source>The drawing reaches too far across the board</source>
        <translation>ড্রয়িংটি বোর্ডের অনেক দূর পর্যন্ত ছড়িয়ে আছে</translation>
    </message>
</context>
<context>
    <name>hx::fileutils</name>
    <message>
        <source>The content could not be written</source>
        <translation>কনটেন্ট লেখা যায়নি</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>ফাইলটি নেই।</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>এটি একটি ফোল্ডার, ফাইল নয়।</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>এটি কোনো সাধারণ ফাইল নয়।</translation>
    </message>
</context>
<context>
    <name>hx::input::PointerBinding</name>
    <message>
        <source>Left MB</source>
        <comment>left mouse button, short</comment>
        <translation>বাম বোতাম</translation>
    </message>
    <message>
        <source>Right MB</source>
        <comment>right mouse button, short</comment>
        <translation>ডান বোতাম</translation>
    </message>
    <message>
        <source>Middle MB</source>
        <comment>middle mouse button, short</comment>
        <translation>মাঝের বোতাম</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>mouse button</comment>
        <translation>পিছনে</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>mouse button</comment>
        <translation>সামনে</translation>
    </message>
    <message>
        <source>Task</source>
        <comment>mouse button</comment>
        <translation>টাস্ক</translation>
    </message>
    <message>
        <source>Button %1</source>
        <comment>mouse button by number</comment>
        <translation>বোতাম %1</translation>
    </message>
    <message>
        <source>Pen tip</source>
        <translation>কলমের ডগা</translation>
    </message>
    <message>
        <source>Pen barrel %1</source>
        <translation>কলমের পাশের বোতাম %1</translation>
    </message>
    <message>
        <source>Pen button %1</source>
        <translation>কলমের বোতাম %1</translation>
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
        <translation>এই ইনস্টলেশনে অডিও ও ভিডিও চালানো যায় না</translation>
    </message>
</context>
<context>
    <name>hx::net::NetworkReply</name>
    <message>
        <source>The network is unavailable</source>
        <translation>নেটওয়ার্ক উপলভ্য নয়</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>কাজটি বাতিল করা হয়েছে</translation>
    </message>
    <message>
        <source>The server did not answer in the time allowed</source>
        <translation>সার্ভার অনুমোদিত সময়ের মধ্যে উত্তর দেয়নি</translation>
    </message>
    <message>
        <source>The answer is larger than allowed</source>
        <translation>উত্তরটি অনুমোদিত আকারের চেয়ে বড়</translation>
    </message>
</context>
<context>
    <name>hx::overlay::CompositionOverlayPickerDialog</name>
    <message>
        <source>Composition Overlay</source>
        <translation>কম্পোজিশন ওভারলে</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>সরান</translation>
    </message>
    <message>
        <source>Overlay category</source>
        <translation>ওভারলের বিভাগ</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>পটভূমি</translation>
    </message>
    <message>
        <source>Flip X</source>
        <translation>X উল্টান</translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation>Y উল্টান</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>পুরুত্ব</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>রেখা</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>ভরাট</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>ভরাটের রং</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>অস্বচ্ছতা</translation>
    </message>
</context>
<context>
    <name>hx::paint::CanvasAppearancePanel</name>
    <message>
        <source>Checkerboard</source>
        <translation>চেকারবোর্ড</translation>
    </message>
    <message>
        <source>Show the transparency checkerboard instead of a solid color</source>
        <translation>একক রঙের বদলে স্বচ্ছতার চেকারবোর্ড দেখান</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>পটভূমি</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>পটভূমির রং</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>বর্ডার</translation>
    </message>
    <message>
        <source>Canvas boundary line</source>
        <translation>ক্যানভাসের সীমারেখা</translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>বর্ডারের রং</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>রিসেট করুন</translation>
    </message>
    <message>
        <source>Restore the default canvas appearance</source>
        <translation>ক্যানভাসের ডিফল্ট চেহারা ফিরিয়ে আনুন</translation>
    </message>
    <message>
        <source>None</source>
        <translation>কোনোটি নয়</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>নিরেট</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>ড্যাশযুক্ত</translation>
    </message>
</context>
<context>
    <name>hx::paint::ColorPopup</name>
    <message>
        <source>Current</source>
        <translation>বর্তমান</translation>
    </message>
    <message>
        <source>Pick custom color</source>
        <translation>কাস্টম রং বেছে নিন</translation>
    </message>
</context>
<context>
    <name>hx::paint::EditorTopBar</name>
    <message>
        <source>Canvas appearance</source>
        <translation>ক্যানভাসের চেহারা</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>টাইমলাইন</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>ফিট করুন</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>জুম আউট করুন</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>জুম ইন করুন</translation>
    </message>
    <message>
        <source>Brush settings</source>
        <translation>ব্রাশ সেটিংস</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>লেয়ার</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>রং</translation>
    </message>
</context>
<context>
    <name>hx::paint::KeyPropertiesDialog</name>
    <message>
        <source>Key Properties</source>
        <translation>কীফ্রেমের বৈশিষ্ট্য</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>ধরে রাখুন</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>ধরে রাখা</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>ফ্রেম</translation>
    </message>
    <message>
        <source>Key at frame %1</source>
        <translation>ফ্রেম %1-এ কীফ্রেম</translation>
    </message>
    <message>
        <source>Keep this key&apos;s drawing visible on later frames</source>
        <translation>এই কীফ্রেমের ড্রয়িং পরের ফ্রেমগুলোতেও দেখা যাবে</translation>
    </message>
    <message>
        <source>Extra frames held after this key</source>
        <translation>এই কীফ্রেমের পরে ধরে রাখা অতিরিক্ত ফ্রেম</translation>
    </message>
</context>
<context>
    <name>hx::paint::LayerPanel</name>
    <message>
        <source>Normal</source>
        <translation>সাধারণ</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>গুণ</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>স্ক্রিন</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>ওভারলে</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>গাঢ়</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>হালকা</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>কালার ডজ</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>কালার বার্ন</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>হার্ড লাইট</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>সফট লাইট</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>পার্থক্য</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>বর্জন</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>যোগ</translation>
    </message>
    <message>
        <source>Source Atop</source>
        <translation>সোর্স অ্যাটপ</translation>
    </message>
    <message>
        <source>Lighter</source>
        <translation>আরও হালকা</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>লেয়ার</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>গ্রুপ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>যোগ করুন</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>মাস্ক</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>লক</translation>
    </message>
    <message>
        <source>Lock layer</source>
        <translation>লেয়ার লক করুন</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>সরান</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>অস্বচ্ছতা</translation>
    </message>
    <message>
        <source>Add White Mask</source>
        <translation>সাদা মাস্ক যোগ করুন</translation>
    </message>
    <message>
        <source>Add Black Mask</source>
        <translation>কালো মাস্ক যোগ করুন</translation>
    </message>
    <message>
        <source>%1 (locked)</source>
        <translation>%1 (লক করা)</translation>
    </message>
    <message>
        <source>Rename layer</source>
        <translation>লেয়ারের নাম পরিবর্তন করুন</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>নাম:</translation>
    </message>
    <message>
        <source>Edit Text...</source>
        <translation>টেক্সট সম্পাদনা করুন...</translation>
    </message>
    <message>
        <source>Rasterize Text</source>
        <translation>টেক্সট রাস্টারাইজ করুন</translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation>লেয়ার সরান</translation>
    </message>
    <message>
        <source>The layer &quot;%1&quot; is locked. Remove it all the same?</source>
        <translation>লেয়ার &quot;%1&quot; লক করা আছে। তবুও কি এটি সরাবেন?</translation>
    </message>
    <message>
        <source>Layer not moved</source>
        <translation>লেয়ার সরানো হয়নি</translation>
    </message>
    <message>
        <source>A layer keeps its group: it can be moved among its neighbours only.</source>
        <translation>একটি লেয়ার তার গ্রুপেই থাকে: এটিকে শুধু পাশের লেয়ারগুলোর মধ্যে সরানো যায়।</translation>
    </message>
</context>
<context>
    <name>hx::paint::PaintCanvas</name>
    <message>
        <source>Image Layer</source>
        <translation>ছবির লেয়ার</translation>
    </message>
</context>
<context>
    <name>hx::paint::PaintCanvasView</name>
    <message>
        <source>Radius: %1 px</source>
        <translation>ব্যাসার্ধ: %1 px</translation>
    </message>
    <message>
        <source>Opacity: %1%</source>
        <translation>অস্বচ্ছতা: %1%</translation>
    </message>
</context>
<context>
    <name>hx::paint::PaintRegistry</name>
    <message>
        <source>Blur</source>
        <translation>ঝাপসা করুন</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>রঙিন করুন</translation>
    </message>
    <message>
        <source>Round Brush</source>
        <translation>গোল ব্রাশ</translation>
    </message>
    <message>
        <source>Soft Round</source>
        <translation>নরম গোল</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>মার্কার</translation>
    </message>
    <message>
        <source>Airbrush</source>
        <translation>এয়ারব্রাশ</translation>
    </message>
    <message>
        <source>Ink Pen</source>
        <translation>কালির কলম</translation>
    </message>
    <message>
        <source>Square Brush</source>
        <translation>চৌকো ব্রাশ</translation>
    </message>
</context>
<context>
    <name>hx::paint::PainterActionSet</name>
    <message>
        <source>Brush</source>
        <translation>ব্রাশ</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ইরেজার</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>রুলার</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>তীর</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>আয়তক্ষেত্র</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>উপবৃত্ত</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>ভরাট</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>সরান</translation>
    </message>
    <message>
        <source>Rect Select</source>
        <translation>আয়তক্ষেত্র নির্বাচন</translation>
    </message>
    <message>
        <source>Ellipse Select</source>
        <translation>উপবৃত্ত নির্বাচন</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>ল্যাসো</translation>
    </message>
    <message>
        <source>Polygon Select</source>
        <translation>বহুভুজ নির্বাচন</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>ম্যাজিক ওয়ান্ড</translation>
    </message>
    <message>
        <source>Color Range</source>
        <translation>রঙের পরিসর</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>টেক্সট</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>পূর্বাবস্থায় ফেরান</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>পুনরায় করুন</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>কাট করুন</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>কপি করুন</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>পেস্ট করুন</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>সব নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>নির্বাচন বাতিল করুন</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>নির্বাচন উল্টান</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation>লেয়ার যোগ করুন</translation>
    </message>
    <message>
        <source>Add White Mask</source>
        <translation>সাদা মাস্ক যোগ করুন</translation>
    </message>
    <message>
        <source>Add Black Mask</source>
        <translation>কালো মাস্ক যোগ করুন</translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation>লেয়ার সরান</translation>
    </message>
    <message>
        <source>Edit Text...</source>
        <translation>টেক্সট সম্পাদনা করুন...</translation>
    </message>
    <message>
        <source>Rasterize Text</source>
        <translation>টেক্সট রাস্টারাইজ করুন</translation>
    </message>
    <message>
        <source>Insert Key</source>
        <translation>কীফ্রেম যোগ করুন</translation>
    </message>
    <message>
        <source>Extend Key</source>
        <translation>কীফ্রেম বাড়ান</translation>
    </message>
    <message>
        <source>Extend Key 4 Frames</source>
        <translation>কীফ্রেম 4 ফ্রেম বাড়ান</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>কীফ্রেম মুছুন</translation>
    </message>
    <message>
        <source>Copy Key</source>
        <translation>কীফ্রেম কপি করুন</translation>
    </message>
    <message>
        <source>Paste Key</source>
        <translation>কীফ্রেম পেস্ট করুন</translation>
    </message>
    <message>
        <source>Delete Keys in Range</source>
        <translation>পরিসরের কীফ্রেম মুছুন</translation>
    </message>
    <message>
        <source>Previous Key</source>
        <translation>আগের কীফ্রেম</translation>
    </message>
    <message>
        <source>Next Key</source>
        <translation>পরের কীফ্রেম</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>ফিট করুন</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>জুম ইন করুন</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>জুম আউট করুন</translation>
    </message>
    <message>
        <source>Pixel Perfect</source>
        <translation>পিক্সেল পারফেক্ট</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>টাইমলাইন</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>রং...</translation>
    </message>
    <message>
        <source>Brush Settings</source>
        <translation>ব্রাশ সেটিংস</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>লেয়ার</translation>
    </message>
    <message>
        <source>Decrease Brush Size</source>
        <translation>ব্রাশের আকার কমান</translation>
    </message>
    <message>
        <source>Increase Brush Size</source>
        <translation>ব্রাশের আকার বাড়ান</translation>
    </message>
    <message>
        <source>Decrease Brush Opacity</source>
        <translation>ব্রাশের অস্বচ্ছতা কমান</translation>
    </message>
    <message>
        <source>Increase Brush Opacity</source>
        <translation>ব্রাশের অস্বচ্ছতা বাড়ান</translation>
    </message>
    <message>
        <source>Non-distraction mode</source>
        <translation>বিক্ষেপমুক্ত মোড</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>চালান/থামান</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>আগের ফ্রেম</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>পরের ফ্রেম</translation>
    </message>
    <message>
        <source>Go to Start</source>
        <translation>শুরুতে যান</translation>
    </message>
    <message>
        <source>Go to End</source>
        <translation>শেষে যান</translation>
    </message>
    <message>
        <source>Navigation Hints</source>
        <translation>নেভিগেশন নির্দেশিকা</translation>
    </message>
    <message>
        <source>Hold this key&apos;s drawing up to the next key or the end of the timeline</source>
        <translation>এই কীফ্রেমের ড্রয়িং পরের কীফ্রেম বা টাইমলাইনের শেষ পর্যন্ত ধরে রাখুন</translation>
    </message>
    <message>
        <source>Hold this key&apos;s drawing for 4 frames</source>
        <translation>এই কীফ্রেমের ড্রয়িং 4 ফ্রেম ধরে রাখুন</translation>
    </message>
</context>
<context>
    <name>hx::paint::PainterWidget</name>
    <message>
        <source>Document %1</source>
        <translation>ডকুমেন্ট %1</translation>
    </message>
    <message>
        <source>%1x%2  |  Frame %3  |  Layer: %4</source>
        <translation>%1x%2  |  ফ্রেম %3  |  লেয়ার: %4</translation>
    </message>
    <message>
        <source>none</source>
        <translation>কোনোটি নয়</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>মাস্ক</translation>
    </message>
    <message>
        <source>Previous key</source>
        <translation>আগের কীফ্রেম</translation>
    </message>
    <message>
        <source>Next key</source>
        <translation>পরের কীফ্রেম</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>চালান / থামান</translation>
    </message>
    <message>
        <source>Insert key</source>
        <translation>কীফ্রেম যোগ করুন</translation>
    </message>
    <message>
        <source>Extend key</source>
        <translation>কীফ্রেম বাড়ান</translation>
    </message>
    <message>
        <source>Extend key 4 frames</source>
        <translation>কীফ্রেম 4 ফ্রেম বাড়ান</translation>
    </message>
    <message>
        <source>Delete key</source>
        <translation>কীফ্রেম মুছুন</translation>
    </message>
    <message>
        <source>Copy key</source>
        <translation>কীফ্রেম কপি করুন</translation>
    </message>
    <message>
        <source>Paste key</source>
        <translation>কীফ্রেম পেস্ট করুন</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>নির্বাচিতগুলো মুছুন</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>আগের ফ্রেম</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>পরের ফ্রেম</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>ফিট করুন</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>জুম ইন করুন</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>জুম আউট করুন</translation>
    </message>
    <message>
        <source>Brush size -</source>
        <translation>ব্রাশের আকার -</translation>
    </message>
    <message>
        <source>Brush size +</source>
        <translation>ব্রাশের আকার +</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>হুইল</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>জুম</translation>
    </message>
    <message>
        <source>Middle / Right drag</source>
        <translation>মাঝের / ডান বোতাম দিয়ে টানুন</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>প্যান</translation>
    </message>
    <message>
        <source>F / Shift+F</source>
        <translation>F / Shift+F</translation>
    </message>
    <message>
        <source>Brush radius / opacity</source>
        <translation>ব্রাশের ব্যাসার্ধ / অস্বচ্ছতা</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Pick color</source>
        <translation>রং বেছে নিন</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>ব্রাশের আকার</translation>
    </message>
</context>
<context>
    <name>hx::paint::Stabilizer</name>
    <message>
        <source>Basic</source>
        <translation>মৌলিক</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>মসৃণকরণ</translation>
    </message>
    <message>
        <source>Deferred</source>
        <translation>বিলম্বিত</translation>
    </message>
    <message>
        <source>None</source>
        <translation>কোনোটি নয়</translation>
    </message>
</context>
<context>
    <name>hx::paint::TagPropertiesDialog</name>
    <message>
        <source>New Tag</source>
        <translation>নতুন ট্যাগ</translation>
    </message>
    <message>
        <source>Tag name</source>
        <translation>ট্যাগের নাম</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>রং</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>শুরু</translation>
    </message>
    <message>
        <source>End</source>
        <translation>শেষ</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>দিক</translation>
    </message>
    <message>
        <source>Tag color</source>
        <translation>ট্যাগের রং</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>সামনে</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>উল্টো</translation>
    </message>
    <message>
        <source>Ping-pong</source>
        <translation>পিং-পং</translation>
    </message>
</context>
<context>
    <name>hx::paint::TextInputDialog</name>
    <message>
        <source>Text</source>
        <translation>টেক্সট</translation>
    </message>
    <message>
        <source>Type text...</source>
        <translation>টেক্সট লিখুন...</translation>
    </message>
</context>
<context>
    <name>hx::paint::TimelineWidget</name>
    <message>
        <source>Track %1</source>
        <translation>ট্র্যাক %1</translation>
    </message>
    <message>
        <source>%1 Layer</source>
        <translation>%1 লেয়ার</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>চালান / থামান</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>চালান/থামান</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>ফ্রেম</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>দৈর্ঘ্য</translation>
    </message>
    <message>
        <source>Number of frames</source>
        <translation>ফ্রেমের সংখ্যা</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>শুরু</translation>
    </message>
    <message>
        <source>Range start</source>
        <translation>পরিসরের শুরু</translation>
    </message>
    <message>
        <source>End</source>
        <translation>শেষ</translation>
    </message>
    <message>
        <source>Range end</source>
        <translation>পরিসরের শেষ</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>পরিসর</translation>
    </message>
    <message>
        <source>Loop between Start and End</source>
        <translation>শুরু ও শেষের মধ্যে লুপ করুন</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>পুনরাবৃত্তি</translation>
    </message>
    <message>
        <source>Keep drawings visible on later frames</source>
        <translation>ড্রয়িং পরের ফ্রেমগুলোতেও দেখা যাবে</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>কীফ্রেম মুছুন</translation>
    </message>
    <message>
        <source>Delete key at the current frame</source>
        <translation>বর্তমান ফ্রেমের কীফ্রেম মুছুন</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>জুম</translation>
    </message>
    <message>
        <source>Add Track</source>
        <translation>ট্র্যাক যোগ করুন</translation>
    </message>
    <message>
        <source>Add a track with its own layer</source>
        <translation>নিজস্ব লেয়ারসহ একটি ট্র্যাক যোগ করুন</translation>
    </message>
    <message>
        <source>Onion skinning</source>
        <translation>অনিয়ন স্কিনিং</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>ট্যাগ %1</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>নতুন ট্যাগ</translation>
    </message>
    <message>
        <source>Tag Properties</source>
        <translation>ট্যাগের বৈশিষ্ট্য</translation>
    </message>
    <message>
        <source>Paste Keys</source>
        <translation>কীফ্রেম পেস্ট করা</translation>
    </message>
    <message>
        <source>Key hold</source>
        <translation>কীফ্রেম ধরে রাখা</translation>
    </message>
    <message>
        <source>New Tag...</source>
        <translation>নতুন ট্যাগ...</translation>
    </message>
    <message>
        <source>Edit Tag...</source>
        <translation>ট্যাগ সম্পাদনা করুন...</translation>
    </message>
    <message>
        <source>Delete Tag</source>
        <translation>ট্যাগ মুছুন</translation>
    </message>
    <message>
        <source>Rename track</source>
        <translation>ট্র্যাকের নাম পরিবর্তন করুন</translation>
    </message>
    <message>
        <source>Delete track</source>
        <translation>ট্র্যাক মুছুন</translation>
    </message>
    <message>
        <source>Delete key here</source>
        <translation>এখানকার কীফ্রেম মুছুন</translation>
    </message>
    <message>
        <source>Insert key here</source>
        <translation>এখানে কীফ্রেম যোগ করুন</translation>
    </message>
    <message>
        <source>Key Properties...</source>
        <translation>কীফ্রেমের বৈশিষ্ট্য...</translation>
    </message>
    <message>
        <source>Delete selected keys</source>
        <translation>নির্বাচিত কীফ্রেমগুলো মুছুন</translation>
    </message>
    <message>
        <source>Select keys in range</source>
        <translation>পরিসরের কীফ্রেম নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Select all keys</source>
        <translation>সব কীফ্রেম নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>সব নির্বাচন বাতিল করুন</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Delete keys</source>
        <translation>কীফ্রেম মোছা</translation>
    </message>
</context>
<context>
    <name>hx::paint::ToolPropertiesPanel</name>
    <message>
        <source>Brush</source>
        <translation>ব্রাশ</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>ব্যাসার্ধ</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>কাঠিন্য</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>অস্বচ্ছতা</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>ব্যবধান</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>মসৃণকরণ</translation>
    </message>
    <message>
        <source>Smoothing amount</source>
        <translation>মসৃণকরণের পরিমাণ</translation>
    </message>
    <message>
        <source>Fade in at stroke start</source>
        <translation>স্ট্রোকের শুরুতে ফেড ইন</translation>
    </message>
    <message>
        <source>Fade length</source>
        <translation>ফেডের দৈর্ঘ্য</translation>
    </message>
    <message>
        <source>Start size</source>
        <translation>শুরুর আকার</translation>
    </message>
    <message>
        <source>Pen pressure</source>
        <translation>কলমের চাপ</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>বৃত্ত</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>বর্গ</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>আকৃতি</translation>
    </message>
    <message>
        <source>Feather</source>
        <translation>ফেদার</translation>
    </message>
    <message>
        <source>Grow/Shrink</source>
        <translation>বাড়ান/কমান</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>All</source>
        <translation>সব</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>উল্টান</translation>
    </message>
    <message>
        <source>Grow</source>
        <translation>বাড়ান</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>কমান</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>কপি করুন</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>কাট করুন</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>পেস্ট করুন</translation>
    </message>
    <message>
        <source>Drag on canvas to move.</source>
        <translation>সরাতে ক্যানভাসে টানুন।</translation>
    </message>
    <message>
        <source>Select a tool to see its properties.</source>
        <translation>বৈশিষ্ট্য দেখতে একটি টুল নির্বাচন করুন।</translation>
    </message>
</context>
<context>
    <name>hx::ui::CurveProfile</name>
    <message>
        <source>Smooth</source>
        <translation>মসৃণ</translation>
    </message>
    <message>
        <source>Ease In</source>
        <translation>ইজ ইন</translation>
    </message>
    <message>
        <source>Ease Out</source>
        <translation>ইজ আউট</translation>
    </message>
    <message>
        <source>Ease In-Out</source>
        <translation>ইজ ইন-আউট</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>ধ্রুব</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>রৈখিক</translation>
    </message>
</context>
<context>
    <name>hx::ui::SettingsFile</name>
    <message>
        <source>Another copy of the program is writing the file</source>
        <translation>প্রোগ্রামের আরেকটি কপি ফাইলটি লিখছে</translation>
    </message>
    <message>
        <source>The file could not be written</source>
        <translation>ফাইলটি লেখা যায়নি</translation>
    </message>
    <message>
        <source>The settings could not be put together in the temporary folder</source>
        <translation>অস্থায়ী ফোল্ডারে সেটিংস তৈরি করা যায়নি</translation>
    </message>
</context>
<context>
    <name>hx::ui::colorutils</name>
    <message>
        <source>Black</source>
        <translation>কালো</translation>
    </message>
    <message>
        <source>Eerie Black</source>
        <translation>গাঢ় কালো</translation>
    </message>
    <message>
        <source>Jet</source>
        <translation>জেট কালো</translation>
    </message>
    <message>
        <source>Charcoal</source>
        <translation>কাঠকয়লা</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>গাঢ় ধূসর</translation>
    </message>
    <message>
        <source>Dim Gray</source>
        <translation>ম্লান ধূসর</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>ধূসর</translation>
    </message>
    <message>
        <source>Spanish Gray</source>
        <translation>স্প্যানিশ ধূসর</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>হালকা ধূসর</translation>
    </message>
    <message>
        <source>Gainsboro</source>
        <translation>গেইন্সবরো</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>রুপালি</translation>
    </message>
    <message>
        <source>Platinum</source>
        <translation>প্লাটিনাম</translation>
    </message>
    <message>
        <source>White Smoke</source>
        <translation>ধোঁয়াটে সাদা</translation>
    </message>
    <message>
        <source>White</source>
        <translation>সাদা</translation>
    </message>
    <message>
        <source>Blood Red</source>
        <translation>রক্তলাল</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>গাঢ় লাল</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>মেরুন</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>লাল</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>কিরমিজি</translation>
    </message>
    <message>
        <source>Scarlet</source>
        <translation>টকটকে লাল</translation>
    </message>
    <message>
        <source>Vermilion</source>
        <translation>সিঁদুরে</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>প্রবাল</translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation>স্যামন</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>টমেটো</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>গোলাপ</translation>
    </message>
    <message>
        <source>Raspberry</source>
        <translation>রাস্পবেরি</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>গোলাপি</translation>
    </message>
    <message>
        <source>Hot Pink</source>
        <translation>উজ্জ্বল গোলাপি</translation>
    </message>
    <message>
        <source>Deep Pink</source>
        <translation>গাঢ় গোলাপি</translation>
    </message>
    <message>
        <source>Blush</source>
        <translation>হালকা গোলাপি</translation>
    </message>
    <message>
        <source>Rust</source>
        <translation>মরিচা</translation>
    </message>
    <message>
        <source>Burnt Orange</source>
        <translation>পোড়া কমলা</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>কমলা</translation>
    </message>
    <message>
        <source>Tangerine</source>
        <translation>কমলালেবু</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>অ্যাম্বার</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>পীচ</translation>
    </message>
    <message>
        <source>Apricot</source>
        <translation>খুবানি</translation>
    </message>
    <message>
        <source>Dark Brown</source>
        <translation>গাঢ় বাদামি</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>বাদামি</translation>
    </message>
    <message>
        <source>Sienna</source>
        <translation>সিয়েনা</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>তামা</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>ব্রোঞ্জ</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>হালকা বাদামি</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>বালুরঙা</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>বেইজ</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>ক্রিম</translation>
    </message>
    <message>
        <source>Goldenrod</source>
        <translation>গোল্ডেনরড</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>সোনালি</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>হলুদ</translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation>লেবু হলুদ</translation>
    </message>
    <message>
        <source>Canary</source>
        <translation>ক্যানারি হলুদ</translation>
    </message>
    <message>
        <source>Chartreuse</source>
        <translation>শার্ত্রুজ</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>লাইম</translation>
    </message>
    <message>
        <source>Lime Green</source>
        <translation>লাইম সবুজ</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>জলপাই</translation>
    </message>
    <message>
        <source>Mustard</source>
        <translation>সরিষা</translation>
    </message>
    <message>
        <source>Khaki</source>
        <translation>খাকি</translation>
    </message>
    <message>
        <source>Cream Yellow</source>
        <translation>ক্রিম হলুদ</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>হাতির দাঁত</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>গাঢ় সবুজ</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>বনসবুজ</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>সবুজ</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>পান্না</translation>
    </message>
    <message>
        <source>Shamrock</source>
        <translation>শ্যামরক</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>পুদিনা</translation>
    </message>
    <message>
        <source>Seafoam</source>
        <translation>সমুদ্রফেনা</translation>
    </message>
    <message>
        <source>Spring Green</source>
        <translation>বসন্ত সবুজ</translation>
    </message>
    <message>
        <source>Jade</source>
        <translation>জেড</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>সেজ</translation>
    </message>
    <message>
        <source>Olive Green</source>
        <translation>জলপাই সবুজ</translation>
    </message>
    <message>
        <source>Fern</source>
        <translation>ফার্ন</translation>
    </message>
    <message>
        <source>Moss</source>
        <translation>শ্যাওলা</translation>
    </message>
    <message>
        <source>Dark Teal</source>
        <translation>গাঢ় টিল</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>টিল</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>সায়ান</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>ফিরোজা</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>অ্যাকোয়া</translation>
    </message>
    <message>
        <source>Mint Teal</source>
        <translation>পুদিনা টিল</translation>
    </message>
    <message>
        <source>Light Cyan</source>
        <translation>হালকা সায়ান</translation>
    </message>
    <message>
        <source>Midnight Blue</source>
        <translation>মধ্যরাতের নীল</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>নেভি নীল</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>গাঢ় নীল</translation>
    </message>
    <message>
        <source>Royal Blue</source>
        <translation>রয়্যাল নীল</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>নীল</translation>
    </message>
    <message>
        <source>Dodger Blue</source>
        <translation>ডজার নীল</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>আকাশি</translation>
    </message>
    <message>
        <source>Cornflower</source>
        <translation>কর্নফ্লাওয়ার</translation>
    </message>
    <message>
        <source>Steel Blue</source>
        <translation>স্টিল নীল</translation>
    </message>
    <message>
        <source>Cadet Blue</source>
        <translation>ক্যাডেট নীল</translation>
    </message>
    <message>
        <source>Powder Blue</source>
        <translation>পাউডার নীল</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>ইন্ডিগো</translation>
    </message>
    <message>
        <source>Periwinkle</source>
        <translation>পেরিউইঙ্কল</translation>
    </message>
    <message>
        <source>Azure</source>
        <translation>আসমানি</translation>
    </message>
    <message>
        <source>Dark Slate</source>
        <translation>গাঢ় স্লেট</translation>
    </message>
    <message>
        <source>Slate Gray</source>
        <translation>স্লেট ধূসর</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>স্লেট</translation>
    </message>
    <message>
        <source>Light Slate</source>
        <translation>হালকা স্লেট</translation>
    </message>
    <message>
        <source>Cool Gray</source>
        <translation>শীতল ধূসর</translation>
    </message>
    <message>
        <source>Blue Gray</source>
        <translation>নীলচে ধূসর</translation>
    </message>
    <message>
        <source>Light Blue Gray</source>
        <translation>হালকা নীলচে ধূসর</translation>
    </message>
    <message>
        <source>Cadet Gray</source>
        <translation>ক্যাডেট ধূসর</translation>
    </message>
    <message>
        <source>Ash Gray</source>
        <translation>ছাই ধূসর</translation>
    </message>
    <message>
        <source>Deep Purple</source>
        <translation>গাঢ় বেগুনি</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>বেগুনি</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>অ্যামেথিস্ট</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>ল্যাভেন্ডার</translation>
    </message>
    <message>
        <source>Thistle</source>
        <translation>থিসল</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>প্লাম</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>অর্কিড</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>ম্যাজেন্টা</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>ফুশিয়া</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>ভায়োলেট</translation>
    </message>
    <message>
        <source>Wisteria</source>
        <translation>উইস্টেরিয়া</translation>
    </message>
    <message>
        <source>Lilac</source>
        <translation>লাইলাক</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>কুয়াশা</translation>
    </message>
    <message>
        <source>Dusty Rose</source>
        <translation>ম্লান গোলাপি</translation>
    </message>
    <message>
        <source>Dusty Blue</source>
        <translation>ম্লান নীল</translation>
    </message>
    <message>
        <source>Dusty Green</source>
        <translation>ম্লান সবুজ</translation>
    </message>
    <message>
        <source>Dusty Purple</source>
        <translation>ম্লান বেগুনি</translation>
    </message>
    <message>
        <source>Taupe</source>
        <translation>বাদামি-ধূসর</translation>
    </message>
    <message>
        <source>Mauve</source>
        <translation>মভ</translation>
    </message>
    <message>
        <source>Pewter</source>
        <translation>পিউটার</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>অবৈধ</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>অজানা</translation>
    </message>
</context>
<context>
    <name>hx::ui::components::AudioButton</name>
    <message>
        <source>Mute/Unmute</source>
        <translation>মিউট/আনমিউট</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>ভলিউম</translation>
    </message>
</context>
<context>
    <name>hx::ui::components::WindowButtons</name>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>ছোট করুন</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>বড় করুন</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::AbstractBlock</name>
    <message>
        <source>Add block</source>
        <translation>ব্লক যোগ করুন</translation>
    </message>
    <message>
        <source>Drag to reorder</source>
        <translation>ক্রম বদলাতে টানুন</translation>
    </message>
    <message>
        <source>Delete block</source>
        <translation>ব্লক মুছুন</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>উপরে সরান</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>নিচে সরান</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::AlwaysOnTopButton</name>
    <message>
        <source>Toggle always on top</source>
        <translation>সবসময় সবার উপরে চালু/বন্ধ করুন</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::AudioBlock</name>
    <message>
        <source>Audio</source>
        <translation>অডিও</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::BlockRegistry</name>
    <message>
        <source>Text</source>
        <translation>টেক্সট</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>অডিও</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>ছবি</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>চেকলিস্ট</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::BorderEditor</name>
    <message>
        <source>No border</source>
        <translation>বর্ডার নেই</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>পাতলা</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>মাঝারি</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>মোটা</translation>
    </message>
    <message>
        <source>Extra Thick</source>
        <translation>খুব মোটা</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>বর্ডারের রং</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>বর্ডারের প্রস্থ</translation>
    </message>
    <message>
        <source>Border Style</source>
        <translation>বর্ডারের স্টাইল</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>কোণের ব্যাসার্ধ</translation>
    </message>
    <message>
        <source>Reset Border</source>
        <translation>বর্ডার রিসেট করুন</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::CheckListBlock</name>
    <message>
        <source>Checklist</source>
        <translation>চেকলিস্ট</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ColorButton</name>
    <message>
        <source>Reset</source>
        <translation>রিসেট করুন</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ColorPicker</name>
    <message>
        <source>Pick Color</source>
        <translation>রং বেছে নিন</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::CurveEditor</name>
    <message>
        <source>Apply %1 profile</source>
        <translation>%1 প্রোফাইল প্রয়োগ করুন</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::EdgeOverlayToolbar</name>
    <message>
        <source>Pin (stays visible in non-distraction mode)</source>
        <translation>পিন করুন (বিক্ষেপমুক্ত মোডেও দেখা যায়)</translation>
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
        <translation>হটবার কাস্টমাইজ করুন</translation>
    </message>
    <message>
        <source>Drag and drop actions to and from the hotbar</source>
        <translation>অ্যাকশন টেনে এনে হটবারে রাখুন বা সেখান থেকে সরান</translation>
    </message>
    <message>
        <source>Search actions...</source>
        <translation>অ্যাকশন খুঁজুন...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল করুন</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>রিসেট করুন</translation>
    </message>
    <message>
        <source>The hotbar could not be saved: %1</source>
        <translation>হটবার সংরক্ষণ করা যায়নি: %1</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ImageBlock</name>
    <message>
        <source>Image</source>
        <translation>ছবি</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ImagePreviewWidget</name>
    <message>
        <source>Reset View</source>
        <translation>ভিউ রিসেট করুন</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::LoadingPage</name>
    <message>
        <source>Loading</source>
        <translation>লোড হচ্ছে</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>প্রস্তুত করা হচ্ছে...</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::MarkdownBlock</name>
    <message>
        <source>Start typing or press &apos;+&apos; to create a new block... Or Drag and drop images, gifs or audio from the board</source>
        <translation>লেখা শুরু করুন বা নতুন ব্লক তৈরি করতে &apos;+&apos; চাপুন... অথবা বোর্ড থেকে ছবি, GIF বা অডিও টেনে এনে এখানে ছাড়ুন</translation>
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
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>হ্যাঁ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>না</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>থামিয়ে দিন</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>আবার চেষ্টা করুন</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>উপেক্ষা করুন</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল করুন</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>বাদ দিন</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::NoteEditorWidget</name>
    <message>
        <source>Untitled</source>
        <translation>শিরোনামহীন</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>পূর্বাবস্থায় ফেরান</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>পুনরায় করুন</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::NotificationBellButton</name>
    <message>
        <source>Notifications</source>
        <translation>বিজ্ঞপ্তি</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::NotificationTrayPopup</name>
    <message>
        <source>No notifications</source>
        <translation>কোনো বিজ্ঞপ্তি নেই</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PathListEditor</name>
    <message>
        <source>Choose scripts folder</source>
        <translation>স্ক্রিপ্ট ফোল্ডার বেছে নিন</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>যোগ করুন...</translation>
    </message>
    <message>
        <source>Add a scripts search folder</source>
        <translation>স্ক্রিপ্ট খোঁজার ফোল্ডার যোগ করুন</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>সরান</translation>
    </message>
    <message>
        <source>Remove the selected scripts folder</source>
        <translation>নির্বাচিত স্ক্রিপ্ট ফোল্ডার সরান</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PdfPageModel</name>
    <message>
        <source>Loading...</source>
        <translation>লোড হচ্ছে...</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>পৃষ্ঠা %1</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PdfPageSelectorDialog</name>
    <message>
        <source>Select Page</source>
        <translation>পৃষ্ঠা নির্বাচন করুন</translation>
    </message>
    <message>
        <source>The pages cannot be shown: this installation lacks its PDF support.</source>
        <translation>পৃষ্ঠাগুলো দেখানো যাচ্ছে না: এই ইনস্টলেশনে PDF সমর্থন নেই।</translation>
    </message>
    <message>
        <source>This document has no pages to show. It may be damaged or protected with a password.</source>
        <translation>এই নথিতে দেখানোর মতো কোনো পৃষ্ঠা নেই। এটি হয়তো ক্ষতিগ্রস্ত, অথবা পাসওয়ার্ড দিয়ে সুরক্ষিত।</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PlaybackControls</name>
    <message>
        <source>Go to start</source>
        <translation>শুরুতে যান</translation>
    </message>
    <message>
        <source>Jump backward 10 frames</source>
        <translation>10 ফ্রেম পিছিয়ে যান</translation>
    </message>
    <message>
        <source>Go to previous frame</source>
        <translation>আগের ফ্রেমে যান</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>চালান/থামান</translation>
    </message>
    <message>
        <source>Go to next frame</source>
        <translation>পরের ফ্রেমে যান</translation>
    </message>
    <message>
        <source>Jump forward 10 frames</source>
        <translation>10 ফ্রেম এগিয়ে যান</translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation>শেষে যান</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>সিক করুন</translation>
    </message>
    <message>
        <source>Select page</source>
        <translation>পৃষ্ঠা নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>প্লেব্যাকের গতি</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PointerInputButton</name>
    <message>
        <source>Click to capture...</source>
        <translation>ক্যাপচার করতে ক্লিক করুন...</translation>
    </message>
    <message>
        <source>Press mouse/stylus button to capture...</source>
        <translation>ক্যাপচার করতে মাউস/স্টাইলাসের বোতাম চাপুন...</translation>
    </message>
    <message>
        <source>Click to capture mouse/stylus button
Double-click to clear</source>
        <translation>মাউস/স্টাইলাসের বোতাম ক্যাপচার করতে ক্লিক করুন
মুছে ফেলতে ডাবল-ক্লিক করুন</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>বাতিল করুন</translation>
    </message>
    <message>
        <source>Click to hide history</source>
        <translation>ইতিহাস লুকাতে ক্লিক করুন</translation>
    </message>
    <message>
        <source> (%1 more)</source>
        <translation> (আরও %1টি)</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::SettingsEditor</name>
    <message>
        <source>Settings</source>
        <translation>সেটিংস</translation>
    </message>
    <message>
        <source>Search settings...</source>
        <translation>সেটিংস খুঁজুন...</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>রিসেট করুন</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>ডিফল্টে রিসেট করুন</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>সেটিংস সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Conflicts: %1</source>
        <translation>দ্বন্দ্ব: %1</translation>
    </message>
    <message>
        <source>Every setting of every category goes back to its default, shortcuts included. This cannot be undone.</source>
        <translation>প্রতিটি বিভাগের প্রতিটি সেটিং তার ডিফল্টে ফিরে যাবে, শর্টকাটসহ। এটি পূর্বাবস্থায় ফেরানো যাবে না।</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ShortcutConflictPopup</name>
    <message>
        <source>Rebind the conflicting shortcuts, then press Apply.</source>
        <translation>দ্বন্দ্বপূর্ণ শর্টকাটগুলো আবার বরাদ্দ করুন, তারপর &quot;প্রয়োগ করুন&quot; চাপুন।</translation>
    </message>
    <message>
        <source>Shortcut conflict</source>
        <translation>শর্টকাটে দ্বন্দ্ব</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল করুন</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>প্রয়োগ করুন</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already assigned to &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; আগে থেকেই &apos;%2&apos;-এ বরাদ্দ করা আছে।</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::TagsEditor</name>
    <message>
        <source>Undo</source>
        <translation>পূর্বাবস্থায় ফেরান</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>পুনরায় করুন</translation>
    </message>
    <message>
        <source>Add new tag</source>
        <translation>নতুন ট্যাগ যোগ করুন</translation>
    </message>
    <message>
        <source>Auto-tag image</source>
        <translation>ছবিতে স্বয়ংক্রিয় ট্যাগ দিন</translation>
    </message>
    <message>
        <source>Tagging…</source>
        <translation>ট্যাগ দেওয়া হচ্ছে…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>মুছুন</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::TextFormatEditor</name>
    <message>
        <source>Text color</source>
        <translation>টেক্সটের রং</translation>
    </message>
    <message>
        <source>Text highlight</source>
        <translation>টেক্সট হাইলাইট</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>পটভূমির রং</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>বোল্ড</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>ইটালিক</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>আন্ডারলাইন</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>বাঁয়ে সারিবদ্ধ করুন</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>মাঝখানে সারিবদ্ধ করুন</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>ডানে সারিবদ্ধ করুন</translation>
    </message>
    <message>
        <source>Clear formatting</source>
        <translation>ফরম্যাটিং মুছুন</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ThumbnailEdit</name>
    <message>
        <source>Pick image...</source>
        <translation>ছবি বেছে নিন...</translation>
    </message>
    <message>
        <source>Reset pan and zoom</source>
        <translation>প্যান ও জুম রিসেট করুন</translation>
    </message>
    <message>
        <source>Images </source>
        <translation>ছবি </translation>
    </message>
    <message>
        <source>All files </source>
        <translation>সব ফাইল </translation>
    </message>
    <message>
        <source>Pick image</source>
        <translation>ছবি বেছে নিন</translation>
    </message>
    <message>
        <source>Drop an image or right click to browse</source>
        <translation>একটি ছবি ড্রপ করুন বা ব্রাউজ করতে রাইট-ক্লিক করুন</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture that can be read.</source>
        <translation>&quot;%1&quot; পড়া যায় এমন কোনো ছবি নয়।</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::TimecodeEdit</name>
    <message>
        <source>Supported formats: HH:MM:SS.mmm and 1h 34m 25s</source>
        <translation>সমর্থিত ফরম্যাট: HH:MM:SS.mmm এবং 1h 34m 25s</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ToastWidget</name>
    <message>
        <source>Details</source>
        <translation>বিস্তারিত</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::VideoTrimTimeline</name>
    <message>
        <source>Set start trim time here</source>
        <translation>ট্রিমের শুরুর সময় এখানে নির্ধারণ করুন</translation>
    </message>
    <message>
        <source>Set end trim time here</source>
        <translation>ট্রিমের শেষের সময় এখানে নির্ধারণ করুন</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::VoiceMemoRecorderWidget</name>
    <message>
        <source>type file name...</source>
        <translation>ফাইলের নাম লিখুন...</translation>
    </message>
    <message>
        <source>Name for this voice memo</source>
        <translation>এই ভয়েস মেমোর নাম</translation>
    </message>
    <message>
        <source>Microphone input device</source>
        <translation>মাইক্রোফোন ইনপুট ডিভাইস</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>ভয়েস মেমো</translation>
    </message>
    <message>
        <source>Play / stop preview</source>
        <translation>প্রিভিউ চালান / থামান</translation>
    </message>
    <message>
        <source>Delete recording</source>
        <translation>রেকর্ডিং মুছুন</translation>
    </message>
    <message>
        <source>Recording gain (%)</source>
        <translation>রেকর্ডিং গেইন (%)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল করুন</translation>
    </message>
    <message>
        <source>Record / stop</source>
        <translation>রেকর্ড করুন / থামান</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>কোনো ইনপুট ডিভাইস নেই</translation>
    </message>
    <message>
        <source>Microphone could not be opened</source>
        <translation>মাইক্রোফোন খোলা যায়নি</translation>
    </message>
    <message>
        <source>The microphone could not be opened. Check System Settings &gt; Privacy &amp; Security &gt; Microphone, then try again.</source>
        <translation>মাইক্রোফোন খোলা যায়নি। সিস্টেম সেটিংস &gt; গোপনীয়তা ও নিরাপত্তা &gt; মাইক্রোফোন দেখে নিন, তারপর আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>No audio input device available</source>
        <translation>কোনো অডিও ইনপুট ডিভাইস উপলভ্য নেই</translation>
    </message>
    <message>
        <source>Microphone access needed</source>
        <translation>মাইক্রোফোনের অনুমতি প্রয়োজন</translation>
    </message>
    <message>
        <source>Enable microphone access in System Settings &gt; Privacy &amp; Security &gt; Microphone, then try again.</source>
        <translation>সিস্টেম সেটিংস &gt; গোপনীয়তা ও নিরাপত্তা &gt; মাইক্রোফোন-এ মাইক্রোফোনের অনুমতি চালু করুন, তারপর আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>সেটিংস খুলুন</translation>
    </message>
    <message>
        <source>Could not open the selected audio file.</source>
        <translation>নির্বাচিত অডিও ফাইলটি খোলা যায়নি।</translation>
    </message>
    <message>
        <source>The microphone could not be opened. Check that it is plugged in and that no other program is using it, then try again.</source>
        <translation>মাইক্রোফোন খোলা যায়নি। এটি সংযুক্ত আছে এবং অন্য কোনো প্রোগ্রাম এটি ব্যবহার করছে না তা নিশ্চিত করে আবার চেষ্টা করুন।</translation>
    </message>
</context>
<context>
    <name>missingfile::BulkRedownloader</name>
    <message>
        <source>The item was removed</source>
        <translation>আইটেমটি সরিয়ে ফেলা হয়েছে</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::McpIntegrationDialog</name>
    <message>
        <source>MCP Integration</source>
        <translation>MCP ইন্টিগ্রেশন</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>URL কপি করুন</translation>
    </message>
    <message>
        <source>Copy mcp.json</source>
        <translation>mcp.json কপি করুন</translation>
    </message>
    <message>
        <source>Copy system prompt</source>
        <translation>সিস্টেম প্রম্পট কপি করুন</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>সার্ভার</translation>
    </message>
    <message>
        <source>Connect a client</source>
        <translation>ক্লায়েন্ট সংযুক্ত করুন</translation>
    </message>
    <message>
        <source>Local vision</source>
        <translation>লোকাল ভিশন</translation>
    </message>
    <message>
        <source>AI system prompt</source>
        <translation>AI সিস্টেম প্রম্পট</translation>
    </message>
    <message>
        <source>Connect Unsloth Desktop (recommended), LM Studio, or another MCP client to this running Tessary instance.</source>
        <translation>Unsloth Desktop (প্রস্তাবিত), LM Studio বা অন্য কোনো MCP ক্লায়েন্টকে Tessary-এর এই চলমান ইনস্ট্যান্সের সাথে সংযুক্ত করুন।</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>পোর্ট</translation>
    </message>
    <message>
        <source>Unsloth Desktop</source>
        <translation>Unsloth Desktop</translation>
    </message>
    <message>
        <source>1. Open the MCP dialog in Unsloth Desktop and choose Add custom MCP.</source>
        <translation>1. Unsloth Desktop-এ MCP ডায়ালগ খুলে Add custom MCP বেছে নিন।</translation>
    </message>
    <message>
        <source>2. Paste the server URL above and leave authentication and headers empty; the token is already in the URL.</source>
        <translation>2. উপরের সার্ভার URL পেস্ট করুন এবং প্রমাণীকরণ ও হেডার খালি রাখুন; টোকেন আগে থেকেই URL-এ আছে।</translation>
    </message>
    <message>
        <source>3. Save and refresh the tools. A board must be open in Tessary for the board tools to appear.</source>
        <translation>3. সংরক্ষণ করে টুলগুলো রিফ্রেশ করুন। বোর্ডের টুল দেখাতে Tessary-তে একটি বোর্ড খোলা থাকতে হবে।</translation>
    </message>
    <message>
        <source>If Remote/LAN access is enabled, the loopback URL still works on this machine.</source>
        <translation>রিমোট/LAN অ্যাক্সেস চালু থাকলেও এই মেশিনে লুপব্যাক URL কাজ করে।</translation>
    </message>
    <message>
        <source>LM Studio</source>
        <translation>LM Studio</translation>
    </message>
    <message>
        <source>Add this entry to mcp.json, then enable it in LM Studio&apos;s MCP panel:</source>
        <translation>এই এন্ট্রিটি mcp.json-এ যোগ করুন, তারপর LM Studio-র MCP প্যানেলে এটি চালু করুন:</translation>
    </message>
    <message>
        <source>Any MCP client that accepts a streamable HTTP URL can use the same URL.</source>
        <translation>Streamable HTTP URL গ্রহণ করে এমন যেকোনো MCP ক্লায়েন্ট একই URL ব্যবহার করতে পারে।</translation>
    </message>
    <message>
        <source>Local vision endpoint (used by analyze_images):</source>
        <translation>লোকাল ভিশন এন্ডপয়েন্ট (analyze_images এটি ব্যবহার করে):</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>এন্ডপয়েন্ট</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>মডেল</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API কী</translation>
    </message>
    <message>
        <source>Copy this system prompt into your AI client for better results with small local models:</source>
        <translation>ছোট লোকাল মডেলে ভালো ফলাফলের জন্য এই সিস্টেম প্রম্পট আপনার AI ক্লায়েন্টে কপি করুন:</translation>
    </message>
    <message>
        <source>Changes apply immediately. Restart your AI client after adding or changing the server.</source>
        <translation>পরিবর্তন সঙ্গে সঙ্গে প্রযোজ্য হয়। সার্ভার যোগ বা পরিবর্তনের পর আপনার AI ক্লায়েন্ট আবার চালু করুন।</translation>
    </message>
    <message>
        <source>Enable MCP server</source>
        <translation>MCP সার্ভার চালু করুন</translation>
    </message>
    <message>
        <source>Allow MCP clients to edit boards</source>
        <translation>MCP ক্লায়েন্টকে বোর্ড সম্পাদনার অনুমতি দিন</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>পরীক্ষা করুন</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>প্রস্তাবিত</translation>
    </message>
    <message>
        <source>Auto (first loaded model)</source>
        <translation>স্বয়ংক্রিয় (প্রথম লোড করা মডেল)</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>ঐচ্ছিক</translation>
    </message>
    <message>
        <source>Endpoint unavailable: %1</source>
        <translation>এন্ডপয়েন্ট উপলভ্য নয়: %1</translation>
    </message>
    <message>
        <source>Endpoint responded.</source>
        <translation>এন্ডপয়েন্ট সাড়া দিয়েছে।</translation>
    </message>
    <message>
        <source>Endpoint responded at %1. Models: %2</source>
        <translation>এন্ডপয়েন্ট %1-এ সাড়া দিয়েছে। মডেল: %2</translation>
    </message>
    <message>
        <source>MCP server is running.</source>
        <translation>MCP সার্ভার চলছে।</translation>
    </message>
    <message>
        <source>MCP server is stopped.</source>
        <translation>MCP সার্ভার বন্ধ আছে।</translation>
    </message>
    <message>
        <source>MCP server is stopped: %1</source>
        <translation>MCP সার্ভার বন্ধ আছে: %1</translation>
    </message>
    <message>
        <source>MCP server is disabled.</source>
        <translation>MCP সার্ভার নিষ্ক্রিয়।</translation>
    </message>
    <message>
        <source>Enable the server to get the URL.</source>
        <translation>URL পেতে সার্ভার চালু করুন।</translation>
    </message>
    <message>
        <source>Images will be sent to this server. Use a trusted local endpoint.</source>
        <translation>ছবিগুলো এই সার্ভারে পাঠানো হবে। একটি বিশ্বস্ত লোকাল এন্ডপয়েন্ট ব্যবহার করুন।</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>কপি হয়েছে</translation>
    </message>
    <message>
        <source>The credential store refused the API key, so it is kept only until the program ends.</source>
        <translation>ক্রেডেনশিয়াল স্টোর API কী গ্রহণ করেনি, তাই এটি শুধু প্রোগ্রাম বন্ধ হওয়া পর্যন্ত রাখা হবে।</translation>
    </message>
    <message>
        <source>The credential store refused the token of this URL, so the URL works only until the program ends.</source>
        <translation>ক্রেডেনশিয়াল স্টোর এই URL-এর টোকেন গ্রহণ করেনি, তাই URL-টি শুধু প্রোগ্রাম বন্ধ হওয়া পর্যন্ত কাজ করবে।</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptConsoleWindow</name>
    <message>
        <source>Open Script</source>
        <translation>স্ক্রিপ্ট খুলুন</translation>
    </message>
    <message>
        <source>Luau scripts (*.luau *.lua)</source>
        <translation>Luau স্ক্রিপ্ট (*.luau *.lua)</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>ফাইল পাওয়া যায়নি: %1</translation>
    </message>
    <message>
        <source>Save Script</source>
        <translation>স্ক্রিপ্ট সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Luau scripts (*.luau)</source>
        <translation>Luau স্ক্রিপ্ট (*.luau)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>&quot;%1&quot; আগে থেকেই আছে। এটি প্রতিস্থাপন করতে চান?</translation>
    </message>
    <message>
        <source>Recent Scripts</source>
        <translation>সাম্প্রতিক স্ক্রিপ্ট</translation>
    </message>
    <message>
        <source>No recent scripts</source>
        <translation>কোনো সাম্প্রতিক স্ক্রিপ্ট নেই</translation>
    </message>
    <message>
        <source>Clear Recent Scripts</source>
        <translation>সাম্প্রতিক স্ক্রিপ্টের তালিকা মুছুন</translation>
    </message>
    <message>
        <source>New Script</source>
        <translation>নতুন স্ক্রিপ্ট</translation>
    </message>
    <message>
        <source>Create a new script tab</source>
        <translation>একটি নতুন স্ক্রিপ্ট ট্যাব তৈরি করুন</translation>
    </message>
    <message>
        <source>Open Script...</source>
        <translation>স্ক্রিপ্ট খুলুন...</translation>
    </message>
    <message>
        <source>Open a Luau script in a new tab</source>
        <translation>Luau স্ক্রিপ্ট নতুন ট্যাবে খুলুন</translation>
    </message>
    <message>
        <source>Save the active script</source>
        <translation>সক্রিয় স্ক্রিপ্ট সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Save Script As...</source>
        <translation>স্ক্রিপ্ট এই নামে সংরক্ষণ করুন...</translation>
    </message>
    <message>
        <source>Save the active script under a new name</source>
        <translation>সক্রিয় স্ক্রিপ্ট নতুন নামে সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Register as Action...</source>
        <translation>অ্যাকশন হিসেবে নিবন্ধন করুন...</translation>
    </message>
    <message>
        <source>Add the script to the Scripts menu as a plugin action</source>
        <translation>স্ক্রিপ্টটিকে প্লাগইন অ্যাকশন হিসেবে স্ক্রিপ্ট মেনুতে যোগ করুন</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>ট্যাব বন্ধ করুন</translation>
    </message>
    <message>
        <source>Close the active script tab</source>
        <translation>সক্রিয় স্ক্রিপ্ট ট্যাব বন্ধ করুন</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>স্ক্রিপ্ট চালান</translation>
    </message>
    <message>
        <source>Run the selection, or the whole script when nothing is selected</source>
        <translation>নির্বাচিত অংশ চালান, বা কিছু নির্বাচিত না থাকলে পুরো স্ক্রিপ্ট</translation>
    </message>
    <message>
        <source>Run Selection</source>
        <translation>নির্বাচিত অংশ চালান</translation>
    </message>
    <message>
        <source>Run the selected text (Ctrl+Enter in the editor)</source>
        <translation>নির্বাচিত টেক্সট চালান (এডিটরে Ctrl+Enter)</translation>
    </message>
    <message>
        <source>Reload Scripts</source>
        <translation>স্ক্রিপ্ট আবার লোড করুন</translation>
    </message>
    <message>
        <source>Reload all script plugins</source>
        <translation>সব স্ক্রিপ্ট প্লাগইন আবার লোড করুন</translation>
    </message>
    <message>
        <source>Clear Output</source>
        <translation>আউটপুট মুছুন</translation>
    </message>
    <message>
        <source>Clear the output pane</source>
        <translation>আউটপুট প্যানেল মুছুন</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>আউটপুট</translation>
    </message>
    <message>
        <source>Show or hide the script output panel</source>
        <translation>স্ক্রিপ্ট আউটপুট প্যানেল দেখান বা লুকান</translation>
    </message>
    <message>
        <source>Wrap Text</source>
        <translation>টেক্সট র‍্যাপ করুন</translation>
    </message>
    <message>
        <source>Toggle line wrapping in the output pane</source>
        <translation>আউটপুট প্যানেলে লাইন র‍্যাপিং চালু/বন্ধ করুন</translation>
    </message>
    <message>
        <source>Show Whitespace</source>
        <translation>হোয়াইটস্পেস দেখান</translation>
    </message>
    <message>
        <source>Show tabs and spaces as visible characters</source>
        <translation>ট্যাব ও স্পেস দৃশ্যমান অক্ষর হিসেবে দেখান</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>দ্রুত সহায়তা</translation>
    </message>
    <message>
        <source>Show the documentation panel for the symbol under the caret</source>
        <translation>ক্যারেটের নিচের সিম্বলের ডকুমেন্টেশন প্যানেল দেখান</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ফাইল</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>টেমপ্লেট</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>চালান</translation>
    </message>
    <message>
        <source>View</source>
        <translation>দেখুন</translation>
    </message>
    <message>
        <source>Enter Luau code. Press Ctrl+Enter to run the selection or the whole script.</source>
        <translation>Luau কোড লিখুন। নির্বাচিত অংশ বা পুরো স্ক্রিপ্ট চালাতে Ctrl+Enter চাপুন।</translation>
    </message>
    <message>
        <source>Script output</source>
        <translation>স্ক্রিপ্ট আউটপুট</translation>
    </message>
    <message>
        <source>Place the caret over an API member to see its documentation. Press Ctrl+Space to list completions.</source>
        <translation>কোনো API সদস্যের ডকুমেন্টেশন দেখতে ক্যারেট তার উপর রাখুন। কমপ্লিশনের তালিকা দেখতে Ctrl+Space চাপুন।</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <translation>ত্রুটি: %1</translation>
    </message>
    <message>
        <source>At %1:%2</source>
        <translation>%1:%2-এ</translation>
    </message>
    <message>
        <source>Finished in %1 ms</source>
        <translation>%1 ms-এ সম্পন্ন হয়েছে</translation>
    </message>
    <message>
        <source>Register as Action</source>
        <translation>অ্যাকশন হিসেবে নিবন্ধন করুন</translation>
    </message>
    <message>
        <source>The script is empty. Write or select some code first.</source>
        <translation>স্ক্রিপ্টটি খালি। আগে কিছু কোড লিখুন বা নির্বাচন করুন।</translation>
    </message>
    <message>
        <source>Action name</source>
        <translation>অ্যাকশনের নাম</translation>
    </message>
    <message>
        <source>Enter a name for the action.</source>
        <translation>অ্যাকশনের জন্য একটি নাম লিখুন।</translation>
    </message>
    <message>
        <source>Script action registered</source>
        <translation>স্ক্রিপ্ট অ্যাকশন নিবন্ধিত হয়েছে</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is available in the Scripts menu.</source>
        <translation>&quot;%1&quot; স্ক্রিপ্ট মেনুতে উপলভ্য।</translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <translation>শিরোনামহীন %1</translation>
    </message>
    <message>
        <source>Script Console</source>
        <translation>স্ক্রিপ্ট কনসোল</translation>
    </message>
    <message>
        <source>Close Script</source>
        <translation>স্ক্রিপ্ট বন্ধ করুন</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has unsaved changes. Save before closing?</source>
        <translation>&quot;%1&quot;-এ অসংরক্ষিত পরিবর্তন আছে। বন্ধ করার আগে সংরক্ষণ করবেন?</translation>
    </message>
    <message>
        <source>A script of the console is still running and may be waiting for you in a dialog: run this once it has ended.</source>
        <translation>কনসোলের একটি স্ক্রিপ্ট এখনও চলছে এবং হয়তো একটি ডায়ালগে আপনার জন্য অপেক্ষা করছে: সেটি শেষ হলে এটি চালান।</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in another tab. Close that tab first, or save under another name.</source>
        <translation>&quot;%1&quot; অন্য একটি ট্যাবে খোলা আছে। আগে সেই ট্যাবটি বন্ধ করুন, অথবা অন্য নামে সংরক্ষণ করুন।</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptInputDialog</name>
    <message>
        <source>Input</source>
        <translation>ইনপুট</translation>
    </message>
    <message>
        <source>This form has no fields.</source>
        <translation>এই ফর্মে কোনো ফিল্ড নেই।</translation>
    </message>
    <message>
        <source>Asked by an MCP client:</source>
        <translation>একটি MCP ক্লায়েন্ট জানতে চাইছে:</translation>
    </message>
    <message>
        <source>Asked by an automation client:</source>
        <translation>একটি অটোমেশন ক্লায়েন্ট জানতে চাইছে:</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptPluginManager</name>
    <message>
        <source>Plugins</source>
        <translation>প্লাগইন</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptingService</name>
    <message>
        <source>Script Console</source>
        <translation>স্ক্রিপ্ট কনসোল</translation>
    </message>
    <message>
        <source>Open the Tessary script console</source>
        <translation>Tessary স্ক্রিপ্ট কনসোল খুলুন</translation>
    </message>
    <message>
        <source>Run Script File...</source>
        <translation>স্ক্রিপ্ট ফাইল চালান...</translation>
    </message>
    <message>
        <source>Run a .luau script file</source>
        <translation>একটি .luau স্ক্রিপ্ট ফাইল চালান</translation>
    </message>
    <message>
        <source>Reload Scripts</source>
        <translation>স্ক্রিপ্ট আবার লোড করুন</translation>
    </message>
    <message>
        <source>Reload all script plugins</source>
        <translation>সব স্ক্রিপ্ট প্লাগইন আবার লোড করুন</translation>
    </message>
    <message>
        <source>Open Scripts Folder</source>
        <translation>স্ক্রিপ্ট ফোল্ডার খুলুন</translation>
    </message>
    <message>
        <source>Open the user scripts folder</source>
        <translation>ব্যবহারকারীর স্ক্রিপ্ট ফোল্ডার খুলুন</translation>
    </message>
    <message>
        <source>Export Scripting Stubs...</source>
        <translation>স্ক্রিপ্টিং স্টাব এক্সপোর্ট করুন...</translation>
    </message>
    <message>
        <source>Write tessary.d.luau for editor autocompletion</source>
        <translation>এডিটরে অটোকমপ্লিশনের জন্য tessary.d.luau লিখুন</translation>
    </message>
    <message>
        <source>MCP Integration...</source>
        <translation>MCP ইন্টিগ্রেশন...</translation>
    </message>
    <message>
        <source>Connect Unsloth Desktop (recommended), LM Studio, or another MCP client</source>
        <translation>Unsloth Desktop (প্রস্তাবিত), LM Studio বা অন্য কোনো MCP ক্লায়েন্ট সংযুক্ত করুন</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>স্ক্রিপ্ট</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>স্ক্রিপ্ট চালান</translation>
    </message>
    <message>
        <source>Luau scripts (*.luau *.lua)</source>
        <translation>Luau স্ক্রিপ্ট (*.luau *.lua)</translation>
    </message>
    <message>
        <source>Export Scripting Stubs</source>
        <translation>স্ক্রিপ্টিং স্টাব এক্সপোর্ট করুন</translation>
    </message>
    <message>
        <source>Scripting stubs exported</source>
        <translation>স্ক্রিপ্টিং স্টাব এক্সপোর্ট হয়েছে</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>এক্সপোর্ট ব্যর্থ হয়েছে</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>%1 লেখা যায়নি</translation>
    </message>
    <message>
        <source>Script action failed</source>
        <translation>স্ক্রিপ্ট অ্যাকশন ব্যর্থ হয়েছে</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>এবং আরও %nটি</numerusform>
            <numerusform>এবং আরও %nটি</numerusform>
        </translation>
    </message>
    <message>
        <source>No additional permissions</source>
        <translation>কোনো অতিরিক্ত অনুমতি নেই</translation>
    </message>
    <message>
        <source>Allow the script plugin &quot;%1&quot; to run?

Requested permissions:
%2

Only trust scripts you understand. Scripts can modify the current board, but their changes are undoable.</source>
        <translation>স্ক্রিপ্ট প্লাগইন &quot;%1&quot; চালানোর অনুমতি দেবেন?

অনুরোধ করা অনুমতি:
%2

শুধু সেই স্ক্রিপ্টগুলোকেই বিশ্বাস করুন যেগুলো আপনি বোঝেন। স্ক্রিপ্ট বর্তমান বোর্ড পরিবর্তন করতে পারে, তবে সেই পরিবর্তন পূর্বাবস্থায় ফেরানো যায়।</translation>
    </message>
    <message>
        <source>Trust Script Plugin</source>
        <translation>স্ক্রিপ্ট প্লাগইনে আস্থা রাখুন</translation>
    </message>
    <message>
        <source>Preferences are not available.</source>
        <translation>পছন্দসমূহ উপলভ্য নয়।</translation>
    </message>
    <message>
        <source>Scripting is disabled.</source>
        <translation>স্ক্রিপ্টিং নিষ্ক্রিয়।</translation>
    </message>
    <message>
        <source>The script could not be loaded as an action: %1</source>
        <translation>স্ক্রিপ্টটিকে অ্যাকশন হিসেবে লোড করা যায়নি: %1</translation>
    </message>
    <message>
        <source>The action is saved, but plugins are not loaded because loading them is turned off in the preferences.</source>
        <translation>অ্যাকশনটি সংরক্ষিত হয়েছে, কিন্তু প্লাগইন লোড হচ্ছে না, কারণ পছন্দসমূহে সেগুলো লোড করা বন্ধ রাখা আছে।</translation>
    </message>
    <message>
        <source>The automation server is off</source>
        <translation>অটোমেশন সার্ভার বন্ধ আছে</translation>
    </message>
    <message>
        <source>It is larger than the %1 MB that a script file may be.</source>
        <translation>এটি %1 MB-এর চেয়ে বড়, অথচ স্ক্রিপ্ট ফাইল এর চেয়ে বড় হতে পারে না।</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2</source>
        <translation>&quot;%1&quot; খোলা যাচ্ছে না:
%2</translation>
    </message>
</context>
</TS>
