<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>AiAttachmentsWidget</name>
    <message>
        <source>Add media...</source>
        <translation>新增媒體...</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot; — %2 exceeds the %3 MB media limit.</source>
        <translation>已略過「%1」：%2 超過 %3 MB 的媒體大小上限。</translation>
    </message>
    <message>
        <source>Add media</source>
        <translation>新增媒體</translation>
    </message>
    <message>
        <source>Media (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.tif *.tiff *.mp4 *.webm *.mov *.mkv *.avi *.m4v)</source>
        <translation>媒體 (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.tif *.tiff *.mp4 *.webm *.mov *.mkv *.avi *.m4v)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>img</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>✕</source>
        <translation>✕</translation>
    </message>
    <message>
        <source>Remove media</source>
        <translation>移除媒體</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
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
        <translation>AI 編輯</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>執行</translation>
    </message>
    <message>
        <source>Additional parameters</source>
        <translation>其他參數</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示詞</translation>
    </message>
    <message>
        <source>type your prompt here...</source>
        <translation>在此輸入提示詞...</translation>
    </message>
    <message>
        <source>Reset all</source>
        <translation>全部重設</translation>
    </message>
    <message>
        <source>Media limit</source>
        <translation>媒體大小上限</translation>
    </message>
</context>
<context>
    <name>AiImageEditor</name>
    <message>
        <source>AI Edit</source>
        <translation>AI 編輯</translation>
    </message>
    <message>
        <source>No AI model supports the current selection.</source>
        <translation>沒有任何 AI 模型支援目前的選取範圍。</translation>
    </message>
    <message>
        <source>The selected AI model is no longer available.</source>
        <translation>所選的 AI 模型已無法使用。</translation>
    </message>
    <message>
        <source>AI service returned no usable job.</source>
        <translation>AI 服務未傳回可用的工作。</translation>
    </message>
    <message>
        <source>AI service returned no output.</source>
        <translation>AI 服務未傳回任何輸出。</translation>
    </message>
    <message>
        <source>AI service returned a result address that is not a web address.</source>
        <translation>AI 服務傳回的結果位址不是網址。</translation>
    </message>
    <message>
        <source>AI service did not return a usable job.</source>
        <translation>AI 服務未傳回可用的工作。</translation>
    </message>
    <message>
        <source>AI edit timed out.</source>
        <translation>AI 編輯逾時。</translation>
    </message>
    <message>
        <source>Failed to download the result.</source>
        <translation>無法下載結果。</translation>
    </message>
    <message>
        <source>Running AI edit...</source>
        <translation>正在執行 AI 編輯...</translation>
    </message>
    <message>
        <source>AI edit complete</source>
        <translation>AI 編輯完成</translation>
    </message>
    <message>
        <source>The generated video was added to your board.</source>
        <translation>產生的影片已加入畫板。</translation>
    </message>
    <message>
        <source>The generated image was added to your board.</source>
        <translation>產生的圖片已加入畫板。</translation>
    </message>
    <message>
        <source>Show result</source>
        <translation>顯示結果</translation>
    </message>
    <message>
        <source>Insufficient credits</source>
        <translation>點數不足</translation>
    </message>
    <message>
        <source>This model costs %1 per run.
You do not have enough credits. Top up your balance to continue?</source>
        <translation>此模型每次執行需花費 %1。
您的點數不足。要儲值點數以繼續嗎？</translation>
    </message>
    <message>
        <source>Top up</source>
        <translation>儲值</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Credits dashboard URL is not configured.</source>
        <translation>尚未設定點數儀表板的網址。</translation>
    </message>
    <message>
        <source>Could not open the credits dashboard.</source>
        <translation>無法開啟點數儀表板。</translation>
    </message>
    <message>
        <source>Credits dashboard opened</source>
        <translation>已開啟點數儀表板</translation>
    </message>
    <message>
        <source>Top up your credits in the browser, then retry the AI edit.</source>
        <translation>請在瀏覽器中儲值點數，然後再試一次 AI 編輯。</translation>
    </message>
    <message>
        <source>AI edit failed</source>
        <translation>AI 編輯失敗</translation>
    </message>
    <message>
        <source>The board was closed before the AI edit finished.</source>
        <translation>畫板在 AI 編輯完成前已關閉。</translation>
    </message>
    <message>
        <source>The board is read-only.</source>
        <translation>畫板為唯讀。</translation>
    </message>
    <message>
        <source>The result could not be added to the board.</source>
        <translation>無法將結果加入畫板。</translation>
    </message>
</context>
<context>
    <name>AiImageRequestSubsystem</name>
    <message>
        <source>AI %1 timed out.</source>
        <translation>AI %1 逾時。</translation>
    </message>
    <message>
        <source>Could not prepare the image.</source>
        <translation>無法準備圖片。</translation>
    </message>
    <message>
        <source>Sign in required to use AI %1.</source>
        <translation>必須登入才能使用 AI %1。</translation>
    </message>
    <message>
        <source>Not enough credits for AI %1.</source>
        <translation>點數不足，無法使用 AI %1。</translation>
    </message>
    <message>
        <source>AI %1 failed.</source>
        <translation>AI %1 失敗。</translation>
    </message>
</context>
<context>
    <name>AiInferenceClient</name>
    <message>
        <source>Request payload is %1 — max allowed is %2 MB.</source>
        <translation>請求內容大小為 %1，上限為 %2 MB。</translation>
    </message>
    <message>
        <source>The AI platform is not configured.</source>
        <translation>尚未設定 AI 平台。</translation>
    </message>
    <message>
        <source>Authentication is not configured.</source>
        <translation>尚未設定驗證。</translation>
    </message>
    <message>
        <source>Sign in to use AI features.</source>
        <translation>請登入以使用 AI 功能。</translation>
    </message>
</context>
<context>
    <name>AnimationTagDropdown</name>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
</context>
<context>
    <name>AnnotationEditorWindow</name>
    <message>
        <source>Annotation</source>
        <translation>註解</translation>
    </message>
    <message>
        <source>Media Frame</source>
        <translation>媒體影格</translation>
    </message>
    <message>
        <source>The project content folder is not available.</source>
        <translation>無法使用專案內容資料夾。</translation>
    </message>
    <message>
        <source>Rendering annotation...</source>
        <translation>正在算繪註解...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>加註解</translation>
    </message>
    <message>
        <source>Preparing frames...</source>
        <translation>正在準備影格...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>導覽</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Annotate - %1</source>
        <translation>加註解 - %1</translation>
    </message>
    <message>
        <source>Save changes to this annotation before closing?</source>
        <translation>關閉前要儲存此註解的變更嗎？</translation>
    </message>
    <message>
        <source>Could not determine the media properties for this item.</source>
        <translation>無法判斷此項目的媒體屬性。</translation>
    </message>
    <message>
        <source>The annotation file of this item cannot be read: a newer version of the program may have written it, or it is damaged. Saving replaces it with this drawing. Save anyway?</source>
        <translation>無法讀取此項目的註解檔案：可能是較新版本的程式寫入的，或者檔案已損毀。儲存會以此繪圖取代它。仍要儲存嗎？</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2</source>
        <translation>無法開啟「%1」：
%2</translation>
    </message>
    <message>
        <source>The annotation of this item was changed on the board since the editor read it. Saving replaces that with this drawing. Save anyway?</source>
        <translation>此項目的註解在編輯器讀取後已在畫板上被變更。儲存將以此繪圖取代它。仍要儲存嗎？</translation>
    </message>
    <message>
        <source>The board is read-only, so the annotation cannot be saved. It stays here until the board can take it.</source>
        <translation>畫板為唯讀，因此無法儲存註解。它會留在這裡，直到畫板可以接收它。</translation>
    </message>
    <message>
        <source>Could not remove &apos;%1&apos;.</source>
        <translation>無法移除 &apos;%1&apos;。</translation>
    </message>
    <message>
        <source>The item was removed before its annotation was saved, and its drawing could not be kept.</source>
        <translation>項目在其註解儲存之前已被移除，其繪圖無法保留。</translation>
    </message>
</context>
<context>
    <name>AnnotationFileWriter</name>
    <message>
        <source>Failed to encode annotation frame %1.</source>
        <translation>無法編碼註解影格 %1。</translation>
    </message>
    <message>
        <source>Annotation manifest is too large.</source>
        <translation>註解資訊清單過大。</translation>
    </message>
    <message>
        <source>Could not write &apos;%1&apos;.</source>
        <translation>無法寫入「%1」。</translation>
    </message>
</context>
<context>
    <name>AnnotationFrameCache</name>
    <message>
        <source>Could not start the frame extraction thread.</source>
        <translation>無法啟動影格擷取執行緒。</translation>
    </message>
    <message>
        <source>Frame extraction was cancelled.</source>
        <translation>已取消影格擷取。</translation>
    </message>
    <message>
        <source>No frames could be extracted.</source>
        <translation>無法擷取任何影格。</translation>
    </message>
    <message>
        <source>Could not read the GIF file.</source>
        <translation>無法讀取 GIF 檔案。</translation>
    </message>
    <message>
        <source>Could not read the image file.</source>
        <translation>無法讀取圖片檔案。</translation>
    </message>
    <message>
        <source>Could not create a temporary folder.</source>
        <translation>無法建立暫存資料夾。</translation>
    </message>
    <message>
        <source>Could not write extracted frame %1.</source>
        <translation>無法寫入擷取的影格 %1。</translation>
    </message>
    <message>
        <source>Could not start ffmpeg: %1</source>
        <translation>無法啟動 ffmpeg：%1</translation>
    </message>
    <message>
        <source>ffmpeg failed to extract frames: %1</source>
        <translation>ffmpeg 擷取影格失敗：%1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知的錯誤</translation>
    </message>
    <message>
        <source>ffmpeg did not produce any frames.</source>
        <translation>ffmpeg 未產生任何影格。</translation>
    </message>
    <message>
        <source>Could not open the video file.</source>
        <translation>無法開啟影片檔案。</translation>
    </message>
</context>
<context>
    <name>ArrowItemsEditor</name>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
</context>
<context>
    <name>AudioUtilsSubsystem</name>
    <message>
        <source>Invalid file path or duration</source>
        <translation>檔案路徑或時長無效</translation>
    </message>
    <message>
        <source>Failed to decode waveform</source>
        <translation>無法解碼波形</translation>
    </message>
</context>
<context>
    <name>AuthManager</name>
    <message>
        <source>Sign-in is not configured.</source>
        <translation>尚未設定登入功能。</translation>
    </message>
    <message>
        <source>Unable to start local callback server</source>
        <translation>無法啟動本機回呼伺服器</translation>
    </message>
    <message>
        <source>The browser&apos;s answer was not a sign-in callback.</source>
        <translation>瀏覽器的回應不是登入回呼。</translation>
    </message>
    <message>
        <source>OAuth state mismatch</source>
        <translation>OAuth 狀態不符</translation>
    </message>
    <message>
        <source>Authorization code missing</source>
        <translation>缺少授權碼</translation>
    </message>
    <message>
        <source>Token exchange failed</source>
        <translation>權杖交換失敗</translation>
    </message>
    <message>
        <source>No refresh token available</source>
        <translation>沒有可用的重新整理權杖</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>工作階段已過期</translation>
    </message>
    <message>
        <source>Refresh response missing token</source>
        <translation>重新整理的回應中缺少權杖</translation>
    </message>
</context>
<context>
    <name>BaseRectItem</name>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Set Z Value</source>
        <translation>設定 Z 值</translation>
    </message>
</context>
<context>
    <name>BoardCanvas</name>
    <message>
        <source>Note</source>
        <translation>筆記</translation>
    </message>
    <message>
        <source>Customize hotbar</source>
        <translation>自訂快捷列</translation>
    </message>
    <message>
        <source>Downloading complete</source>
        <translation>下載完成</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>聚焦</translation>
    </message>
    <message>
        <source>Drop items</source>
        <translation>放入項目</translation>
    </message>
    <message>
        <source>Add items from folder</source>
        <translation>從資料夾新增項目</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>擷取音訊</translation>
    </message>
    <message>
        <source>Cannot extract audio: no active project.</source>
        <translation>無法擷取音訊：沒有開啟中的專案。</translation>
    </message>
    <message>
        <source>Invalid selection</source>
        <translation>選取範圍無效</translation>
    </message>
    <message>
        <source>Select exactly one image, video, pdf or gif item</source>
        <translation>請只選取一個圖片、影片、PDF 或 GIF 項目</translation>
    </message>
    <message>
        <source>Select desired number of colors</source>
        <translation>選取所需的顏色數量</translation>
    </message>
    <message>
        <source>Create palette</source>
        <translation>建立調色盤</translation>
    </message>
    <message>
        <source>Go to time</source>
        <translation>跳至時間</translation>
    </message>
    <message>
        <source>Select export folder</source>
        <translation>選取匯出資料夾</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Failed to get video info: %1</source>
        <translation>無法取得影片資訊：%1</translation>
    </message>
    <message>
        <source>Resizing video...</source>
        <translation>正在調整影片大小...</translation>
    </message>
    <message>
        <source>Video resize error</source>
        <translation>調整影片大小時發生錯誤</translation>
    </message>
    <message>
        <source>Resize Video</source>
        <translation>調整影片大小</translation>
    </message>
    <message>
        <source>Enter target width (px):</source>
        <translation>輸入目標寬度 (px)：</translation>
    </message>
    <message>
        <source>Exporting selection...</source>
        <translation>正在匯出選取範圍...</translation>
    </message>
    <message>
        <source>Preparing high-res frames...</source>
        <translation>正在準備高解析度影格...</translation>
    </message>
    <message>
        <source>Rendering frames...</source>
        <translation>正在算繪影格...</translation>
    </message>
    <message>
        <source>Extract frames</source>
        <translation>擷取影格</translation>
    </message>
    <message>
        <source>Rendering selection...</source>
        <translation>正在算繪選取範圍...</translation>
    </message>
    <message>
        <source>Rendering selection (high-res)...</source>
        <translation>正在算繪選取範圍（高解析度）...</translation>
    </message>
    <message>
        <source>Saving image to disk...</source>
        <translation>正在將圖片儲存至磁碟...</translation>
    </message>
    <message>
        <source>Extract Selection</source>
        <translation>擷取選取範圍</translation>
    </message>
    <message>
        <source>Copying image to clipboard...</source>
        <translation>正在將圖片複製到剪貼簿...</translation>
    </message>
    <message>
        <source>Trimming...</source>
        <translation>正在修剪...</translation>
    </message>
    <message>
        <source>Trim complete</source>
        <translation>修剪完成</translation>
    </message>
    <message>
        <source>Show result</source>
        <translation>顯示結果</translation>
    </message>
    <message>
        <source>Extracting frames...</source>
        <translation>正在擷取影格...</translation>
    </message>
    <message>
        <source>Frames extracted</source>
        <translation>已擷取影格</translation>
    </message>
    <message>
        <source>Could not convert audio</source>
        <translation>無法轉換音訊</translation>
    </message>
    <message>
        <source>The selected audio file could not be loaded into the recorder.</source>
        <translation>無法將所選的音訊檔案載入錄音器。</translation>
    </message>
    <message>
        <source>Could not load audio</source>
        <translation>無法載入音訊</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下載失敗</translation>
    </message>
    <message>
        <source>Nothing could be downloaded from the dropped address</source>
        <translation>無法從拖入的位址下載任何內容</translation>
    </message>
    <message>
        <source>Could not save the voice memo</source>
        <translation>無法儲存語音備忘錄</translation>
    </message>
    <message>
        <source>The memo could not be written to the project&apos;s content folder.</source>
        <translation>無法將備忘錄寫入專案內容資料夾。</translation>
    </message>
    <message>
        <source>Edit Voice Memo</source>
        <translation>編輯語音備忘錄</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) downloaded</source>
        <translation>
            <numerusform>已下載 %n 個項目</numerusform>
        </translation>
    </message>
    <message>
        <source>Trim failed</source>
        <translation>修剪失敗</translation>
    </message>
    <message>
        <source>Nothing could be exported from &quot;%1&quot;.</source>
        <translation>無法從&quot;%1&quot;匯出任何內容。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied, so the board shows it from where it is.</source>
        <translation>無法複製「%1」，因此畫板從其原本位置顯示該檔案。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied (%2), so the board shows it from where it is.</source>
        <translation>無法複製「%1」（%2），因此畫板從其原本位置顯示該檔案。</translation>
    </message>
    <message>
        <source>File not copied into the project</source>
        <translation>檔案未複製到專案中</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) extracted</source>
        <translation>
            <numerusform>已擷取 %n 個影格</numerusform>
        </translation>
    </message>
    <message>
        <source>No colors found</source>
        <translation>找不到顏色</translation>
    </message>
    <message>
        <source>The image could not be read.</source>
        <translation>無法讀取圖片。</translation>
    </message>
    <message>
        <source>The image has no visible pixels.</source>
        <translation>圖片中沒有可見的像素。</translation>
    </message>
    <message>
        <source>Export incomplete</source>
        <translation>匯出未完成</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be written to &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n 個項目無法寫入「%1」。</numerusform>
        </translation>
    </message>
    <message>
        <source>The picture could not be saved in the board&apos;s folder.</source>
        <translation>無法將圖片儲存到畫板的資料夾中。</translation>
    </message>
    <message>
        <source>Nothing could be downloaded from the pasted address</source>
        <translation>無法從貼上的位址下載任何內容</translation>
    </message>
    <message>
        <source>The board is read-only.</source>
        <translation>畫板為唯讀。</translation>
    </message>
    <message>
        <source>Trim result not added</source>
        <translation>未加入修剪結果</translation>
    </message>
    <message>
        <source>The board is read-only, so the result of the trim could not be added to it.</source>
        <translation>畫板為唯讀，因此無法將修剪結果加入畫板。</translation>
    </message>
    <message>
        <source>The board is read-only, so the result could not be added to it.</source>
        <translation>畫板為唯讀，因此無法將結果加入畫板。</translation>
    </message>
    <message>
        <source>The board could not take the result of the trim.</source>
        <translation>畫板無法接收修剪結果。</translation>
    </message>
    <message>
        <source>The memo could not be written to the project&apos;s content folder (%1).</source>
        <translation>無法將備忘錄寫入專案內容資料夾（%1）。</translation>
    </message>
    <message>
        <source>The board did not take the memo.</source>
        <translation>畫板未接收該備忘錄。</translation>
    </message>
    <message>
        <source>Copy Selection as Image</source>
        <translation>將選取範圍複製為圖片</translation>
    </message>
    <message>
        <source>The selection is too large for one picture. Select fewer items, or items that lie closer together.</source>
        <translation>選取範圍太大，無法製成一張圖片。請選取較少的項目，或彼此較接近的項目。</translation>
    </message>
    <message>
        <source>The video has no sound track.</source>
        <translation>這段影片沒有音軌。</translation>
    </message>
    <message>
        <source>Adding %1 of %2 files...</source>
        <translation>正在新增第 %1 個檔案，共 %2 個...</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>正在檢查檔案...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>BoardLoader</name>
    <message>
        <source>Could not open the board file.</source>
        <translation>無法開啟畫板檔案。</translation>
    </message>
    <message>
        <source>Could not parse the board file: %1</source>
        <translation>無法剖析畫板檔案：%1</translation>
    </message>
    <message>
        <source>The board file does not contain an object.</source>
        <translation>畫板檔案未包含物件。</translation>
    </message>
    <message>
        <source>The board file does not contain a board.</source>
        <translation>畫板檔案未包含畫板。</translation>
    </message>
    <message>
        <source>The board file is too large to open.</source>
        <translation>畫板檔案太大，無法開啟。</translation>
    </message>
</context>
<context>
    <name>BoardPackManifest</name>
    <message>
        <source>missing container manifest</source>
        <translation>缺少容器資訊清單</translation>
    </message>
    <message>
        <source>the board package was created by a newer Tessary version</source>
        <translation>此畫板封裝檔是由較新版本的 Tessary 所建立</translation>
    </message>
</context>
<context>
    <name>BoardTab</name>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Unsaved board</source>
        <translation>未儲存的畫板</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>唯讀</translation>
    </message>
</context>
<context>
    <name>BoardTabBar</name>
    <message>
        <source>Close tab</source>
        <translation>關閉分頁</translation>
    </message>
    <message>
        <source>All tabs</source>
        <translation>所有分頁</translation>
    </message>
</context>
<context>
    <name>BoardTabButton</name>
    <message>
        <source>Close tab</source>
        <translation>關閉分頁</translation>
    </message>
</context>
<context>
    <name>BoardWindow</name>
    <message>
        <source>Open AI editor</source>
        <translation>開啟 AI 編輯器</translation>
    </message>
    <message>
        <source>Open the AI editor for the selected items</source>
        <translation>為所選項目開啟 AI 編輯器</translation>
    </message>
    <message>
        <source>Tag selected images</source>
        <translation>為所選圖片加上標籤</translation>
    </message>
    <message>
        <source>Tag the selected images with AI</source>
        <translation>使用 AI 為所選圖片加上標籤</translation>
    </message>
    <message>
        <source>Caption selected items</source>
        <translation>為所選項目產生說明文字</translation>
    </message>
    <message>
        <source>Write an AI caption on the selected items</source>
        <translation>使用 AI 為所選項目撰寫說明文字</translation>
    </message>
    <message>
        <source>AI Login</source>
        <translation>AI 登入</translation>
    </message>
    <message>
        <source>Check Balance</source>
        <translation>查詢餘額</translation>
    </message>
    <message>
        <source>Check your AI credit balance</source>
        <translation>查詢您的 AI 點數餘額</translation>
    </message>
    <message>
        <source>Add Funds</source>
        <translation>加值</translation>
    </message>
    <message>
        <source>Add funds to your AI credits in the browser</source>
        <translation>在瀏覽器中為您的 AI 點數加值</translation>
    </message>
    <message>
        <source>Go to account</source>
        <translation>前往帳戶</translation>
    </message>
    <message>
        <source>Open the dashboard in your browser</source>
        <translation>在瀏覽器中開啟儀表板</translation>
    </message>
    <message>
        <source>AI Login...</source>
        <translation>AI 登入...</translation>
    </message>
    <message>
        <source>Sign in to the AI service</source>
        <translation>登入 AI 服務</translation>
    </message>
    <message>
        <source>AI Log Out</source>
        <translation>AI 登出</translation>
    </message>
    <message>
        <source>Sign out of the AI service</source>
        <translation>登出 AI 服務</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>AI API base URL is not configured.</source>
        <translation>尚未設定 AI API 基底網址。</translation>
    </message>
    <message>
        <source>Sign in to check your AI credit balance.</source>
        <translation>請登入以查詢您的 AI 點數餘額。</translation>
    </message>
    <message>
        <source>Failed to check balance: %1</source>
        <translation>無法查詢餘額：%1</translation>
    </message>
    <message>
        <source>the answer holds no balance.</source>
        <translation>回應中未包含餘額。</translation>
    </message>
    <message>
        <source>Your AI credit balance is $%1</source>
        <translation>您的 AI 點數餘額為 $%1</translation>
    </message>
    <message>
        <source>Frontend base URL is not configured.</source>
        <translation>尚未設定前端基底網址。</translation>
    </message>
    <message>
        <source>Select one or more images to tag.</source>
        <translation>請選取一或多張要加上標籤的圖片。</translation>
    </message>
    <message>
        <source>Sign in to use AI tagging.</source>
        <translation>請登入以使用 AI 標籤。</translation>
    </message>
    <message>
        <source>AI tagging is available after you open a project.</source>
        <translation>開啟專案後即可使用 AI 標籤。</translation>
    </message>
    <message>
        <source>Auto-tag image</source>
        <translation>自動為圖片加上標籤</translation>
    </message>
    <message>
        <source>Select one or more images, videos, PDFs or link cards to caption.</source>
        <translation>請選取一或多個要產生說明文字的圖片、影片、PDF 或連結卡片。</translation>
    </message>
    <message>
        <source>Sign in to use AI captioning.</source>
        <translation>請登入以使用 AI 說明文字。</translation>
    </message>
    <message>
        <source>AI captioning is available after you open a project.</source>
        <translation>開啟專案後即可使用 AI 說明文字。</translation>
    </message>
    <message>
        <source>Auto-caption item</source>
        <translation>自動產生項目說明文字</translation>
    </message>
    <message>
        <source>The selected items have no image to caption.</source>
        <translation>所選項目沒有可產生說明文字的圖片。</translation>
    </message>
    <message>
        <source>Go To Homepage</source>
        <translation>前往首頁</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>前往首頁</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Open application preferences</source>
        <translation>開啟應用程式偏好設定</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Exit application</source>
        <translation>結束應用程式</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>建立</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選取</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>變形</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Read-only mode</source>
        <translation>唯讀模式</translation>
    </message>
    <message>
        <source>The board has unsaved changes. Save them before entering read-only mode?

Changes made while in read-only mode are never saved.</source>
        <translation>畫板有未儲存的變更。要在進入唯讀模式前先儲存嗎？

在唯讀模式下所做的變更一律不會儲存。</translation>
    </message>
    <message>
        <source>Hold Shift to open a board in a new tab</source>
        <translation>按住 Shift 可在新分頁中開啟畫板</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>線條</translation>
    </message>
    <message>
        <source>Create a line</source>
        <translation>建立線條</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Create text</source>
        <translation>建立文字</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>繪圖</translation>
    </message>
    <message>
        <source>Start drawing</source>
        <translation>開始繪圖</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>形狀</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Create rectangle shape</source>
        <translation>建立矩形</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圓形</translation>
    </message>
    <message>
        <source>Create circle shape</source>
        <translation>建立圓形</translation>
    </message>
    <message>
        <source>Color Swatch</source>
        <translation>色票</translation>
    </message>
    <message>
        <source>Create a color swatch</source>
        <translation>建立色票</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>筆記</translation>
    </message>
    <message>
        <source>Create a note</source>
        <translation>建立筆記</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>待辦事項</translation>
    </message>
    <message>
        <source>Create a to-do list</source>
        <translation>建立待辦清單</translation>
    </message>
    <message>
        <source>Portal</source>
        <translation>傳送門</translation>
    </message>
    <message>
        <source>Spawn two connected portals</source>
        <translation>產生一對相連的傳送門</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>連結</translation>
    </message>
    <message>
        <source>Add a web link</source>
        <translation>新增網頁連結</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>新增連結</translation>
    </message>
    <message>
        <source>Paste a URL</source>
        <translation>貼上網址</translation>
    </message>
    <message>
        <source>Download from social media</source>
        <translation>從社群媒體下載</translation>
    </message>
    <message>
        <source>Paste url here</source>
        <translation>在此貼上網址</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>正在下載...</translation>
    </message>
    <message>
        <source>Download error</source>
        <translation>下載錯誤</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>復原上一個動作</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Redo last undone action</source>
        <translation>重做上一個復原的動作</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Copy selected items</source>
        <translation>複製所選項目</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Cut selected items</source>
        <translation>剪下所選項目</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Paste items from clipboard</source>
        <translation>從剪貼簿貼上項目</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete selected items</source>
        <translation>刪除所選項目</translation>
    </message>
    <message>
        <source>Delete with File</source>
        <translation>連同檔案刪除</translation>
    </message>
    <message>
        <source>Delete selected items and their source files</source>
        <translation>刪除所選項目及其來源檔案</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>新增...</translation>
    </message>
    <message>
        <source>Create a new board</source>
        <translation>建立新畫板</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>開啟...</translation>
    </message>
    <message>
        <source>Open an existing board</source>
        <translation>開啟現有的畫板</translation>
    </message>
    <message>
        <source>Open (Read Only)...</source>
        <translation>開啟（唯讀）...</translation>
    </message>
    <message>
        <source>Open an existing board in browse-only mode</source>
        <translation>以僅瀏覽模式開啟現有的畫板</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save current board</source>
        <translation>儲存目前的畫板</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存新檔...</translation>
    </message>
    <message>
        <source>Save board with new name</source>
        <translation>以新名稱儲存畫板</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>關閉分頁</translation>
    </message>
    <message>
        <source>Close the current tab</source>
        <translation>關閉目前的分頁</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>全部關閉</translation>
    </message>
    <message>
        <source>Close all open tabs</source>
        <translation>關閉所有開啟的分頁</translation>
    </message>
    <message>
        <source>Open Board Folder...</source>
        <translation>開啟畫板資料夾...</translation>
    </message>
    <message>
        <source>Opens board directory in explorer</source>
        <translation>在檔案總管中開啟畫板目錄</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Show application information</source>
        <translation>顯示應用程式資訊</translation>
    </message>
    <message>
        <source>Open Documentation</source>
        <translation>開啟說明文件</translation>
    </message>
    <message>
        <source>Open the online documentation in your browser</source>
        <translation>在瀏覽器中開啟線上說明文件</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>加入 Discord</translation>
    </message>
    <message>
        <source>Join our discord for support and feature suggestions!</source>
        <translation>加入我們的 Discord，取得支援並提出功能建議！</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Check for new version</source>
        <translation>檢查是否有新版本</translation>
    </message>
    <message>
        <source>A reference board application for creative work</source>
        <translation>為創作工作打造的參考畫板應用程式</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>加註解</translation>
    </message>
    <message>
        <source>Select an image, GIF, or video item to annotate.</source>
        <translation>請選取要加上註解的圖片、GIF 或影片項目。</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>註解</translation>
    </message>
    <message>
        <source>The selected items have no annotation.</source>
        <translation>所選項目沒有註解。</translation>
    </message>
    <message>
        <source>Compare Media</source>
        <translation>比較媒體</translation>
    </message>
    <message>
        <source>Select exactly two images, GIFs, or videos to compare.</source>
        <translation>請正好選取兩個圖片、GIF 或影片來比較。</translation>
    </message>
    <message>
        <source>Go to next frame</source>
        <translation>跳至下一個影格</translation>
    </message>
    <message>
        <source>Go to the next frame of the selected item</source>
        <translation>跳至所選項目的下一個影格</translation>
    </message>
    <message>
        <source>Go to previous frame</source>
        <translation>跳至上一個影格</translation>
    </message>
    <message>
        <source>Go to the previous frame of the selected item</source>
        <translation>跳至所選項目的上一個影格</translation>
    </message>
    <message>
        <source>Go to time</source>
        <translation>跳至時間</translation>
    </message>
    <message>
        <source>Go to a specific time in the selected video</source>
        <translation>跳至所選影片中的指定時間</translation>
    </message>
    <message>
        <source>Toggle play/pause</source>
        <translation>切換播放/暫停</translation>
    </message>
    <message>
        <source>Toggle play/pause for the selected item</source>
        <translation>切換所選項目的播放/暫停</translation>
    </message>
    <message>
        <source>Go to start</source>
        <translation>跳至開頭</translation>
    </message>
    <message>
        <source>Go to the start of the selected item</source>
        <translation>跳至所選項目的開頭</translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation>跳至結尾</translation>
    </message>
    <message>
        <source>Go to the end of the selected item</source>
        <translation>跳至所選項目的結尾</translation>
    </message>
    <message>
        <source>Toggle muted</source>
        <translation>切換靜音</translation>
    </message>
    <message>
        <source>Toggle mute for the selected item</source>
        <translation>切換所選項目的靜音</translation>
    </message>
    <message>
        <source>Add volume</source>
        <translation>調高音量</translation>
    </message>
    <message>
        <source>Increase the volume of the selected item</source>
        <translation>調高所選項目的音量</translation>
    </message>
    <message>
        <source>Reduce volume</source>
        <translation>調低音量</translation>
    </message>
    <message>
        <source>Decrease the volume of the selected item</source>
        <translation>調低所選項目的音量</translation>
    </message>
    <message>
        <source>Jump back 10 frames</source>
        <translation>倒退 10 個影格</translation>
    </message>
    <message>
        <source>Jump forward 10 frames</source>
        <translation>前進 10 個影格</translation>
    </message>
    <message>
        <source>Examples: 00:05:30.250 or 5m 30s</source>
        <translation>範例：00:05:30.250 或 5m 30s</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Select all items on canvas</source>
        <translation>選取畫布上的所有項目</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>取消全選</translation>
    </message>
    <message>
        <source>Clear current selection</source>
        <translation>清除目前的選取範圍</translation>
    </message>
    <message>
        <source>Frame Selection</source>
        <translation>聚焦選取範圍</translation>
    </message>
    <message>
        <source>Center view on selected items</source>
        <translation>將檢視置中於所選項目</translation>
    </message>
    <message>
        <source>Group Selection</source>
        <translation>群組選取範圍</translation>
    </message>
    <message>
        <source>Group selected items together</source>
        <translation>將所選項目組成群組</translation>
    </message>
    <message>
        <source>Ungroup Selection</source>
        <translation>取消群組選取範圍</translation>
    </message>
    <message>
        <source>Ungroup selected items</source>
        <translation>將所選項目取消群組</translation>
    </message>
    <message>
        <source>Bring to front</source>
        <translation>移至最前</translation>
    </message>
    <message>
        <source>Move selected items to front</source>
        <translation>將所選項目移至最前</translation>
    </message>
    <message>
        <source>Put to back</source>
        <translation>移至最後</translation>
    </message>
    <message>
        <source>Move selected items to back</source>
        <translation>將所選項目移至最後</translation>
    </message>
    <message>
        <source>Toggle grayscale</source>
        <translation>切換灰階</translation>
    </message>
    <message>
        <source>Toggle grayscale on selected items</source>
        <translation>切換所選項目的灰階顯示</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>對齊</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>靠左對齊</translation>
    </message>
    <message>
        <source>Align items to left</source>
        <translation>將項目靠左對齊</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>靠右對齊</translation>
    </message>
    <message>
        <source>Align items to right</source>
        <translation>將項目靠右對齊</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>靠上對齊</translation>
    </message>
    <message>
        <source>Align items to top</source>
        <translation>將項目靠上對齊</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>靠下對齊</translation>
    </message>
    <message>
        <source>Align items to bottom</source>
        <translation>將項目靠下對齊</translation>
    </message>
    <message>
        <source>Align vertical center</source>
        <translation>垂直置中對齊</translation>
    </message>
    <message>
        <source>Align items to vertical center</source>
        <translation>將項目垂直置中對齊</translation>
    </message>
    <message>
        <source>Align horizontal center</source>
        <translation>水平置中對齊</translation>
    </message>
    <message>
        <source>Align items to horizontal center</source>
        <translation>將項目水平置中對齊</translation>
    </message>
    <message>
        <source>Distribute vertical</source>
        <translation>垂直均分</translation>
    </message>
    <message>
        <source>Distribute items vertically</source>
        <translation>將項目垂直均勻分佈</translation>
    </message>
    <message>
        <source>Distribute horizontally</source>
        <translation>水平均分</translation>
    </message>
    <message>
        <source>Distribute items horizontally</source>
        <translation>將項目水平均勻分佈</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>排列</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>排列</translation>
    </message>
    <message>
        <source>Arrange selected items using default algorithm selected in preferences</source>
        <translation>使用偏好設定中選定的預設演算法排列所選項目</translation>
    </message>
    <message>
        <source>Arrange Best Fit Decreasing Height</source>
        <translation>排列：最佳適配遞減高度</translation>
    </message>
    <message>
        <source>Arrange by height, tallest first</source>
        <translation>依高度排列，最高的優先</translation>
    </message>
    <message>
        <source>Arrange Best Fit Decreasing Width</source>
        <translation>排列：最佳適配遞減寬度</translation>
    </message>
    <message>
        <source>Arrange by width, widest first</source>
        <translation>依寬度排列，最寬的優先</translation>
    </message>
    <message>
        <source>Arrange Maximal Empty Rectangles</source>
        <translation>排列：最大空白矩形</translation>
    </message>
    <message>
        <source>Arrange using empty space algorithm</source>
        <translation>使用空白空間演算法排列</translation>
    </message>
    <message>
        <source>Arrange by Added Date</source>
        <translation>依加入日期排列</translation>
    </message>
    <message>
        <source>Arrange by when items were added</source>
        <translation>依項目加入的時間排列</translation>
    </message>
    <message>
        <source>Arrange by File Creation Date</source>
        <translation>依檔案建立日期排列</translation>
    </message>
    <message>
        <source>Arrange by file creation date</source>
        <translation>依檔案建立日期排列</translation>
    </message>
    <message>
        <source>Arrange by File Modification Date</source>
        <translation>依檔案修改日期排列</translation>
    </message>
    <message>
        <source>Arrange by file modification date</source>
        <translation>依檔案修改日期排列</translation>
    </message>
    <message>
        <source>Arrange by File Name</source>
        <translation>依檔案名稱排列</translation>
    </message>
    <message>
        <source>Arrange alphabetically by filename</source>
        <translation>依檔案名稱的字母順序排列</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>尋找</translation>
    </message>
    <message>
        <source>Find anything</source>
        <translation>尋找任何內容</translation>
    </message>
    <message>
        <source>Try to download video from social media (YouTube, X, Twitch, and more)</source>
        <translation>嘗試從社群媒體下載影片（YouTube、X、Twitch 等）</translation>
    </message>
    <message>
        <source>Open Source File</source>
        <translation>開啟來源檔案</translation>
    </message>
    <message>
        <source>Open file associated with this item</source>
        <translation>開啟與此項目關聯的檔案</translation>
    </message>
    <message>
        <source>Open Source Folder</source>
        <translation>開啟來源資料夾</translation>
    </message>
    <message>
        <source>Open the folder where the file associated with this item is located</source>
        <translation>開啟與此項目關聯之檔案所在的資料夾</translation>
    </message>
    <message>
        <source>Relink Missing File...</source>
        <translation>重新連結遺失的檔案...</translation>
    </message>
    <message>
        <source>Choose a new source file for the selected item</source>
        <translation>為所選項目選擇新的來源檔案</translation>
    </message>
    <message>
        <source>Redownload Missing Files...</source>
        <translation>重新下載遺失的檔案...</translation>
    </message>
    <message>
        <source>Download all missing files from their source URLs</source>
        <translation>從來源網址下載所有遺失的檔案</translation>
    </message>
    <message>
        <source>Open Item Web URL</source>
        <translation>開啟項目網址</translation>
    </message>
    <message>
        <source>Open the web URL associated with this item</source>
        <translation>開啟與此項目關聯的網址</translation>
    </message>
    <message>
        <source>Copy Item Web URL</source>
        <translation>複製項目網址</translation>
    </message>
    <message>
        <source>Copy the web URL associated with this item</source>
        <translation>複製與此項目關聯的網址</translation>
    </message>
    <message>
        <source>Refresh Link Preview</source>
        <translation>重新整理連結預覽</translation>
    </message>
    <message>
        <source>Re-fetch the preview for the selected link</source>
        <translation>重新擷取所選連結的預覽</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>裁切</translation>
    </message>
    <message>
        <source>Crop the active canvas selection</source>
        <translation>裁切畫布上目前選取的範圍</translation>
    </message>
    <message>
        <source>Reset Crop</source>
        <translation>重設裁切</translation>
    </message>
    <message>
        <source>Reset the selected items cropping</source>
        <translation>重設所選項目的裁切</translation>
    </message>
    <message>
        <source>Extract Frame</source>
        <translation>擷取影格</translation>
    </message>
    <message>
        <source>For each selected item, save current frame as image</source>
        <translation>將每個所選項目的目前影格儲存為圖片</translation>
    </message>
    <message>
        <source>Annotate...</source>
        <translation>加註解...</translation>
    </message>
    <message>
        <source>Draw on each frame of the selected image, GIF, or video</source>
        <translation>在所選圖片、GIF 或影片的每個影格上繪圖</translation>
    </message>
    <message>
        <source>Remove Annotation</source>
        <translation>移除註解</translation>
    </message>
    <message>
        <source>Delete the annotations attached to the selected items</source>
        <translation>刪除附加在所選項目上的註解</translation>
    </message>
    <message>
        <source>Compare...</source>
        <translation>比較...</translation>
    </message>
    <message>
        <source>Compare two selected images, GIFs, or videos with a wipe slider</source>
        <translation>以可拖曳的分割線比較兩個所選的圖片、GIF 或影片</translation>
    </message>
    <message>
        <source>Apply Composition Overlay...</source>
        <translation>套用構圖覆疊...</translation>
    </message>
    <message>
        <source>Attach a geometric composition armature to the selected items</source>
        <translation>為所選項目附加幾何構圖骨架</translation>
    </message>
    <message>
        <source>Cycle Composition Overlays</source>
        <translation>循環切換構圖覆疊</translation>
    </message>
    <message>
        <source>Advance the selected items to the next composition overlay</source>
        <translation>將所選項目切換至下一個構圖覆疊</translation>
    </message>
    <message>
        <source>Cycle Composition Overlays Backward</source>
        <translation>反向循環切換構圖覆疊</translation>
    </message>
    <message>
        <source>Advance the selected items to the previous composition overlay</source>
        <translation>將所選項目切換至上一個構圖覆疊</translation>
    </message>
    <message>
        <source>Remove Composition Overlays</source>
        <translation>移除構圖覆疊</translation>
    </message>
    <message>
        <source>Detach all composition overlays from the selected items</source>
        <translation>從所選項目卸除所有構圖覆疊</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>擷取音訊</translation>
    </message>
    <message>
        <source>Extract audio track from the selected video as MP3</source>
        <translation>將所選影片的音軌擷取為 MP3</translation>
    </message>
    <message>
        <source>Extract Selection as Image</source>
        <translation>將選取範圍擷取為圖片</translation>
    </message>
    <message>
        <source>Save the selected items as a single image</source>
        <translation>將所選項目儲存為單一圖片</translation>
    </message>
    <message>
        <source>Copy Selection as Image</source>
        <translation>將選取範圍複製為圖片</translation>
    </message>
    <message>
        <source>Render the selected items and copy the image to the clipboard</source>
        <translation>算繪所選項目並將圖片複製到剪貼簿</translation>
    </message>
    <message>
        <source>Export Selection to Folder</source>
        <translation>將選取範圍匯出至資料夾</translation>
    </message>
    <message>
        <source>Export the selected items to an external folder</source>
        <translation>將所選項目匯出至外部資料夾</translation>
    </message>
    <message>
        <source>Reload Modified Images</source>
        <translation>重新載入已修改的圖片</translation>
    </message>
    <message>
        <source>Reload modified images from their original sources</source>
        <translation>從原始來源重新載入已修改的圖片</translation>
    </message>
    <message>
        <source>Toggle Antialiasing</source>
        <translation>切換消除鋸齒</translation>
    </message>
    <message>
        <source>Toggle antialiasing for the selected items</source>
        <translation>切換所選項目的消除鋸齒</translation>
    </message>
    <message>
        <source>Select PDF Page</source>
        <translation>選取 PDF 頁面</translation>
    </message>
    <message>
        <source>Select a specific page from the selected PDF item</source>
        <translation>從所選 PDF 項目中選取特定頁面</translation>
    </message>
    <message>
        <source>Trim selected item</source>
        <translation>修剪所選項目</translation>
    </message>
    <message>
        <source>Open trim editor for selected item</source>
        <translation>為所選項目開啟修剪編輯器</translation>
    </message>
    <message>
        <source>Record Voice Memo</source>
        <translation>錄製語音備忘錄</translation>
    </message>
    <message>
        <source>Record a voice memo and add it to the board</source>
        <translation>錄製語音備忘錄並加入畫板</translation>
    </message>
    <message>
        <source>Resize selected video</source>
        <translation>調整所選影片大小</translation>
    </message>
    <message>
        <source>Change dimentions of source video file</source>
        <translation>變更來源影片檔案的尺寸</translation>
    </message>
    <message>
        <source>Extract Palette</source>
        <translation>擷取調色盤</translation>
    </message>
    <message>
        <source>Copy Swatch Color</source>
        <translation>複製色票顏色</translation>
    </message>
    <message>
        <source>Copy the color of the selected swatch</source>
        <translation>複製所選色票的顏色</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>複製檔案路徑</translation>
    </message>
    <message>
        <source>Copy the file path of the selected item</source>
        <translation>複製所選項目的檔案路徑</translation>
    </message>
    <message>
        <source>Copy File URLs</source>
        <translation>複製檔案 URL</translation>
    </message>
    <message>
        <source>Copy the file URLs of selected items</source>
        <translation>複製所選項目的檔案 URL</translation>
    </message>
    <message>
        <source>Copy Image Data</source>
        <translation>複製圖片資料</translation>
    </message>
    <message>
        <source>Copy the image data of the selected item. For videos/gifs/pdfs current frame/page will be taken</source>
        <translation>複製所選項目的圖片資料。影片、GIF、PDF 會取用目前的影格或頁面</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>清理...</translation>
    </message>
    <message>
        <source>Remove unused files from the board</source>
        <translation>從畫板移除未使用的檔案</translation>
    </message>
    <message>
        <source>Remove Duplicate Files...</source>
        <translation>移除重複的檔案...</translation>
    </message>
    <message>
        <source>Find and remove files with identical content</source>
        <translation>尋找並移除內容相同的檔案</translation>
    </message>
    <message>
        <source>Pack Board...</source>
        <translation>封裝畫板...</translation>
    </message>
    <message>
        <source>Create a shareable .tspack package of the current board</source>
        <translation>為目前的畫板建立可分享的 .tspack 封裝檔</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>水平翻轉</translation>
    </message>
    <message>
        <source>Flip the selected items horizontally</source>
        <translation>水平翻轉所選項目</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>垂直翻轉</translation>
    </message>
    <message>
        <source>Flip the selected items vertically</source>
        <translation>垂直翻轉所選項目</translation>
    </message>
    <message>
        <source>Reset Local Pan Zoom</source>
        <translation>重設局部平移縮放</translation>
    </message>
    <message>
        <source>Reset the selected items local pan and zoom</source>
        <translation>重設所選項目的局部平移與縮放</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>重設旋轉</translation>
    </message>
    <message>
        <source>Reset the selected items rotation</source>
        <translation>重設所選項目的旋轉</translation>
    </message>
    <message>
        <source>Reset Transform</source>
        <translation>重設變形</translation>
    </message>
    <message>
        <source>Reset the selected items transforms</source>
        <translation>重設所選項目的變形</translation>
    </message>
    <message>
        <source>Resize to Source</source>
        <translation>調整為來源大小</translation>
    </message>
    <message>
        <source>Resize the selected items to the source file dimensions</source>
        <translation>將所選項目調整為來源檔案的尺寸</translation>
    </message>
    <message>
        <source>Randomize Rotation</source>
        <translation>隨機旋轉</translation>
    </message>
    <message>
        <source>Randomize the rotation of the selected items</source>
        <translation>隨機設定所選項目的旋轉角度</translation>
    </message>
    <message>
        <source>Normalize Size</source>
        <translation>統一大小</translation>
    </message>
    <message>
        <source>Normalize the size of the selected items by area</source>
        <translation>依面積統一所選項目的大小</translation>
    </message>
    <message>
        <source>Normalize by Height</source>
        <translation>依高度統一</translation>
    </message>
    <message>
        <source>Normalize the height of the selected items</source>
        <translation>統一所選項目的高度</translation>
    </message>
    <message>
        <source>Normalize by Width</source>
        <translation>依寬度統一</translation>
    </message>
    <message>
        <source>Normalize the width of the selected items</source>
        <translation>統一所選項目的寬度</translation>
    </message>
    <message>
        <source>Teleport to Connected Portal</source>
        <translation>傳送至相連的傳送門</translation>
    </message>
    <message>
        <source>Jump view to the portal connected to the selected portal</source>
        <translation>將檢視跳至與所選傳送門相連的傳送門</translation>
    </message>
    <message>
        <source>Next Tab</source>
        <translation>下一個分頁</translation>
    </message>
    <message>
        <source>Switch to the next open board</source>
        <translation>切換至下一個開啟的畫板</translation>
    </message>
    <message>
        <source>Previous Tab</source>
        <translation>上一個分頁</translation>
    </message>
    <message>
        <source>Switch to the previous open board</source>
        <translation>切換至上一個開啟的畫板</translation>
    </message>
    <message>
        <source>Undo History</source>
        <translation>復原記錄</translation>
    </message>
    <message>
        <source>Show undo history</source>
        <translation>顯示復原記錄</translation>
    </message>
    <message>
        <source>AI Tagging</source>
        <translation>AI 標籤</translation>
    </message>
    <message>
        <source>Show AI tagging queue</source>
        <translation>顯示 AI 標籤佇列</translation>
    </message>
    <message>
        <source>AI Captioning</source>
        <translation>AI 說明文字</translation>
    </message>
    <message>
        <source>Show AI captioning queue</source>
        <translation>顯示 AI 說明文字佇列</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>永遠置頂</translation>
    </message>
    <message>
        <source>Toggle always on top</source>
        <translation>切換永遠置頂</translation>
    </message>
    <message>
        <source>Toggle Frameless</source>
        <translation>切換無邊框</translation>
    </message>
    <message>
        <source>Toggle window frameless mode</source>
        <translation>切換視窗無邊框模式</translation>
    </message>
    <message>
        <source>Toggle Top Bar</source>
        <translation>切換頂端列</translation>
    </message>
    <message>
        <source>Toggle canvas top bar</source>
        <translation>切換畫布頂端列</translation>
    </message>
    <message>
        <source>Increase Opacity</source>
        <translation>提高不透明度</translation>
    </message>
    <message>
        <source>Increase window opacity</source>
        <translation>提高視窗不透明度</translation>
    </message>
    <message>
        <source>Decrease Opacity</source>
        <translation>降低不透明度</translation>
    </message>
    <message>
        <source>Decrease window opacity</source>
        <translation>降低視窗不透明度</translation>
    </message>
    <message>
        <source>Browse the board without being able to modify it</source>
        <translation>瀏覽畫板，但無法修改</translation>
    </message>
    <message>
        <source>Hotbar slot %1</source>
        <translation>快捷列第 %1 格</translation>
    </message>
    <message>
        <source>Key that triggers the action assigned to hotbar slot %1</source>
        <translation>觸發快捷列第 %1 格所指派動作的按鍵</translation>
    </message>
    <message>
        <source>Loading workspace...</source>
        <translation>正在載入工作區...</translation>
    </message>
    <message>
        <source>Wait for the current AI edit to finish before switching boards.</source>
        <translation>請等待目前的 AI 編輯完成後再切換畫板。</translation>
    </message>
    <message>
        <source>Sign-in confirmed. Finishing up...</source>
        <translation>已確認登入，正在完成...</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>已登入為 %1</translation>
    </message>
    <message>
        <source>Sign-in complete. Welcome, %1.</source>
        <translation>登入完成。歡迎，%1。</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>正在登入...</translation>
    </message>
    <message>
        <source>Signed in.</source>
        <translation>已登入。</translation>
    </message>
    <message>
        <source>Opening browser for sign-in...</source>
        <translation>正在開啟瀏覽器以登入...</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>登入失敗</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Reading board...</source>
        <translation>正在讀取畫板...</translation>
    </message>
    <message>
        <source>Creating items...</source>
        <translation>正在建立項目...</translation>
    </message>
    <message>
        <source>Creating items %1/%2...</source>
        <translation>正在建立項目 %1/%2...</translation>
    </message>
    <message>
        <source>Loading failed.</source>
        <translation>載入失敗。</translation>
    </message>
    <message>
        <source>Startup Error</source>
        <translation>啟動錯誤</translation>
    </message>
    <message>
        <source>Failed to open the board.

Error: %1</source>
        <translation>無法開啟畫板。

錯誤：%1</translation>
    </message>
    <message>
        <source>Tessary Board Package (*.%1)</source>
        <translation>Tessary 畫板封裝檔 (*.%1)</translation>
    </message>
    <message>
        <source>Missing or unresolved resources (%1):</source>
        <translation>遺失或無法解析的資源（%1）：</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pack Board</source>
        <translation>封裝畫板</translation>
    </message>
    <message>
        <source>Open a board before packing it.</source>
        <translation>請先開啟畫板再進行封裝。</translation>
    </message>
    <message>
        <source>The board has unsaved changes. Save them before packing?</source>
        <translation>畫板有未儲存的變更。要在封裝前先儲存嗎？</translation>
    </message>
    <message>
        <source>The selected folder is not a valid board.</source>
        <translation>所選的資料夾不是有效的畫板。</translation>
    </message>
    <message>
        <source>Packing board...</source>
        <translation>正在封裝畫板...</translation>
    </message>
    <message>
        <source>Board packed successfully:
%1</source>
        <translation>畫板封裝成功：
%1</translation>
    </message>
    <message>
        <source>Import Board</source>
        <translation>匯入畫板</translation>
    </message>
    <message>
        <source>Cannot import into the selected folder: %1</source>
        <translation>無法匯入至所選的資料夾：%1</translation>
    </message>
    <message>
        <source>Importing board...</source>
        <translation>正在匯入畫板...</translation>
    </message>
    <message>
        <source>Extract the board package to a folder:</source>
        <translation>將畫板封裝檔解壓縮至資料夾：</translation>
    </message>
    <message>
        <source>Open in read-only mode</source>
        <translation>以唯讀模式開啟</translation>
    </message>
    <message>
        <source>Open (Read Only)</source>
        <translation>開啟（唯讀）</translation>
    </message>
    <message>
        <source>The selected file is not part of a valid board.</source>
        <translation>所選的檔案不屬於有效的畫板。</translation>
    </message>
    <message>
        <source>Failed to create project folder: %1</source>
        <translation>無法建立專案資料夾：%1</translation>
    </message>
    <message>
        <source>Failed to copy file: %1</source>
        <translation>無法複製檔案：%1</translation>
    </message>
    <message>
        <source>Copying %1...</source>
        <translation>正在複製 %1...</translation>
    </message>
    <message>
        <source>Failed to read note file: %1</source>
        <translation>無法讀取筆記檔案：%1</translation>
    </message>
    <message>
        <source>Failed to save board file: %1</source>
        <translation>無法儲存畫板檔案：%1</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>另存專案</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Cannot save to a non-empty directory!</source>
        <translation>無法儲存至非空白的目錄！</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>儲存專案</translation>
    </message>
    <message>
        <source>Saving project...</source>
        <translation>正在儲存專案...</translation>
    </message>
    <message>
        <source>Failed to save board file</source>
        <translation>無法儲存畫板檔案</translation>
    </message>
    <message>
        <source>Failed to save file!</source>
        <translation>無法儲存檔案！</translation>
    </message>
    <message>
        <source>%1

Error: %2</source>
        <translation>%1

錯誤：%2</translation>
    </message>
    <message>
        <source>Cannot save under another project!</source>
        <translation>無法儲存至其他專案底下！</translation>
    </message>
    <message>
        <source>Opening board...</source>
        <translation>正在開啟畫板...</translation>
    </message>
    <message>
        <source>Failed to open the last board.

Error: %1</source>
        <translation>無法開啟上次的畫板。

錯誤：%1</translation>
    </message>
    <message>
        <source>An unexpected error occurred while opening the last board.</source>
        <translation>開啟上次的畫板時發生未預期的錯誤。</translation>
    </message>
    <message>
        <source>Scanning for duplicate files...</source>
        <translation>正在掃描重複的檔案...</translation>
    </message>
    <message>
        <source>Remove Duplicate Files</source>
        <translation>移除重複的檔案</translation>
    </message>
    <message>
        <source>No duplicate files were found.</source>
        <translation>找不到重複的檔案。</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were skipped because they changed while the dialog was open.</source>
        <translation>
            <numerusform>有 %n 個檔案因在對話方塊開啟期間發生變更而略過。</numerusform>
        </translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>不再顯示此警告</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>支援的檔案 (%1)</translation>
    </message>
    <message>
        <source>Relink Missing File</source>
        <translation>重新連結遺失的檔案</translation>
    </message>
    <message>
        <source>The selected file type is not supported by this item.</source>
        <translation>此項目不支援所選的檔案類型。</translation>
    </message>
    <message>
        <source>Failed to import the selected file into the project folder.</source>
        <translation>無法將所選檔案匯入專案資料夾。</translation>
    </message>
    <message>
        <source>Failed to relink the selected file.</source>
        <translation>無法重新連結所選檔案。</translation>
    </message>
    <message>
        <source>Redownload Missing File</source>
        <translation>重新下載遺失的檔案</translation>
    </message>
    <message>
        <source>No missing files with a redownload URL.</source>
        <translation>沒有具備重新下載網址的遺失檔案。</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>remove duplicate files</comment>
        <translation>移除</translation>
    </message>
    <message>
        <source>Commit</source>
        <comment>delete unused files</comment>
        <translation>執行</translation>
    </message>
    <message>
        <source>Following files are not used in project. Move to trash? This operation is not undoable!</source>
        <translation>下列檔案未在專案中使用。要移至垃圾桶嗎？此操作無法復原！</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>全部取消勾選</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>未儲存的變更</translation>
    </message>
    <message>
        <source>Do you want to save changes to the current file?</source>
        <translation>要儲存目前檔案的變更嗎？</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>專案</translation>
    </message>
    <message>
        <source>%1 (Read-only)</source>
        <translation>%1（唯讀）</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Redownload missing files</source>
        <translation>重新下載遺失的檔案</translation>
    </message>
    <message>
        <source>AI features need a sign-in service, and none is configured.</source>
        <translation>AI 功能需要登入服務，但尚未設定。</translation>
    </message>
    <message>
        <source>Tessary Files (*.%1)</source>
        <translation>Tessary 檔案 (*.%1)</translation>
    </message>
    <message>
        <source>Board Packages (*.%1)</source>
        <translation>畫板封裝檔 (*.%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>「%1」已存在。要取代它嗎？</translation>
    </message>
    <message>
        <source>This board is not kept in a project folder, so it has no files of its own to look through.</source>
        <translation>此畫板並未存放在專案資料夾中，因此沒有可供檢查的自有檔案。</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>The board file was saved by a newer version of %1. Saving over it would lose what this version does not know; save a copy instead.</source>
        <translation>此畫板檔案由較新版本的 %1 儲存。覆寫儲存會遺失此版本無法辨識的內容；請改為儲存副本。</translation>
    </message>
    <message>
        <source>Newer board file</source>
        <translation>較新版本的畫板檔案</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved by a newer version of %2. It opens read-only, since saving it here would lose what this version does not know.</source>
        <translation>「%1」由較新版本的 %2 儲存。它以唯讀方式開啟，因為在此儲存會遺失此版本無法辨識的內容。</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>關於 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) could not be tagged. Open the AI Tagging panel for details.</source>
        <translation>
            <numerusform>有 %n 張圖片無法加上標籤。請開啟「AI 標籤」面板查看詳細資訊。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) could not be tagged: %1</source>
        <translation>
            <numerusform>有 %n 張圖片無法加上標籤：%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be captioned. Open the AI Captioning panel for details.</source>
        <translation>
            <numerusform>有 %n 個項目無法產生說明文字。請開啟「AI 說明文字」面板查看詳細資訊。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be captioned: %1</source>
        <translation>
            <numerusform>有 %n 個項目無法產生說明文字：%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %n unused file(s) in the project.
Do you want to skip copying them?</source>
        <translation>
            <numerusform>專案中有 %n 個未使用的檔案。
要略過複製這些檔案嗎？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n selected file(s) are stored outside the board folder and will not be deleted. Only files inside the board folder can be deleted.</source>
        <translation>
            <numerusform>選取的 %n 個檔案存放在看板資料夾之外，不會被刪除。只能刪除看板資料夾內的檔案。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restored %1 of %n missing file(s) (%2 failed).</source>
        <translation>
            <numerusform>已還原 %n 個遺失檔案中的 %1 個（%2 個失敗）。</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: the board of its folder is &quot;%2&quot;, and a folder holds only one board.</source>
        <translation>無法開啟「%1」：其資料夾的畫板是「%2」，一個資料夾只能包含一個畫板。</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were kept because a board still uses them.</source>
        <translation>
            <numerusform>保留了 %n 個檔案，因為仍有畫板在使用它們。</numerusform>
        </translation>
    </message>
    <message>
        <source>Items without their transform</source>
        <translation>沒有變換的項目</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) of &quot;%1&quot; held a transform that cannot be inverted. They keep their place, without their scale, turn or shear.</source>
        <translation>
            <numerusform>「%1」中有 %n 個項目的變換無法求逆。它們保持原位，但沒有縮放、旋轉或斜切。</numerusform>
        </translation>
    </message>
    <message>
        <source>Preferences not saved</source>
        <translation>偏好設定未儲存</translation>
    </message>
    <message>
        <source>The preferences could not be written to %1: %2. They apply until the program ends.</source>
        <translation>無法將偏好設定寫入 %1：%2。這些偏好設定在程式結束前有效。</translation>
    </message>
    <message>
        <source>The board could not be saved, so its files stay where they are.</source>
        <translation>無法儲存畫板，因此其檔案保留在原處。</translation>
    </message>
    <message>
        <source>Signed in for this session only</source>
        <translation>登入僅在本次執行期間有效</translation>
    </message>
    <message>
        <source>The system&apos;s credential store did not keep the sign-in: you will be asked to sign in again at the next start.</source>
        <translation>系統憑證儲存區未保存此次登入：下次啟動時需要重新登入。</translation>
    </message>
    <message>
        <source>An item&apos;s picture is not loaded, and its file could not be read as a picture.</source>
        <translation>某個項目的圖片尚未載入，且無法將其檔案讀取為圖片。</translation>
    </message>
    <message>
        <source>The selected images have no picture to tag.</source>
        <translation>所選圖片中沒有可加上標籤的圖片。</translation>
    </message>
    <message>
        <source>There is no board that can be saved as a project.</source>
        <translation>沒有可以儲存為專案的畫板。</translation>
    </message>
    <message>
        <source>An open editor of the board could not be closed.</source>
        <translation>無法關閉此畫板已開啟的編輯器。</translation>
    </message>
    <message>
        <source>Saving the project was cancelled.</source>
        <translation>已取消儲存專案。</translation>
    </message>
    <message>
        <source>This board cannot be saved now.</source>
        <translation>此畫板目前無法儲存。</translation>
    </message>
    <message>
        <source>Board is read-only</source>
        <translation>畫板為唯讀</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Arrange Items</source>
        <translation>排列項目</translation>
    </message>
    <message>
        <source>Duplicate items</source>
        <translation>建立項目副本</translation>
    </message>
    <message>
        <source>Transform Items</source>
        <translation>變形項目</translation>
    </message>
    <message>
        <source>Group Items</source>
        <translation>群組項目</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Crop selection</source>
        <translation>裁切選取範圍</translation>
    </message>
    <message>
        <source>Reset Items Crop</source>
        <translation>重設項目裁切</translation>
    </message>
    <message>
        <source>Reset local pan and zoom</source>
        <translation>重設局部平移與縮放</translation>
    </message>
    <message>
        <source>Group Selection</source>
        <translation>群組選取範圍</translation>
    </message>
    <message>
        <source>Ungroup Selection</source>
        <translation>取消群組選取範圍</translation>
    </message>
    <message>
        <source>Delete selection</source>
        <translation>刪除選取範圍</translation>
    </message>
    <message>
        <source>Apply Composition Overlay</source>
        <translation>套用構圖覆疊</translation>
    </message>
    <message>
        <source>Remove Composition Overlays</source>
        <translation>移除構圖覆疊</translation>
    </message>
    <message>
        <source>Next Composition Overlay</source>
        <translation>下一個構圖覆疊</translation>
    </message>
    <message>
        <source>Previous Composition Overlay</source>
        <translation>上一個構圖覆疊</translation>
    </message>
    <message>
        <source>UnRotate Items</source>
        <translation>取消項目旋轉</translation>
    </message>
    <message>
        <source>Randomize Rotations</source>
        <translation>隨機旋轉</translation>
    </message>
    <message>
        <source>Normalize Items Size By Area</source>
        <translation>依面積統一項目大小</translation>
    </message>
    <message>
        <source>Normalize Items Size By Height</source>
        <translation>依高度統一項目大小</translation>
    </message>
    <message>
        <source>Normalize Items Size By Width</source>
        <translation>依寬度統一項目大小</translation>
    </message>
    <message>
        <source>Reset Items Transform</source>
        <translation>重設項目變形</translation>
    </message>
    <message>
        <source>Resize To Source File</source>
        <translation>調整為來源檔案大小</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>待辦事項</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>唯讀</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Gif</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Pdf</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>線條</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形狀</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Color Swatch</source>
        <translation>色票</translation>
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
        <translation>%1 個影格</translation>
    </message>
    <message>
        <source>Set Property</source>
        <translation>設定屬性</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>水平翻轉</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>垂直翻轉</translation>
    </message>
</context>
<context>
    <name>CanvasState</name>
    <message>
        <source>Commit</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Apply changes and exit</source>
        <translation>套用變更並結束</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Discard changes and exit</source>
        <translation>捨棄變更並結束</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>滾輪</translation>
    </message>
    <message>
        <source>%1 drag</source>
        <translation>%1 + 拖曳</translation>
    </message>
</context>
<context>
    <name>CategoriesManager</name>
    <message>
        <source>The unreadable file %1 could not be moved aside</source>
        <translation>無法將無法讀取的檔案 %1 移到一旁</translation>
    </message>
</context>
<context>
    <name>CategoryListView</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Edit Category</source>
        <translation>編輯類別</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation>刪除類別</translation>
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
        <translation>關閉</translation>
    </message>
    <message>
        <source>Show Caption</source>
        <translation>顯示說明文字</translation>
    </message>
</context>
<context>
    <name>CompositionOverlays</name>
    <message>
        <source>Basic Drawing Grids</source>
        <translation>基本繪圖格線</translation>
    </message>
    <message>
        <source>Artist Guides</source>
        <translation>藝術家參考線</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>構圖</translation>
    </message>
    <message>
        <source>Advanced Composition</source>
        <translation>進階構圖</translation>
    </message>
    <message>
        <source>Dynamic Symmetry</source>
        <translation>動態對稱</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>透視</translation>
    </message>
    <message>
        <source>Specialty Grids</source>
        <translation>特殊格線</translation>
    </message>
    <message>
        <source>Sacred Geometry</source>
        <translation>神聖幾何</translation>
    </message>
    <message>
        <source>Typography Grids</source>
        <translation>排版格線</translation>
    </message>
    <message>
        <source>Design Templates</source>
        <translation>設計範本</translation>
    </message>
    <message>
        <source>Architecture Grids</source>
        <translation>建築格線</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Structural Grid</source>
        <translation>結構格線</translation>
    </message>
    <message>
        <source>Le Corbusier Modulor</source>
        <translation>柯比意模矩</translation>
    </message>
    <message>
        <source>Tartan Grid</source>
        <translation>格紋格線</translation>
    </message>
    <message>
        <source>Armature 14-line</source>
        <translation>14 線骨架</translation>
    </message>
    <message>
        <source>Rabatment</source>
        <translation>矩形折疊法</translation>
    </message>
    <message>
        <source>Baroque Diagonal</source>
        <translation>巴洛克對角線</translation>
    </message>
    <message>
        <source>Sinister Diagonal</source>
        <translation>反巴洛克對角線</translation>
    </message>
    <message>
        <source>Reciprocal Lines</source>
        <translation>倒數線</translation>
    </message>
    <message>
        <source>Dynamic Symmetry Armature</source>
        <translation>動態對稱骨架</translation>
    </message>
    <message>
        <source>Harmonic Armature</source>
        <translation>和諧骨架</translation>
    </message>
    <message>
        <source>Portrait Face Guide</source>
        <translation>肖像臉部參考線</translation>
    </message>
    <message>
        <source>Figure Proportion</source>
        <translation>人體比例</translation>
    </message>
    <message>
        <source>Mural Scaling</source>
        <translation>壁畫放大格線</translation>
    </message>
    <message>
        <source>Loomis Head</source>
        <translation>路米斯頭部</translation>
    </message>
    <message>
        <source>Diagonal Cell</source>
        <translation>對角格</translation>
    </message>
    <message>
        <source>Cross-Diagonal</source>
        <translation>交叉對角線</translation>
    </message>
    <message>
        <source>Square Grid</source>
        <translation>方格</translation>
    </message>
    <message>
        <source>Square Grid 8x8</source>
        <translation>方格 8x8</translation>
    </message>
    <message>
        <source>Rectangular Grid</source>
        <translation>矩形格線</translation>
    </message>
    <message>
        <source>Rule of Thirds</source>
        <translation>三分法</translation>
    </message>
    <message>
        <source>Golden Ratio</source>
        <translation>黃金比例</translation>
    </message>
    <message>
        <source>Golden Spiral</source>
        <translation>黃金螺旋</translation>
    </message>
    <message>
        <source>Golden Triangle</source>
        <translation>黃金三角</translation>
    </message>
    <message>
        <source>Diagonal Method</source>
        <translation>對角線法</translation>
    </message>
    <message>
        <source>Centre Cross</source>
        <translation>中心十字</translation>
    </message>
    <message>
        <source>Rule of Fifths</source>
        <translation>五分法</translation>
    </message>
    <message>
        <source>Quadrant</source>
        <translation>四象限</translation>
    </message>
    <message>
        <source>Comic Panel</source>
        <translation>漫畫分格</translation>
    </message>
    <message>
        <source>Storyboard Frame</source>
        <translation>分鏡框</translation>
    </message>
    <message>
        <source>Logo Construction</source>
        <translation>標誌結構</translation>
    </message>
    <message>
        <source>Icon Grid</source>
        <translation>圖示格線</translation>
    </message>
    <message>
        <source>Mobile App Layout</source>
        <translation>行動 App 版面</translation>
    </message>
    <message>
        <source>Poster &amp; Editorial</source>
        <translation>海報與編排</translation>
    </message>
    <message>
        <source>Social Media Safe</source>
        <translation>社群媒體安全區</translation>
    </message>
    <message>
        <source>Safe Area</source>
        <translation>安全區域</translation>
    </message>
    <message>
        <source>Frame in Frame</source>
        <translation>框中框</translation>
    </message>
    <message>
        <source>Root 2 Rectangle</source>
        <translation>根號 2 矩形</translation>
    </message>
    <message>
        <source>Root 3 Rectangle</source>
        <translation>根號 3 矩形</translation>
    </message>
    <message>
        <source>Root 4 Rectangle</source>
        <translation>根號 4 矩形</translation>
    </message>
    <message>
        <source>Root 5 Rectangle</source>
        <translation>根號 5 矩形</translation>
    </message>
    <message>
        <source>Phi Rectangle</source>
        <translation>φ 矩形</translation>
    </message>
    <message>
        <source>1.5 Rectangle</source>
        <translation>1.5 矩形</translation>
    </message>
    <message>
        <source>Root Rectangle</source>
        <translation>根號矩形</translation>
    </message>
    <message>
        <source>1-Point Perspective</source>
        <translation>一點透視</translation>
    </message>
    <message>
        <source>2-Point Perspective</source>
        <translation>兩點透視</translation>
    </message>
    <message>
        <source>3-Point Perspective</source>
        <translation>三點透視</translation>
    </message>
    <message>
        <source>Isometric</source>
        <translation>等角</translation>
    </message>
    <message>
        <source>Dimetric</source>
        <translation>二等角</translation>
    </message>
    <message>
        <source>Trimetric</source>
        <translation>不等角</translation>
    </message>
    <message>
        <source>5-Point / Fisheye</source>
        <translation>五點透視 / 魚眼</translation>
    </message>
    <message>
        <source>Flower of Life</source>
        <translation>生命之花</translation>
    </message>
    <message>
        <source>Seed of Life</source>
        <translation>生命種子</translation>
    </message>
    <message>
        <source>Metatron&apos;s Cube</source>
        <translation>梅塔特隆立方體</translation>
    </message>
    <message>
        <source>Vesica Piscis</source>
        <translation>魚鰾形</translation>
    </message>
    <message>
        <source>Sri Yantra</source>
        <translation>室利延陀羅</translation>
    </message>
    <message>
        <source>Tree of Life</source>
        <translation>生命之樹</translation>
    </message>
    <message>
        <source>Merkaba</source>
        <translation>梅爾卡巴</translation>
    </message>
    <message>
        <source>Hexagram</source>
        <translation>六芒星</translation>
    </message>
    <message>
        <source>Pentagram</source>
        <translation>五芒星</translation>
    </message>
    <message>
        <source>Egg of Life</source>
        <translation>生命之卵</translation>
    </message>
    <message>
        <source>Fruit of Life</source>
        <translation>生命之果</translation>
    </message>
    <message>
        <source>Yin-Yang</source>
        <translation>陰陽</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>九芒星</translation>
    </message>
    <message>
        <source>Islamic 8-Point Star</source>
        <translation>伊斯蘭八角星</translation>
    </message>
    <message>
        <source>Islamic 12-Point Star</source>
        <translation>伊斯蘭十二角星</translation>
    </message>
    <message>
        <source>Borromean Rings</source>
        <translation>博羅米恩環</translation>
    </message>
    <message>
        <source>Torus Field</source>
        <translation>環面場</translation>
    </message>
    <message>
        <source>Ain Soph</source>
        <translation>恩索夫</translation>
    </message>
    <message>
        <source>Celtic Triquetra</source>
        <translation>凱爾特三角結</translation>
    </message>
    <message>
        <source>Platonic Solids</source>
        <translation>柏拉圖立體</translation>
    </message>
    <message>
        <source>Triangular</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>Hexagonal</source>
        <translation>六角形</translation>
    </message>
    <message>
        <source>Radial / Circular</source>
        <translation>放射 / 圓形</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>點狀</translation>
    </message>
    <message>
        <source>Diamond / Rhombus</source>
        <translation>菱形</translation>
    </message>
    <message>
        <source>Polar / Spiral</source>
        <translation>極座標 / 螺旋</translation>
    </message>
    <message>
        <source>Cross-Hair</source>
        <translation>十字準線</translation>
    </message>
    <message>
        <source>Column Grid</source>
        <translation>欄格線</translation>
    </message>
    <message>
        <source>Modular Grid</source>
        <translation>模組格線</translation>
    </message>
    <message>
        <source>Baseline Grid</source>
        <translation>基線格線</translation>
    </message>
    <message>
        <source>Manuscript Grid</source>
        <translation>手稿格線</translation>
    </message>
    <message>
        <source>Hierarchical Grid</source>
        <translation>階層格線</translation>
    </message>
    <message>
        <source>8pt &amp; 4pt Spacing</source>
        <translation>8pt 與 4pt 間距</translation>
    </message>
    <message>
        <source>12-Column Web Grid</source>
        <translation>12 欄網頁格線</translation>
    </message>
</context>
<context>
    <name>CropSelectionState</name>
    <message>
        <source>Crop Images</source>
        <translation>裁切圖片</translation>
    </message>
    <message>
        <source>To zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>To pan</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>Click and drag to create crop area</source>
        <translation>按住並拖曳以建立裁切區域</translation>
    </message>
    <message>
        <source>To move crop area</source>
        <translation>移動裁切區域</translation>
    </message>
</context>
<context>
    <name>DrawingState</name>
    <message>
        <source>Draw</source>
        <translation>繪圖</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Color sampler</source>
        <translation>取色器</translation>
    </message>
    <message>
        <source>Brush radius</source>
        <translation>筆刷半徑</translation>
    </message>
    <message>
        <source>Straight line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Continue drawing on the selected SVG</source>
        <translation>在所選 SVG 上繼續繪圖</translation>
    </message>
    <message>
        <source>Accept color</source>
        <translation>接受顏色</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>畫筆</translation>
    </message>
    <message>
        <source>Color picker</source>
        <translation>取色器</translation>
    </message>
</context>
<context>
    <name>EdgeCreationState</name>
    <message>
        <source>Create edge</source>
        <translation>建立連線</translation>
    </message>
    <message>
        <source>To zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>To pan</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>Drag to another item to connect</source>
        <translation>拖曳至另一個項目以連接</translation>
    </message>
    <message>
        <source>Drop on empty space to create a linked item</source>
        <translation>放在空白處以建立連結項目</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Create linked item</source>
        <translation>建立連結項目</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>筆記</translation>
    </message>
</context>
<context>
    <name>EdgeItemsEditor</name>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>One direction</source>
        <translation>單向</translation>
    </message>
    <message>
        <source>Both directions</source>
        <translation>雙向</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Line direction</source>
        <translation>線條方向</translation>
    </message>
</context>
<context>
    <name>EmptyBoardWidget</name>
    <message>
        <source>Drag &amp;&amp; Drop</source>
        <translation>拖放</translation>
    </message>
    <message>
        <source>images, videos or urls</source>
        <translation>圖片、影片或網址</translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>There is no folder to download into</source>
        <translation>沒有可供下載的資料夾</translation>
    </message>
    <message>
        <source>The server answered %1 instead of the file</source>
        <translation>伺服器回應了 %1，而不是檔案</translation>
    </message>
    <message>
        <source>The download did not end in the time allowed</source>
        <translation>下載未在允許的時間內完成</translation>
    </message>
    <message>
        <source>The file is larger than the %1 MB allowed</source>
        <translation>檔案超過允許的 %1 MB</translation>
    </message>
</context>
<context>
    <name>Gizmo</name>
    <message>
        <source>Transform Items</source>
        <translation>變形項目</translation>
    </message>
</context>
<context>
    <name>GroupLabel</name>
    <message>
        <source>Change group label</source>
        <translation>變更群組標題</translation>
    </message>
</context>
<context>
    <name>IdleState</name>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Cancel Re-encoding</source>
        <translation>取消重新編碼</translation>
    </message>
    <message>
        <source>Cancel all Re-encoding</source>
        <translation>全部取消重新編碼</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>重新編碼</translation>
    </message>
    <message>
        <source>Re-encode all to H.264</source>
        <translation>全部重新編碼為 H.264</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選取</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>變形</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>構圖</translation>
    </message>
    <message>
        <source>Portal</source>
        <translation>傳送門</translation>
    </message>
</context>
<context>
    <name>ImageCaptioningSubsystem</name>
    <message>
        <source>Captioning timed out.</source>
        <translation>產生說明文字逾時。</translation>
    </message>
    <message>
        <source>Could not generate a caption for the image.</source>
        <translation>無法為此圖片產生說明文字。</translation>
    </message>
    <message>
        <source>AI captioning complete</source>
        <translation>AI 說明文字已完成</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) captioned</source>
        <translation>
            <numerusform>已為 %n 個項目產生說明文字</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageCaptioningView</name>
    <message>
        <source>AI Captioning</source>
        <translation>AI 說明文字</translation>
    </message>
    <message>
        <source>Captioning…</source>
        <translation>正在產生說明文字…</translation>
    </message>
    <message numerus="yes">
        <source>%n item remaining</source>
        <comment>%n items remaining</comment>
        <translation>
            <numerusform>剩餘 %n 個項目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageItem</name>
    <message>
        <source>The downloaded file could not be saved</source>
        <translation>無法儲存下載的檔案</translation>
    </message>
    <message>
        <source>Failed to rename file</source>
        <translation>無法重新命名檔案</translation>
    </message>
    <message>
        <source>missed file: %1</source>
        <translation>遺失檔案：%1</translation>
    </message>
    <message>
        <source>unable to load file: %1</source>
        <translation>無法載入檔案：%1</translation>
    </message>
    <message>
        <source>The address gave something other than the file</source>
        <translation>該位址傳回的不是檔案</translation>
    </message>
</context>
<context>
    <name>ImageQueueView</name>
    <message>
        <source>No active project</source>
        <translation>沒有開啟中的專案</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>閒置</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>全部取消</translation>
    </message>
</context>
<context>
    <name>ImageTaggingSubsystem</name>
    <message>
        <source>Tagging timed out.</source>
        <translation>加上標籤逾時。</translation>
    </message>
    <message>
        <source>AI tagging complete</source>
        <translation>AI 標籤已完成</translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) tagged</source>
        <translation>
            <numerusform>已為 %n 張圖片加上標籤</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not find tags for the image.</source>
        <translation>未能為該圖像找到標籤。</translation>
    </message>
</context>
<context>
    <name>ImageTaggingView</name>
    <message>
        <source>AI Tagging</source>
        <translation>AI 標籤</translation>
    </message>
    <message>
        <source>Tagging…</source>
        <translation>正在加上標籤…</translation>
    </message>
    <message numerus="yes">
        <source>%n image remaining</source>
        <comment>%n images remaining</comment>
        <translation>
            <numerusform>剩餘 %n 張圖片</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemCreationState</name>
    <message>
        <source>Create Item</source>
        <translation>建立項目</translation>
    </message>
</context>
<context>
    <name>LineItem</name>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圓形</translation>
    </message>
    <message>
        <source>Circle Filled</source>
        <translation>實心圓形</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>菱形</translation>
    </message>
    <message>
        <source>Diamond Filled</source>
        <translation>實心菱形</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭頭</translation>
    </message>
    <message>
        <source>Arrow Opened</source>
        <translation>開放箭頭</translation>
    </message>
    <message>
        <source>Arrow Filled</source>
        <translation>實心箭頭</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>橫線</translation>
    </message>
    <message>
        <source>Crows Foot (One)</source>
        <translation>鴉爪（一）</translation>
    </message>
    <message>
        <source>Crows Foot (Many)</source>
        <translation>鴉爪（多）</translation>
    </message>
    <message>
        <source>Crows Foot (One+Many)</source>
        <translation>鴉爪（一或多）</translation>
    </message>
</context>
<context>
    <name>LinkPreviewFetcher</name>
    <message>
        <source>Unsupported URL</source>
        <translation>不支援的網址</translation>
    </message>
    <message>
        <source>The page did not answer in the time allowed</source>
        <translation>頁面未在允許的時間內回應</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Invalid language code: %1</source>
        <translation>無效的語言代碼：%1</translation>
    </message>
    <message>
        <source>Failed to load translation file: %1</source>
        <translation>無法載入翻譯檔案：%1</translation>
    </message>
    <message>
        <source>Failed to install translator for language: %1</source>
        <translation>無法安裝此語言的翻譯器：%1</translation>
    </message>
    <message>
        <source>Failed to switch language</source>
        <translation>無法切換語言</translation>
    </message>
</context>
<context>
    <name>NoteEditorWindow</name>
    <message>
        <source>%1 (Read-only)</source>
        <translation>%1（唯讀）</translation>
    </message>
    <message>
        <source>Untitled Note</source>
        <translation>未命名筆記</translation>
    </message>
    <message>
        <source>Note not saved</source>
        <translation>筆記未儲存</translation>
    </message>
    <message>
        <source>The note could not be saved: %1</source>
        <translation>無法儲存筆記：%1</translation>
    </message>
    <message>
        <source>The note could not be saved: %1

Close it and lose the changes?</source>
        <translation>無法儲存筆記：%1

要關閉並捨棄變更嗎？</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied, so the note shows it from where it is.</source>
        <translation>無法複製「%1」，因此筆記從其原本位置顯示該檔案。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied (%2), so the note shows it from where it is.</source>
        <translation>無法複製「%1」（%2），因此筆記從其原本位置顯示該檔案。</translation>
    </message>
    <message>
        <source>File not copied into the project</source>
        <translation>檔案未複製到專案中</translation>
    </message>
</context>
<context>
    <name>NoteItem</name>
    <message>
        <source>Untitled Note</source>
        <translation>未命名筆記</translation>
    </message>
</context>
<context>
    <name>NoteItemEditor</name>
    <message>
        <source>Edit note</source>
        <translation>編輯筆記</translation>
    </message>
</context>
<context>
    <name>PortalPairCreationState</name>
    <message>
        <source>Place portal pair</source>
        <translation>放置傳送門組</translation>
    </message>
    <message>
        <source>To zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>To pan</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>Place the second portal</source>
        <translation>放置第二個傳送門</translation>
    </message>
    <message>
        <source>Place the first portal</source>
        <translation>放置第一個傳送門</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Create portal pair</source>
        <translation>建立傳送門組</translation>
    </message>
</context>
<context>
    <name>ProgressItem</name>
    <message>
        <source>Working...</source>
        <translation>處理中...</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>Invalid folder for new project</source>
        <translation>新專案的資料夾無效</translation>
    </message>
    <message>
        <source>Cannot create project inside another project</source>
        <translation>無法在另一個專案內建立專案</translation>
    </message>
    <message>
        <source>Select New Project Location</source>
        <translation>選取新專案的位置</translation>
    </message>
</context>
<context>
    <name>ProjectsPage</name>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>畫板</translation>
    </message>
    <message>
        <source>Toggle sidebar</source>
        <translation>切換側邊欄</translation>
    </message>
    <message>
        <source>Search Boards...</source>
        <translation>搜尋畫板...</translation>
    </message>
    <message>
        <source>Reload boards</source>
        <translation>重新載入畫板</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>類別</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>新增類別</translation>
    </message>
    <message>
        <source>Open existing board</source>
        <translation>開啟現有的畫板</translation>
    </message>
    <message>
        <source>Open selected boards</source>
        <translation>開啟所選的畫板</translation>
    </message>
    <message>
        <source>Right click to pick an image</source>
        <translation>按右鍵選擇圖片</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Rename Project</source>
        <translation>重新命名專案</translation>
    </message>
    <message>
        <source>Type new project name</source>
        <translation>輸入新的專案名稱</translation>
    </message>
    <message>
        <source>Failed to parse project file: %1</source>
        <translation>無法剖析專案檔案：%1</translation>
    </message>
    <message>
        <source>Failed to save the thumbnail.</source>
        <translation>無法儲存縮圖。</translation>
    </message>
    <message>
        <source>Delete Projects</source>
        <translation>刪除專案</translation>
    </message>
    <message>
        <source>Are you sure you want to move the selected projects to trash?</source>
        <translation>確定要將所選專案移至垃圾桶嗎？</translation>
    </message>
    <message>
        <source>Your system does not support trash. Delete project permanently?</source>
        <translation>您的系統不支援垃圾桶。要永久刪除專案嗎？</translation>
    </message>
    <message>
        <source>Delete Project Permanently</source>
        <translation>永久刪除專案</translation>
    </message>
    <message>
        <source>Failed to move project to trash</source>
        <translation>無法將專案移至垃圾桶</translation>
    </message>
    <message>
        <source>Failed to delete project</source>
        <translation>無法刪除專案</translation>
    </message>
    <message>
        <source>Failed to create project folder: %1</source>
        <translation>無法建立專案資料夾：%1</translation>
    </message>
    <message>
        <source>Select projects folder</source>
        <translation>選取專案存放資料夾</translation>
    </message>
    <message>
        <source>Invalid Projects Folder</source>
        <translation>專案存放資料夾無效</translation>
    </message>
    <message>
        <source>Selected folder is a project. Choose another one</source>
        <translation>所選資料夾是一個專案，請選擇其他資料夾</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete and don&apos;t ask again</source>
        <translation>刪除且不再詢問</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation>刪除類別</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the category &apos;%1&apos;?
Projects in this category will become uncategorized.</source>
        <translation>確定要刪除類別「%1」嗎？
此類別中的專案將變成未分類。</translation>
    </message>
    <message>
        <source>No categories available</source>
        <translation>沒有可用的類別</translation>
    </message>
    <message>
        <source>Add board</source>
        <translation>新增畫板</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>開啟專案</translation>
    </message>
    <message>
        <source>Open (Read Only)</source>
        <translation>開啟（唯讀）</translation>
    </message>
    <message>
        <source>Pack board...</source>
        <translation>封裝畫板...</translation>
    </message>
    <message>
        <source>Import board...</source>
        <translation>匯入畫板...</translation>
    </message>
    <message>
        <source>Rename project</source>
        <translation>重新命名專案</translation>
    </message>
    <message>
        <source>Edit thumbnail</source>
        <translation>編輯縮圖</translation>
    </message>
    <message>
        <source>Reveal in File Explorer</source>
        <translation>在檔案總管中顯示</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Assign to Category</source>
        <translation>指派至類別</translation>
    </message>
    <message>
        <source>Remove from Category</source>
        <translation>從類別中移除</translation>
    </message>
    <message>
        <source>Remove from Tessary</source>
        <translation>從 Tessary 中移除</translation>
    </message>
    <message>
        <source>Delete selected projects</source>
        <translation>刪除所選專案</translation>
    </message>
    <message>
        <source>A project name cannot contain a slash.</source>
        <translation>專案名稱不能包含斜線。</translation>
    </message>
    <message>
        <source>Failed to rename project: %1</source>
        <translation>無法重新命名專案：%1</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>開啟 %1</translation>
    </message>
    <message>
        <source>The categories could not be read from %1, so none are shown. The file will be kept as %2 when the categories next change.</source>
        <translation>無法從 %1 讀取類別，因此未顯示任何類別。下次變更類別時，該檔案將保存為 %2。</translation>
    </message>
    <message>
        <source>The change to the categories was taken back, because %1 could not be written: %2</source>
        <translation>由於無法寫入 %1，對類別的變更已撤回：%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in a tab. Close its tab first.</source>
        <translation>「%1」已在分頁中開啟。請先關閉它的分頁。</translation>
    </message>
</context>
<context>
    <name>PropertiesWidget</name>
    <message>
        <source>Rating</source>
        <translation>評等</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>對齊</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>排列</translation>
    </message>
    <message>
        <source>Merge drawings</source>
        <translation>合併繪圖</translation>
    </message>
    <message>
        <source>Trim video</source>
        <translation>修剪影片</translation>
    </message>
    <message>
        <source>AI edit</source>
        <translation>AI 編輯</translation>
    </message>
    <message>
        <source>Relink missing file</source>
        <translation>重新連結遺失的檔案</translation>
    </message>
    <message>
        <source>Redownload</source>
        <translation>重新下載</translation>
    </message>
    <message>
        <source>Redownload the missing file from the web</source>
        <translation>從網路重新下載遺失的檔案</translation>
    </message>
    <message>
        <source>Teleport to connected portal</source>
        <translation>傳送至相連的傳送門</translation>
    </message>
    <message>
        <source>Update portal zoom (uses current canvas zoom for teleporting)</source>
        <translation>更新傳送門縮放（傳送時使用目前的畫布縮放比例）</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Lock item transform</source>
        <translation>鎖定項目變形</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>編輯標題</translation>
    </message>
    <message>
        <source>Playback range</source>
        <translation>播放範圍</translation>
    </message>
    <message>
        <source>Generate caption</source>
        <translation>產生說明文字</translation>
    </message>
    <message>
        <source>Generating…</source>
        <translation>正在產生…</translation>
    </message>
    <message>
        <source>Edit link</source>
        <translation>編輯連結</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Choose preview image</source>
        <translation>選擇預覽圖片</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</source>
        <translation>圖片 (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</translation>
    </message>
    <message>
        <source>Toggle Footer</source>
        <translation>切換頁尾</translation>
    </message>
    <message>
        <source>Redownload Missing File</source>
        <translation>重新下載遺失的檔案</translation>
    </message>
    <message>
        <source>Failed to redownload the file.</source>
        <translation>無法重新下載檔案。</translation>
    </message>
    <message>
        <source>Toggle Lock</source>
        <translation>切換鎖定</translation>
    </message>
    <message>
        <source>Change arrows left head</source>
        <translation>變更箭頭左端</translation>
    </message>
    <message>
        <source>Change arrows right head</source>
        <translation>變更箭頭右端</translation>
    </message>
    <message>
        <source>Set Images Opacity</source>
        <translation>設定圖片不透明度</translation>
    </message>
    <message>
        <source>Set Images Color</source>
        <translation>設定圖片顏色</translation>
    </message>
    <message>
        <source>Set Group Opacity</source>
        <translation>設定群組不透明度</translation>
    </message>
    <message>
        <source>Set Group Color</source>
        <translation>設定群組顏色</translation>
    </message>
    <message>
        <source>Set Gif Opacity</source>
        <translation>設定 GIF 不透明度</translation>
    </message>
    <message>
        <source>Set Gif Color</source>
        <translation>設定 GIF 顏色</translation>
    </message>
    <message>
        <source>Set Video Opacity</source>
        <translation>設定影片不透明度</translation>
    </message>
    <message>
        <source>Set Videos Color</source>
        <translation>設定影片顏色</translation>
    </message>
    <message>
        <source>Set Items Opacity</source>
        <translation>設定項目不透明度</translation>
    </message>
    <message>
        <source>Set Items Color</source>
        <translation>設定項目顏色</translation>
    </message>
    <message>
        <source>Set Drawing Color</source>
        <translation>設定繪圖顏色</translation>
    </message>
    <message>
        <source>Set Corner Radius</source>
        <translation>設定圓角半徑</translation>
    </message>
    <message>
        <source>Set Border Width</source>
        <translation>設定邊框寬度</translation>
    </message>
    <message>
        <source>Set Color</source>
        <translation>設定顏色</translation>
    </message>
    <message>
        <source>Set Border Style</source>
        <translation>設定邊框樣式</translation>
    </message>
    <message>
        <source>Reset Item Border</source>
        <translation>重設項目邊框</translation>
    </message>
    <message>
        <source>Set Color Swatch Color</source>
        <translation>設定色票顏色</translation>
    </message>
    <message>
        <source>Set Color Swatch Format</source>
        <translation>設定色票格式</translation>
    </message>
    <message>
        <source>Toggle Color Swatch Caption</source>
        <translation>切換色票說明文字</translation>
    </message>
    <message>
        <source>Set Note Color</source>
        <translation>設定筆記顏色</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>type text...</source>
        <translation>輸入文字...</translation>
    </message>
    <message>
        <source>Set Label</source>
        <translation>設定標題</translation>
    </message>
    <message>
        <source>AI Captioning</source>
        <translation>AI 說明文字</translation>
    </message>
    <message>
        <source>This item has no image to caption.</source>
        <translation>此項目沒有可產生說明文字的圖片。</translation>
    </message>
    <message>
        <source>Rename Audio</source>
        <translation>重新命名音訊</translation>
    </message>
    <message>
        <source>Enter a display name for the audio file:</source>
        <translation>輸入音訊檔案的顯示名稱：</translation>
    </message>
    <message>
        <source>Edit tags</source>
        <translation>編輯標籤</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Type tags below. Double click to add new tag, or use context menu</source>
        <translation>在下方輸入標籤。按兩下可新增標籤，或使用右鍵選單</translation>
    </message>
    <message>
        <source>Set tags</source>
        <translation>設定標籤</translation>
    </message>
    <message>
        <source>AI Tagging</source>
        <translation>AI 標籤</translation>
    </message>
</context>
<context>
    <name>QKeySequenceEdit</name>
    <message>
        <source>Press shortcut</source>
        <translation>按下快速鍵</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Resizing large images...</source>
        <translation>正在調整大型圖片的大小...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Audio extracted</source>
        <translation>已擷取音訊</translation>
    </message>
    <message>
        <source>Audio saved to %1</source>
        <translation>音訊已儲存至 %1</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>聚焦</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>擷取音訊</translation>
    </message>
    <message>
        <source>Failed to extract audio: %1</source>
        <translation>無法擷取音訊：%1</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>全部取消勾選</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>全部勾選</translation>
    </message>
    <message>
        <source>Keep: %1  (%2)</source>
        <translation>保留：%1  （%2）</translation>
    </message>
    <message>
        <source>%1  (%2, referenced by %3)</source>
        <translation>%1  （%2，%3 處參照）</translation>
    </message>
    <message>
        <source>Shortcut &apos;%1&apos; is used by %2</source>
        <translation>快速鍵「%1」已被 %2 使用</translation>
    </message>
    <message>
        <source>Keyboard shortcut conflicts</source>
        <translation>快速鍵衝突</translation>
    </message>
    <message>
        <source>Open shortcut settings</source>
        <translation>開啟快速鍵設定</translation>
    </message>
    <message>
        <source>Download cancelled</source>
        <translation>已取消下載</translation>
    </message>
    <message>
        <source>Only http and https links can be downloaded</source>
        <translation>只能下載 http 和 https 連結</translation>
    </message>
    <message>
        <source>Resource not found in board content: %1</source>
        <translation>在畫板內容中找不到資源：%1</translation>
    </message>
    <message>
        <source>External resource is missing: %1</source>
        <translation>外部資源遺失：%1</translation>
    </message>
    <message>
        <source>Could not resolve a unique name for %1</source>
        <translation>無法為 %1 決定唯一的名稱</translation>
    </message>
    <message>
        <source>Failed to copy resource %1</source>
        <translation>無法複製資源 %1</translation>
    </message>
    <message>
        <source>Failed to parse note file, copying as is: %1</source>
        <translation>無法剖析筆記檔案，將直接複製：%1</translation>
    </message>
    <message>
        <source>Failed to read note file: %1</source>
        <translation>無法讀取筆記檔案：%1</translation>
    </message>
    <message>
        <source>Failed to write note file: %1</source>
        <translation>無法寫入筆記檔案：%1</translation>
    </message>
    <message>
        <source>Packing %1...</source>
        <translation>正在封裝 %1...</translation>
    </message>
    <message>
        <source>Writing manifest...</source>
        <translation>正在寫入資訊清單...</translation>
    </message>
    <message>
        <source>Failed to write the package manifest: %1</source>
        <translation>無法寫入封裝檔資訊清單：%1</translation>
    </message>
    <message>
        <source>Writing board file...</source>
        <translation>正在寫入畫板檔案...</translation>
    </message>
    <message>
        <source>Failed to write the board file: %1</source>
        <translation>無法寫入畫板檔案：%1</translation>
    </message>
    <message>
        <source>Failed to write note data: %1</source>
        <translation>無法寫入筆記資料：%1</translation>
    </message>
    <message>
        <source>Failed to create the board package: %1</source>
        <translation>無法建立畫板封裝檔：%1</translation>
    </message>
    <message>
        <source>Packing was canceled</source>
        <translation>已取消封裝</translation>
    </message>
    <message>
        <source>Failed to pack file %1: %2</source>
        <translation>無法封裝檔案 %1：%2</translation>
    </message>
    <message>
        <source>Failed to finalize the board package: %1</source>
        <translation>無法完成畫板封裝檔：%1</translation>
    </message>
    <message>
        <source>Board folder does not exist: %1</source>
        <translation>畫板資料夾不存在：%1</translation>
    </message>
    <message>
        <source>No destination file was specified</source>
        <translation>未指定目的地檔案</translation>
    </message>
    <message>
        <source>The selected folder is not a valid board (no board file)</source>
        <translation>所選的資料夾不是有效的畫板（沒有畫板檔案）</translation>
    </message>
    <message>
        <source>The selected folder is not a valid board (no content folder)</source>
        <translation>所選的資料夾不是有效的畫板（沒有內容資料夾）</translation>
    </message>
    <message>
        <source>Failed to read the board file: %1</source>
        <translation>無法讀取畫板檔案：%1</translation>
    </message>
    <message>
        <source>Board package not found: %1</source>
        <translation>找不到畫板封裝檔：%1</translation>
    </message>
    <message>
        <source>Failed to open the board package: %1</source>
        <translation>無法開啟畫板封裝檔：%1</translation>
    </message>
    <message>
        <source>The file is not a Tessary board package</source>
        <translation>此檔案不是 Tessary 畫板封裝檔</translation>
    </message>
    <message>
        <source>Failed to read the package manifest: %1</source>
        <translation>無法讀取封裝檔資訊清單：%1</translation>
    </message>
    <message>
        <source>The manifest is unexpectedly large</source>
        <translation>資訊清單的大小超出預期</translation>
    </message>
    <message>
        <source>The package manifest is corrupted</source>
        <translation>封裝檔資訊清單已損毀</translation>
    </message>
    <message>
        <source>The board package contains too many files</source>
        <translation>畫板封裝檔包含的檔案過多</translation>
    </message>
    <message>
        <source>The board package contains an invalid entry</source>
        <translation>畫板封裝檔包含無效的項目</translation>
    </message>
    <message>
        <source>The board package contains an unsafe path: %1</source>
        <translation>畫板封裝檔包含不安全的路徑：%1</translation>
    </message>
    <message>
        <source>The board package contains a symbolic link, which is not allowed</source>
        <translation>畫板封裝檔包含不允許使用的符號連結</translation>
    </message>
    <message>
        <source>Failed to inspect the board package: %1</source>
        <translation>無法檢查畫板封裝檔：%1</translation>
    </message>
    <message>
        <source>The board package is unexpectedly large</source>
        <translation>畫板封裝檔的大小超出預期</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message>
        <source>Failed to write %1</source>
        <translation>無法寫入 %1</translation>
    </message>
    <message>
        <source>Import was canceled</source>
        <translation>已取消匯入</translation>
    </message>
    <message>
        <source>The board package has no board file</source>
        <translation>畫板封裝檔中沒有畫板檔案</translation>
    </message>
    <message>
        <source>The board package has no content folder</source>
        <translation>畫板封裝檔中沒有內容資料夾</translation>
    </message>
    <message>
        <source>The destination folder is not empty: %1</source>
        <translation>目的地資料夾不是空的：%1</translation>
    </message>
    <message>
        <source>Failed to create the destination folder: %1</source>
        <translation>無法建立目的地資料夾：%1</translation>
    </message>
    <message>
        <source>Failed to finalize the import: %1</source>
        <translation>無法完成匯入：%1</translation>
    </message>
    <message>
        <source>The part of Tessary that reads and writes zip archives is missing</source>
        <translation>缺少 Tessary 讀寫 zip 壓縮檔的元件</translation>
    </message>
    <message>
        <source>The entry is larger than it claims to be</source>
        <translation>此項目的實際大小超過其宣告的大小</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>顏色：</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>圖示：</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>新增類別</translation>
    </message>
    <message>
        <source>Untitled Note</source>
        <translation>未命名筆記</translation>
    </message>
    <message>
        <source>Set Visibility</source>
        <translation>設定可見性</translation>
    </message>
    <message>
        <source>Failed to finalize the board package %1: %2</source>
        <translation>無法完成畫板封裝檔 %1：%2</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>Failed to create the destination folder %1: %2</source>
        <translation>無法建立目的地資料夾 %1：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate file(s) (%1) found. Selected files will be moved to trash and all board references updated to the kept file. File removal is not undoable! Only files inside this board&apos;s content folder are scanned; files referenced outside it are never modified or removed.</source>
        <translation>
            <numerusform>找到 %n 個重複的檔案（%1）。所選的檔案將移至垃圾桶，畫板中所有的參照都會更新為保留的檔案。檔案移除後無法復原！只會掃描此畫板內容資料夾中的檔案；位於資料夾外的參照檔案一律不會被修改或移除。</numerusform>
        </translation>
    </message>
    <message>
        <source>The download did not end in the time allowed</source>
        <translation>下載未在允許的時間內完成</translation>
    </message>
    <message>
        <source>References are counted on the open boards only: a board that is not open may use these files too.</source>
        <translation>僅統計已開啟畫板中的引用：未開啟的畫板也可能使用這些檔案。</translation>
    </message>
    <message>
        <source>Resource in board content is not a regular file: %1</source>
        <translation>畫板內容中的資源不是一般檔案：%1</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>(empty)</source>
        <translation>（空白）</translation>
    </message>
</context>
<context>
    <name>ScriptCompletion</name>
    <message>
        <source>local variable</source>
        <translation>區域變數</translation>
    </message>
    <message>
        <source>Optional filter table: uid, type, labelContains, tag or tags.</source>
        <translation>選用的篩選表：uid、type、labelContains、tag 或 tags。</translation>
    </message>
    <message>
        <source>File paths, or a single path.</source>
        <translation>檔案路徑，或單一路徑。</translation>
    </message>
    <message>
        <source>Arrangement mode: bfdw, bfdh, mer, added_date, file_creation_date, file_modification_date or file_name.</source>
        <translation>排列模式：bfdw、bfdh、mer、added_date、file_creation_date、file_modification_date 或 file_name。</translation>
    </message>
    <message>
        <source>Items or UIDs. An empty list clears the selection.</source>
        <translation>項目或 UID。空白清單會清除選取範圍。</translation>
    </message>
    <message>
        <source>Board id from boards.list().</source>
        <translation>來自 boards.list() 的畫板 ID。</translation>
    </message>
    <message>
        <source>Stable action id from actions.list().</source>
        <translation>來自 actions.list() 的固定動作 ID。</translation>
    </message>
    <message>
        <source>Form description table: title, text and fields.</source>
        <translation>表單描述表：title、text 和 fields。</translation>
    </message>
    <message>
        <source>Text to search for.</source>
        <translation>要搜尋的文字。</translation>
    </message>
    <message>
        <source>Horizontal scene offset or position.</source>
        <translation>水平場景位移或位置。</translation>
    </message>
    <message>
        <source>Vertical scene offset or position.</source>
        <translation>垂直場景位移或位置。</translation>
    </message>
    <message>
        <source>Scene point table or another item handle.</source>
        <translation>場景點的表，或另一個項目控制代碼。</translation>
    </message>
    <message>
        <source>Capture options: maxSize and format.</source>
        <translation>擷取選項：maxSize 和 format。</translation>
    </message>
    <message>
        <source>Luau builtin.</source>
        <translation>Luau 內建功能。</translation>
    </message>
    <message>
        <source>Shows a form built from a data table and returns a Future that resolves to a table keyed by field key, or nil when cancelled.</source>
        <translation>顯示依資料表建立的表單，並傳回 Future；其結果為以欄位 key 為索引鍵的表，取消時為 nil。</translation>
    </message>
    <message>
        <source>Field types: string, int, float, bool and choice. Optional keys: placeholder (string), min/max (numbers), values (string list for choice) and a 1-based default index for choice fields.</source>
        <translation>欄位類型：string、int、float、bool 和 choice。選用的索引鍵：placeholder（字串）、min/max（數字）、values（choice 的字串清單），以及 choice 欄位從 1 起算的預設索引。</translation>
    </message>
    <message>
        <source>builtin</source>
        <translation>內建函式</translation>
    </message>
    <message>
        <source>Tessary API</source>
        <translation>Tessary API</translation>
    </message>
    <message>
        <source>Entry point of the Tessary scripting API. All application access goes through this table.</source>
        <translation>Tessary 指令碼 API 的進入點。所有對應用程式的存取都透過這個表進行。</translation>
    </message>
    <message>
        <source>Open boards</source>
        <translation>開啟的畫板</translation>
    </message>
    <message>
        <source>Open boards. Use boards.active() for the focused board and boards.list() for all.</source>
        <translation>開啟的畫板。使用 boards.active() 取得目前畫板，使用 boards.list() 取得全部畫板。</translation>
    </message>
    <message>
        <source>Current selection</source>
        <translation>目前選取範圍</translation>
    </message>
    <message>
        <source>The current board selection. Changes are reflected on the canvas immediately.</source>
        <translation>畫板上目前的選取範圍。變更會立即反映在畫布上。</translation>
    </message>
    <message>
        <source>Canvas items</source>
        <translation>畫布項目</translation>
    </message>
    <message>
        <source>Canvas items: query, import, create, delete, group, duplicate and arrange.</source>
        <translation>畫布項目：查詢、匯入、建立、刪除、群組、建立副本和排列。</translation>
    </message>
    <message>
        <source>Application actions</source>
        <translation>應用程式動作</translation>
    </message>
    <message>
        <source>Application actions. run() triggers an action by its stable id.</source>
        <translation>應用程式動作。run() 依固定 ID 觸發動作。</translation>
    </message>
    <message>
        <source>Undo stack</source>
        <translation>復原堆疊</translation>
    </message>
    <message>
        <source>Undo access. A whole script run is already one undo step; begin()/commit() group explicitly.</source>
        <translation>存取復原功能。一次完整的指令碼執行本身就是一個復原步驟；可用 begin()/commit() 明確群組。</translation>
    </message>
    <message>
        <source>Event subscriptions</source>
        <translation>事件訂閱</translation>
    </message>
    <message>
        <source>Board events for plugins. Events are only available to installed plugins, not to transient console scripts.</source>
        <translation>供外掛程式使用的畫板事件。事件僅供已安裝的外掛程式使用，主控台中的暫時指令碼無法使用。</translation>
    </message>
    <message>
        <source>Deferred callbacks</source>
        <translation>延遲回呼</translation>
    </message>
    <message>
        <source>Deferred callbacks. Only available to installed plugins.</source>
        <translation>延遲回呼。僅供已安裝的外掛程式使用。</translation>
    </message>
    <message>
        <source>Plugin storage</source>
        <translation>外掛程式儲存空間</translation>
    </message>
    <message>
        <source>Per-plugin JSON storage. Only available to installed plugins.</source>
        <translation>每個外掛程式各自的 JSON 儲存空間。僅供已安裝的外掛程式使用。</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Read and write allowlisted preferences.</source>
        <translation>讀取和寫入允許清單中的偏好設定。</translation>
    </message>
    <message>
        <source>Current project</source>
        <translation>目前專案</translation>
    </message>
    <message>
        <source>The current project folder and save operations.</source>
        <translation>目前的專案資料夾及儲存作業。</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>剪貼簿</translation>
    </message>
    <message>
        <source>Copy, cut and paste the current selection.</source>
        <translation>複製、剪下和貼上目前的選取範圍。</translation>
    </message>
    <message>
        <source>Image helper</source>
        <translation>圖片工具</translation>
    </message>
    <message>
        <source>Render item thumbnails to base64 images for reports or external tools.</source>
        <translation>將項目縮圖算繪為 base64 圖片，供報告或外部工具使用。</translation>
    </message>
    <message>
        <source>Tessary application version.</source>
        <translation>Tessary 應用程式版本。</translation>
    </message>
    <message>
        <source>Scripting API version.</source>
        <translation>指令碼 API 版本。</translation>
    </message>
    <message>
        <source>Search the active board and return matching items and actions.</source>
        <translation>搜尋目前畫板，並傳回相符的項目和動作。</translation>
    </message>
    <message>
        <source>Write a message to the script output.</source>
        <translation>將訊息寫入指令碼輸出。</translation>
    </message>
    <message>
        <source>Show a transient notification in Tessary.</source>
        <translation>在 Tessary 中顯示暫時通知。</translation>
    </message>
    <message>
        <source>Returns the focused board, or nil when no board is open.</source>
        <translation>傳回目前畫板；沒有開啟的畫板時傳回 nil。</translation>
    </message>
    <message>
        <source>Returns every open board.</source>
        <translation>傳回所有開啟的畫板。</translation>
    </message>
    <message>
        <source>Switches to the open board with the given id. Use boards.list() to enumerate ids.</source>
        <translation>切換到具有指定 ID 的開啟畫板。使用 boards.list() 列出 ID。</translation>
    </message>
    <message>
        <source>User input</source>
        <translation>使用者輸入</translation>
    </message>
    <message>
        <source>Asks the user for primitive values. form() shows a modal form and returns a Future; call :await() to get the values.</source>
        <translation>向使用者詢問基本類型的值。form() 會顯示強制回應表單並傳回 Future；呼叫 :await() 即可取得這些值。</translation>
    </message>
    <message>
        <source>Returns the selected items as handles.</source>
        <translation>以控制代碼的形式傳回選取的項目。</translation>
    </message>
    <message>
        <source>Returns the UIDs of the selected items.</source>
        <translation>傳回選取項目的 UID。</translation>
    </message>
    <message>
        <source>Replaces the selection with the given items or UIDs. An empty list clears it.</source>
        <translation>以指定的項目或 UID 取代選取範圍。空白清單會清除選取範圍。</translation>
    </message>
    <message>
        <source>Deselects every item on the active board.</source>
        <translation>取消選取目前畫板上的所有項目。</translation>
    </message>
    <message>
        <source>Adds items to the current selection.</source>
        <translation>將項目加入目前的選取範圍。</translation>
    </message>
    <message>
        <source>Removes items from the current selection.</source>
        <translation>從目前的選取範圍移除項目。</translation>
    </message>
    <message>
        <source>Items API.</source>
        <translation>項目 API。</translation>
    </message>
    <message>
        <source>Filters items by uid, type, labelContains and tag(s).</source>
        <translation>依 uid、type、labelContains 和 tag 或 tags 篩選項目。</translation>
    </message>
    <message>
        <source>Imports files from disk. Options: x, y and spread.</source>
        <translation>從磁碟匯入檔案。選項：x、y 和 spread。</translation>
    </message>
    <message>
        <source>Groups items into a new group item.</source>
        <translation>將項目群組成新的群組項目。</translation>
    </message>
    <message>
        <source>Actions API.</source>
        <translation>動作 API。</translation>
    </message>
    <message>
        <source>Triggers an application action by id.</source>
        <translation>依 ID 觸發應用程式動作。</translation>
    </message>
    <message>
        <source>Assigns a shortcut to an action and stores it in preferences.</source>
        <translation>為動作指派快速鍵，並儲存在偏好設定中。</translation>
    </message>
    <message>
        <source>Undo stack operation.</source>
        <translation>復原堆疊作業。</translation>
    </message>
    <message>
        <source>Subscribes to a board event (plugins only).</source>
        <translation>訂閱畫板事件（僅限外掛程式）。</translation>
    </message>
    <message>
        <source>Runs a callback later (plugins only).</source>
        <translation>稍後執行回呼（僅限外掛程式）。</translation>
    </message>
    <message>
        <source>Per-plugin JSON storage (plugins only).</source>
        <translation>每個外掛程式各自的 JSON 儲存空間（僅限外掛程式）。</translation>
    </message>
    <message>
        <source>Reads an allowlisted preference.</source>
        <translation>讀取允許清單中的偏好設定。</translation>
    </message>
    <message>
        <source>Writes an allowlisted preference.</source>
        <translation>寫入允許清單中的偏好設定。</translation>
    </message>
    <message>
        <source>Project information and save.</source>
        <translation>專案資訊與儲存。</translation>
    </message>
    <message>
        <source>Clipboard operation.</source>
        <translation>剪貼簿作業。</translation>
    </message>
    <message>
        <source>Renders an item to a base64 JPEG or PNG. Options: maxSize and format.</source>
        <translation>將項目算繪為 base64 編碼的 JPEG 或 PNG。選項：maxSize 和 format。</translation>
    </message>
    <message>
        <source>Clockwise rotation in degrees, in scene space. Assigning it rotates around the item&apos;s visual center.</source>
        <translation>場景空間中的順時針旋轉角度（度）。指定值時會繞著項目的視覺中心旋轉。</translation>
    </message>
    <message>
        <source>Uniform scale in scene space. Assigning it scales around the item&apos;s visual center. Text items resize through width/height instead of keeping a scale.</source>
        <translation>場景空間中的等比縮放。指定值時會繞著項目的視覺中心縮放。文字項目會透過 width/height 調整大小，而不會保留縮放比例。</translation>
    </message>
    <message>
        <source>Moves the item by a scene-space offset.</source>
        <translation>依場景空間中的位移移動項目。</translation>
    </message>
    <message>
        <source>Moves the item&apos;s scene origin to x, y.</source>
        <translation>將項目在場景中的原點移至 x, y。</translation>
    </message>
    <message>
        <source>Rotates the item clockwise around its center.</source>
        <translation>繞著項目中心順時針旋轉項目。</translation>
    </message>
    <message>
        <source>Rotates around a scene point or another item&apos;s visual center. The rotation is relative.</source>
        <translation>繞著場景中的某點或另一個項目的視覺中心旋轉。旋轉為相對值。</translation>
    </message>
    <message>
        <source>Scales the item uniformly around its center.</source>
        <translation>繞著項目中心等比縮放項目。</translation>
    </message>
    <message>
        <source>Scales around a scene point or another item&apos;s visual center. The factor is relative.</source>
        <translation>繞著場景中的某點或另一個項目的視覺中心縮放。縮放係數為相對值。</translation>
    </message>
    <message>
        <source>handle property</source>
        <translation>控制代碼屬性</translation>
    </message>
    <message>
        <source>Item or board property.</source>
        <translation>項目或畫板的屬性。</translation>
    </message>
    <message>
        <source>handle method</source>
        <translation>控制代碼方法</translation>
    </message>
    <message>
        <source>Item or board method.</source>
        <translation>項目或畫板的方法。</translation>
    </message>
    <message>
        <source>Items or UIDs to add. An empty list leaves the selection as it is.</source>
        <translation>要加入的項目或 UID。空白清單不會變更選取範圍。</translation>
    </message>
    <message>
        <source>Items or UIDs to remove. An empty list leaves the selection as it is.</source>
        <translation>要移除的項目或 UID。空白清單不會變更選取範圍。</translation>
    </message>
</context>
<context>
    <name>ScriptConsoleWindow</name>
    <message>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>選用</translation>
    </message>
    <message>
        <source>Returns</source>
        <translation>傳回值</translation>
    </message>
    <message>
        <source>Tag selection</source>
        <translation>為選取範圍加上標籤</translation>
    </message>
    <message>
        <source>Find by tag</source>
        <translation>依標籤尋找</translation>
    </message>
    <message>
        <source>Arrange selection</source>
        <translation>排列選取範圍</translation>
    </message>
    <message>
        <source>Group selection</source>
        <translation>群組選取範圍</translation>
    </message>
    <message>
        <source>Import media</source>
        <translation>匯入媒體</translation>
    </message>
    <message>
        <source>Board report</source>
        <translation>畫板報告</translation>
    </message>
    <message>
        <source>Capture thumbnails</source>
        <translation>擷取縮圖</translation>
    </message>
    <message>
        <source>Wait for media</source>
        <translation>等待媒體</translation>
    </message>
    <message>
        <source>Ask for input</source>
        <translation>要求輸入</translation>
    </message>
    <message>
        <source>Transform selection</source>
        <translation>變形選取範圍</translation>
    </message>
    <message>
        <source>Transform around a point</source>
        <translation>繞著某點變形</translation>
    </message>
    <message>
        <source>Duplicate grid</source>
        <translation>以格狀建立副本</translation>
    </message>
    <message>
        <source>Align and distribute</source>
        <translation>對齊與分佈</translation>
    </message>
    <message>
        <source>Batch edit labels</source>
        <translation>批次編輯標題</translation>
    </message>
    <message>
        <source>Layer order</source>
        <translation>圖層順序</translation>
    </message>
    <message>
        <source>Create items</source>
        <translation>建立項目</translation>
    </message>
    <message>
        <source>Boards and projects</source>
        <translation>畫板與專案</translation>
    </message>
    <message>
        <source>Search and filter</source>
        <translation>搜尋與篩選</translation>
    </message>
    <message>
        <source>Clipboard workflow</source>
        <translation>剪貼簿工作流程</translation>
    </message>
    <message>
        <source>Plugin events and storage</source>
        <translation>外掛程式事件與儲存空間</translation>
    </message>
    <message>
        <source>Safe script errors</source>
        <translation>安全處理指令碼錯誤</translation>
    </message>
    <message>
        <source>Ungroup selection</source>
        <translation>取消群組選取範圍</translation>
    </message>
    <message>
        <source>One undo step</source>
        <translation>單一復原步驟</translation>
    </message>
    <message>
        <source>Actions and settings</source>
        <translation>動作與設定</translation>
    </message>
</context>
<context>
    <name>ScriptDocument</name>
    <message>
        <source>Could not open %1</source>
        <translation>無法開啟 %1</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>無法寫入 %1</translation>
    </message>
    <message>
        <source>It is not UTF-8 text, the only kind the console reads and writes.</source>
        <translation>它不是 UTF-8 文字，而主控台只能讀寫這種文字。</translation>
    </message>
    <message>
        <source>It is larger than the %1 MB that the console opens.</source>
        <translation>它超過了主控台能開啟的 %1 MB。</translation>
    </message>
</context>
<context>
    <name>ScriptingApi</name>
    <message>
        <source>Input field &apos;%1&apos; must have a non-empty &apos;values&apos; list.</source>
        <translation>輸入欄位「%1」必須有非空白的「values」清單。</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; has too many values (maximum 256).</source>
        <translation>輸入欄位「%1」的值過多（上限為 256 個）。</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; values must be strings.</source>
        <translation>輸入欄位「%1」的值必須是字串。</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; default index %2 is out of range.</source>
        <translation>輸入欄位「%1」的預設索引 %2 超出範圍。</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; default &apos;%2&apos; is not in its values.</source>
        <translation>輸入欄位「%1」的預設值「%2」不在其值之中。</translation>
    </message>
    <message>
        <source>An input field is missing its key.</source>
        <translation>有一個輸入欄位缺少其 key。</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; has an unsupported type &apos;%2&apos;. Use string, int, float, bool or choice.</source>
        <translation>輸入欄位「%1」的類型「%2」不受支援。請使用 string、int、float、bool 或 choice。</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; is duplicated.</source>
        <translation>輸入欄位「%1」重複。</translation>
    </message>
    <message>
        <source>An input form cannot have more than 64 fields.</source>
        <translation>輸入表單最多只能有 64 個欄位。</translation>
    </message>
    <message>
        <source>Input form field #%1 must be a table.</source>
        <translation>輸入表單欄位 #%1 必須是表。</translation>
    </message>
    <message>
        <source>Input form &apos;fields&apos; must contain tables keyed by field name.</source>
        <translation>輸入表單的「fields」必須包含以欄位名稱為鍵的表。</translation>
    </message>
    <message>
        <source>tessary.input.form expects a table with title, text and fields.</source>
        <translation>tessary.input.form 需要一個包含 title、text 和 fields 的表。</translation>
    </message>
    <message>
        <source>Input form &apos;fields&apos; must be a table.</source>
        <translation>輸入表單的「fields」必須是表。</translation>
    </message>
    <message>
        <source>Move distance must be finite.</source>
        <translation>移動距離必須是有限值。</translation>
    </message>
    <message>
        <source>Target position must be finite.</source>
        <translation>目標位置必須是有限值。</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; must be a finite number.</source>
        <translation>屬性「%1」必須是有限的數字。</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; must hold finite numbers.</source>
        <translation>屬性「%1」必須包含有限的數字。</translation>
    </message>
    <message>
        <source>Item has an invalid scale.</source>
        <translation>項目的縮放比例無效。</translation>
    </message>
    <message>
        <source>Rotation must be a finite number.</source>
        <translation>旋轉角度必須是有限的數字。</translation>
    </message>
    <message>
        <source>Scale factor must be a finite number greater than zero.</source>
        <translation>縮放係數必須是大於零的有限數字。</translation>
    </message>
    <message>
        <source>Point must be finite.</source>
        <translation>點必須是有限值。</translation>
    </message>
    <message>
        <source>Point must be a table with numeric x and y, or an item.</source>
        <translation>點必須是包含數值 x 和 y 的表，或是一個項目。</translation>
    </message>
    <message>
        <source>Unknown arrangement mode &apos;%1&apos;; use %2.</source>
        <translation>未知的排列模式 &apos;%1&apos;；請使用 %2。</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; is out of range.</source>
        <translation>屬性「%1」超出範圍。</translation>
    </message>
    <message>
        <source>The item would be moved or scaled out of the range a board can hold.</source>
        <translation>移動或縮放後，該項目將超出畫板可容納的範圍。</translation>
    </message>
    <message>
        <source>Colour channels r, g, b and a must be numbers from 0 to 255.</source>
        <translation>色彩通道 r、g、b 和 a 必須是 0 到 255 之間的數字。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour.</source>
        <translation>&apos;%1&apos; 不是色彩。</translation>
    </message>
    <message>
        <source>Spacing must be a number from %1 to %2.</source>
        <translation>間距必須是 %1 到 %2 之間的數字。</translation>
    </message>
    <message>
        <source>%1 is a folder: import the files in it instead.</source>
        <translation>%1 是一個資料夾：請改為匯入其中的檔案。</translation>
    </message>
    <message>
        <source>Unknown alignment &apos;%1&apos;; use %2.</source>
        <translation>未知的對齊方式 &apos;%1&apos;；請使用 %2。</translation>
    </message>
    <message>
        <source>Unknown orientation &apos;%1&apos;; use %2.</source>
        <translation>未知的方向 &apos;%1&apos;；請使用 %2。</translation>
    </message>
    <message>
        <source>%1 was not imported: a board does not take this kind of file.</source>
        <translation>%1 未匯入：畫板不接受這種檔案。</translation>
    </message>
    <message>
        <source>%1 was not imported: it does not exist.</source>
        <translation>%1 未匯入：該檔案不存在。</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; must name a file of a kind this item shows.</source>
        <translation>屬性「%1」必須指向此項目能顯示的類型的檔案。</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Start searching...</source>
        <translation>開始搜尋...</translation>
    </message>
</context>
<context>
    <name>SearchLineEdit</name>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
</context>
<context>
    <name>SvgItem</name>
    <message>
        <source>The drawing could not be saved</source>
        <translation>無法儲存繪圖</translation>
    </message>
</context>
<context>
    <name>TabSwitcherPopup</name>
    <message>
        <source>Open boards</source>
        <translation>開啟的畫板</translation>
    </message>
</context>
<context>
    <name>TessaryApplication</name>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Checker</source>
        <translation>棋盤格</translation>
    </message>
    <message>
        <source>Canvas background type</source>
        <translation>畫布背景類型</translation>
    </message>
    <message>
        <source>Use with caution, as this setting affects canvas performance. None is fastest</source>
        <translation>請謹慎使用，此設定會影響畫布效能。「無」的速度最快</translation>
    </message>
    <message>
        <source>Draw borders</source>
        <translation>繪製邊框</translation>
    </message>
    <message>
        <source>Draw borders around images, pdfs, videos and gifs</source>
        <translation>在圖片、PDF、影片和 GIF 周圍繪製邊框</translation>
    </message>
    <message>
        <source>Image border color</source>
        <translation>圖片邊框顏色</translation>
    </message>
    <message>
        <source>Border color for image items</source>
        <translation>圖片項目的邊框顏色</translation>
    </message>
    <message>
        <source>GIF border color</source>
        <translation>GIF 邊框顏色</translation>
    </message>
    <message>
        <source>Border color for GIF items</source>
        <translation>GIF 項目的邊框顏色</translation>
    </message>
    <message>
        <source>Video border color</source>
        <translation>影片邊框顏色</translation>
    </message>
    <message>
        <source>Border color for video items</source>
        <translation>影片項目的邊框顏色</translation>
    </message>
    <message>
        <source>PDF border color</source>
        <translation>PDF 邊框顏色</translation>
    </message>
    <message>
        <source>Border color for PDF items</source>
        <translation>PDF 項目的邊框顏色</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>邊框寬度</translation>
    </message>
    <message>
        <source>Width of the media item borders in pixels</source>
        <translation>媒體項目邊框的寬度（像素）</translation>
    </message>
    <message>
        <source>Draw group borders</source>
        <translation>繪製群組邊框</translation>
    </message>
    <message>
        <source>Draw borders around groups</source>
        <translation>在群組周圍繪製邊框</translation>
    </message>
    <message>
        <source>Show icons in menus</source>
        <translation>在選單中顯示圖示</translation>
    </message>
    <message>
        <source>Show icons next to menu items. This requires app restart.</source>
        <translation>在選單項目旁顯示圖示。需要重新啟動應用程式。</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Seek slider size</source>
        <translation>播放滑桿大小</translation>
    </message>
    <message>
        <source>How wide seek slider is, wider - more accurate scrubbing</source>
        <translation>播放滑桿的寬度，越寬拖曳定位越精確</translation>
    </message>
    <message>
        <source>Use dedicated panel for playback controls</source>
        <translation>使用獨立的播放控制面板</translation>
    </message>
    <message>
        <source>Show playback controls for videos, gifs, pdfs and audio in a separate panel below the selection instead of inside the properties panel</source>
        <translation>在選取範圍下方的獨立面板中顯示影片、GIF、PDF 和音訊的播放控制項，而非顯示在屬性面板內</translation>
    </message>
    <message>
        <source>Auto-hide properties panel</source>
        <translation>自動隱藏屬性面板</translation>
    </message>
    <message>
        <source>Hide the properties panel and the playback controls after the mouse is not moved for the configured time.</source>
        <translation>滑鼠在設定的時間內未移動時，隱藏屬性面板與播放控制項。</translation>
    </message>
    <message>
        <source>Auto-hide delay (in seconds)</source>
        <translation>自動隱藏延遲（秒）</translation>
    </message>
    <message>
        <source>Seconds of stationary mouse before the properties panel is hidden</source>
        <translation>滑鼠靜止多少秒後隱藏屬性面板</translation>
    </message>
    <message>
        <source>Resize border width</source>
        <translation>調整大小邊框寬度</translation>
    </message>
    <message>
        <source>Width of the resize border when window is in frameless mode</source>
        <translation>視窗處於無邊框模式時，用於調整大小的邊框寬度</translation>
    </message>
    <message>
        <source>Move window threshold</source>
        <translation>移動視窗的臨界值</translation>
    </message>
    <message>
        <source>Threshold in pixels when to start moving window after click</source>
        <translation>按下後移動多少像素才開始移動視窗</translation>
    </message>
    <message>
        <source>Keep top bar in frameless mode</source>
        <translation>無邊框模式下保留頂端列</translation>
    </message>
    <message>
        <source>Keep top bar visible when window is in frameless mode</source>
        <translation>視窗處於無邊框模式時，保持顯示頂端列</translation>
    </message>
    <message>
        <source>Title bar auto hide</source>
        <translation>自動隱藏標題列</translation>
    </message>
    <message>
        <source>Automatically hide title bar when mouse is not near it</source>
        <translation>滑鼠未靠近標題列時自動將其隱藏</translation>
    </message>
    <message>
        <source>Show board tabs</source>
        <translation>顯示畫板分頁</translation>
    </message>
    <message>
        <source>To the right of the pointer</source>
        <translation>在指標右側</translation>
    </message>
    <message>
        <source>To the left of the pointer</source>
        <translation>在指標左側</translation>
    </message>
    <message>
        <source>Context menus position</source>
        <translation>右鍵選單位置</translation>
    </message>
    <message>
        <source>On which side from the pointer to show context menu</source>
        <translation>右鍵選單要顯示在指標的哪一側</translation>
    </message>
    <message>
        <source>When enabled, a copy is stored in the board folder so the board is portable. When disabled, the original file is referenced in place.</source>
        <translation>啟用時，會在畫板資料夾中存放一份複本，讓畫板便於攜帶。停用時，會直接參照原始檔案。</translation>
    </message>
    <message>
        <source>Copy images into board folder</source>
        <translation>將圖片複製到畫板資料夾</translation>
    </message>
    <message>
        <source>Copy GIFs into board folder</source>
        <translation>將 GIF 複製到畫板資料夾</translation>
    </message>
    <message>
        <source>Copy videos into board folder</source>
        <translation>將影片複製到畫板資料夾</translation>
    </message>
    <message>
        <source>Copy audio into board folder</source>
        <translation>將音訊複製到畫板資料夾</translation>
    </message>
    <message>
        <source>Copy PDFs into board folder</source>
        <translation>將 PDF 複製到畫板資料夾</translation>
    </message>
    <message>
        <source>Copy SVG files into board folder</source>
        <translation>將 SVG 檔案複製到畫板資料夾</translation>
    </message>
    <message>
        <source>Warn when deleting files outside the board folder</source>
        <translation>刪除畫板資料夾外的檔案時發出警告</translation>
    </message>
    <message>
        <source>Show a confirmation when Delete with File would leave files outside the board folder untouched.</source>
        <translation>當「連同檔案刪除」會讓畫板資料夾外的檔案保持不變時，顯示確認訊息。</translation>
    </message>
    <message>
        <source>Projects location</source>
        <translation>專案位置</translation>
    </message>
    <message>
        <source>Folder where all your projects are saved.</source>
        <translation>存放您所有專案的資料夾。</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>詢問</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>捨棄</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Unsaved board behavior</source>
        <translation>未儲存畫板的處理方式</translation>
    </message>
    <message>
        <source>What to do when closing the board without saving</source>
        <translation>未儲存就關閉畫板時要執行的動作</translation>
    </message>
    <message>
        <source>Auto open last scene on startup</source>
        <translation>啟動時自動開啟上次的畫板</translation>
    </message>
    <message>
        <source>Automatically open the last scene you worked on</source>
        <translation>自動開啟您上次處理的畫板</translation>
    </message>
    <message>
        <source>Number of recent opened files</source>
        <translation>最近開啟的檔案數</translation>
    </message>
    <message>
        <source>Number of recent opened files to remember</source>
        <translation>要記住的最近開啟檔案數量</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>自動儲存</translation>
    </message>
    <message>
        <source>Automatically save the current scene</source>
        <translation>自動儲存目前的畫板</translation>
    </message>
    <message>
        <source>Autosave delay</source>
        <translation>自動儲存延遲</translation>
    </message>
    <message>
        <source>Seconds to wait after first change before autosaving</source>
        <translation>第一次變更後，等待多少秒再自動儲存</translation>
    </message>
    <message>
        <source>Image LOD cache location</source>
        <translation>圖片細節層級快取位置</translation>
    </message>
    <message>
        <source>Folder for image level-of-detail disk cache. Leave empty for default location.</source>
        <translation>圖片細節層級磁碟快取的資料夾。留空則使用預設位置。</translation>
    </message>
    <message>
        <source>Increase brush size</source>
        <translation>放大筆刷</translation>
    </message>
    <message>
        <source>Increas brush size shortcut</source>
        <translation>放大筆刷的快速鍵</translation>
    </message>
    <message>
        <source>Decrease brush size</source>
        <translation>縮小筆刷</translation>
    </message>
    <message>
        <source>Decrease brush size shortcut</source>
        <translation>縮小筆刷的快速鍵</translation>
    </message>
    <message>
        <source>Brush radius key</source>
        <translation>筆刷半徑按鍵</translation>
    </message>
    <message>
        <source>Hold this key and move pointer to change brush radius</source>
        <translation>按住此鍵並移動指標以變更筆刷半徑</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Brush radius drag direction</source>
        <translation>筆刷半徑拖曳方向</translation>
    </message>
    <message>
        <source>Move pointer vertically or horizontally to change brush radius</source>
        <translation>垂直或水平移動指標以變更筆刷半徑</translation>
    </message>
    <message>
        <source>Invert brush size drag direction</source>
        <translation>反轉筆刷大小拖曳方向</translation>
    </message>
    <message>
        <source>When changing brush radius with mouse drag, swap drag direction</source>
        <translation>以滑鼠拖曳變更筆刷半徑時，對調拖曳方向</translation>
    </message>
    <message>
        <source>Invert trackpad pan</source>
        <translation>反轉觸控板平移</translation>
    </message>
    <message>
        <source>Invert panning direction when using touch</source>
        <translation>使用觸控時反轉平移方向</translation>
    </message>
    <message>
        <source>Invert slider scroll direction</source>
        <translation>反轉滑桿捲動方向</translation>
    </message>
    <message>
        <source>Scroll up decreases the value and scroll down increases it on sliders.</source>
        <translation>在滑桿上向上捲動會減少數值，向下捲動會增加數值。</translation>
    </message>
    <message>
        <source>Snapping grid size</source>
        <translation>貼齊格線大小</translation>
    </message>
    <message>
        <source>Distance for snapping (in scene space)</source>
        <translation>貼齊的距離（以場景空間計）</translation>
    </message>
    <message>
        <source>Gizmo drag threshold</source>
        <translation>變形控制框拖曳臨界值</translation>
    </message>
    <message>
        <source>Drag distance after which, items translation starts</source>
        <translation>拖曳超過此距離後才開始移動項目</translation>
    </message>
    <message>
        <source>Alternative pan shortcut</source>
        <translation>替代平移快速鍵</translation>
    </message>
    <message>
        <source>Another shortcut for panning, useful when working with graphics and display tablets</source>
        <translation>另一個平移快速鍵，適合使用繪圖板和液晶繪圖螢幕時使用</translation>
    </message>
    <message>
        <source>Alternative zoom shortcut</source>
        <translation>替代縮放快速鍵</translation>
    </message>
    <message>
        <source>Another shortcut for zooming, useful when working with graphics and display tablets</source>
        <translation>另一個縮放快速鍵，適合使用繪圖板和液晶繪圖螢幕時使用</translation>
    </message>
    <message>
        <source>Alternative zoom axis</source>
        <translation>替代縮放軸向</translation>
    </message>
    <message>
        <source>Direction for zoom axis when using alternative zoom</source>
        <translation>使用替代縮放時的縮放軸方向</translation>
    </message>
    <message>
        <source>Drag duplicate</source>
        <translation>拖曳建立副本</translation>
    </message>
    <message>
        <source>A shortcut to quickly duplicate items under mouse by dragging them</source>
        <translation>拖曳滑鼠下的項目即可快速建立副本的快速鍵</translation>
    </message>
    <message>
        <source>Focus on item</source>
        <translation>聚焦於項目</translation>
    </message>
    <message>
        <source>Right mouse click</source>
        <translation>視同按滑鼠右鍵</translation>
    </message>
    <message>
        <source>Double click action</source>
        <translation>按兩下動作</translation>
    </message>
    <message>
        <source>What to do on double click</source>
        <translation>按兩下時要執行的動作</translation>
    </message>
    <message>
        <source>Bring images to front when clicked</source>
        <translation>按一下時將圖片移至最前</translation>
    </message>
    <message>
        <source>Bring videos to front when clicked</source>
        <translation>按一下時將影片移至最前</translation>
    </message>
    <message>
        <source>Bring text to front when clicked</source>
        <translation>按一下時將文字移至最前</translation>
    </message>
    <message>
        <source>Bring GIFs to front when clicked</source>
        <translation>按一下時將 GIF 移至最前</translation>
    </message>
    <message>
        <source>Bring lines to front when clicked</source>
        <translation>按一下時將線條移至最前</translation>
    </message>
    <message>
        <source>Bring SVG items to front when clicked</source>
        <translation>按一下時將 SVG 項目移至最前</translation>
    </message>
    <message>
        <source>Bring groups to front when clicked</source>
        <translation>按一下時將群組移至最前</translation>
    </message>
    <message>
        <source>Bring shapes to front when clicked</source>
        <translation>按一下時將形狀移至最前</translation>
    </message>
    <message>
        <source>Bring PDF items to front when clicked</source>
        <translation>按一下時將 PDF 項目移至最前</translation>
    </message>
    <message>
        <source>Automatically reencode unsupported codecs</source>
        <translation>自動重新編碼不支援的轉碼器</translation>
    </message>
    <message>
        <source>Automatically reencode videos with unsupported codecs (e.g. AV1, VP9) to H.264 for smooth playback</source>
        <translation>自動將使用不支援的轉碼器（例如 AV1、VP9）的影片重新編碼為 H.264，以便流暢播放</translation>
    </message>
    <message>
        <source>Auto arrange added images</source>
        <translation>自動排列新增的圖片</translation>
    </message>
    <message>
        <source>Best Fit Decreasing Width</source>
        <translation>最佳適配遞減寬度</translation>
    </message>
    <message>
        <source>Best Fit Decreasing Height</source>
        <translation>最佳適配遞減高度</translation>
    </message>
    <message>
        <source>Maximal Empty Rectangles</source>
        <translation>最大空白矩形</translation>
    </message>
    <message>
        <source>Addition date</source>
        <translation>加入日期</translation>
    </message>
    <message>
        <source>File creation date</source>
        <translation>檔案建立日期</translation>
    </message>
    <message>
        <source>File modification date</source>
        <translation>檔案修改日期</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Arrange items algorithm</source>
        <translation>項目排列演算法</translation>
    </message>
    <message>
        <source>Arrange items spacing</source>
        <translation>項目排列間距</translation>
    </message>
    <message>
        <source>Spacing between arranged items</source>
        <translation>已排列項目之間的間距</translation>
    </message>
    <message>
        <source>Randomize rotation angle</source>
        <translation>隨機旋轉角度</translation>
    </message>
    <message>
        <source>Angle to use for &apos;Randomize Rotation&apos; command</source>
        <translation>「隨機旋轉」指令所使用的角度</translation>
    </message>
    <message>
        <source>Select note text on edit</source>
        <translation>編輯時選取筆記文字</translation>
    </message>
    <message>
        <source>Select all text when start editing text item</source>
        <translation>開始編輯文字項目時選取所有文字</translation>
    </message>
    <message>
        <source>Video long jump duration (seconds)</source>
        <translation>影片快速跳轉時長（秒）</translation>
    </message>
    <message>
        <source>How many seconds to jump when using frame jump on videos</source>
        <translation>在影片上使用快速跳轉時要跳過的秒數</translation>
    </message>
    <message>
        <source>Video wheel jump duration (seconds)</source>
        <translation>影片滾輪跳轉時長（秒）</translation>
    </message>
    <message>
        <source>How many seconds to jump when scrolling the mouse wheel over a video seek slider</source>
        <translation>在影片播放滑桿上捲動滑鼠滾輪時要跳過的秒數</translation>
    </message>
    <message>
        <source>GIF long jump frames</source>
        <translation>GIF 快速跳轉影格數</translation>
    </message>
    <message>
        <source>How many frames to jump when using frame jump on GIFs</source>
        <translation>在 GIF 上使用快速跳轉時要跳過的影格數</translation>
    </message>
    <message>
        <source>GIF wheel jump frames</source>
        <translation>GIF 滾輪跳轉影格數</translation>
    </message>
    <message>
        <source>How many frames to jump when scrolling the mouse wheel over a GIF seek slider</source>
        <translation>在 GIF 播放滑桿上捲動滑鼠滾輪時要跳過的影格數</translation>
    </message>
    <message>
        <source>PDF long jump pages</source>
        <translation>PDF 快速跳轉頁數</translation>
    </message>
    <message>
        <source>How many pages to jump when using frame jump on PDFs</source>
        <translation>在 PDF 上使用快速跳轉時要跳過的頁數</translation>
    </message>
    <message>
        <source>PDF wheel jump pages</source>
        <translation>PDF 滾輪跳轉頁數</translation>
    </message>
    <message>
        <source>How many pages to jump when scrolling the mouse wheel over a PDF seek slider</source>
        <translation>在 PDF 播放滑桿上捲動滑鼠滾輪時要跳過的頁數</translation>
    </message>
    <message>
        <source>Audio long jump duration (seconds)</source>
        <translation>音訊快速跳轉時長（秒）</translation>
    </message>
    <message>
        <source>How many seconds to jump when using frame jump on audio items</source>
        <translation>在音訊項目上使用快速跳轉時要跳過的秒數</translation>
    </message>
    <message>
        <source>Audio wheel jump duration (seconds)</source>
        <translation>音訊滾輪跳轉時長（秒）</translation>
    </message>
    <message>
        <source>How many seconds to jump when scrolling the mouse wheel over an audio seek slider</source>
        <translation>在音訊播放滑桿上捲動滑鼠滾輪時要跳過的秒數</translation>
    </message>
    <message>
        <source>Auto downscale large images</source>
        <translation>自動縮小大型圖片</translation>
    </message>
    <message>
        <source>Max dimension</source>
        <translation>最大尺寸</translation>
    </message>
    <message>
        <source>If image width or height is larger than this value, it will be resized down. Aspect ratio will be preserved</source>
        <translation>圖片寬度或高度大於此值時，會縮小圖片，並保留長寬比</translation>
    </message>
    <message>
        <source>Suggest to trim long videos</source>
        <translation>建議修剪長影片</translation>
    </message>
    <message>
        <source>Suggest to trim videos by duration</source>
        <translation>依時長建議修剪影片</translation>
    </message>
    <message>
        <source>Trim video max duration (in minutes)</source>
        <translation>建議修剪的影片長度（分鐘）</translation>
    </message>
    <message>
        <source>Open trim editor when videos longer than given number of minutes dragged onto canvas</source>
        <translation>將超過指定分鐘數的影片拖曳至畫布時，開啟修剪編輯器</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>雙線性</translation>
    </message>
    <message>
        <source>NearestNeighbor</source>
        <translation>最近鄰</translation>
    </message>
    <message>
        <source>Image sampling type</source>
        <translation>圖片取樣類型</translation>
    </message>
    <message>
        <source>Default image sampling type</source>
        <translation>預設圖片取樣類型</translation>
    </message>
    <message>
        <source>Play one video at a time</source>
        <translation>一次只播放一部影片</translation>
    </message>
    <message>
        <source>Stop other videos when a new one starts playing. To keep canvas performance smooth. And lower video memory usage</source>
        <translation>開始播放新影片時停止其他影片，以保持畫布效能流暢並降低視訊記憶體用量</translation>
    </message>
    <message>
        <source>Play one audio at a time</source>
        <translation>一次只播放一個音訊</translation>
    </message>
    <message>
        <source>Stop other audio items when a new one starts playing. Lower canvas memory usage</source>
        <translation>開始播放新的音訊項目時停止其他音訊項目，以降低畫布記憶體用量</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外觀</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>視窗</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>繪圖</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快速鍵</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>註解</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>效能</translation>
    </message>
    <message>
        <source>Saving / Loading</source>
        <translation>儲存 / 載入</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Scripting</source>
        <translation>指令碼</translation>
    </message>
    <message>
        <source>Script Editor</source>
        <translation>指令碼編輯器</translation>
    </message>
    <message>
        <source>Enable scripting</source>
        <translation>啟用指令碼</translation>
    </message>
    <message>
        <source>Allow Luau scripts and script plugins to run.</source>
        <translation>允許執行 Luau 指令碼和指令碼外掛程式。</translation>
    </message>
    <message>
        <source>Script search paths</source>
        <translation>指令碼搜尋路徑</translation>
    </message>
    <message>
        <source>Folders scanned for plugin.json manifests. The user scripts folder is always included.</source>
        <translation>會掃描這些資料夾中的 plugin.json 資訊清單。一律包含使用者指令碼資料夾。</translation>
    </message>
    <message>
        <source>Load trusted plugins on startup</source>
        <translation>啟動時載入受信任的外掛程式</translation>
    </message>
    <message>
        <source>Load plugins that were already approved. New plugins ask for permission the first time they are seen.</source>
        <translation>載入已核准的外掛程式。新的外掛程式在第一次偵測到時會要求權限。</translation>
    </message>
    <message>
        <source>Script timeout (ms)</source>
        <translation>指令碼逾時（毫秒）</translation>
    </message>
    <message>
        <source>Maximum time a script may run before it is interrupted.</source>
        <translation>指令碼在被中斷前可執行的最長時間。</translation>
    </message>
    <message>
        <source>Show console on script error</source>
        <translation>指令碼發生錯誤時顯示主控台</translation>
    </message>
    <message>
        <source>Open the Script Console when a script fails.</source>
        <translation>指令碼執行失敗時開啟「指令碼主控台」。</translation>
    </message>
    <message>
        <source>Enable automation server</source>
        <translation>啟用自動化伺服器</translation>
    </message>
    <message>
        <source>Listen on 127.0.0.1 for editor and LLM automation clients. Disabled by default.</source>
        <translation>在 127.0.0.1 上接聽編輯器與 LLM 自動化用戶端的連線。預設為停用。</translation>
    </message>
    <message>
        <source>Automation server port</source>
        <translation>自動化伺服器連接埠</translation>
    </message>
    <message>
        <source>0 chooses a random loopback port at startup.</source>
        <translation>設為 0 會在啟動時選擇隨機的本機迴路連接埠。</translation>
    </message>
    <message>
        <source>Allow remote scripts to edit the board</source>
        <translation>允許遠端指令碼編輯畫板</translation>
    </message>
    <message>
        <source>When disabled, remote scripts can inspect the board but cannot change it.</source>
        <translation>停用時，遠端指令碼可以檢視畫板，但無法變更畫板。</translation>
    </message>
    <message>
        <source>New Script</source>
        <translation>新增指令碼</translation>
    </message>
    <message>
        <source>Create a new script tab.</source>
        <translation>建立新的指令碼分頁。</translation>
    </message>
    <message>
        <source>Open Script</source>
        <translation>開啟指令碼</translation>
    </message>
    <message>
        <source>Open a script in a new tab.</source>
        <translation>在新分頁中開啟指令碼。</translation>
    </message>
    <message>
        <source>Save Script</source>
        <translation>儲存指令碼</translation>
    </message>
    <message>
        <source>Save the active script.</source>
        <translation>儲存目前的指令碼。</translation>
    </message>
    <message>
        <source>Save Script As</source>
        <translation>另存指令碼</translation>
    </message>
    <message>
        <source>Save the active script as...</source>
        <translation>將目前的指令碼另存為...</translation>
    </message>
    <message>
        <source>Close Script Tab</source>
        <translation>關閉指令碼分頁</translation>
    </message>
    <message>
        <source>Close the active script tab.</source>
        <translation>關閉目前的指令碼分頁。</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>執行指令碼</translation>
    </message>
    <message>
        <source>Run the selection or the whole script.</source>
        <translation>執行選取範圍或整個指令碼。</translation>
    </message>
    <message>
        <source>Run Selection</source>
        <translation>執行選取範圍</translation>
    </message>
    <message>
        <source>Run the selected text.</source>
        <translation>執行所選的文字。</translation>
    </message>
    <message>
        <source>Clear Output</source>
        <translation>清除輸出</translation>
    </message>
    <message>
        <source>Clear the output pane.</source>
        <translation>清除輸出窗格。</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>快速說明</translation>
    </message>
    <message>
        <source>Show or hide the Quick Help panel.</source>
        <translation>顯示或隱藏「快速說明」面板。</translation>
    </message>
    <message>
        <source>Toggle Output Panel</source>
        <translation>切換輸出面板</translation>
    </message>
    <message>
        <source>Show or hide the script output panel.</source>
        <translation>顯示或隱藏指令碼輸出面板。</translation>
    </message>
    <message>
        <source>Color sampler key</source>
        <translation>取色器按鍵</translation>
    </message>
    <message>
        <source>Hold this key and left click, to start sample color on canvas</source>
        <translation>按住此鍵並按一下左鍵，即可在畫布上開始取色</translation>
    </message>
    <message>
        <source>Item type hint key</source>
        <translation>項目類型提示按鍵</translation>
    </message>
    <message>
        <source>Hold this key to temporarily show item type hints</source>
        <translation>按住此鍵可暫時顯示項目類型提示</translation>
    </message>
    <message>
        <source>Auto check for updates</source>
        <translation>自動檢查更新</translation>
    </message>
    <message>
        <source>Automatically check for updates on startup</source>
        <translation>啟動時自動檢查更新</translation>
    </message>
    <message>
        <source>Check interval (days)</source>
        <translation>檢查間隔（天）</translation>
    </message>
    <message>
        <source>How often to check for updates</source>
        <translation>檢查更新的頻率</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>User interface language</source>
        <translation>使用者介面語言</translation>
    </message>
    <message>
        <source>Confirm project category deletion</source>
        <translation>確認刪除專案類別</translation>
    </message>
    <message>
        <source>Show confirmation dialog when project projects category is being deleted</source>
        <translation>刪除專案類別時顯示確認對話方塊</translation>
    </message>
    <message>
        <source>Media Editing</source>
        <translation>媒體編輯</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下載</translation>
    </message>
    <message>
        <source> e.g. </source>
        <translation>，例如 </translation>
    </message>
    <message>
        <source>Warning: Using cookies may risk your account being blocked.</source>
        <translation>警告：使用 Cookie 可能會導致您的帳戶遭到封鎖。</translation>
    </message>
    <message>
        <source>Only pass cookies if you know what you are doing.</source>
        <translation>除非您清楚自己在做什麼，否則請勿傳遞 Cookie。</translation>
    </message>
    <message>
        <source>Social media downloader proxy</source>
        <translation>社群媒體下載器代理伺服器</translation>
    </message>
    <message>
        <source>Proxy server for </source>
        <translation>代理伺服器，用於 </translation>
    </message>
    <message>
        <source>Social media downloader extra arguments</source>
        <translation>社群媒體下載器額外引數</translation>
    </message>
    <message>
        <source>Extra arguments for </source>
        <translation>額外引數，傳給 </translation>
    </message>
    <message>
        <source>Social media downloader format selection arguments</source>
        <translation>社群媒體下載器格式選擇引數</translation>
    </message>
    <message>
        <source>Format selection arguments for </source>
        <translation>格式選擇引數，傳給 </translation>
    </message>
    <message>
        <source>Social media downloader format sorting arguments</source>
        <translation>社群媒體下載器格式排序引數</translation>
    </message>
    <message>
        <source>Format sorting arguments for </source>
        <translation>格式排序引數，傳給 </translation>
    </message>
    <message>
        <source>Download media (yt-dlp)</source>
        <translation>下載媒體 (yt-dlp)</translation>
    </message>
    <message>
        <source>Create link card</source>
        <translation>建立連結卡片</translation>
    </message>
    <message>
        <source>Default action for dropped web links</source>
        <translation>拖放網頁連結的預設動作</translation>
    </message>
    <message>
        <source>What happens when a web URL is dropped or pasted onto the board. Hold Ctrl while dropping to choose per drop.</source>
        <translation>將網址拖放或貼上到畫板時要執行的動作。拖放時按住 Ctrl 可逐次選擇。</translation>
    </message>
    <message>
        <source>Loading workspace...</source>
        <translation>正在載入工作區...</translation>
    </message>
    <message>
        <source>Show tabs for open boards when more than one board is open. Next Tab still switches boards when tabs are hidden.</source>
        <translation>開啟多個畫板時，為每個開啟的畫板顯示分頁。隱藏分頁時，「下一個分頁」仍可切換畫板。</translation>
    </message>
    <message>
        <source>Downscale large images that are stored in the project&apos;s folder (pasted, downloaded or copied in) to save disk space; linked files are left as they are</source>
        <translation>縮小存放在專案資料夾中的大型圖片（貼上、下載或複製進來的）以節省磁碟空間；連結的檔案保持原樣</translation>
    </message>
</context>
<context>
    <name>TodoItem</name>
    <message>
        <source>Edit To Do</source>
        <translation>編輯待辦事項</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>待辦事項</translation>
    </message>
</context>
<context>
    <name>UndoCommand</name>
    <message>
        <source>Add Item</source>
        <translation>新增項目</translation>
    </message>
    <message>
        <source>Continue Drawing</source>
        <translation>繼續繪製</translation>
    </message>
    <message>
        <source>Merge Drawings</source>
        <translation>合併繪圖</translation>
    </message>
    <message>
        <source>Group Items</source>
        <translation>組成群組</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>取消群組</translation>
    </message>
    <message>
        <source>Ungroup Items</source>
        <translation>取消項目群組</translation>
    </message>
    <message>
        <source>Add Items to Group</source>
        <translation>將項目加入群組</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>移除項目</translation>
    </message>
    <message>
        <source>Set HTML</source>
        <translation>設定 HTML</translation>
    </message>
    <message>
        <source>Set Current Frame</source>
        <translation>設定目前影格</translation>
    </message>
    <message>
        <source>Set Properties</source>
        <translation>設定屬性</translation>
    </message>
    <message>
        <source>Move Edge Endpoint</source>
        <translation>移動連線端點</translation>
    </message>
    <message>
        <source>Move Line Point</source>
        <translation>移動線條點</translation>
    </message>
    <message>
        <source>Crop Item</source>
        <translation>裁切項目</translation>
    </message>
    <message>
        <source>Set local pan and zoom</source>
        <translation>設定局部平移與縮放</translation>
    </message>
    <message>
        <source>Set Property</source>
        <translation>設定屬性</translation>
    </message>
    <message>
        <source>Set Size</source>
        <translation>設定大小</translation>
    </message>
    <message>
        <source>Transform Items</source>
        <translation>變形項目</translation>
    </message>
    <message>
        <source>Set Z Value</source>
        <translation>設定堆疊順序</translation>
    </message>
    <message>
        <source>Delete items</source>
        <translation>刪除項目</translation>
    </message>
    <message>
        <source>Script: %1</source>
        <translation>指令碼：%1</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>擦除</translation>
    </message>
    <message>
        <source>Add Stroke</source>
        <translation>新增筆畫</translation>
    </message>
    <message>
        <source>Erase stroke</source>
        <translation>擦除筆畫</translation>
    </message>
</context>
<context>
    <name>UndoView</name>
    <message>
        <source>Undo History</source>
        <translation>復原記錄</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;空&gt;</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>The update service is not configured.</source>
        <translation>尚未設定更新服務。</translation>
    </message>
    <message>
        <source>Failed to check for updates</source>
        <translation>無法檢查更新</translation>
    </message>
    <message>
        <source>Invalid response format</source>
        <translation>回應格式無效</translation>
    </message>
    <message>
        <source>Received invalid response from update server</source>
        <translation>從更新伺服器收到無效的回應</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>You have the latest version!</source>
        <translation>您使用的已是最新版本！</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>檢查更新失敗</translation>
    </message>
    <message>
        <source>No update URL available</source>
        <translation>沒有可用的更新網址</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>下載錯誤</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>正在下載更新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>下載失敗</translation>
    </message>
    <message>
        <source>Failed to download update</source>
        <translation>無法下載更新</translation>
    </message>
    <message>
        <source>Could not save downloaded file</source>
        <translation>無法儲存下載的檔案</translation>
    </message>
    <message>
        <source>Download verification failed. The file may be corrupted.</source>
        <translation>下載驗證失敗。檔案可能已損毀。</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>驗證失敗</translation>
    </message>
    <message>
        <source>The update has been downloaded successfully. Would you like to install it now?</source>
        <translation>已成功下載更新。要立即安裝嗎？</translation>
    </message>
    <message>
        <source>The application will close to complete the installation.</source>
        <translation>應用程式將會關閉以完成安裝。</translation>
    </message>
    <message>
        <source>Update Ready</source>
        <translation>更新已就緒</translation>
    </message>
    <message>
        <source>Update Postponed</source>
        <translation>已延後更新</translation>
    </message>
    <message>
        <source>You can install the update later by running</source>
        <translation>您可以稍後執行下列檔案來安裝更新</translation>
    </message>
    <message>
        <source>Installation Failed</source>
        <translation>安裝失敗</translation>
    </message>
    <message>
        <source>Failed to launch installer. Please run it manually from</source>
        <translation>無法啟動安裝程式。請從下列位置手動執行</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>發行日期</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Critical Update</source>
        <translation>重大更新</translation>
    </message>
    <message>
        <source>New Features</source>
        <translation>新功能</translation>
    </message>
    <message>
        <source>Improvements</source>
        <translation>改進</translation>
    </message>
    <message>
        <source>Bug Fixes</source>
        <translation>錯誤修正</translation>
    </message>
    <message>
        <source>New Version %1 is Available!</source>
        <translation>新版本 %1 已推出！</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>新功能介紹</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>有可用的更新</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>略過此版本</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>稍後提醒我</translation>
    </message>
    <message>
        <source>The update server did not answer.</source>
        <translation>更新伺服器沒有回應。</translation>
    </message>
    <message>
        <source>Downloading version %1...</source>
        <translation>正在下載版本 %1...</translation>
    </message>
    <message>
        <source>Downloaded %1 of %2</source>
        <translation>已下載 %1，共 %2</translation>
    </message>
</context>
<context>
    <name>UrlDownloadItem</name>
    <message>
        <source>Download failed</source>
        <translation>下載失敗</translation>
    </message>
</context>
<context>
    <name>VideoItem</name>
    <message>
        <source>Re-encoding to H.264...</source>
        <translation>正在重新編碼為 H.264...</translation>
    </message>
    <message>
        <source>Loading frame...</source>
        <translation>正在載入影格...</translation>
    </message>
    <message>
        <source>Unsupported codec - Re-encode required</source>
        <translation>不支援的轉碼器 - 需要重新編碼</translation>
    </message>
    <message>
        <source>This video cannot be read</source>
        <translation>無法讀取此影片</translation>
    </message>
    <message>
        <source>Cancel Re-encoding</source>
        <translation>取消重新編碼</translation>
    </message>
    <message>
        <source>The video could not be re-encoded</source>
        <translation>無法重新編碼影片</translation>
    </message>
    <message>
        <source>Re-encode Video</source>
        <translation>重新編碼影片</translation>
    </message>
</context>
<context>
    <name>VideoTrimEditor</name>
    <message>
        <source>Trim video</source>
        <translation>修剪影片</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Target width:</source>
        <translation>目標寬度：</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>一半</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>四分之一</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>影格</translation>
    </message>
    <message>
        <source>Set start trim time to playback position</source>
        <translation>將修剪開始時間設為播放位置</translation>
    </message>
    <message>
        <source>Set end trim time to playback position</source>
        <translation>將修剪結束時間設為播放位置</translation>
    </message>
    <message>
        <source>Jump to:</source>
        <translation>跳至：</translation>
    </message>
    <message>
        <source>The length of this video cannot be read, so it cannot be trimmed.</source>
        <translation>無法讀取此影片的長度，因此無法修剪。</translation>
    </message>
</context>
<context>
    <name>VideoUtils</name>
    <message>
        <source>Process failed to start: %1</source>
        <translation>無法啟動處理程序：%1</translation>
    </message>
    <message>
        <source>ffmpeg failed with exit code %1</source>
        <translation>ffmpeg 執行失敗，結束代碼 %1</translation>
    </message>
    <message>
        <source>Could not write &apos;%1&apos;: %2</source>
        <translation>無法寫入「%1」：%2</translation>
    </message>
    <message>
        <source>Failed to save frame %1</source>
        <translation>無法儲存影格 %1</translation>
    </message>
    <message>
        <source>No frames extracted</source>
        <translation>未擷取任何影格</translation>
    </message>
    <message>
        <source>Could not determine video properties</source>
        <translation>無法判斷影片屬性</translation>
    </message>
    <message>
        <source>Palette generation failed: %1</source>
        <translation>調色盤產生失敗：%1</translation>
    </message>
    <message>
        <source>Could not create temporary file for in-place processing</source>
        <translation>無法建立用於就地處理的暫存檔案</translation>
    </message>
    <message>
        <source>Could not determine video duration</source>
        <translation>無法判斷影片時長</translation>
    </message>
    <message>
        <source>Failed to get video duration: %1</source>
        <translation>無法取得影片時長：%1</translation>
    </message>
    <message>
        <source>The video is already being re-encoded</source>
        <translation>此影片已在重新編碼中</translation>
    </message>
    <message>
        <source>Operation cancelled</source>
        <translation>已取消操作</translation>
    </message>
    <message>
        <source>VideoUtilsSubsystem not available</source>
        <translation>VideoUtilsSubsystem 無法使用</translation>
    </message>
    <message>
        <source>The range to trim is empty</source>
        <translation>要修剪的範圍是空的</translation>
    </message>
    <message>
        <source>No name is free beside &apos;%1&apos; for the re-encoded video</source>
        <translation>「%1」旁邊沒有可供重新編碼影片使用的可用名稱</translation>
    </message>
</context>
<context>
    <name>VideoUtilsSubsystem</name>
    <message>
        <source>Failed to query video info</source>
        <translation>無法查詢影片資訊</translation>
    </message>
    <message>
        <source>Failed to extract first frame</source>
        <translation>無法擷取第一個影格</translation>
    </message>
    <message>
        <source>Unsupported codec - re-encode to H.264</source>
        <translation>不支援的轉碼器 - 請重新編碼為 H.264</translation>
    </message>
    <message>
        <source>Failed to extract frame</source>
        <translation>無法擷取影格</translation>
    </message>
</context>
<context>
    <name>WebLinkItem</name>
    <message>
        <source>Fetching preview...</source>
        <translation>正在擷取預覽...</translation>
    </message>
    <message>
        <source>Preview unavailable</source>
        <translation>無法取得預覽</translation>
    </message>
</context>
<context>
    <name>WebLinkItemEditor</name>
    <message>
        <source>Open link in browser</source>
        <translation>在瀏覽器中開啟連結</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>複製連結</translation>
    </message>
    <message>
        <source>Refresh preview</source>
        <translation>重新整理預覽</translation>
    </message>
    <message>
        <source>Edit title and description</source>
        <translation>編輯標題與描述</translation>
    </message>
    <message>
        <source>Replace preview image</source>
        <translation>更換預覽圖片</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>頁尾</translation>
    </message>
    <message>
        <source>Show the site name and favicon strip at the bottom</source>
        <translation>在底部顯示網站名稱與網站圖示列</translation>
    </message>
</context>
<context>
    <name>YtdlpUrlDragAndDropHandler</name>
    <message>
        <source>Download media (yt-dlp)</source>
        <translation>下載媒體 (yt-dlp)</translation>
    </message>
    <message>
        <source>Create link card</source>
        <translation>建立連結卡片</translation>
    </message>
</context>
<context>
    <name>global</name>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Cycle Audio</source>
        <translation>依序播放音訊</translation>
    </message>
    <message>
        <source>When enabled, audio items in this group play sequentially by Y position instead of looping</source>
        <translation>啟用時，此群組中的音訊項目會依 Y 座標依序播放，而不是重複播放</translation>
    </message>
</context>
<context>
    <name>hx::compare::ComparisonActionSet</name>
    <message>
        <source>Play / Pause</source>
        <translation>播放 / 暫停</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>上一個影格</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>下一個影格</translation>
    </message>
    <message>
        <source>Go to start</source>
        <translation>跳至開頭</translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation>跳至結尾</translation>
    </message>
    <message>
        <source>Jump back 10 frames</source>
        <translation>倒退 10 個影格</translation>
    </message>
    <message>
        <source>Jump forward 10 frames</source>
        <translation>前進 10 個影格</translation>
    </message>
    <message>
        <source>Show A only</source>
        <translation>只顯示 A</translation>
    </message>
    <message>
        <source>Show B only</source>
        <translation>只顯示 B</translation>
    </message>
    <message>
        <source>Wipe</source>
        <translation>分割比較</translation>
    </message>
    <message>
        <source>Vertical divider</source>
        <translation>垂直分割線</translation>
    </message>
    <message>
        <source>Horizontal divider</source>
        <translation>水平分割線</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>符合視窗大小</translation>
    </message>
    <message>
        <source>Zoom to 100%</source>
        <translation>縮放至 100%</translation>
    </message>
    <message>
        <source>Swap A and B</source>
        <translation>交換 A 與 B</translation>
    </message>
</context>
<context>
    <name>hx::compare::ComparisonViewport</name>
    <message>
        <source>Buffering...</source>
        <translation>正在緩衝...</translation>
    </message>
</context>
<context>
    <name>hx::compare::GifFrameSource</name>
    <message>
        <source>No GIF file path was provided.</source>
        <translation>未提供 GIF 檔案路徑。</translation>
    </message>
    <message>
        <source>Could not read GIF: %1</source>
        <translation>無法讀取 GIF：%1</translation>
    </message>
    <message>
        <source>GIF contains no frames.</source>
        <translation>GIF 不含任何影格。</translation>
    </message>
</context>
<context>
    <name>hx::compare::ImageFrameSource</name>
    <message>
        <source>No image file path was provided.</source>
        <translation>未提供圖片檔案路徑。</translation>
    </message>
    <message>
        <source>Could not read image: %1</source>
        <translation>無法讀取圖片：%1</translation>
    </message>
    <message>
        <source>Could not decode image: %1</source>
        <translation>無法解碼圖片：%1</translation>
    </message>
</context>
<context>
    <name>hx::compare::MediaComparisonWindow</name>
    <message>
        <source>A: %1</source>
        <translation>A：%1</translation>
    </message>
    <message>
        <source>B: %1</source>
        <translation>B：%1</translation>
    </message>
    <message>
        <source>Buffering...</source>
        <translation>正在緩衝...</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Show version A only</source>
        <translation>只顯示版本 A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Show version B only</source>
        <translation>只顯示版本 B</translation>
    </message>
    <message>
        <source>Wipe</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Wipe comparison</source>
        <translation>分割比較</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Vertical divider</source>
        <translation>垂直分割線</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Horizontal divider</source>
        <translation>水平分割線</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>交換</translation>
    </message>
    <message>
        <source>Swap A and B</source>
        <translation>交換 A 與 B</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>符合視窗</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>符合視窗大小</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Zoom to 100%</source>
        <translation>縮放至 100%</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Dark checker</source>
        <translation>深色棋盤格</translation>
    </message>
    <message>
        <source>Light checker</source>
        <translation>淺色棋盤格</translation>
    </message>
    <message>
        <source>Solid color</source>
        <translation>純色</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>背景顏色</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>找不到檔案。</translation>
    </message>
    <message>
        <source>Unsupported media type.</source>
        <translation>不支援的媒體類型。</translation>
    </message>
    <message>
        <source>Cannot Compare</source>
        <translation>無法比較</translation>
    </message>
    <message>
        <source>Cannot compare &quot;%1&quot;:
%2</source>
        <translation>無法比較「%1」：
%2</translation>
    </message>
</context>
<context>
    <name>hx::compare::MediaFrameSource</name>
    <message>
        <source>Image</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
</context>
<context>
    <name>hx::compare::VideoFrameSource</name>
    <message>
        <source>No video file path was provided.</source>
        <translation>未提供影片檔案路徑。</translation>
    </message>
    <message>
        <source>Could not open video: %1</source>
        <translation>無法開啟影片：%1</translation>
    </message>
</context>
<context>
    <name>hx::drawing</name>
    <message>
        <source>The drawing reaches too far across the board</source>
        <translation>繪圖在畫板上延伸得太遠</translation>
    </message>
</context>
<context>
    <name>hx::fileutils</name>
    <message>
        <source>The content could not be written</source>
        <translation>無法寫入內容</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>檔案不存在。</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>這是資料夾，不是檔案。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>這不是一般檔案。</translation>
    </message>
</context>
<context>
    <name>hx::input::PointerBinding</name>
    <message>
        <source>Left MB</source>
        <comment>left mouse button, short</comment>
        <translation>左鍵</translation>
    </message>
    <message>
        <source>Right MB</source>
        <comment>right mouse button, short</comment>
        <translation>右鍵</translation>
    </message>
    <message>
        <source>Middle MB</source>
        <comment>middle mouse button, short</comment>
        <translation>中鍵</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>mouse button</comment>
        <translation>返回鍵</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>mouse button</comment>
        <translation>前進鍵</translation>
    </message>
    <message>
        <source>Task</source>
        <comment>mouse button</comment>
        <translation>工作鍵</translation>
    </message>
    <message>
        <source>Button %1</source>
        <comment>mouse button by number</comment>
        <translation>滑鼠按鈕 %1</translation>
    </message>
    <message>
        <source>Pen tip</source>
        <translation>筆尖</translation>
    </message>
    <message>
        <source>Pen barrel %1</source>
        <translation>筆桿按鈕 %1</translation>
    </message>
    <message>
        <source>Pen button %1</source>
        <translation>筆按鈕 %1</translation>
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
        <translation>此安裝版本無法播放音訊和影片</translation>
    </message>
</context>
<context>
    <name>hx::net::NetworkReply</name>
    <message>
        <source>The network is unavailable</source>
        <translation>網路無法使用</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>已取消操作</translation>
    </message>
    <message>
        <source>The server did not answer in the time allowed</source>
        <translation>伺服器未在允許的時間內回應</translation>
    </message>
    <message>
        <source>The answer is larger than allowed</source>
        <translation>回應超過允許的大小</translation>
    </message>
</context>
<context>
    <name>hx::overlay::CompositionOverlayPickerDialog</name>
    <message>
        <source>Composition Overlay</source>
        <translation>構圖覆疊</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Overlay category</source>
        <translation>覆疊類別</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Flip X</source>
        <translation>水平翻轉</translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation>垂直翻轉</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>粗細</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>線條</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>填色</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>填滿顏色</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
</context>
<context>
    <name>hx::paint::CanvasAppearancePanel</name>
    <message>
        <source>Checkerboard</source>
        <translation>棋盤格</translation>
    </message>
    <message>
        <source>Show the transparency checkerboard instead of a solid color</source>
        <translation>顯示透明棋盤格而非純色</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>背景顏色</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>邊框</translation>
    </message>
    <message>
        <source>Canvas boundary line</source>
        <translation>畫布邊界線</translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>邊框顏色</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Restore the default canvas appearance</source>
        <translation>還原預設的畫布外觀</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>實線</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>虛線</translation>
    </message>
</context>
<context>
    <name>hx::paint::ColorPopup</name>
    <message>
        <source>Current</source>
        <translation>目前</translation>
    </message>
    <message>
        <source>Pick custom color</source>
        <translation>挑選自訂顏色</translation>
    </message>
</context>
<context>
    <name>hx::paint::EditorTopBar</name>
    <message>
        <source>Canvas appearance</source>
        <translation>畫布外觀</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>時間軸</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>符合視窗</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Brush settings</source>
        <translation>筆刷設定</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>圖層</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
</context>
<context>
    <name>hx::paint::KeyPropertiesDialog</name>
    <message>
        <source>Key Properties</source>
        <translation>關鍵影格屬性</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>保持狀態</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>影格</translation>
    </message>
    <message>
        <source>Key at frame %1</source>
        <translation>位於第 %1 格的關鍵影格</translation>
    </message>
    <message>
        <source>Keep this key&apos;s drawing visible on later frames</source>
        <translation>在之後的影格中持續顯示此關鍵影格的繪圖</translation>
    </message>
    <message>
        <source>Extra frames held after this key</source>
        <translation>此關鍵影格之後額外保持的影格數</translation>
    </message>
</context>
<context>
    <name>hx::paint::LayerPanel</name>
    <message>
        <source>Normal</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>色彩增值</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>濾色</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>覆蓋</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>變暗</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>變亮</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>加亮顏色</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>加深顏色</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>實光</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>柔光</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>差異化</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>排除</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>相加</translation>
    </message>
    <message>
        <source>Source Atop</source>
        <translation>來源置頂</translation>
    </message>
    <message>
        <source>Lighter</source>
        <translation>較亮</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>圖層</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>遮色片</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <source>Lock layer</source>
        <translation>鎖定圖層</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Add White Mask</source>
        <translation>新增白色遮色片</translation>
    </message>
    <message>
        <source>Add Black Mask</source>
        <translation>新增黑色遮色片</translation>
    </message>
    <message>
        <source>%1 (locked)</source>
        <translation>%1（已鎖定）</translation>
    </message>
    <message>
        <source>Rename layer</source>
        <translation>重新命名圖層</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Edit Text...</source>
        <translation>編輯文字...</translation>
    </message>
    <message>
        <source>Rasterize Text</source>
        <translation>點陣化文字</translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation>移除圖層</translation>
    </message>
    <message>
        <source>The layer &quot;%1&quot; is locked. Remove it all the same?</source>
        <translation>圖層「%1」已鎖定。仍要移除嗎？</translation>
    </message>
    <message>
        <source>Layer not moved</source>
        <translation>圖層未移動</translation>
    </message>
    <message>
        <source>A layer keeps its group: it can be moved among its neighbours only.</source>
        <translation>圖層只能留在所屬的群組中：只能在相鄰圖層之間移動。</translation>
    </message>
</context>
<context>
    <name>hx::paint::PaintCanvas</name>
    <message>
        <source>Image Layer</source>
        <translation>圖片圖層</translation>
    </message>
</context>
<context>
    <name>hx::paint::PaintCanvasView</name>
    <message>
        <source>Radius: %1 px</source>
        <translation>半徑：%1 px</translation>
    </message>
    <message>
        <source>Opacity: %1%</source>
        <translation>不透明度：%1%</translation>
    </message>
</context>
<context>
    <name>hx::paint::PaintRegistry</name>
    <message>
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>上色</translation>
    </message>
    <message>
        <source>Round Brush</source>
        <translation>圓形筆刷</translation>
    </message>
    <message>
        <source>Soft Round</source>
        <translation>柔邊圓形</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>麥克筆</translation>
    </message>
    <message>
        <source>Airbrush</source>
        <translation>噴槍</translation>
    </message>
    <message>
        <source>Ink Pen</source>
        <translation>墨水筆</translation>
    </message>
    <message>
        <source>Square Brush</source>
        <translation>方形筆刷</translation>
    </message>
</context>
<context>
    <name>hx::paint::PainterActionSet</name>
    <message>
        <source>Brush</source>
        <translation>筆刷</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>尺規</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭頭</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>橢圓形</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>填色</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Rect Select</source>
        <translation>矩形選取</translation>
    </message>
    <message>
        <source>Ellipse Select</source>
        <translation>橢圓選取</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>套索</translation>
    </message>
    <message>
        <source>Polygon Select</source>
        <translation>多邊形選取</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>魔術棒</translation>
    </message>
    <message>
        <source>Color Range</source>
        <translation>顏色範圍</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>清除選取範圍</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>反轉選取範圍</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation>新增圖層</translation>
    </message>
    <message>
        <source>Add White Mask</source>
        <translation>新增白色遮色片</translation>
    </message>
    <message>
        <source>Add Black Mask</source>
        <translation>新增黑色遮色片</translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation>移除圖層</translation>
    </message>
    <message>
        <source>Edit Text...</source>
        <translation>編輯文字...</translation>
    </message>
    <message>
        <source>Rasterize Text</source>
        <translation>點陣化文字</translation>
    </message>
    <message>
        <source>Insert Key</source>
        <translation>插入關鍵影格</translation>
    </message>
    <message>
        <source>Extend Key</source>
        <translation>延長關鍵影格</translation>
    </message>
    <message>
        <source>Extend Key 4 Frames</source>
        <translation>延長關鍵影格 4 格</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>刪除關鍵影格</translation>
    </message>
    <message>
        <source>Copy Key</source>
        <translation>複製關鍵影格</translation>
    </message>
    <message>
        <source>Paste Key</source>
        <translation>貼上關鍵影格</translation>
    </message>
    <message>
        <source>Delete Keys in Range</source>
        <translation>刪除範圍內的關鍵影格</translation>
    </message>
    <message>
        <source>Previous Key</source>
        <translation>上一個關鍵影格</translation>
    </message>
    <message>
        <source>Next Key</source>
        <translation>下一個關鍵影格</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>符合視窗</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Pixel Perfect</source>
        <translation>像素完美</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>時間軸</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>顏色...</translation>
    </message>
    <message>
        <source>Brush Settings</source>
        <translation>筆刷設定</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>圖層</translation>
    </message>
    <message>
        <source>Decrease Brush Size</source>
        <translation>縮小筆刷</translation>
    </message>
    <message>
        <source>Increase Brush Size</source>
        <translation>放大筆刷</translation>
    </message>
    <message>
        <source>Decrease Brush Opacity</source>
        <translation>降低筆刷不透明度</translation>
    </message>
    <message>
        <source>Increase Brush Opacity</source>
        <translation>提高筆刷不透明度</translation>
    </message>
    <message>
        <source>Non-distraction mode</source>
        <translation>專注模式</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暫停</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>上一個影格</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>下一個影格</translation>
    </message>
    <message>
        <source>Go to Start</source>
        <translation>跳至開頭</translation>
    </message>
    <message>
        <source>Go to End</source>
        <translation>跳至結尾</translation>
    </message>
    <message>
        <source>Navigation Hints</source>
        <translation>導覽提示</translation>
    </message>
    <message>
        <source>Hold this key&apos;s drawing up to the next key or the end of the timeline</source>
        <translation>將此關鍵影格的繪圖保持至下一個關鍵影格或時間軸結尾</translation>
    </message>
    <message>
        <source>Hold this key&apos;s drawing for 4 frames</source>
        <translation>將此關鍵影格的繪圖保持 4 個影格</translation>
    </message>
</context>
<context>
    <name>hx::paint::PainterWidget</name>
    <message>
        <source>Document %1</source>
        <translation>文件 %1</translation>
    </message>
    <message>
        <source>%1x%2  |  Frame %3  |  Layer: %4</source>
        <translation>%1x%2  |  影格 %3  |  圖層：%4</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>遮色片</translation>
    </message>
    <message>
        <source>Previous key</source>
        <translation>上一個關鍵影格</translation>
    </message>
    <message>
        <source>Next key</source>
        <translation>下一個關鍵影格</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>播放 / 暫停</translation>
    </message>
    <message>
        <source>Insert key</source>
        <translation>插入關鍵影格</translation>
    </message>
    <message>
        <source>Extend key</source>
        <translation>延長關鍵影格</translation>
    </message>
    <message>
        <source>Extend key 4 frames</source>
        <translation>延長關鍵影格 4 格</translation>
    </message>
    <message>
        <source>Delete key</source>
        <translation>刪除關鍵影格</translation>
    </message>
    <message>
        <source>Copy key</source>
        <translation>複製關鍵影格</translation>
    </message>
    <message>
        <source>Paste key</source>
        <translation>貼上關鍵影格</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>刪除選取內容</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>上一個影格</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>下一個影格</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>符合視窗</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Brush size -</source>
        <translation>筆刷大小 -</translation>
    </message>
    <message>
        <source>Brush size +</source>
        <translation>筆刷大小 +</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>滾輪</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Middle / Right drag</source>
        <translation>中鍵 / 右鍵拖曳</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>F / Shift+F</source>
        <translation>F / Shift+F</translation>
    </message>
    <message>
        <source>Brush radius / opacity</source>
        <translation>筆刷半徑 / 不透明度</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Pick color</source>
        <translation>取色</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>筆刷大小</translation>
    </message>
</context>
<context>
    <name>hx::paint::Stabilizer</name>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Deferred</source>
        <translation>延遲</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
</context>
<context>
    <name>hx::paint::TagPropertiesDialog</name>
    <message>
        <source>New Tag</source>
        <translation>新增標籤</translation>
    </message>
    <message>
        <source>Tag name</source>
        <translation>標籤名稱</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Tag color</source>
        <translation>標籤顏色</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>正向</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反向</translation>
    </message>
    <message>
        <source>Ping-pong</source>
        <translation>來回</translation>
    </message>
</context>
<context>
    <name>hx::paint::TextInputDialog</name>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Type text...</source>
        <translation>輸入文字...</translation>
    </message>
</context>
<context>
    <name>hx::paint::TimelineWidget</name>
    <message>
        <source>Track %1</source>
        <translation>軌道 %1</translation>
    </message>
    <message>
        <source>%1 Layer</source>
        <translation>%1 圖層</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>播放 / 暫停</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暫停</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>影格</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>Number of frames</source>
        <translation>影格數</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Range start</source>
        <translation>範圍開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Range end</source>
        <translation>範圍結束</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>範圍</translation>
    </message>
    <message>
        <source>Loop between Start and End</source>
        <translation>在開始與結束之間循環播放</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重複</translation>
    </message>
    <message>
        <source>Keep drawings visible on later frames</source>
        <translation>在之後的影格中持續顯示繪圖</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>刪除關鍵影格</translation>
    </message>
    <message>
        <source>Delete key at the current frame</source>
        <translation>刪除目前影格的關鍵影格</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Add Track</source>
        <translation>新增軌道</translation>
    </message>
    <message>
        <source>Add a track with its own layer</source>
        <translation>新增擁有獨立圖層的軌道</translation>
    </message>
    <message>
        <source>Onion skinning</source>
        <translation>洋蔥皮</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>標籤 %1</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>新增標籤</translation>
    </message>
    <message>
        <source>Tag Properties</source>
        <translation>標籤屬性</translation>
    </message>
    <message>
        <source>Paste Keys</source>
        <translation>貼上關鍵影格</translation>
    </message>
    <message>
        <source>Key hold</source>
        <translation>關鍵影格保持</translation>
    </message>
    <message>
        <source>New Tag...</source>
        <translation>新增標籤...</translation>
    </message>
    <message>
        <source>Edit Tag...</source>
        <translation>編輯標籤...</translation>
    </message>
    <message>
        <source>Delete Tag</source>
        <translation>刪除標籤</translation>
    </message>
    <message>
        <source>Rename track</source>
        <translation>重新命名軌道</translation>
    </message>
    <message>
        <source>Delete track</source>
        <translation>刪除軌道</translation>
    </message>
    <message>
        <source>Delete key here</source>
        <translation>刪除此處的關鍵影格</translation>
    </message>
    <message>
        <source>Insert key here</source>
        <translation>在此處插入關鍵影格</translation>
    </message>
    <message>
        <source>Key Properties...</source>
        <translation>關鍵影格屬性...</translation>
    </message>
    <message>
        <source>Delete selected keys</source>
        <translation>刪除所選的關鍵影格</translation>
    </message>
    <message>
        <source>Select keys in range</source>
        <translation>選取範圍內的關鍵影格</translation>
    </message>
    <message>
        <source>Select all keys</source>
        <translation>選取所有關鍵影格</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>取消全選</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Delete keys</source>
        <translation>刪除關鍵影格</translation>
    </message>
</context>
<context>
    <name>hx::paint::ToolPropertiesPanel</name>
    <message>
        <source>Brush</source>
        <translation>筆刷</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半徑</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>硬度</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>間距</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Smoothing amount</source>
        <translation>平滑強度</translation>
    </message>
    <message>
        <source>Fade in at stroke start</source>
        <translation>筆畫開頭淡入</translation>
    </message>
    <message>
        <source>Fade length</source>
        <translation>淡入長度</translation>
    </message>
    <message>
        <source>Start size</source>
        <translation>起始大小</translation>
    </message>
    <message>
        <source>Pen pressure</source>
        <translation>筆壓</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圓形</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>方形</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形狀</translation>
    </message>
    <message>
        <source>Feather</source>
        <translation>羽化</translation>
    </message>
    <message>
        <source>Grow/Shrink</source>
        <translation>擴張/收縮</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反轉</translation>
    </message>
    <message>
        <source>Grow</source>
        <translation>擴張</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>收縮</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Drag on canvas to move.</source>
        <translation>在畫布上拖曳以移動。</translation>
    </message>
    <message>
        <source>Select a tool to see its properties.</source>
        <translation>選取工具以查看其屬性。</translation>
    </message>
</context>
<context>
    <name>hx::ui::CurveProfile</name>
    <message>
        <source>Smooth</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Ease In</source>
        <translation>漸入</translation>
    </message>
    <message>
        <source>Ease Out</source>
        <translation>漸出</translation>
    </message>
    <message>
        <source>Ease In-Out</source>
        <translation>漸入漸出</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>恆定</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>線性</translation>
    </message>
</context>
<context>
    <name>hx::ui::SettingsFile</name>
    <message>
        <source>Another copy of the program is writing the file</source>
        <translation>程式的另一個副本正在寫入該檔案</translation>
    </message>
    <message>
        <source>The file could not be written</source>
        <translation>無法寫入檔案</translation>
    </message>
    <message>
        <source>The settings could not be put together in the temporary folder</source>
        <translation>無法在暫存資料夾中整理設定</translation>
    </message>
</context>
<context>
    <name>hx::ui::colorutils</name>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Eerie Black</source>
        <translation>暗夜黑</translation>
    </message>
    <message>
        <source>Jet</source>
        <translation>煤玉黑</translation>
    </message>
    <message>
        <source>Charcoal</source>
        <translation>炭灰</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>深灰</translation>
    </message>
    <message>
        <source>Dim Gray</source>
        <translation>暗灰</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Spanish Gray</source>
        <translation>西班牙灰</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>淺灰</translation>
    </message>
    <message>
        <source>Gainsboro</source>
        <translation>庚斯博羅灰</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>銀色</translation>
    </message>
    <message>
        <source>Platinum</source>
        <translation>白金色</translation>
    </message>
    <message>
        <source>White Smoke</source>
        <translation>白煙色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Blood Red</source>
        <translation>血紅</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>深紅</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>栗色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>緋紅</translation>
    </message>
    <message>
        <source>Scarlet</source>
        <translation>猩紅</translation>
    </message>
    <message>
        <source>Vermilion</source>
        <translation>朱紅</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>珊瑚色</translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation>鮭魚色</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>番茄紅</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>玫瑰色</translation>
    </message>
    <message>
        <source>Raspberry</source>
        <translation>覆盆子色</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉紅色</translation>
    </message>
    <message>
        <source>Hot Pink</source>
        <translation>亮粉紅</translation>
    </message>
    <message>
        <source>Deep Pink</source>
        <translation>深粉紅</translation>
    </message>
    <message>
        <source>Blush</source>
        <translation>腮紅色</translation>
    </message>
    <message>
        <source>Rust</source>
        <translation>鐵鏽色</translation>
    </message>
    <message>
        <source>Burnt Orange</source>
        <translation>焦橙色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Tangerine</source>
        <translation>柑橘色</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>琥珀色</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>桃色</translation>
    </message>
    <message>
        <source>Apricot</source>
        <translation>杏色</translation>
    </message>
    <message>
        <source>Dark Brown</source>
        <translation>深棕色</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>棕色</translation>
    </message>
    <message>
        <source>Sienna</source>
        <translation>赭色</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>銅色</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>青銅色</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>黃褐色</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>沙色</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>米色</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>奶油色</translation>
    </message>
    <message>
        <source>Goldenrod</source>
        <translation>金菊色</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>金色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation>檸檬黃</translation>
    </message>
    <message>
        <source>Canary</source>
        <translation>金絲雀黃</translation>
    </message>
    <message>
        <source>Chartreuse</source>
        <translation>黃綠色</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>萊姆色</translation>
    </message>
    <message>
        <source>Lime Green</source>
        <translation>萊姆綠</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>橄欖色</translation>
    </message>
    <message>
        <source>Mustard</source>
        <translation>芥末黃</translation>
    </message>
    <message>
        <source>Khaki</source>
        <translation>卡其色</translation>
    </message>
    <message>
        <source>Cream Yellow</source>
        <translation>奶油黃</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>象牙白</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>深綠</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>森林綠</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>祖母綠</translation>
    </message>
    <message>
        <source>Shamrock</source>
        <translation>三葉草綠</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>薄荷綠</translation>
    </message>
    <message>
        <source>Seafoam</source>
        <translation>海沫綠</translation>
    </message>
    <message>
        <source>Spring Green</source>
        <translation>春綠</translation>
    </message>
    <message>
        <source>Jade</source>
        <translation>玉綠</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>鼠尾草綠</translation>
    </message>
    <message>
        <source>Olive Green</source>
        <translation>橄欖綠</translation>
    </message>
    <message>
        <source>Fern</source>
        <translation>蕨綠</translation>
    </message>
    <message>
        <source>Moss</source>
        <translation>苔綠</translation>
    </message>
    <message>
        <source>Dark Teal</source>
        <translation>深藍綠</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>藍綠色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>綠松石色</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>水藍色</translation>
    </message>
    <message>
        <source>Mint Teal</source>
        <translation>薄荷藍綠</translation>
    </message>
    <message>
        <source>Light Cyan</source>
        <translation>淺青色</translation>
    </message>
    <message>
        <source>Midnight Blue</source>
        <translation>午夜藍</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>海軍藍</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>深藍</translation>
    </message>
    <message>
        <source>Royal Blue</source>
        <translation>皇家藍</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Dodger Blue</source>
        <translation>道奇藍</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>天藍</translation>
    </message>
    <message>
        <source>Cornflower</source>
        <translation>矢車菊藍</translation>
    </message>
    <message>
        <source>Steel Blue</source>
        <translation>鋼藍</translation>
    </message>
    <message>
        <source>Cadet Blue</source>
        <translation>軍校藍</translation>
    </message>
    <message>
        <source>Powder Blue</source>
        <translation>粉藍</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>靛藍</translation>
    </message>
    <message>
        <source>Periwinkle</source>
        <translation>長春花藍</translation>
    </message>
    <message>
        <source>Azure</source>
        <translation>蔚藍</translation>
    </message>
    <message>
        <source>Dark Slate</source>
        <translation>深石板色</translation>
    </message>
    <message>
        <source>Slate Gray</source>
        <translation>石板灰</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>石板色</translation>
    </message>
    <message>
        <source>Light Slate</source>
        <translation>淺石板色</translation>
    </message>
    <message>
        <source>Cool Gray</source>
        <translation>冷灰</translation>
    </message>
    <message>
        <source>Blue Gray</source>
        <translation>藍灰</translation>
    </message>
    <message>
        <source>Light Blue Gray</source>
        <translation>淺藍灰</translation>
    </message>
    <message>
        <source>Cadet Gray</source>
        <translation>軍校灰</translation>
    </message>
    <message>
        <source>Ash Gray</source>
        <translation>煙灰</translation>
    </message>
    <message>
        <source>Deep Purple</source>
        <translation>深紫</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>紫水晶色</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>薰衣草紫</translation>
    </message>
    <message>
        <source>Thistle</source>
        <translation>薊色</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>梅紫</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>蘭花紫</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>洋紅</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>紫紅</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>紫羅蘭色</translation>
    </message>
    <message>
        <source>Wisteria</source>
        <translation>紫藤色</translation>
    </message>
    <message>
        <source>Lilac</source>
        <translation>丁香紫</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>薄霧色</translation>
    </message>
    <message>
        <source>Dusty Rose</source>
        <translation>霧玫瑰色</translation>
    </message>
    <message>
        <source>Dusty Blue</source>
        <translation>霧藍</translation>
    </message>
    <message>
        <source>Dusty Green</source>
        <translation>霧綠</translation>
    </message>
    <message>
        <source>Dusty Purple</source>
        <translation>霧紫</translation>
    </message>
    <message>
        <source>Taupe</source>
        <translation>灰褐色</translation>
    </message>
    <message>
        <source>Mauve</source>
        <translation>錦葵紫</translation>
    </message>
    <message>
        <source>Pewter</source>
        <translation>白鑞灰</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>無效</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>hx::ui::components::AudioButton</name>
    <message>
        <source>Mute/Unmute</source>
        <translation>靜音/取消靜音</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
</context>
<context>
    <name>hx::ui::components::WindowButtons</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::AbstractBlock</name>
    <message>
        <source>Add block</source>
        <translation>新增區塊</translation>
    </message>
    <message>
        <source>Drag to reorder</source>
        <translation>拖曳以重新排序</translation>
    </message>
    <message>
        <source>Delete block</source>
        <translation>刪除區塊</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下移</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::AlwaysOnTopButton</name>
    <message>
        <source>Toggle always on top</source>
        <translation>切換永遠置頂</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::AudioBlock</name>
    <message>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::BlockRegistry</name>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>檢查清單</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::BorderEditor</name>
    <message>
        <source>No border</source>
        <translation>無邊框</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>細</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>粗</translation>
    </message>
    <message>
        <source>Extra Thick</source>
        <translation>特粗</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>邊框顏色</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>邊框寬度</translation>
    </message>
    <message>
        <source>Border Style</source>
        <translation>邊框樣式</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>圓角半徑</translation>
    </message>
    <message>
        <source>Reset Border</source>
        <translation>重設邊框</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::CheckListBlock</name>
    <message>
        <source>Checklist</source>
        <translation>檢查清單</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ColorButton</name>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ColorPicker</name>
    <message>
        <source>Pick Color</source>
        <translation>挑選顏色</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::CurveEditor</name>
    <message>
        <source>Apply %1 profile</source>
        <translation>套用「%1」曲線</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::EdgeOverlayToolbar</name>
    <message>
        <source>Pin (stays visible in non-distraction mode)</source>
        <translation>釘選（在專注模式下保持顯示）</translation>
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
        <translation>自訂快捷列</translation>
    </message>
    <message>
        <source>Drag and drop actions to and from the hotbar</source>
        <translation>將動作拖放至快捷列，或從快捷列拖出</translation>
    </message>
    <message>
        <source>Search actions...</source>
        <translation>搜尋動作...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>The hotbar could not be saved: %1</source>
        <translation>無法儲存快捷列：%1</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ImageBlock</name>
    <message>
        <source>Image</source>
        <translation>圖片</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ImagePreviewWidget</name>
    <message>
        <source>Reset View</source>
        <translation>重設檢視</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::LoadingPage</name>
    <message>
        <source>Loading</source>
        <translation>載入中</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>正在準備...</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::MarkdownBlock</name>
    <message>
        <source>Start typing or press &apos;+&apos; to create a new block... Or Drag and drop images, gifs or audio from the board</source>
        <translation>開始輸入，或按「+」建立新區塊... 也可以從畫板拖放圖片、GIF 或音訊</translation>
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
        <translation>確定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>捨棄</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::NoteEditorWidget</name>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::NotificationBellButton</name>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::NotificationTrayPopup</name>
    <message>
        <source>No notifications</source>
        <translation>沒有通知</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PathListEditor</name>
    <message>
        <source>Choose scripts folder</source>
        <translation>選擇指令碼資料夾</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>新增...</translation>
    </message>
    <message>
        <source>Add a scripts search folder</source>
        <translation>新增指令碼搜尋資料夾</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Remove the selected scripts folder</source>
        <translation>移除所選的指令碼資料夾</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PdfPageModel</name>
    <message>
        <source>Loading...</source>
        <translation>正在載入...</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>第 %1 頁</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PdfPageSelectorDialog</name>
    <message>
        <source>Select Page</source>
        <translation>選取頁面</translation>
    </message>
    <message>
        <source>The pages cannot be shown: this installation lacks its PDF support.</source>
        <translation>無法顯示頁面：此安裝版本缺少 PDF 支援。</translation>
    </message>
    <message>
        <source>This document has no pages to show. It may be damaged or protected with a password.</source>
        <translation>此文件沒有可顯示的頁面。它可能已損毀，或受密碼保護。</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PlaybackControls</name>
    <message>
        <source>Go to start</source>
        <translation>跳至開頭</translation>
    </message>
    <message>
        <source>Jump backward 10 frames</source>
        <translation>倒退 10 個影格</translation>
    </message>
    <message>
        <source>Go to previous frame</source>
        <translation>跳至上一個影格</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暫停</translation>
    </message>
    <message>
        <source>Go to next frame</source>
        <translation>跳至下一個影格</translation>
    </message>
    <message>
        <source>Jump forward 10 frames</source>
        <translation>前進 10 個影格</translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation>跳至結尾</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>播放位置</translation>
    </message>
    <message>
        <source>Select page</source>
        <translation>選取頁面</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>播放速度</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PointerInputButton</name>
    <message>
        <source>Click to capture...</source>
        <translation>按一下以擷取...</translation>
    </message>
    <message>
        <source>Press mouse/stylus button to capture...</source>
        <translation>按下滑鼠/觸控筆按鈕以擷取...</translation>
    </message>
    <message>
        <source>Click to capture mouse/stylus button
Double-click to clear</source>
        <translation>按一下以擷取滑鼠/觸控筆按鈕
按兩下以清除</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Click to hide history</source>
        <translation>按一下以隱藏記錄</translation>
    </message>
    <message>
        <source> (%1 more)</source>
        <translation>（還有 %1 個）</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::SettingsEditor</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Search settings...</source>
        <translation>搜尋設定...</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>重設為預設值</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>儲存設定</translation>
    </message>
    <message>
        <source>Conflicts: %1</source>
        <translation>衝突：%1</translation>
    </message>
    <message>
        <source>Every setting of every category goes back to its default, shortcuts included. This cannot be undone.</source>
        <translation>所有類別的所有設定都會還原為預設值，包括快速鍵。此動作無法復原。</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ShortcutConflictPopup</name>
    <message>
        <source>Rebind the conflicting shortcuts, then press Apply.</source>
        <translation>請重新指派有衝突的快速鍵，然後按「套用」。</translation>
    </message>
    <message>
        <source>Shortcut conflict</source>
        <translation>快速鍵衝突</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already assigned to &apos;%2&apos;.</source>
        <translation>「%1」已指派給「%2」。</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::TagsEditor</name>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Add new tag</source>
        <translation>新增標籤</translation>
    </message>
    <message>
        <source>Auto-tag image</source>
        <translation>自動為圖片加上標籤</translation>
    </message>
    <message>
        <source>Tagging…</source>
        <translation>正在加上標籤…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::TextFormatEditor</name>
    <message>
        <source>Text color</source>
        <translation>文字顏色</translation>
    </message>
    <message>
        <source>Text highlight</source>
        <translation>文字醒目提示</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>背景顏色</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>底線</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>靠左對齊</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>置中對齊</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>靠右對齊</translation>
    </message>
    <message>
        <source>Clear formatting</source>
        <translation>清除格式</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ThumbnailEdit</name>
    <message>
        <source>Pick image...</source>
        <translation>挑選圖片...</translation>
    </message>
    <message>
        <source>Reset pan and zoom</source>
        <translation>重設平移與縮放</translation>
    </message>
    <message>
        <source>Images </source>
        <translation>圖片 </translation>
    </message>
    <message>
        <source>All files </source>
        <translation>所有檔案 </translation>
    </message>
    <message>
        <source>Pick image</source>
        <translation>挑選圖片</translation>
    </message>
    <message>
        <source>Drop an image or right click to browse</source>
        <translation>拖放圖片，或按右鍵瀏覽</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture that can be read.</source>
        <translation>「%1」不是可讀取的圖片。</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::TimecodeEdit</name>
    <message>
        <source>Supported formats: HH:MM:SS.mmm and 1h 34m 25s</source>
        <translation>支援的格式：HH:MM:SS.mmm 和 1h 34m 25s</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ToastWidget</name>
    <message>
        <source>Details</source>
        <translation>詳細資訊</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::VideoTrimTimeline</name>
    <message>
        <source>Set start trim time here</source>
        <translation>將修剪開始時間設於此處</translation>
    </message>
    <message>
        <source>Set end trim time here</source>
        <translation>將修剪結束時間設於此處</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::VoiceMemoRecorderWidget</name>
    <message>
        <source>type file name...</source>
        <translation>輸入檔案名稱...</translation>
    </message>
    <message>
        <source>Name for this voice memo</source>
        <translation>此語音備忘錄的名稱</translation>
    </message>
    <message>
        <source>Microphone input device</source>
        <translation>麥克風輸入裝置</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>語音備忘錄</translation>
    </message>
    <message>
        <source>Play / stop preview</source>
        <translation>播放 / 停止預覽</translation>
    </message>
    <message>
        <source>Delete recording</source>
        <translation>刪除錄音</translation>
    </message>
    <message>
        <source>Recording gain (%)</source>
        <translation>錄音增益 (%)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Record / stop</source>
        <translation>錄音 / 停止</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>沒有輸入裝置</translation>
    </message>
    <message>
        <source>Microphone could not be opened</source>
        <translation>無法開啟麥克風</translation>
    </message>
    <message>
        <source>The microphone could not be opened. Check System Settings &gt; Privacy &amp; Security &gt; Microphone, then try again.</source>
        <translation>無法開啟麥克風。請檢查「系統設定 &gt; 隱私權與安全性 &gt; 麥克風」，然後再試一次。</translation>
    </message>
    <message>
        <source>No audio input device available</source>
        <translation>沒有可用的音訊輸入裝置</translation>
    </message>
    <message>
        <source>Microphone access needed</source>
        <translation>需要麥克風存取權</translation>
    </message>
    <message>
        <source>Enable microphone access in System Settings &gt; Privacy &amp; Security &gt; Microphone, then try again.</source>
        <translation>請在「系統設定 &gt; 隱私權與安全性 &gt; 麥克風」中啟用麥克風存取權，然後再試一次。</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>開啟設定</translation>
    </message>
    <message>
        <source>Could not open the selected audio file.</source>
        <translation>無法開啟所選的音訊檔案。</translation>
    </message>
    <message>
        <source>The microphone could not be opened. Check that it is plugged in and that no other program is using it, then try again.</source>
        <translation>無法開啟麥克風。請確認麥克風已連接，且沒有其他程式正在使用，然後再試一次。</translation>
    </message>
</context>
<context>
    <name>missingfile::BulkRedownloader</name>
    <message>
        <source>The item was removed</source>
        <translation>該項目已被移除</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::McpIntegrationDialog</name>
    <message>
        <source>MCP Integration</source>
        <translation>MCP 整合</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>複製 URL</translation>
    </message>
    <message>
        <source>Copy mcp.json</source>
        <translation>複製 mcp.json</translation>
    </message>
    <message>
        <source>Copy system prompt</source>
        <translation>複製系統提示詞</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>伺服器</translation>
    </message>
    <message>
        <source>Connect a client</source>
        <translation>連接用戶端</translation>
    </message>
    <message>
        <source>Local vision</source>
        <translation>本機視覺</translation>
    </message>
    <message>
        <source>AI system prompt</source>
        <translation>AI 系統提示詞</translation>
    </message>
    <message>
        <source>Connect Unsloth Desktop (recommended), LM Studio, or another MCP client to this running Tessary instance.</source>
        <translation>將 Unsloth Desktop（建議）、LM Studio 或其他 MCP 用戶端連接至這個執行中的 Tessary 執行個體。</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>Unsloth Desktop</source>
        <translation>Unsloth Desktop</translation>
    </message>
    <message>
        <source>1. Open the MCP dialog in Unsloth Desktop and choose Add custom MCP.</source>
        <translation>1. 在 Unsloth Desktop 中開啟 MCP 對話方塊，然後選擇「Add custom MCP」。</translation>
    </message>
    <message>
        <source>2. Paste the server URL above and leave authentication and headers empty; the token is already in the URL.</source>
        <translation>2. 貼上上方的伺服器 URL，驗證和標頭欄位留空；權杖已包含在 URL 中。</translation>
    </message>
    <message>
        <source>3. Save and refresh the tools. A board must be open in Tessary for the board tools to appear.</source>
        <translation>3. 儲存並重新整理工具。必須在 Tessary 中開啟畫板，畫板工具才會出現。</translation>
    </message>
    <message>
        <source>If Remote/LAN access is enabled, the loopback URL still works on this machine.</source>
        <translation>若已啟用遠端/區域網路存取，本機迴路 URL 在這台電腦上仍可使用。</translation>
    </message>
    <message>
        <source>LM Studio</source>
        <translation>LM Studio</translation>
    </message>
    <message>
        <source>Add this entry to mcp.json, then enable it in LM Studio&apos;s MCP panel:</source>
        <translation>將此項目加入 mcp.json，然後在 LM Studio 的 MCP 面板中啟用：</translation>
    </message>
    <message>
        <source>Any MCP client that accepts a streamable HTTP URL can use the same URL.</source>
        <translation>任何接受可串流 HTTP URL 的 MCP 用戶端都能使用相同的 URL。</translation>
    </message>
    <message>
        <source>Local vision endpoint (used by analyze_images):</source>
        <translation>本機視覺端點（供 analyze_images 使用）：</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>端點</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API 金鑰</translation>
    </message>
    <message>
        <source>Copy this system prompt into your AI client for better results with small local models:</source>
        <translation>將此系統提示詞複製到您的 AI 用戶端，使用小型本機模型時可獲得更好的結果：</translation>
    </message>
    <message>
        <source>Changes apply immediately. Restart your AI client after adding or changing the server.</source>
        <translation>變更會立即生效。新增或變更伺服器後，請重新啟動您的 AI 用戶端。</translation>
    </message>
    <message>
        <source>Enable MCP server</source>
        <translation>啟用 MCP 伺服器</translation>
    </message>
    <message>
        <source>Allow MCP clients to edit boards</source>
        <translation>允許 MCP 用戶端編輯畫板</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>測試</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>建議</translation>
    </message>
    <message>
        <source>Auto (first loaded model)</source>
        <translation>自動（第一個已載入的模型）</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>選用</translation>
    </message>
    <message>
        <source>Endpoint unavailable: %1</source>
        <translation>端點無法使用：%1</translation>
    </message>
    <message>
        <source>Endpoint responded.</source>
        <translation>端點已回應。</translation>
    </message>
    <message>
        <source>Endpoint responded at %1. Models: %2</source>
        <translation>端點已在 %1 回應。模型：%2</translation>
    </message>
    <message>
        <source>MCP server is running.</source>
        <translation>MCP 伺服器正在執行。</translation>
    </message>
    <message>
        <source>MCP server is stopped.</source>
        <translation>MCP 伺服器已停止。</translation>
    </message>
    <message>
        <source>MCP server is stopped: %1</source>
        <translation>MCP 伺服器已停止：%1</translation>
    </message>
    <message>
        <source>MCP server is disabled.</source>
        <translation>MCP 伺服器已停用。</translation>
    </message>
    <message>
        <source>Enable the server to get the URL.</source>
        <translation>啟用伺服器以取得 URL。</translation>
    </message>
    <message>
        <source>Images will be sent to this server. Use a trusted local endpoint.</source>
        <translation>圖片將會傳送至此伺服器。請使用受信任的本機端點。</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已複製</translation>
    </message>
    <message>
        <source>The credential store refused the API key, so it is kept only until the program ends.</source>
        <translation>憑證儲存區拒絕了 API 金鑰，因此它只保留到程式結束為止。</translation>
    </message>
    <message>
        <source>The credential store refused the token of this URL, so the URL works only until the program ends.</source>
        <translation>憑證儲存區拒絕了此 URL 的權杖，因此此 URL 只在程式結束前有效。</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptConsoleWindow</name>
    <message>
        <source>Open Script</source>
        <translation>開啟指令碼</translation>
    </message>
    <message>
        <source>Luau scripts (*.luau *.lua)</source>
        <translation>Luau 指令碼 (*.luau *.lua)</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>找不到檔案：%1</translation>
    </message>
    <message>
        <source>Save Script</source>
        <translation>儲存指令碼</translation>
    </message>
    <message>
        <source>Luau scripts (*.luau)</source>
        <translation>Luau 指令碼 (*.luau)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>「%1」已存在。要取代它嗎？</translation>
    </message>
    <message>
        <source>Recent Scripts</source>
        <translation>最近使用的指令碼</translation>
    </message>
    <message>
        <source>No recent scripts</source>
        <translation>沒有最近使用的指令碼</translation>
    </message>
    <message>
        <source>Clear Recent Scripts</source>
        <translation>清除最近使用的指令碼</translation>
    </message>
    <message>
        <source>New Script</source>
        <translation>新增指令碼</translation>
    </message>
    <message>
        <source>Create a new script tab</source>
        <translation>建立新的指令碼分頁</translation>
    </message>
    <message>
        <source>Open Script...</source>
        <translation>開啟指令碼...</translation>
    </message>
    <message>
        <source>Open a Luau script in a new tab</source>
        <translation>在新分頁中開啟 Luau 指令碼</translation>
    </message>
    <message>
        <source>Save the active script</source>
        <translation>儲存目前的指令碼</translation>
    </message>
    <message>
        <source>Save Script As...</source>
        <translation>另存指令碼...</translation>
    </message>
    <message>
        <source>Save the active script under a new name</source>
        <translation>以新名稱儲存目前的指令碼</translation>
    </message>
    <message>
        <source>Register as Action...</source>
        <translation>註冊為動作...</translation>
    </message>
    <message>
        <source>Add the script to the Scripts menu as a plugin action</source>
        <translation>將此指令碼以外掛程式動作的形式加入「指令碼」選單</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>關閉分頁</translation>
    </message>
    <message>
        <source>Close the active script tab</source>
        <translation>關閉目前的指令碼分頁</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>執行指令碼</translation>
    </message>
    <message>
        <source>Run the selection, or the whole script when nothing is selected</source>
        <translation>執行選取範圍；未選取任何內容時執行整個指令碼</translation>
    </message>
    <message>
        <source>Run Selection</source>
        <translation>執行選取範圍</translation>
    </message>
    <message>
        <source>Run the selected text (Ctrl+Enter in the editor)</source>
        <translation>執行所選的文字（在編輯器中按 Ctrl+Enter）</translation>
    </message>
    <message>
        <source>Reload Scripts</source>
        <translation>重新載入指令碼</translation>
    </message>
    <message>
        <source>Reload all script plugins</source>
        <translation>重新載入所有指令碼外掛程式</translation>
    </message>
    <message>
        <source>Clear Output</source>
        <translation>清除輸出</translation>
    </message>
    <message>
        <source>Clear the output pane</source>
        <translation>清除輸出窗格</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>輸出</translation>
    </message>
    <message>
        <source>Show or hide the script output panel</source>
        <translation>顯示或隱藏指令碼輸出面板</translation>
    </message>
    <message>
        <source>Wrap Text</source>
        <translation>自動換行</translation>
    </message>
    <message>
        <source>Toggle line wrapping in the output pane</source>
        <translation>切換輸出窗格的自動換行</translation>
    </message>
    <message>
        <source>Show Whitespace</source>
        <translation>顯示空白字元</translation>
    </message>
    <message>
        <source>Show tabs and spaces as visible characters</source>
        <translation>以可見字元顯示定位字元與空格</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>快速說明</translation>
    </message>
    <message>
        <source>Show the documentation panel for the symbol under the caret</source>
        <translation>顯示插入點所在符號的說明文件面板</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>範本</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>執行</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Enter Luau code. Press Ctrl+Enter to run the selection or the whole script.</source>
        <translation>輸入 Luau 程式碼。按 Ctrl+Enter 可執行選取範圍或整個指令碼。</translation>
    </message>
    <message>
        <source>Script output</source>
        <translation>指令碼輸出</translation>
    </message>
    <message>
        <source>Place the caret over an API member to see its documentation. Press Ctrl+Space to list completions.</source>
        <translation>將插入點移至 API 成員上即可查看其說明文件。按 Ctrl+Space 可列出自動完成項目。</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <translation>錯誤：%1</translation>
    </message>
    <message>
        <source>At %1:%2</source>
        <translation>位置 %1:%2</translation>
    </message>
    <message>
        <source>Finished in %1 ms</source>
        <translation>已完成，耗時 %1 毫秒</translation>
    </message>
    <message>
        <source>Register as Action</source>
        <translation>註冊為動作</translation>
    </message>
    <message>
        <source>The script is empty. Write or select some code first.</source>
        <translation>指令碼是空的。請先撰寫或選取一些程式碼。</translation>
    </message>
    <message>
        <source>Action name</source>
        <translation>動作名稱</translation>
    </message>
    <message>
        <source>Enter a name for the action.</source>
        <translation>輸入動作的名稱。</translation>
    </message>
    <message>
        <source>Script action registered</source>
        <translation>已註冊指令碼動作</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is available in the Scripts menu.</source>
        <translation>「%1」已可在「指令碼」選單中使用。</translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <translation>未命名 %1</translation>
    </message>
    <message>
        <source>Script Console</source>
        <translation>指令碼主控台</translation>
    </message>
    <message>
        <source>Close Script</source>
        <translation>關閉指令碼</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has unsaved changes. Save before closing?</source>
        <translation>「%1」有未儲存的變更。要在關閉前儲存嗎？</translation>
    </message>
    <message>
        <source>A script of the console is still running and may be waiting for you in a dialog: run this once it has ended.</source>
        <translation>主控台中的一個指令碼仍在執行，可能正在對話方塊中等待您：請在它結束後再執行此指令碼。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in another tab. Close that tab first, or save under another name.</source>
        <translation>「%1」已在另一個分頁中開啟。請先關閉那個分頁，或以其他名稱儲存。</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptInputDialog</name>
    <message>
        <source>Input</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>This form has no fields.</source>
        <translation>此表單沒有任何欄位。</translation>
    </message>
    <message>
        <source>Asked by an MCP client:</source>
        <translation>由 MCP 用戶端要求：</translation>
    </message>
    <message>
        <source>Asked by an automation client:</source>
        <translation>由自動化用戶端要求：</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptPluginManager</name>
    <message>
        <source>Plugins</source>
        <translation>外掛程式</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptingService</name>
    <message>
        <source>Script Console</source>
        <translation>指令碼主控台</translation>
    </message>
    <message>
        <source>Open the Tessary script console</source>
        <translation>開啟 Tessary 指令碼主控台</translation>
    </message>
    <message>
        <source>Run Script File...</source>
        <translation>執行指令碼檔案...</translation>
    </message>
    <message>
        <source>Run a .luau script file</source>
        <translation>執行 .luau 指令碼檔案</translation>
    </message>
    <message>
        <source>Reload Scripts</source>
        <translation>重新載入指令碼</translation>
    </message>
    <message>
        <source>Reload all script plugins</source>
        <translation>重新載入所有指令碼外掛程式</translation>
    </message>
    <message>
        <source>Open Scripts Folder</source>
        <translation>開啟指令碼資料夾</translation>
    </message>
    <message>
        <source>Open the user scripts folder</source>
        <translation>開啟使用者指令碼資料夾</translation>
    </message>
    <message>
        <source>Export Scripting Stubs...</source>
        <translation>匯出指令碼型別定義...</translation>
    </message>
    <message>
        <source>Write tessary.d.luau for editor autocompletion</source>
        <translation>寫入 tessary.d.luau 以供編輯器自動完成</translation>
    </message>
    <message>
        <source>MCP Integration...</source>
        <translation>MCP 整合...</translation>
    </message>
    <message>
        <source>Connect Unsloth Desktop (recommended), LM Studio, or another MCP client</source>
        <translation>連接 Unsloth Desktop（建議）、LM Studio 或其他 MCP 用戶端</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>指令碼</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>執行指令碼</translation>
    </message>
    <message>
        <source>Luau scripts (*.luau *.lua)</source>
        <translation>Luau 指令碼 (*.luau *.lua)</translation>
    </message>
    <message>
        <source>Export Scripting Stubs</source>
        <translation>匯出指令碼型別定義</translation>
    </message>
    <message>
        <source>Scripting stubs exported</source>
        <translation>已匯出指令碼型別定義</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>匯出失敗</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>無法寫入 %1</translation>
    </message>
    <message>
        <source>Script action failed</source>
        <translation>指令碼動作失敗</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>以及其他 %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>No additional permissions</source>
        <translation>沒有額外的權限</translation>
    </message>
    <message>
        <source>Allow the script plugin &quot;%1&quot; to run?

Requested permissions:
%2

Only trust scripts you understand. Scripts can modify the current board, but their changes are undoable.</source>
        <translation>要允許指令碼外掛程式「%1」執行嗎？

要求的權限：
%2

請只信任您了解的指令碼。指令碼可以修改目前的畫板，但其變更可以復原。</translation>
    </message>
    <message>
        <source>Trust Script Plugin</source>
        <translation>信任指令碼外掛程式</translation>
    </message>
    <message>
        <source>Preferences are not available.</source>
        <translation>偏好設定無法使用。</translation>
    </message>
    <message>
        <source>Scripting is disabled.</source>
        <translation>指令碼已停用。</translation>
    </message>
    <message>
        <source>The script could not be loaded as an action: %1</source>
        <translation>無法將指令碼載入為動作：%1</translation>
    </message>
    <message>
        <source>The action is saved, but plugins are not loaded because loading them is turned off in the preferences.</source>
        <translation>動作已儲存，但由於在偏好設定中關閉了外掛程式載入，外掛程式不會被載入。</translation>
    </message>
    <message>
        <source>The automation server is off</source>
        <translation>自動化伺服器已關閉</translation>
    </message>
    <message>
        <source>It is larger than the %1 MB that a script file may be.</source>
        <translation>它超過了指令碼檔案允許的 %1 MB。</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2</source>
        <translation>無法開啟「%1」：
%2</translation>
    </message>
</context>
</TS>
