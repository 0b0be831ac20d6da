<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AiAttachmentsWidget</name>
    <message>
        <source>Add media...</source>
        <translation>添加媒体...</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot; — %2 exceeds the %3 MB media limit.</source>
        <translation>已跳过“%1”：%2 超出了 %3 MB 的媒体大小限制。</translation>
    </message>
    <message>
        <source>Add media</source>
        <translation>添加媒体</translation>
    </message>
    <message>
        <source>Media (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.tif *.tiff *.mp4 *.webm *.mov *.mkv *.avi *.m4v)</source>
        <translation>媒体 (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.tif *.tiff *.mp4 *.webm *.mov *.mkv *.avi *.m4v)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>img</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>✕</source>
        <translation>✕</translation>
    </message>
    <message>
        <source>Remove media</source>
        <translation>移除媒体</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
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
        <translation>AI 编辑</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Additional parameters</source>
        <translation>附加参数</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示词</translation>
    </message>
    <message>
        <source>type your prompt here...</source>
        <translation>在此输入提示词...</translation>
    </message>
    <message>
        <source>Reset all</source>
        <translation>全部重置</translation>
    </message>
    <message>
        <source>Media limit</source>
        <translation>媒体数量上限</translation>
    </message>
</context>
<context>
    <name>AiImageEditor</name>
    <message>
        <source>AI Edit</source>
        <translation>AI 编辑</translation>
    </message>
    <message>
        <source>No AI model supports the current selection.</source>
        <translation>没有可处理当前所选内容的 AI 模型。</translation>
    </message>
    <message>
        <source>The selected AI model is no longer available.</source>
        <translation>所选 AI 模型已不可用。</translation>
    </message>
    <message>
        <source>AI service returned no usable job.</source>
        <translation>AI 服务未返回可用的任务。</translation>
    </message>
    <message>
        <source>AI service returned no output.</source>
        <translation>AI 服务未返回任何输出。</translation>
    </message>
    <message>
        <source>AI service returned a result address that is not a web address.</source>
        <translation>AI 服务返回的结果地址不是网址。</translation>
    </message>
    <message>
        <source>AI service did not return a usable job.</source>
        <translation>AI 服务没有返回可用的任务。</translation>
    </message>
    <message>
        <source>AI edit timed out.</source>
        <translation>AI 编辑超时。</translation>
    </message>
    <message>
        <source>Failed to download the result.</source>
        <translation>下载结果失败。</translation>
    </message>
    <message>
        <source>Running AI edit...</source>
        <translation>正在进行 AI 编辑...</translation>
    </message>
    <message>
        <source>AI edit complete</source>
        <translation>AI 编辑已完成</translation>
    </message>
    <message>
        <source>The generated video was added to your board.</source>
        <translation>生成的视频已添加到画板。</translation>
    </message>
    <message>
        <source>The generated image was added to your board.</source>
        <translation>生成的图像已添加到画板。</translation>
    </message>
    <message>
        <source>Show result</source>
        <translation>显示结果</translation>
    </message>
    <message>
        <source>Insufficient credits</source>
        <translation>额度不足</translation>
    </message>
    <message>
        <source>This model costs %1 per run.
You do not have enough credits. Top up your balance to continue?</source>
        <translation>此模型每次运行需花费 %1。
您的额度不足。是否充值以继续？</translation>
    </message>
    <message>
        <source>Top up</source>
        <translation>充值</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Credits dashboard URL is not configured.</source>
        <translation>未配置额度控制台网址。</translation>
    </message>
    <message>
        <source>Could not open the credits dashboard.</source>
        <translation>无法打开额度控制台。</translation>
    </message>
    <message>
        <source>Credits dashboard opened</source>
        <translation>已打开额度控制台</translation>
    </message>
    <message>
        <source>Top up your credits in the browser, then retry the AI edit.</source>
        <translation>请在浏览器中充值额度，然后重试 AI 编辑。</translation>
    </message>
    <message>
        <source>AI edit failed</source>
        <translation>AI 编辑失败</translation>
    </message>
    <message>
        <source>The board was closed before the AI edit finished.</source>
        <translation>画板在 AI 编辑完成前已关闭。</translation>
    </message>
    <message>
        <source>The board is read-only.</source>
        <translation>画板为只读。</translation>
    </message>
    <message>
        <source>The result could not be added to the board.</source>
        <translation>无法将结果添加到画板。</translation>
    </message>
</context>
<context>
    <name>AiImageRequestSubsystem</name>
    <message>
        <source>AI %1 timed out.</source>
        <translation>AI %1 超时。</translation>
    </message>
    <message>
        <source>Could not prepare the image.</source>
        <translation>无法准备图像。</translation>
    </message>
    <message>
        <source>Sign in required to use AI %1.</source>
        <translation>需要登录才能使用 AI %1。</translation>
    </message>
    <message>
        <source>Not enough credits for AI %1.</source>
        <translation>额度不足，无法使用 AI %1。</translation>
    </message>
    <message>
        <source>AI %1 failed.</source>
        <translation>AI %1 失败。</translation>
    </message>
</context>
<context>
    <name>AiInferenceClient</name>
    <message>
        <source>Request payload is %1 — max allowed is %2 MB.</source>
        <translation>请求数据大小为 %1，最大允许 %2 MB。</translation>
    </message>
    <message>
        <source>The AI platform is not configured.</source>
        <translation>未配置 AI 平台。</translation>
    </message>
    <message>
        <source>Authentication is not configured.</source>
        <translation>未配置身份验证。</translation>
    </message>
    <message>
        <source>Sign in to use AI features.</source>
        <translation>登录后即可使用 AI 功能。</translation>
    </message>
</context>
<context>
    <name>AnimationTagDropdown</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>AnnotationEditorWindow</name>
    <message>
        <source>Annotation</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>Media Frame</source>
        <translation>媒体帧</translation>
    </message>
    <message>
        <source>The project content folder is not available.</source>
        <translation>项目内容文件夹不可用。</translation>
    </message>
    <message>
        <source>Rendering annotation...</source>
        <translation>正在渲染标注...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>Preparing frames...</source>
        <translation>正在准备帧...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>导航</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Annotate - %1</source>
        <translation>标注 - %1</translation>
    </message>
    <message>
        <source>Save changes to this annotation before closing?</source>
        <translation>关闭前是否保存对此标注的更改？</translation>
    </message>
    <message>
        <source>Could not determine the media properties for this item.</source>
        <translation>无法确定此元素的媒体属性。</translation>
    </message>
    <message>
        <source>The annotation file of this item cannot be read: a newer version of the program may have written it, or it is damaged. Saving replaces it with this drawing. Save anyway?</source>
        <translation>无法读取此元素的标注文件：可能是较新版本的程序写入的，或者文件已损坏。保存会用此绘图替换它。仍要保存吗？</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2</source>
        <translation>无法打开“%1”：
%2</translation>
    </message>
    <message>
        <source>The annotation of this item was changed on the board since the editor read it. Saving replaces that with this drawing. Save anyway?</source>
        <translation>此项目的注释在编辑器读取后已在画板上被更改。保存将用此绘图替换它。仍要保存吗？</translation>
    </message>
    <message>
        <source>The board is read-only, so the annotation cannot be saved. It stays here until the board can take it.</source>
        <translation>画板为只读，因此无法保存注释。它会留在这里，直到画板可以接收它。</translation>
    </message>
    <message>
        <source>Could not remove &apos;%1&apos;.</source>
        <translation>无法删除 &apos;%1&apos;。</translation>
    </message>
    <message>
        <source>The item was removed before its annotation was saved, and its drawing could not be kept.</source>
        <translation>元素在其注释保存之前已被移除，其绘图无法保留。</translation>
    </message>
</context>
<context>
    <name>AnnotationFileWriter</name>
    <message>
        <source>Failed to encode annotation frame %1.</source>
        <translation>无法编码标注帧 %1。</translation>
    </message>
    <message>
        <source>Annotation manifest is too large.</source>
        <translation>标注清单文件过大。</translation>
    </message>
    <message>
        <source>Could not write &apos;%1&apos;.</source>
        <translation>无法写入“%1”。</translation>
    </message>
</context>
<context>
    <name>AnnotationFrameCache</name>
    <message>
        <source>Could not start the frame extraction thread.</source>
        <translation>无法启动帧提取线程。</translation>
    </message>
    <message>
        <source>Frame extraction was cancelled.</source>
        <translation>帧提取已取消。</translation>
    </message>
    <message>
        <source>No frames could be extracted.</source>
        <translation>未能提取任何帧。</translation>
    </message>
    <message>
        <source>Could not read the GIF file.</source>
        <translation>无法读取 GIF 文件。</translation>
    </message>
    <message>
        <source>Could not read the image file.</source>
        <translation>无法读取图像文件。</translation>
    </message>
    <message>
        <source>Could not create a temporary folder.</source>
        <translation>无法创建临时文件夹。</translation>
    </message>
    <message>
        <source>Could not write extracted frame %1.</source>
        <translation>无法写入提取的帧 %1。</translation>
    </message>
    <message>
        <source>Could not start ffmpeg: %1</source>
        <translation>无法启动 ffmpeg：%1</translation>
    </message>
    <message>
        <source>ffmpeg failed to extract frames: %1</source>
        <translation>ffmpeg 提取帧失败：%1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>ffmpeg did not produce any frames.</source>
        <translation>ffmpeg 未生成任何帧。</translation>
    </message>
    <message>
        <source>Could not open the video file.</source>
        <translation>无法打开视频文件。</translation>
    </message>
</context>
<context>
    <name>ArrowItemsEditor</name>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
</context>
<context>
    <name>AudioUtilsSubsystem</name>
    <message>
        <source>Invalid file path or duration</source>
        <translation>文件路径或时长无效</translation>
    </message>
    <message>
        <source>Failed to decode waveform</source>
        <translation>波形解码失败</translation>
    </message>
</context>
<context>
    <name>AuthManager</name>
    <message>
        <source>Sign-in is not configured.</source>
        <translation>未配置登录服务。</translation>
    </message>
    <message>
        <source>Unable to start local callback server</source>
        <translation>无法启动本地回调服务器</translation>
    </message>
    <message>
        <source>The browser&apos;s answer was not a sign-in callback.</source>
        <translation>浏览器返回的不是登录回调。</translation>
    </message>
    <message>
        <source>OAuth state mismatch</source>
        <translation>OAuth 状态不匹配</translation>
    </message>
    <message>
        <source>Authorization code missing</source>
        <translation>缺少授权码</translation>
    </message>
    <message>
        <source>Token exchange failed</source>
        <translation>令牌交换失败</translation>
    </message>
    <message>
        <source>No refresh token available</source>
        <translation>没有可用的刷新令牌</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>会话已过期</translation>
    </message>
    <message>
        <source>Refresh response missing token</source>
        <translation>刷新响应中缺少令牌</translation>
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
        <translation>设置 Z 值</translation>
    </message>
</context>
<context>
    <name>BoardCanvas</name>
    <message>
        <source>Note</source>
        <translation>笔记</translation>
    </message>
    <message>
        <source>Customize hotbar</source>
        <translation>自定义快捷栏</translation>
    </message>
    <message>
        <source>Downloading complete</source>
        <translation>下载完成</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>定位</translation>
    </message>
    <message>
        <source>Drop items</source>
        <translation>放置元素</translation>
    </message>
    <message>
        <source>Add items from folder</source>
        <translation>从文件夹添加元素</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>提取音频</translation>
    </message>
    <message>
        <source>Cannot extract audio: no active project.</source>
        <translation>无法提取音频：没有打开的项目。</translation>
    </message>
    <message>
        <source>Invalid selection</source>
        <translation>所选内容无效</translation>
    </message>
    <message>
        <source>Select exactly one image, video, pdf or gif item</source>
        <translation>请只选择一个图像、视频、PDF 或 GIF 元素</translation>
    </message>
    <message>
        <source>Select desired number of colors</source>
        <translation>选择所需的颜色数量</translation>
    </message>
    <message>
        <source>Create palette</source>
        <translation>创建调色板</translation>
    </message>
    <message>
        <source>Go to time</source>
        <translation>跳转到时间</translation>
    </message>
    <message>
        <source>Select export folder</source>
        <translation>选择导出文件夹</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Failed to get video info: %1</source>
        <translation>获取视频信息失败：%1</translation>
    </message>
    <message>
        <source>Resizing video...</source>
        <translation>正在调整视频尺寸...</translation>
    </message>
    <message>
        <source>Video resize error</source>
        <translation>视频尺寸调整错误</translation>
    </message>
    <message>
        <source>Resize Video</source>
        <translation>调整视频尺寸</translation>
    </message>
    <message>
        <source>Enter target width (px):</source>
        <translation>输入目标宽度 (px)：</translation>
    </message>
    <message>
        <source>Exporting selection...</source>
        <translation>正在导出所选内容...</translation>
    </message>
    <message>
        <source>Preparing high-res frames...</source>
        <translation>正在准备高分辨率帧...</translation>
    </message>
    <message>
        <source>Rendering frames...</source>
        <translation>正在渲染帧...</translation>
    </message>
    <message>
        <source>Extract frames</source>
        <translation>提取帧</translation>
    </message>
    <message>
        <source>Rendering selection...</source>
        <translation>正在渲染所选内容...</translation>
    </message>
    <message>
        <source>Rendering selection (high-res)...</source>
        <translation>正在渲染所选内容（高分辨率）...</translation>
    </message>
    <message>
        <source>Saving image to disk...</source>
        <translation>正在将图像保存到磁盘...</translation>
    </message>
    <message>
        <source>Extract Selection</source>
        <translation>提取所选内容</translation>
    </message>
    <message>
        <source>Copying image to clipboard...</source>
        <translation>正在将图像复制到剪贴板...</translation>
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
        <translation>显示结果</translation>
    </message>
    <message>
        <source>Extracting frames...</source>
        <translation>正在提取帧...</translation>
    </message>
    <message>
        <source>Frames extracted</source>
        <translation>帧已提取</translation>
    </message>
    <message>
        <source>Could not convert audio</source>
        <translation>无法转换音频</translation>
    </message>
    <message>
        <source>The selected audio file could not be loaded into the recorder.</source>
        <translation>无法将所选音频文件载入录音器。</translation>
    </message>
    <message>
        <source>Could not load audio</source>
        <translation>无法加载音频</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>Nothing could be downloaded from the dropped address</source>
        <translation>无法从拖入的地址下载任何内容</translation>
    </message>
    <message>
        <source>Could not save the voice memo</source>
        <translation>无法保存语音备忘录</translation>
    </message>
    <message>
        <source>The memo could not be written to the project&apos;s content folder.</source>
        <translation>无法将备忘录写入项目内容文件夹。</translation>
    </message>
    <message>
        <source>Edit Voice Memo</source>
        <translation>编辑语音备忘录</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) downloaded</source>
        <translation>
            <numerusform>已下载 %n 个元素</numerusform>
        </translation>
    </message>
    <message>
        <source>Trim failed</source>
        <translation>修剪失败</translation>
    </message>
    <message>
        <source>Nothing could be exported from &quot;%1&quot;.</source>
        <translation>无法从&quot;%1&quot;导出任何内容。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied, so the board shows it from where it is.</source>
        <translation>无法复制“%1”，因此画板从其原位置显示该文件。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied (%2), so the board shows it from where it is.</source>
        <translation>无法复制“%1”（%2），因此画板从其原位置显示该文件。</translation>
    </message>
    <message>
        <source>File not copied into the project</source>
        <translation>文件未复制到项目中</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) extracted</source>
        <translation>
            <numerusform>已提取 %n 帧</numerusform>
        </translation>
    </message>
    <message>
        <source>No colors found</source>
        <translation>未找到颜色</translation>
    </message>
    <message>
        <source>The image could not be read.</source>
        <translation>无法读取图像。</translation>
    </message>
    <message>
        <source>The image has no visible pixels.</source>
        <translation>图像中没有可见的像素。</translation>
    </message>
    <message>
        <source>Export incomplete</source>
        <translation>导出未完成</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be written to &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n 个项目无法写入“%1”。</numerusform>
        </translation>
    </message>
    <message>
        <source>The picture could not be saved in the board&apos;s folder.</source>
        <translation>无法将图片保存到画板的文件夹中。</translation>
    </message>
    <message>
        <source>Nothing could be downloaded from the pasted address</source>
        <translation>无法从粘贴的地址下载任何内容</translation>
    </message>
    <message>
        <source>The board is read-only.</source>
        <translation>画板为只读。</translation>
    </message>
    <message>
        <source>Trim result not added</source>
        <translation>未添加修剪结果</translation>
    </message>
    <message>
        <source>The board is read-only, so the result of the trim could not be added to it.</source>
        <translation>画板为只读，因此无法将修剪结果添加到画板。</translation>
    </message>
    <message>
        <source>The board is read-only, so the result could not be added to it.</source>
        <translation>画板为只读，因此无法将结果添加到画板。</translation>
    </message>
    <message>
        <source>The board could not take the result of the trim.</source>
        <translation>画板无法接收修剪结果。</translation>
    </message>
    <message>
        <source>The memo could not be written to the project&apos;s content folder (%1).</source>
        <translation>无法将备忘录写入项目内容文件夹（%1）。</translation>
    </message>
    <message>
        <source>The board did not take the memo.</source>
        <translation>画板未接收该备忘录。</translation>
    </message>
    <message>
        <source>Copy Selection as Image</source>
        <translation>将所选内容复制为图像</translation>
    </message>
    <message>
        <source>The selection is too large for one picture. Select fewer items, or items that lie closer together.</source>
        <translation>所选内容太大，无法生成一张图片。请选择更少的项目，或彼此更靠近的项目。</translation>
    </message>
    <message>
        <source>The video has no sound track.</source>
        <translation>该视频没有音轨。</translation>
    </message>
    <message>
        <source>Adding %1 of %2 files...</source>
        <translation>正在添加第 %1 个文件，共 %2 个...</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>正在检查文件...</translation>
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
        <translation>无法打开画板文件。</translation>
    </message>
    <message>
        <source>Could not parse the board file: %1</source>
        <translation>无法解析画板文件：%1</translation>
    </message>
    <message>
        <source>The board file does not contain an object.</source>
        <translation>画板文件不包含对象。</translation>
    </message>
    <message>
        <source>The board file does not contain a board.</source>
        <translation>画板文件不包含画板。</translation>
    </message>
    <message>
        <source>The board file is too large to open.</source>
        <translation>画板文件太大，无法打开。</translation>
    </message>
</context>
<context>
    <name>BoardPackManifest</name>
    <message>
        <source>missing container manifest</source>
        <translation>缺少容器清单文件</translation>
    </message>
    <message>
        <source>the board package was created by a newer Tessary version</source>
        <translation>该画板包由更新版本的 Tessary 创建</translation>
    </message>
</context>
<context>
    <name>BoardTab</name>
    <message>
        <source>Untitled</source>
        <translation>无标题</translation>
    </message>
    <message>
        <source>Unsaved board</source>
        <translation>未保存的画板</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>只读</translation>
    </message>
</context>
<context>
    <name>BoardTabBar</name>
    <message>
        <source>Close tab</source>
        <translation>关闭标签页</translation>
    </message>
    <message>
        <source>All tabs</source>
        <translation>所有标签页</translation>
    </message>
</context>
<context>
    <name>BoardTabButton</name>
    <message>
        <source>Close tab</source>
        <translation>关闭标签页</translation>
    </message>
</context>
<context>
    <name>BoardWindow</name>
    <message>
        <source>Open AI editor</source>
        <translation>打开 AI 编辑器</translation>
    </message>
    <message>
        <source>Open the AI editor for the selected items</source>
        <translation>为所选元素打开 AI 编辑器</translation>
    </message>
    <message>
        <source>Tag selected images</source>
        <translation>为所选图像添加标签</translation>
    </message>
    <message>
        <source>Tag the selected images with AI</source>
        <translation>使用 AI 为所选图像添加标签</translation>
    </message>
    <message>
        <source>Caption selected items</source>
        <translation>为所选元素生成说明</translation>
    </message>
    <message>
        <source>Write an AI caption on the selected items</source>
        <translation>使用 AI 为所选元素撰写说明文字</translation>
    </message>
    <message>
        <source>AI Login</source>
        <translation>AI 登录</translation>
    </message>
    <message>
        <source>Check Balance</source>
        <translation>查询余额</translation>
    </message>
    <message>
        <source>Check your AI credit balance</source>
        <translation>查询您的 AI 额度余额</translation>
    </message>
    <message>
        <source>Add Funds</source>
        <translation>充值</translation>
    </message>
    <message>
        <source>Add funds to your AI credits in the browser</source>
        <translation>在浏览器中为您的 AI 额度充值</translation>
    </message>
    <message>
        <source>Go to account</source>
        <translation>前往账户</translation>
    </message>
    <message>
        <source>Open the dashboard in your browser</source>
        <translation>在浏览器中打开控制台</translation>
    </message>
    <message>
        <source>AI Login...</source>
        <translation>AI 登录...</translation>
    </message>
    <message>
        <source>Sign in to the AI service</source>
        <translation>登录 AI 服务</translation>
    </message>
    <message>
        <source>AI Log Out</source>
        <translation>AI 退出登录</translation>
    </message>
    <message>
        <source>Sign out of the AI service</source>
        <translation>退出 AI 服务的登录</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>AI API base URL is not configured.</source>
        <translation>未配置 AI API 基础网址。</translation>
    </message>
    <message>
        <source>Sign in to check your AI credit balance.</source>
        <translation>登录后即可查询 AI 额度余额。</translation>
    </message>
    <message>
        <source>Failed to check balance: %1</source>
        <translation>查询余额失败：%1</translation>
    </message>
    <message>
        <source>the answer holds no balance.</source>
        <translation>响应中不包含余额。</translation>
    </message>
    <message>
        <source>Your AI credit balance is $%1</source>
        <translation>您的 AI 额度余额为 $%1</translation>
    </message>
    <message>
        <source>Frontend base URL is not configured.</source>
        <translation>未配置前端基础网址。</translation>
    </message>
    <message>
        <source>Select one or more images to tag.</source>
        <translation>请选择一张或多张要添加标签的图像。</translation>
    </message>
    <message>
        <source>Sign in to use AI tagging.</source>
        <translation>登录后即可使用 AI 标签。</translation>
    </message>
    <message>
        <source>AI tagging is available after you open a project.</source>
        <translation>打开项目后即可使用 AI 标签。</translation>
    </message>
    <message>
        <source>Auto-tag image</source>
        <translation>自动为图像添加标签</translation>
    </message>
    <message>
        <source>Select one or more images, videos, PDFs or link cards to caption.</source>
        <translation>请选择一个或多个要生成说明的图像、视频、PDF 或链接卡片。</translation>
    </message>
    <message>
        <source>Sign in to use AI captioning.</source>
        <translation>登录后即可使用 AI 说明。</translation>
    </message>
    <message>
        <source>AI captioning is available after you open a project.</source>
        <translation>打开项目后即可使用 AI 说明。</translation>
    </message>
    <message>
        <source>Auto-caption item</source>
        <translation>自动为元素生成说明</translation>
    </message>
    <message>
        <source>The selected items have no image to caption.</source>
        <translation>所选元素中没有可生成说明的图像。</translation>
    </message>
    <message>
        <source>Go To Homepage</source>
        <translation>转到主页</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>转到主页</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Open application preferences</source>
        <translation>打开应用程序首选项</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Exit application</source>
        <translation>退出应用程序</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>变换</translation>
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
        <translation>视图</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Read-only mode</source>
        <translation>只读模式</translation>
    </message>
    <message>
        <source>The board has unsaved changes. Save them before entering read-only mode?

Changes made while in read-only mode are never saved.</source>
        <translation>画板有未保存的更改。进入只读模式前是否保存？

在只读模式下所做的更改永远不会被保存。</translation>
    </message>
    <message>
        <source>Hold Shift to open a board in a new tab</source>
        <translation>按住 Shift 可在新标签页中打开画板</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>线条</translation>
    </message>
    <message>
        <source>Create a line</source>
        <translation>创建线条</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Create text</source>
        <translation>创建文本</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>绘图</translation>
    </message>
    <message>
        <source>Start drawing</source>
        <translation>开始绘图</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Create rectangle shape</source>
        <translation>创建矩形</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>Create circle shape</source>
        <translation>创建圆形</translation>
    </message>
    <message>
        <source>Color Swatch</source>
        <translation>色板</translation>
    </message>
    <message>
        <source>Create a color swatch</source>
        <translation>创建色板</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>笔记</translation>
    </message>
    <message>
        <source>Create a note</source>
        <translation>创建笔记</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>待办</translation>
    </message>
    <message>
        <source>Create a to-do list</source>
        <translation>创建待办清单</translation>
    </message>
    <message>
        <source>Portal</source>
        <translation>传送门</translation>
    </message>
    <message>
        <source>Spawn two connected portals</source>
        <translation>生成两个相连的传送门</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Add a web link</source>
        <translation>添加网页链接</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>添加链接</translation>
    </message>
    <message>
        <source>Paste a URL</source>
        <translation>粘贴网址</translation>
    </message>
    <message>
        <source>Download from social media</source>
        <translation>从社交媒体下载</translation>
    </message>
    <message>
        <source>Paste url here</source>
        <translation>在此粘贴网址</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>正在下载...</translation>
    </message>
    <message>
        <source>Download error</source>
        <translation>下载错误</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>撤销上一步操作</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Redo last undone action</source>
        <translation>重做上一步撤销的操作</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy selected items</source>
        <translation>复制所选元素</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Cut selected items</source>
        <translation>剪切所选元素</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Paste items from clipboard</source>
        <translation>从剪贴板粘贴元素</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete selected items</source>
        <translation>删除所选元素</translation>
    </message>
    <message>
        <source>Delete with File</source>
        <translation>连同文件一起删除</translation>
    </message>
    <message>
        <source>Delete selected items and their source files</source>
        <translation>删除所选元素及其源文件</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>新建...</translation>
    </message>
    <message>
        <source>Create a new board</source>
        <translation>新建画板</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>打开...</translation>
    </message>
    <message>
        <source>Open an existing board</source>
        <translation>打开现有画板</translation>
    </message>
    <message>
        <source>Open (Read Only)...</source>
        <translation>以只读方式打开...</translation>
    </message>
    <message>
        <source>Open an existing board in browse-only mode</source>
        <translation>以仅浏览模式打开现有画板</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save current board</source>
        <translation>保存当前画板</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Save board with new name</source>
        <translation>以新名称保存画板</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>关闭标签页</translation>
    </message>
    <message>
        <source>Close the current tab</source>
        <translation>关闭当前标签页</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>全部关闭</translation>
    </message>
    <message>
        <source>Close all open tabs</source>
        <translation>关闭所有打开的标签页</translation>
    </message>
    <message>
        <source>Open Board Folder...</source>
        <translation>打开画板文件夹...</translation>
    </message>
    <message>
        <source>Opens board directory in explorer</source>
        <translation>在文件管理器中打开画板目录</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Show application information</source>
        <translation>显示应用程序信息</translation>
    </message>
    <message>
        <source>Open Documentation</source>
        <translation>打开文档</translation>
    </message>
    <message>
        <source>Open the online documentation in your browser</source>
        <translation>在浏览器中打开在线文档</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>加入 Discord</translation>
    </message>
    <message>
        <source>Join our discord for support and feature suggestions!</source>
        <translation>加入我们的 Discord，获取支持并提出功能建议！</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Check for new version</source>
        <translation>检查是否有新版本</translation>
    </message>
    <message>
        <source>A reference board application for creative work</source>
        <translation>面向创意工作的参考画板应用</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>Select an image, GIF, or video item to annotate.</source>
        <translation>请选择要标注的图像、GIF 或视频元素。</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>The selected items have no annotation.</source>
        <translation>所选元素没有标注。</translation>
    </message>
    <message>
        <source>Compare Media</source>
        <translation>比较媒体</translation>
    </message>
    <message>
        <source>Select exactly two images, GIFs, or videos to compare.</source>
        <translation>请恰好选择两个要比较的图像、GIF 或视频。</translation>
    </message>
    <message>
        <source>Go to next frame</source>
        <translation>转到下一帧</translation>
    </message>
    <message>
        <source>Go to the next frame of the selected item</source>
        <translation>转到所选元素的下一帧</translation>
    </message>
    <message>
        <source>Go to previous frame</source>
        <translation>转到上一帧</translation>
    </message>
    <message>
        <source>Go to the previous frame of the selected item</source>
        <translation>转到所选元素的上一帧</translation>
    </message>
    <message>
        <source>Go to time</source>
        <translation>跳转到时间</translation>
    </message>
    <message>
        <source>Go to a specific time in the selected video</source>
        <translation>跳转到所选视频中的指定时间</translation>
    </message>
    <message>
        <source>Toggle play/pause</source>
        <translation>切换播放/暂停</translation>
    </message>
    <message>
        <source>Toggle play/pause for the selected item</source>
        <translation>切换所选元素的播放/暂停</translation>
    </message>
    <message>
        <source>Go to start</source>
        <translation>转到开头</translation>
    </message>
    <message>
        <source>Go to the start of the selected item</source>
        <translation>转到所选元素的开头</translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation>转到末尾</translation>
    </message>
    <message>
        <source>Go to the end of the selected item</source>
        <translation>转到所选元素的末尾</translation>
    </message>
    <message>
        <source>Toggle muted</source>
        <translation>切换静音</translation>
    </message>
    <message>
        <source>Toggle mute for the selected item</source>
        <translation>切换所选元素的静音</translation>
    </message>
    <message>
        <source>Add volume</source>
        <translation>增大音量</translation>
    </message>
    <message>
        <source>Increase the volume of the selected item</source>
        <translation>增大所选元素的音量</translation>
    </message>
    <message>
        <source>Reduce volume</source>
        <translation>减小音量</translation>
    </message>
    <message>
        <source>Decrease the volume of the selected item</source>
        <translation>减小所选元素的音量</translation>
    </message>
    <message>
        <source>Jump back 10 frames</source>
        <translation>后退 10 帧</translation>
    </message>
    <message>
        <source>Jump forward 10 frames</source>
        <translation>前进 10 帧</translation>
    </message>
    <message>
        <source>Examples: 00:05:30.250 or 5m 30s</source>
        <translation>示例：00:05:30.250 或 5m 30s</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Select all items on canvas</source>
        <translation>选择画布上的所有元素</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <source>Clear current selection</source>
        <translation>清除当前选择</translation>
    </message>
    <message>
        <source>Frame Selection</source>
        <translation>聚焦所选内容</translation>
    </message>
    <message>
        <source>Center view on selected items</source>
        <translation>将视图居中到所选元素</translation>
    </message>
    <message>
        <source>Group Selection</source>
        <translation>编组所选内容</translation>
    </message>
    <message>
        <source>Group selected items together</source>
        <translation>将所选元素编为一组</translation>
    </message>
    <message>
        <source>Ungroup Selection</source>
        <translation>取消编组所选内容</translation>
    </message>
    <message>
        <source>Ungroup selected items</source>
        <translation>取消所选元素的编组</translation>
    </message>
    <message>
        <source>Bring to front</source>
        <translation>移到最前</translation>
    </message>
    <message>
        <source>Move selected items to front</source>
        <translation>将所选元素移到最前面</translation>
    </message>
    <message>
        <source>Put to back</source>
        <translation>移到最后</translation>
    </message>
    <message>
        <source>Move selected items to back</source>
        <translation>将所选元素移到最后面</translation>
    </message>
    <message>
        <source>Toggle grayscale</source>
        <translation>切换灰度</translation>
    </message>
    <message>
        <source>Toggle grayscale on selected items</source>
        <translation>切换所选元素的灰度显示</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>对齐</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Align items to left</source>
        <translation>将元素左对齐</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Align items to right</source>
        <translation>将元素右对齐</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>顶端对齐</translation>
    </message>
    <message>
        <source>Align items to top</source>
        <translation>将元素顶端对齐</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>底端对齐</translation>
    </message>
    <message>
        <source>Align items to bottom</source>
        <translation>将元素底端对齐</translation>
    </message>
    <message>
        <source>Align vertical center</source>
        <translation>垂直居中对齐</translation>
    </message>
    <message>
        <source>Align items to vertical center</source>
        <translation>将元素垂直居中对齐</translation>
    </message>
    <message>
        <source>Align horizontal center</source>
        <translation>水平居中对齐</translation>
    </message>
    <message>
        <source>Align items to horizontal center</source>
        <translation>将元素水平居中对齐</translation>
    </message>
    <message>
        <source>Distribute vertical</source>
        <translation>垂直分布</translation>
    </message>
    <message>
        <source>Distribute items vertically</source>
        <translation>将元素垂直均匀分布</translation>
    </message>
    <message>
        <source>Distribute horizontally</source>
        <translation>水平分布</translation>
    </message>
    <message>
        <source>Distribute items horizontally</source>
        <translation>将元素水平均匀分布</translation>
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
        <translation>使用首选项中选择的默认算法排列所选元素</translation>
    </message>
    <message>
        <source>Arrange Best Fit Decreasing Height</source>
        <translation>按高度递减最佳适配排列</translation>
    </message>
    <message>
        <source>Arrange by height, tallest first</source>
        <translation>按高度排列，最高的在前</translation>
    </message>
    <message>
        <source>Arrange Best Fit Decreasing Width</source>
        <translation>按宽度递减最佳适配排列</translation>
    </message>
    <message>
        <source>Arrange by width, widest first</source>
        <translation>按宽度排列，最宽的在前</translation>
    </message>
    <message>
        <source>Arrange Maximal Empty Rectangles</source>
        <translation>按最大空白矩形排列</translation>
    </message>
    <message>
        <source>Arrange using empty space algorithm</source>
        <translation>使用空白区域算法排列</translation>
    </message>
    <message>
        <source>Arrange by Added Date</source>
        <translation>按添加日期排列</translation>
    </message>
    <message>
        <source>Arrange by when items were added</source>
        <translation>按元素添加的时间排列</translation>
    </message>
    <message>
        <source>Arrange by File Creation Date</source>
        <translation>按文件创建日期排列</translation>
    </message>
    <message>
        <source>Arrange by file creation date</source>
        <translation>按文件创建日期排列</translation>
    </message>
    <message>
        <source>Arrange by File Modification Date</source>
        <translation>按文件修改日期排列</translation>
    </message>
    <message>
        <source>Arrange by file modification date</source>
        <translation>按文件修改日期排列</translation>
    </message>
    <message>
        <source>Arrange by File Name</source>
        <translation>按文件名排列</translation>
    </message>
    <message>
        <source>Arrange alphabetically by filename</source>
        <translation>按文件名字母顺序排列</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Find anything</source>
        <translation>查找任何内容</translation>
    </message>
    <message>
        <source>Try to download video from social media (YouTube, X, Twitch, and more)</source>
        <translation>尝试从社交媒体（YouTube、X、Twitch 等）下载视频</translation>
    </message>
    <message>
        <source>Open Source File</source>
        <translation>打开源文件</translation>
    </message>
    <message>
        <source>Open file associated with this item</source>
        <translation>打开与此元素关联的文件</translation>
    </message>
    <message>
        <source>Open Source Folder</source>
        <translation>打开源文件夹</translation>
    </message>
    <message>
        <source>Open the folder where the file associated with this item is located</source>
        <translation>打开与此元素关联的文件所在的文件夹</translation>
    </message>
    <message>
        <source>Relink Missing File...</source>
        <translation>重新链接丢失的文件...</translation>
    </message>
    <message>
        <source>Choose a new source file for the selected item</source>
        <translation>为所选元素选择新的源文件</translation>
    </message>
    <message>
        <source>Redownload Missing Files...</source>
        <translation>重新下载丢失的文件...</translation>
    </message>
    <message>
        <source>Download all missing files from their source URLs</source>
        <translation>从源网址下载所有丢失的文件</translation>
    </message>
    <message>
        <source>Open Item Web URL</source>
        <translation>打开元素网址</translation>
    </message>
    <message>
        <source>Open the web URL associated with this item</source>
        <translation>打开与此元素关联的网址</translation>
    </message>
    <message>
        <source>Copy Item Web URL</source>
        <translation>复制元素网址</translation>
    </message>
    <message>
        <source>Copy the web URL associated with this item</source>
        <translation>复制与此元素关联的网址</translation>
    </message>
    <message>
        <source>Refresh Link Preview</source>
        <translation>刷新链接预览</translation>
    </message>
    <message>
        <source>Re-fetch the preview for the selected link</source>
        <translation>重新获取所选链接的预览</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>Crop the active canvas selection</source>
        <translation>裁剪画布上当前所选内容</translation>
    </message>
    <message>
        <source>Reset Crop</source>
        <translation>重置裁剪</translation>
    </message>
    <message>
        <source>Reset the selected items cropping</source>
        <translation>重置所选元素的裁剪</translation>
    </message>
    <message>
        <source>Extract Frame</source>
        <translation>提取帧</translation>
    </message>
    <message>
        <source>For each selected item, save current frame as image</source>
        <translation>将每个所选元素的当前帧保存为图像</translation>
    </message>
    <message>
        <source>Annotate...</source>
        <translation>标注...</translation>
    </message>
    <message>
        <source>Draw on each frame of the selected image, GIF, or video</source>
        <translation>在所选图像、GIF 或视频的每一帧上绘制</translation>
    </message>
    <message>
        <source>Remove Annotation</source>
        <translation>移除标注</translation>
    </message>
    <message>
        <source>Delete the annotations attached to the selected items</source>
        <translation>删除附加在所选元素上的标注</translation>
    </message>
    <message>
        <source>Compare...</source>
        <translation>比较...</translation>
    </message>
    <message>
        <source>Compare two selected images, GIFs, or videos with a wipe slider</source>
        <translation>使用划像滑块比较所选的两个图像、GIF 或视频</translation>
    </message>
    <message>
        <source>Apply Composition Overlay...</source>
        <translation>应用构图叠加层...</translation>
    </message>
    <message>
        <source>Attach a geometric composition armature to the selected items</source>
        <translation>为所选元素附加几何构图辅助线</translation>
    </message>
    <message>
        <source>Cycle Composition Overlays</source>
        <translation>循环切换构图叠加层</translation>
    </message>
    <message>
        <source>Advance the selected items to the next composition overlay</source>
        <translation>将所选元素切换到下一个构图叠加层</translation>
    </message>
    <message>
        <source>Cycle Composition Overlays Backward</source>
        <translation>反向循环切换构图叠加层</translation>
    </message>
    <message>
        <source>Advance the selected items to the previous composition overlay</source>
        <translation>将所选元素切换到上一个构图叠加层</translation>
    </message>
    <message>
        <source>Remove Composition Overlays</source>
        <translation>移除构图叠加层</translation>
    </message>
    <message>
        <source>Detach all composition overlays from the selected items</source>
        <translation>从所选元素上移除所有构图叠加层</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>提取音频</translation>
    </message>
    <message>
        <source>Extract audio track from the selected video as MP3</source>
        <translation>将所选视频的音轨提取为 MP3</translation>
    </message>
    <message>
        <source>Extract Selection as Image</source>
        <translation>将所选内容提取为图像</translation>
    </message>
    <message>
        <source>Save the selected items as a single image</source>
        <translation>将所选元素保存为一张图像</translation>
    </message>
    <message>
        <source>Copy Selection as Image</source>
        <translation>将所选内容复制为图像</translation>
    </message>
    <message>
        <source>Render the selected items and copy the image to the clipboard</source>
        <translation>渲染所选元素并将图像复制到剪贴板</translation>
    </message>
    <message>
        <source>Export Selection to Folder</source>
        <translation>将所选内容导出到文件夹</translation>
    </message>
    <message>
        <source>Export the selected items to an external folder</source>
        <translation>将所选元素导出到外部文件夹</translation>
    </message>
    <message>
        <source>Reload Modified Images</source>
        <translation>重新加载已修改的图像</translation>
    </message>
    <message>
        <source>Reload modified images from their original sources</source>
        <translation>从原始来源重新加载已修改的图像</translation>
    </message>
    <message>
        <source>Toggle Antialiasing</source>
        <translation>切换抗锯齿</translation>
    </message>
    <message>
        <source>Toggle antialiasing for the selected items</source>
        <translation>切换所选元素的抗锯齿</translation>
    </message>
    <message>
        <source>Select PDF Page</source>
        <translation>选择 PDF 页面</translation>
    </message>
    <message>
        <source>Select a specific page from the selected PDF item</source>
        <translation>从所选 PDF 元素中选择特定页面</translation>
    </message>
    <message>
        <source>Trim selected item</source>
        <translation>修剪所选元素</translation>
    </message>
    <message>
        <source>Open trim editor for selected item</source>
        <translation>为所选元素打开修剪编辑器</translation>
    </message>
    <message>
        <source>Record Voice Memo</source>
        <translation>录制语音备忘录</translation>
    </message>
    <message>
        <source>Record a voice memo and add it to the board</source>
        <translation>录制语音备忘录并添加到画板</translation>
    </message>
    <message>
        <source>Resize selected video</source>
        <translation>调整所选视频尺寸</translation>
    </message>
    <message>
        <source>Change dimentions of source video file</source>
        <translation>更改源视频文件的尺寸</translation>
    </message>
    <message>
        <source>Extract Palette</source>
        <translation>提取调色板</translation>
    </message>
    <message>
        <source>Copy Swatch Color</source>
        <translation>复制色板颜色</translation>
    </message>
    <message>
        <source>Copy the color of the selected swatch</source>
        <translation>复制所选色板的颜色</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>复制文件路径</translation>
    </message>
    <message>
        <source>Copy the file path of the selected item</source>
        <translation>复制所选元素的文件路径</translation>
    </message>
    <message>
        <source>Copy File URLs</source>
        <translation>复制文件 URL</translation>
    </message>
    <message>
        <source>Copy the file URLs of selected items</source>
        <translation>复制所选元素的文件 URL</translation>
    </message>
    <message>
        <source>Copy Image Data</source>
        <translation>复制图像数据</translation>
    </message>
    <message>
        <source>Copy the image data of the selected item. For videos/gifs/pdfs current frame/page will be taken</source>
        <translation>复制所选元素的图像数据。对于视频、GIF、PDF，将取当前帧或当前页</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>清理...</translation>
    </message>
    <message>
        <source>Remove unused files from the board</source>
        <translation>从画板中移除未使用的文件</translation>
    </message>
    <message>
        <source>Remove Duplicate Files...</source>
        <translation>移除重复文件...</translation>
    </message>
    <message>
        <source>Find and remove files with identical content</source>
        <translation>查找并移除内容相同的文件</translation>
    </message>
    <message>
        <source>Pack Board...</source>
        <translation>打包画板...</translation>
    </message>
    <message>
        <source>Create a shareable .tspack package of the current board</source>
        <translation>为当前画板创建可分享的 .tspack 包</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip the selected items horizontally</source>
        <translation>水平翻转所选元素</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Flip the selected items vertically</source>
        <translation>垂直翻转所选元素</translation>
    </message>
    <message>
        <source>Reset Local Pan Zoom</source>
        <translation>重置局部平移缩放</translation>
    </message>
    <message>
        <source>Reset the selected items local pan and zoom</source>
        <translation>重置所选元素的局部平移和缩放</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>重置旋转</translation>
    </message>
    <message>
        <source>Reset the selected items rotation</source>
        <translation>重置所选元素的旋转</translation>
    </message>
    <message>
        <source>Reset Transform</source>
        <translation>重置变换</translation>
    </message>
    <message>
        <source>Reset the selected items transforms</source>
        <translation>重置所选元素的变换</translation>
    </message>
    <message>
        <source>Resize to Source</source>
        <translation>调整为源尺寸</translation>
    </message>
    <message>
        <source>Resize the selected items to the source file dimensions</source>
        <translation>将所选元素调整为源文件的尺寸</translation>
    </message>
    <message>
        <source>Randomize Rotation</source>
        <translation>随机旋转</translation>
    </message>
    <message>
        <source>Randomize the rotation of the selected items</source>
        <translation>随机旋转所选元素</translation>
    </message>
    <message>
        <source>Normalize Size</source>
        <translation>统一尺寸</translation>
    </message>
    <message>
        <source>Normalize the size of the selected items by area</source>
        <translation>按面积统一所选元素的尺寸</translation>
    </message>
    <message>
        <source>Normalize by Height</source>
        <translation>按高度统一</translation>
    </message>
    <message>
        <source>Normalize the height of the selected items</source>
        <translation>统一所选元素的高度</translation>
    </message>
    <message>
        <source>Normalize by Width</source>
        <translation>按宽度统一</translation>
    </message>
    <message>
        <source>Normalize the width of the selected items</source>
        <translation>统一所选元素的宽度</translation>
    </message>
    <message>
        <source>Teleport to Connected Portal</source>
        <translation>传送到相连的传送门</translation>
    </message>
    <message>
        <source>Jump view to the portal connected to the selected portal</source>
        <translation>将视图跳转到与所选传送门相连的传送门</translation>
    </message>
    <message>
        <source>Next Tab</source>
        <translation>下一个标签页</translation>
    </message>
    <message>
        <source>Switch to the next open board</source>
        <translation>切换到下一个打开的画板</translation>
    </message>
    <message>
        <source>Previous Tab</source>
        <translation>上一个标签页</translation>
    </message>
    <message>
        <source>Switch to the previous open board</source>
        <translation>切换到上一个打开的画板</translation>
    </message>
    <message>
        <source>Undo History</source>
        <translation>撤销历史记录</translation>
    </message>
    <message>
        <source>Show undo history</source>
        <translation>显示撤销历史记录</translation>
    </message>
    <message>
        <source>AI Tagging</source>
        <translation>AI 标签</translation>
    </message>
    <message>
        <source>Show AI tagging queue</source>
        <translation>显示 AI 标签队列</translation>
    </message>
    <message>
        <source>AI Captioning</source>
        <translation>AI 说明</translation>
    </message>
    <message>
        <source>Show AI captioning queue</source>
        <translation>显示 AI 说明队列</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>始终置顶</translation>
    </message>
    <message>
        <source>Toggle always on top</source>
        <translation>切换始终置顶</translation>
    </message>
    <message>
        <source>Toggle Frameless</source>
        <translation>切换无边框</translation>
    </message>
    <message>
        <source>Toggle window frameless mode</source>
        <translation>切换窗口无边框模式</translation>
    </message>
    <message>
        <source>Toggle Top Bar</source>
        <translation>切换顶栏</translation>
    </message>
    <message>
        <source>Toggle canvas top bar</source>
        <translation>切换画布顶栏</translation>
    </message>
    <message>
        <source>Increase Opacity</source>
        <translation>增加不透明度</translation>
    </message>
    <message>
        <source>Increase window opacity</source>
        <translation>增加窗口不透明度</translation>
    </message>
    <message>
        <source>Decrease Opacity</source>
        <translation>降低不透明度</translation>
    </message>
    <message>
        <source>Decrease window opacity</source>
        <translation>降低窗口不透明度</translation>
    </message>
    <message>
        <source>Browse the board without being able to modify it</source>
        <translation>浏览画板但无法修改</translation>
    </message>
    <message>
        <source>Hotbar slot %1</source>
        <translation>快捷栏槽位 %1</translation>
    </message>
    <message>
        <source>Key that triggers the action assigned to hotbar slot %1</source>
        <translation>触发快捷栏槽位 %1 中所分配操作的按键</translation>
    </message>
    <message>
        <source>Loading workspace...</source>
        <translation>正在加载工作区...</translation>
    </message>
    <message>
        <source>Wait for the current AI edit to finish before switching boards.</source>
        <translation>请等待当前 AI 编辑完成后再切换画板。</translation>
    </message>
    <message>
        <source>Sign-in confirmed. Finishing up...</source>
        <translation>登录已确认，正在完成...</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>已登录为 %1</translation>
    </message>
    <message>
        <source>Sign-in complete. Welcome, %1.</source>
        <translation>登录完成。欢迎，%1。</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>正在登录...</translation>
    </message>
    <message>
        <source>Signed in.</source>
        <translation>已登录。</translation>
    </message>
    <message>
        <source>Opening browser for sign-in...</source>
        <translation>正在打开浏览器以登录...</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>登录失败</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Reading board...</source>
        <translation>正在读取画板...</translation>
    </message>
    <message>
        <source>Creating items...</source>
        <translation>正在创建元素...</translation>
    </message>
    <message>
        <source>Creating items %1/%2...</source>
        <translation>正在创建元素 %1/%2...</translation>
    </message>
    <message>
        <source>Loading failed.</source>
        <translation>加载失败。</translation>
    </message>
    <message>
        <source>Startup Error</source>
        <translation>启动错误</translation>
    </message>
    <message>
        <source>Failed to open the board.

Error: %1</source>
        <translation>无法打开画板。

错误：%1</translation>
    </message>
    <message>
        <source>Tessary Board Package (*.%1)</source>
        <translation>Tessary 画板包 (*.%1)</translation>
    </message>
    <message>
        <source>Missing or unresolved resources (%1):</source>
        <translation>缺失或无法解析的资源 (%1)：</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pack Board</source>
        <translation>打包画板</translation>
    </message>
    <message>
        <source>Open a board before packing it.</source>
        <translation>请先打开一个画板，然后再打包。</translation>
    </message>
    <message>
        <source>The board has unsaved changes. Save them before packing?</source>
        <translation>画板有未保存的更改。打包前是否保存？</translation>
    </message>
    <message>
        <source>The selected folder is not a valid board.</source>
        <translation>所选文件夹不是有效的画板。</translation>
    </message>
    <message>
        <source>Packing board...</source>
        <translation>正在打包画板...</translation>
    </message>
    <message>
        <source>Board packed successfully:
%1</source>
        <translation>画板打包成功：
%1</translation>
    </message>
    <message>
        <source>Import Board</source>
        <translation>导入画板</translation>
    </message>
    <message>
        <source>Cannot import into the selected folder: %1</source>
        <translation>无法导入到所选文件夹：%1</translation>
    </message>
    <message>
        <source>Importing board...</source>
        <translation>正在导入画板...</translation>
    </message>
    <message>
        <source>Extract the board package to a folder:</source>
        <translation>将画板包解压到文件夹：</translation>
    </message>
    <message>
        <source>Open in read-only mode</source>
        <translation>以只读模式打开</translation>
    </message>
    <message>
        <source>Open (Read Only)</source>
        <translation>以只读方式打开</translation>
    </message>
    <message>
        <source>The selected file is not part of a valid board.</source>
        <translation>所选文件不属于有效的画板。</translation>
    </message>
    <message>
        <source>Failed to create project folder: %1</source>
        <translation>无法创建项目文件夹：%1</translation>
    </message>
    <message>
        <source>Failed to copy file: %1</source>
        <translation>无法复制文件：%1</translation>
    </message>
    <message>
        <source>Copying %1...</source>
        <translation>正在复制 %1...</translation>
    </message>
    <message>
        <source>Failed to read note file: %1</source>
        <translation>无法读取笔记文件：%1</translation>
    </message>
    <message>
        <source>Failed to save board file: %1</source>
        <translation>无法保存画板文件：%1</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>项目另存为</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Cannot save to a non-empty directory!</source>
        <translation>无法保存到非空目录！</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>保存项目</translation>
    </message>
    <message>
        <source>Saving project...</source>
        <translation>正在保存项目...</translation>
    </message>
    <message>
        <source>Failed to save board file</source>
        <translation>无法保存画板文件</translation>
    </message>
    <message>
        <source>Failed to save file!</source>
        <translation>无法保存文件！</translation>
    </message>
    <message>
        <source>%1

Error: %2</source>
        <translation>%1

错误：%2</translation>
    </message>
    <message>
        <source>Cannot save under another project!</source>
        <translation>无法保存到其他项目下！</translation>
    </message>
    <message>
        <source>Opening board...</source>
        <translation>正在打开画板...</translation>
    </message>
    <message>
        <source>Failed to open the last board.

Error: %1</source>
        <translation>无法打开上次的画板。

错误：%1</translation>
    </message>
    <message>
        <source>An unexpected error occurred while opening the last board.</source>
        <translation>打开上次的画板时发生意外错误。</translation>
    </message>
    <message>
        <source>Scanning for duplicate files...</source>
        <translation>正在扫描重复文件...</translation>
    </message>
    <message>
        <source>Remove Duplicate Files</source>
        <translation>移除重复文件</translation>
    </message>
    <message>
        <source>No duplicate files were found.</source>
        <translation>未发现重复文件。</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were skipped because they changed while the dialog was open.</source>
        <translation>
            <numerusform>%n 个文件在对话框打开期间发生了更改，已跳过。</numerusform>
        </translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>不再显示此警告</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>支持的文件 (%1)</translation>
    </message>
    <message>
        <source>Relink Missing File</source>
        <translation>重新链接丢失的文件</translation>
    </message>
    <message>
        <source>The selected file type is not supported by this item.</source>
        <translation>此元素不支持所选的文件类型。</translation>
    </message>
    <message>
        <source>Failed to import the selected file into the project folder.</source>
        <translation>无法将所选文件导入项目文件夹。</translation>
    </message>
    <message>
        <source>Failed to relink the selected file.</source>
        <translation>无法重新链接所选文件。</translation>
    </message>
    <message>
        <source>Redownload Missing File</source>
        <translation>重新下载丢失的文件</translation>
    </message>
    <message>
        <source>No missing files with a redownload URL.</source>
        <translation>没有带重新下载网址的丢失文件。</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>remove duplicate files</comment>
        <translation>删除</translation>
    </message>
    <message>
        <source>Commit</source>
        <comment>delete unused files</comment>
        <translation>确认删除</translation>
    </message>
    <message>
        <source>Following files are not used in project. Move to trash? This operation is not undoable!</source>
        <translation>以下文件未在项目中使用。是否移至回收站？此操作无法撤销！</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>全部取消勾选</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>未保存的更改</translation>
    </message>
    <message>
        <source>Do you want to save changes to the current file?</source>
        <translation>是否保存对当前文件的更改？</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>%1 (Read-only)</source>
        <translation>%1（只读）</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Redownload missing files</source>
        <translation>重新下载丢失的文件</translation>
    </message>
    <message>
        <source>AI features need a sign-in service, and none is configured.</source>
        <translation>AI 功能需要登录服务，但尚未配置。</translation>
    </message>
    <message>
        <source>Tessary Files (*.%1)</source>
        <translation>Tessary 文件 (*.%1)</translation>
    </message>
    <message>
        <source>Board Packages (*.%1)</source>
        <translation>画板包 (*.%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>“%1”已存在。是否替换？</translation>
    </message>
    <message>
        <source>This board is not kept in a project folder, so it has no files of its own to look through.</source>
        <translation>此画板未保存在项目文件夹中，因此没有可供检查的自有文件。</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>The board file was saved by a newer version of %1. Saving over it would lose what this version does not know; save a copy instead.</source>
        <translation>此画板文件由较新版本的 %1 保存。覆盖保存会丢失此版本无法识别的内容；请改为保存副本。</translation>
    </message>
    <message>
        <source>Newer board file</source>
        <translation>较新版本的画板文件</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved by a newer version of %2. It opens read-only, since saving it here would lose what this version does not know.</source>
        <translation>“%1”由较新版本的 %2 保存。它以只读方式打开，因为在此保存会丢失此版本无法识别的内容。</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) could not be tagged. Open the AI Tagging panel for details.</source>
        <translation>
            <numerusform>%n 张图像无法添加标签。请打开“AI 标签”面板查看详情。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) could not be tagged: %1</source>
        <translation>
            <numerusform>%n 张图像无法添加标签：%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be captioned. Open the AI Captioning panel for details.</source>
        <translation>
            <numerusform>%n 个元素无法生成说明。请打开“AI 说明”面板查看详情。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be captioned: %1</source>
        <translation>
            <numerusform>%n 个元素无法生成说明：%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %n unused file(s) in the project.
Do you want to skip copying them?</source>
        <translation>
            <numerusform>项目中有 %n 个未使用的文件。
是否跳过复制这些文件？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n selected file(s) are stored outside the board folder and will not be deleted. Only files inside the board folder can be deleted.</source>
        <translation>
            <numerusform>所选的 %n 个文件存放在看板文件夹之外，不会被删除。只能删除看板文件夹内的文件。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restored %1 of %n missing file(s) (%2 failed).</source>
        <translation>
            <numerusform>已恢复 %n 个丢失文件中的 %1 个（%2 个失败）。</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: the board of its folder is &quot;%2&quot;, and a folder holds only one board.</source>
        <translation>无法打开“%1”：其文件夹的画板是“%2”，一个文件夹只能包含一个画板。</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were kept because a board still uses them.</source>
        <translation>
            <numerusform>保留了 %n 个文件，因为仍有画板在使用它们。</numerusform>
        </translation>
    </message>
    <message>
        <source>Items without their transform</source>
        <translation>没有变换的项目</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) of &quot;%1&quot; held a transform that cannot be inverted. They keep their place, without their scale, turn or shear.</source>
        <translation>
            <numerusform>“%1”中有 %n 个项目的变换无法求逆。它们保持原位，但没有缩放、旋转或斜切。</numerusform>
        </translation>
    </message>
    <message>
        <source>Preferences not saved</source>
        <translation>首选项未保存</translation>
    </message>
    <message>
        <source>The preferences could not be written to %1: %2. They apply until the program ends.</source>
        <translation>无法将首选项写入 %1：%2。这些首选项在程序退出前有效。</translation>
    </message>
    <message>
        <source>The board could not be saved, so its files stay where they are.</source>
        <translation>无法保存画板，因此其文件保留在原处。</translation>
    </message>
    <message>
        <source>Signed in for this session only</source>
        <translation>登录仅在本次运行期间有效</translation>
    </message>
    <message>
        <source>The system&apos;s credential store did not keep the sign-in: you will be asked to sign in again at the next start.</source>
        <translation>系统凭据存储未保存此次登录：下次启动时需要重新登录。</translation>
    </message>
    <message>
        <source>An item&apos;s picture is not loaded, and its file could not be read as a picture.</source>
        <translation>某个元素的图像尚未加载，且无法将其文件读取为图像。</translation>
    </message>
    <message>
        <source>The selected images have no picture to tag.</source>
        <translation>所选图像中没有可添加标签的图像。</translation>
    </message>
    <message>
        <source>There is no board that can be saved as a project.</source>
        <translation>没有可以保存为项目的画板。</translation>
    </message>
    <message>
        <source>An open editor of the board could not be closed.</source>
        <translation>无法关闭该画板已打开的编辑器。</translation>
    </message>
    <message>
        <source>Saving the project was cancelled.</source>
        <translation>已取消保存项目。</translation>
    </message>
    <message>
        <source>This board cannot be saved now.</source>
        <translation>此画板目前无法保存。</translation>
    </message>
    <message>
        <source>Board is read-only</source>
        <translation>画板为只读</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Arrange Items</source>
        <translation>排列元素</translation>
    </message>
    <message>
        <source>Duplicate items</source>
        <translation>复制元素</translation>
    </message>
    <message>
        <source>Transform Items</source>
        <translation>变换元素</translation>
    </message>
    <message>
        <source>Group Items</source>
        <translation>编组元素</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Crop selection</source>
        <translation>裁剪所选内容</translation>
    </message>
    <message>
        <source>Reset Items Crop</source>
        <translation>重置元素裁剪</translation>
    </message>
    <message>
        <source>Reset local pan and zoom</source>
        <translation>重置局部平移和缩放</translation>
    </message>
    <message>
        <source>Group Selection</source>
        <translation>编组所选内容</translation>
    </message>
    <message>
        <source>Ungroup Selection</source>
        <translation>取消编组所选内容</translation>
    </message>
    <message>
        <source>Delete selection</source>
        <translation>删除所选内容</translation>
    </message>
    <message>
        <source>Apply Composition Overlay</source>
        <translation>应用构图叠加层</translation>
    </message>
    <message>
        <source>Remove Composition Overlays</source>
        <translation>移除构图叠加层</translation>
    </message>
    <message>
        <source>Next Composition Overlay</source>
        <translation>下一个构图叠加层</translation>
    </message>
    <message>
        <source>Previous Composition Overlay</source>
        <translation>上一个构图叠加层</translation>
    </message>
    <message>
        <source>UnRotate Items</source>
        <translation>取消元素旋转</translation>
    </message>
    <message>
        <source>Randomize Rotations</source>
        <translation>随机旋转</translation>
    </message>
    <message>
        <source>Normalize Items Size By Area</source>
        <translation>按面积统一元素尺寸</translation>
    </message>
    <message>
        <source>Normalize Items Size By Height</source>
        <translation>按高度统一元素尺寸</translation>
    </message>
    <message>
        <source>Normalize Items Size By Width</source>
        <translation>按宽度统一元素尺寸</translation>
    </message>
    <message>
        <source>Reset Items Transform</source>
        <translation>重置元素变换</translation>
    </message>
    <message>
        <source>Resize To Source File</source>
        <translation>调整为源文件尺寸</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>待办</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>只读</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Gif</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Pdf</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>线条</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Color Swatch</source>
        <translation>色板</translation>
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
        <translation>%1 帧</translation>
    </message>
    <message>
        <source>Set Property</source>
        <translation>设置属性</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>垂直翻转</translation>
    </message>
</context>
<context>
    <name>CanvasState</name>
    <message>
        <source>Commit</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Apply changes and exit</source>
        <translation>应用更改并退出</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Discard changes and exit</source>
        <translation>放弃更改并退出</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>滚轮</translation>
    </message>
    <message>
        <source>%1 drag</source>
        <translation>%1 + 拖动</translation>
    </message>
</context>
<context>
    <name>CategoriesManager</name>
    <message>
        <source>The unreadable file %1 could not be moved aside</source>
        <translation>无法将无法读取的文件 %1 移到一旁</translation>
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
        <translation>编辑分类</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation>删除分类</translation>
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
        <translation>关闭</translation>
    </message>
    <message>
        <source>Show Caption</source>
        <translation>显示说明</translation>
    </message>
</context>
<context>
    <name>CompositionOverlays</name>
    <message>
        <source>Basic Drawing Grids</source>
        <translation>基础绘图网格</translation>
    </message>
    <message>
        <source>Artist Guides</source>
        <translation>艺术家辅助线</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>构图</translation>
    </message>
    <message>
        <source>Advanced Composition</source>
        <translation>高级构图</translation>
    </message>
    <message>
        <source>Dynamic Symmetry</source>
        <translation>动态对称</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>透视</translation>
    </message>
    <message>
        <source>Specialty Grids</source>
        <translation>特殊网格</translation>
    </message>
    <message>
        <source>Sacred Geometry</source>
        <translation>神圣几何</translation>
    </message>
    <message>
        <source>Typography Grids</source>
        <translation>排版网格</translation>
    </message>
    <message>
        <source>Design Templates</source>
        <translation>设计模板</translation>
    </message>
    <message>
        <source>Architecture Grids</source>
        <translation>建筑网格</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Structural Grid</source>
        <translation>结构网格</translation>
    </message>
    <message>
        <source>Le Corbusier Modulor</source>
        <translation>勒·柯布西耶模度</translation>
    </message>
    <message>
        <source>Tartan Grid</source>
        <translation>格子呢网格</translation>
    </message>
    <message>
        <source>Armature 14-line</source>
        <translation>14 线骨架</translation>
    </message>
    <message>
        <source>Rabatment</source>
        <translation>矩形旋转分割</translation>
    </message>
    <message>
        <source>Baroque Diagonal</source>
        <translation>巴洛克对角线</translation>
    </message>
    <message>
        <source>Sinister Diagonal</source>
        <translation>反巴洛克对角线</translation>
    </message>
    <message>
        <source>Reciprocal Lines</source>
        <translation>互反线</translation>
    </message>
    <message>
        <source>Dynamic Symmetry Armature</source>
        <translation>动态对称骨架</translation>
    </message>
    <message>
        <source>Harmonic Armature</source>
        <translation>和谐骨架</translation>
    </message>
    <message>
        <source>Portrait Face Guide</source>
        <translation>肖像面部辅助线</translation>
    </message>
    <message>
        <source>Figure Proportion</source>
        <translation>人体比例</translation>
    </message>
    <message>
        <source>Mural Scaling</source>
        <translation>壁画放大网格</translation>
    </message>
    <message>
        <source>Loomis Head</source>
        <translation>路米斯头部画法</translation>
    </message>
    <message>
        <source>Diagonal Cell</source>
        <translation>对角线单元格</translation>
    </message>
    <message>
        <source>Cross-Diagonal</source>
        <translation>交叉对角线</translation>
    </message>
    <message>
        <source>Square Grid</source>
        <translation>方形网格</translation>
    </message>
    <message>
        <source>Square Grid 8x8</source>
        <translation>方形网格 8x8</translation>
    </message>
    <message>
        <source>Rectangular Grid</source>
        <translation>矩形网格</translation>
    </message>
    <message>
        <source>Rule of Thirds</source>
        <translation>三分法</translation>
    </message>
    <message>
        <source>Golden Ratio</source>
        <translation>黄金比例</translation>
    </message>
    <message>
        <source>Golden Spiral</source>
        <translation>黄金螺旋</translation>
    </message>
    <message>
        <source>Golden Triangle</source>
        <translation>黄金三角</translation>
    </message>
    <message>
        <source>Diagonal Method</source>
        <translation>对角线法</translation>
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
        <translation>漫画分格</translation>
    </message>
    <message>
        <source>Storyboard Frame</source>
        <translation>分镜框</translation>
    </message>
    <message>
        <source>Logo Construction</source>
        <translation>标志构造</translation>
    </message>
    <message>
        <source>Icon Grid</source>
        <translation>图标网格</translation>
    </message>
    <message>
        <source>Mobile App Layout</source>
        <translation>移动应用布局</translation>
    </message>
    <message>
        <source>Poster &amp; Editorial</source>
        <translation>海报与编辑排版</translation>
    </message>
    <message>
        <source>Social Media Safe</source>
        <translation>社交媒体安全区</translation>
    </message>
    <message>
        <source>Safe Area</source>
        <translation>安全区域</translation>
    </message>
    <message>
        <source>Frame in Frame</source>
        <translation>框中框</translation>
    </message>
    <message>
        <source>Root 2 Rectangle</source>
        <translation>根号 2 矩形</translation>
    </message>
    <message>
        <source>Root 3 Rectangle</source>
        <translation>根号 3 矩形</translation>
    </message>
    <message>
        <source>Root 4 Rectangle</source>
        <translation>根号 4 矩形</translation>
    </message>
    <message>
        <source>Root 5 Rectangle</source>
        <translation>根号 5 矩形</translation>
    </message>
    <message>
        <source>Phi Rectangle</source>
        <translation>黄金矩形 (Phi)</translation>
    </message>
    <message>
        <source>1.5 Rectangle</source>
        <translation>1.5 矩形</translation>
    </message>
    <message>
        <source>Root Rectangle</source>
        <translation>根号矩形</translation>
    </message>
    <message>
        <source>1-Point Perspective</source>
        <translation>一点透视</translation>
    </message>
    <message>
        <source>2-Point Perspective</source>
        <translation>两点透视</translation>
    </message>
    <message>
        <source>3-Point Perspective</source>
        <translation>三点透视</translation>
    </message>
    <message>
        <source>Isometric</source>
        <translation>等轴测</translation>
    </message>
    <message>
        <source>Dimetric</source>
        <translation>二等轴测</translation>
    </message>
    <message>
        <source>Trimetric</source>
        <translation>三轴测</translation>
    </message>
    <message>
        <source>5-Point / Fisheye</source>
        <translation>五点透视/鱼眼</translation>
    </message>
    <message>
        <source>Flower of Life</source>
        <translation>生命之花</translation>
    </message>
    <message>
        <source>Seed of Life</source>
        <translation>生命之种</translation>
    </message>
    <message>
        <source>Metatron&apos;s Cube</source>
        <translation>梅塔特隆立方体</translation>
    </message>
    <message>
        <source>Vesica Piscis</source>
        <translation>鱼形交集</translation>
    </message>
    <message>
        <source>Sri Yantra</source>
        <translation>斯里扬特拉</translation>
    </message>
    <message>
        <source>Tree of Life</source>
        <translation>生命之树</translation>
    </message>
    <message>
        <source>Merkaba</source>
        <translation>梅尔卡巴</translation>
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
        <translation>阴阳</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>九芒星</translation>
    </message>
    <message>
        <source>Islamic 8-Point Star</source>
        <translation>伊斯兰八角星</translation>
    </message>
    <message>
        <source>Islamic 12-Point Star</source>
        <translation>伊斯兰十二角星</translation>
    </message>
    <message>
        <source>Borromean Rings</source>
        <translation>博罗梅奥环</translation>
    </message>
    <message>
        <source>Torus Field</source>
        <translation>环面场</translation>
    </message>
    <message>
        <source>Ain Soph</source>
        <translation>无限 (Ain Soph)</translation>
    </message>
    <message>
        <source>Celtic Triquetra</source>
        <translation>凯尔特三角结</translation>
    </message>
    <message>
        <source>Platonic Solids</source>
        <translation>柏拉图立体</translation>
    </message>
    <message>
        <source>Triangular</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>Hexagonal</source>
        <translation>六边形</translation>
    </message>
    <message>
        <source>Radial / Circular</source>
        <translation>放射状/圆形</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>点阵</translation>
    </message>
    <message>
        <source>Diamond / Rhombus</source>
        <translation>菱形</translation>
    </message>
    <message>
        <source>Polar / Spiral</source>
        <translation>极坐标/螺旋</translation>
    </message>
    <message>
        <source>Cross-Hair</source>
        <translation>十字准线</translation>
    </message>
    <message>
        <source>Column Grid</source>
        <translation>分栏网格</translation>
    </message>
    <message>
        <source>Modular Grid</source>
        <translation>模块网格</translation>
    </message>
    <message>
        <source>Baseline Grid</source>
        <translation>基线网格</translation>
    </message>
    <message>
        <source>Manuscript Grid</source>
        <translation>手稿网格</translation>
    </message>
    <message>
        <source>Hierarchical Grid</source>
        <translation>层级网格</translation>
    </message>
    <message>
        <source>8pt &amp; 4pt Spacing</source>
        <translation>8pt 与 4pt 间距</translation>
    </message>
    <message>
        <source>12-Column Web Grid</source>
        <translation>12 栏网页网格</translation>
    </message>
</context>
<context>
    <name>CropSelectionState</name>
    <message>
        <source>Crop Images</source>
        <translation>裁剪图像</translation>
    </message>
    <message>
        <source>To zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>To pan</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>Click and drag to create crop area</source>
        <translation>单击并拖动以创建裁剪区域</translation>
    </message>
    <message>
        <source>To move crop area</source>
        <translation>移动裁剪区域</translation>
    </message>
</context>
<context>
    <name>DrawingState</name>
    <message>
        <source>Draw</source>
        <translation>绘图</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Color sampler</source>
        <translation>颜色取样器</translation>
    </message>
    <message>
        <source>Brush radius</source>
        <translation>画笔半径</translation>
    </message>
    <message>
        <source>Straight line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Continue drawing on the selected SVG</source>
        <translation>在所选 SVG 上继续绘图</translation>
    </message>
    <message>
        <source>Accept color</source>
        <translation>接受颜色</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>钢笔</translation>
    </message>
    <message>
        <source>Color picker</source>
        <translation>拾色器</translation>
    </message>
</context>
<context>
    <name>EdgeCreationState</name>
    <message>
        <source>Create edge</source>
        <translation>创建连线</translation>
    </message>
    <message>
        <source>To zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>To pan</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>Drag to another item to connect</source>
        <translation>拖到另一个元素上以连接</translation>
    </message>
    <message>
        <source>Drop on empty space to create a linked item</source>
        <translation>放到空白处以创建关联元素</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Create linked item</source>
        <translation>创建关联元素</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>笔记</translation>
    </message>
</context>
<context>
    <name>EdgeItemsEditor</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>One direction</source>
        <translation>单向</translation>
    </message>
    <message>
        <source>Both directions</source>
        <translation>双向</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Line direction</source>
        <translation>连线方向</translation>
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
        <translation>图像、视频或网址</translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>There is no folder to download into</source>
        <translation>没有可供下载的目标文件夹</translation>
    </message>
    <message>
        <source>The server answered %1 instead of the file</source>
        <translation>服务器返回了 %1，而不是文件</translation>
    </message>
    <message>
        <source>The download did not end in the time allowed</source>
        <translation>下载未在允许的时间内完成</translation>
    </message>
    <message>
        <source>The file is larger than the %1 MB allowed</source>
        <translation>文件超过了允许的 %1 MB</translation>
    </message>
</context>
<context>
    <name>Gizmo</name>
    <message>
        <source>Transform Items</source>
        <translation>变换元素</translation>
    </message>
</context>
<context>
    <name>GroupLabel</name>
    <message>
        <source>Change group label</source>
        <translation>更改组标签文字</translation>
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
        <translation>编辑</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Cancel Re-encoding</source>
        <translation>取消重新编码</translation>
    </message>
    <message>
        <source>Cancel all Re-encoding</source>
        <translation>取消所有重新编码</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>重新编码</translation>
    </message>
    <message>
        <source>Re-encode all to H.264</source>
        <translation>全部重新编码为 H.264</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>变换</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>构图</translation>
    </message>
    <message>
        <source>Portal</source>
        <translation>传送门</translation>
    </message>
</context>
<context>
    <name>ImageCaptioningSubsystem</name>
    <message>
        <source>Captioning timed out.</source>
        <translation>生成说明超时。</translation>
    </message>
    <message>
        <source>Could not generate a caption for the image.</source>
        <translation>无法为该图像生成说明。</translation>
    </message>
    <message>
        <source>AI captioning complete</source>
        <translation>AI 说明已完成</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) captioned</source>
        <translation>
            <numerusform>已为 %n 个元素生成说明</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageCaptioningView</name>
    <message>
        <source>AI Captioning</source>
        <translation>AI 说明</translation>
    </message>
    <message>
        <source>Captioning…</source>
        <translation>正在生成说明…</translation>
    </message>
    <message numerus="yes">
        <source>%n item remaining</source>
        <comment>%n items remaining</comment>
        <translation>
            <numerusform>剩余 %n 项</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageItem</name>
    <message>
        <source>The downloaded file could not be saved</source>
        <translation>无法保存下载的文件</translation>
    </message>
    <message>
        <source>Failed to rename file</source>
        <translation>无法重命名文件</translation>
    </message>
    <message>
        <source>missed file: %1</source>
        <translation>文件丢失：%1</translation>
    </message>
    <message>
        <source>unable to load file: %1</source>
        <translation>无法加载文件：%1</translation>
    </message>
    <message>
        <source>The address gave something other than the file</source>
        <translation>该地址返回的不是文件</translation>
    </message>
</context>
<context>
    <name>ImageQueueView</name>
    <message>
        <source>No active project</source>
        <translation>没有打开的项目</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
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
        <translation>添加标签超时。</translation>
    </message>
    <message>
        <source>AI tagging complete</source>
        <translation>AI 标签已完成</translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) tagged</source>
        <translation>
            <numerusform>已为 %n 张图像添加标签</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not find tags for the image.</source>
        <translation>未能为该图像找到标签。</translation>
    </message>
</context>
<context>
    <name>ImageTaggingView</name>
    <message>
        <source>AI Tagging</source>
        <translation>AI 标签</translation>
    </message>
    <message>
        <source>Tagging…</source>
        <translation>正在添加标签…</translation>
    </message>
    <message numerus="yes">
        <source>%n image remaining</source>
        <comment>%n images remaining</comment>
        <translation>
            <numerusform>剩余 %n 张图像</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemCreationState</name>
    <message>
        <source>Create Item</source>
        <translation>创建元素</translation>
    </message>
</context>
<context>
    <name>LineItem</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>Circle Filled</source>
        <translation>实心圆</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>菱形</translation>
    </message>
    <message>
        <source>Diamond Filled</source>
        <translation>实心菱形</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Arrow Opened</source>
        <translation>开放箭头</translation>
    </message>
    <message>
        <source>Arrow Filled</source>
        <translation>实心箭头</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>短横线</translation>
    </message>
    <message>
        <source>Crows Foot (One)</source>
        <translation>鸦爪（一）</translation>
    </message>
    <message>
        <source>Crows Foot (Many)</source>
        <translation>鸦爪（多）</translation>
    </message>
    <message>
        <source>Crows Foot (One+Many)</source>
        <translation>鸦爪（一对多）</translation>
    </message>
</context>
<context>
    <name>LinkPreviewFetcher</name>
    <message>
        <source>Unsupported URL</source>
        <translation>不支持的网址</translation>
    </message>
    <message>
        <source>The page did not answer in the time allowed</source>
        <translation>页面未在允许的时间内响应</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Invalid language code: %1</source>
        <translation>无效的语言代码：%1</translation>
    </message>
    <message>
        <source>Failed to load translation file: %1</source>
        <translation>无法加载翻译文件：%1</translation>
    </message>
    <message>
        <source>Failed to install translator for language: %1</source>
        <translation>无法为该语言安装翻译器：%1</translation>
    </message>
    <message>
        <source>Failed to switch language</source>
        <translation>切换语言失败</translation>
    </message>
</context>
<context>
    <name>NoteEditorWindow</name>
    <message>
        <source>%1 (Read-only)</source>
        <translation>%1（只读）</translation>
    </message>
    <message>
        <source>Untitled Note</source>
        <translation>无标题笔记</translation>
    </message>
    <message>
        <source>Note not saved</source>
        <translation>笔记未保存</translation>
    </message>
    <message>
        <source>The note could not be saved: %1</source>
        <translation>无法保存笔记：%1</translation>
    </message>
    <message>
        <source>The note could not be saved: %1

Close it and lose the changes?</source>
        <translation>无法保存笔记：%1

是否关闭并丢弃更改？</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied, so the note shows it from where it is.</source>
        <translation>无法复制“%1”，因此笔记从其原位置显示该文件。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied (%2), so the note shows it from where it is.</source>
        <translation>无法复制“%1”（%2），因此笔记从其原位置显示该文件。</translation>
    </message>
    <message>
        <source>File not copied into the project</source>
        <translation>文件未复制到项目中</translation>
    </message>
</context>
<context>
    <name>NoteItem</name>
    <message>
        <source>Untitled Note</source>
        <translation>无标题笔记</translation>
    </message>
</context>
<context>
    <name>NoteItemEditor</name>
    <message>
        <source>Edit note</source>
        <translation>编辑笔记</translation>
    </message>
</context>
<context>
    <name>PortalPairCreationState</name>
    <message>
        <source>Place portal pair</source>
        <translation>放置传送门对</translation>
    </message>
    <message>
        <source>To zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>To pan</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>Place the second portal</source>
        <translation>放置第二个传送门</translation>
    </message>
    <message>
        <source>Place the first portal</source>
        <translation>放置第一个传送门</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Create portal pair</source>
        <translation>创建传送门对</translation>
    </message>
</context>
<context>
    <name>ProgressItem</name>
    <message>
        <source>Working...</source>
        <translation>正在处理...</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>Invalid folder for new project</source>
        <translation>新项目的文件夹无效</translation>
    </message>
    <message>
        <source>Cannot create project inside another project</source>
        <translation>无法在其他项目内创建项目</translation>
    </message>
    <message>
        <source>Select New Project Location</source>
        <translation>选择新项目的位置</translation>
    </message>
</context>
<context>
    <name>ProjectsPage</name>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>画板</translation>
    </message>
    <message>
        <source>Toggle sidebar</source>
        <translation>切换侧边栏</translation>
    </message>
    <message>
        <source>Search Boards...</source>
        <translation>搜索画板...</translation>
    </message>
    <message>
        <source>Reload boards</source>
        <translation>重新加载画板</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>分类</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>添加分类</translation>
    </message>
    <message>
        <source>Open existing board</source>
        <translation>打开现有画板</translation>
    </message>
    <message>
        <source>Open selected boards</source>
        <translation>打开所选画板</translation>
    </message>
    <message>
        <source>Right click to pick an image</source>
        <translation>右键单击以选择图像</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Rename Project</source>
        <translation>重命名项目</translation>
    </message>
    <message>
        <source>Type new project name</source>
        <translation>输入新的项目名称</translation>
    </message>
    <message>
        <source>Failed to parse project file: %1</source>
        <translation>无法解析项目文件：%1</translation>
    </message>
    <message>
        <source>Failed to save the thumbnail.</source>
        <translation>无法保存缩略图。</translation>
    </message>
    <message>
        <source>Delete Projects</source>
        <translation>删除项目</translation>
    </message>
    <message>
        <source>Are you sure you want to move the selected projects to trash?</source>
        <translation>确定要将所选项目移至回收站吗？</translation>
    </message>
    <message>
        <source>Your system does not support trash. Delete project permanently?</source>
        <translation>您的系统不支持回收站。是否永久删除项目？</translation>
    </message>
    <message>
        <source>Delete Project Permanently</source>
        <translation>永久删除项目</translation>
    </message>
    <message>
        <source>Failed to move project to trash</source>
        <translation>无法将项目移至回收站</translation>
    </message>
    <message>
        <source>Failed to delete project</source>
        <translation>无法删除项目</translation>
    </message>
    <message>
        <source>Failed to create project folder: %1</source>
        <translation>无法创建项目文件夹：%1</translation>
    </message>
    <message>
        <source>Select projects folder</source>
        <translation>选择项目文件夹</translation>
    </message>
    <message>
        <source>Invalid Projects Folder</source>
        <translation>项目文件夹无效</translation>
    </message>
    <message>
        <source>Selected folder is a project. Choose another one</source>
        <translation>所选文件夹是一个项目。请选择其他文件夹</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete and don&apos;t ask again</source>
        <translation>删除且不再询问</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation>删除分类</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the category &apos;%1&apos;?
Projects in this category will become uncategorized.</source>
        <translation>确定要删除分类“%1”吗？
此分类中的项目将变为未分类。</translation>
    </message>
    <message>
        <source>No categories available</source>
        <translation>没有可用的分类</translation>
    </message>
    <message>
        <source>Add board</source>
        <translation>添加画板</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>打开项目</translation>
    </message>
    <message>
        <source>Open (Read Only)</source>
        <translation>以只读方式打开</translation>
    </message>
    <message>
        <source>Pack board...</source>
        <translation>打包画板...</translation>
    </message>
    <message>
        <source>Import board...</source>
        <translation>导入画板...</translation>
    </message>
    <message>
        <source>Rename project</source>
        <translation>重命名项目</translation>
    </message>
    <message>
        <source>Edit thumbnail</source>
        <translation>编辑缩略图</translation>
    </message>
    <message>
        <source>Reveal in File Explorer</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Assign to Category</source>
        <translation>分配到分类</translation>
    </message>
    <message>
        <source>Remove from Category</source>
        <translation>从分类中移除</translation>
    </message>
    <message>
        <source>Remove from Tessary</source>
        <translation>从 Tessary 中移除</translation>
    </message>
    <message>
        <source>Delete selected projects</source>
        <translation>删除所选项目</translation>
    </message>
    <message>
        <source>A project name cannot contain a slash.</source>
        <translation>项目名称不能包含斜杠。</translation>
    </message>
    <message>
        <source>Failed to rename project: %1</source>
        <translation>无法重命名项目：%1</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>打开 %1</translation>
    </message>
    <message>
        <source>The categories could not be read from %1, so none are shown. The file will be kept as %2 when the categories next change.</source>
        <translation>无法从 %1 读取分类，因此未显示任何分类。下次更改分类时，该文件将保存为 %2。</translation>
    </message>
    <message>
        <source>The change to the categories was taken back, because %1 could not be written: %2</source>
        <translation>由于无法写入 %1，对类别的更改已撤回：%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in a tab. Close its tab first.</source>
        <translation>“%1”已在标签页中打开。请先关闭它的标签页。</translation>
    </message>
</context>
<context>
    <name>PropertiesWidget</name>
    <message>
        <source>Rating</source>
        <translation>评分</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>对齐</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>排列</translation>
    </message>
    <message>
        <source>Merge drawings</source>
        <translation>合并绘图</translation>
    </message>
    <message>
        <source>Trim video</source>
        <translation>修剪视频</translation>
    </message>
    <message>
        <source>AI edit</source>
        <translation>AI 编辑</translation>
    </message>
    <message>
        <source>Relink missing file</source>
        <translation>重新链接丢失的文件</translation>
    </message>
    <message>
        <source>Redownload</source>
        <translation>重新下载</translation>
    </message>
    <message>
        <source>Redownload the missing file from the web</source>
        <translation>从网络重新下载丢失的文件</translation>
    </message>
    <message>
        <source>Teleport to connected portal</source>
        <translation>传送到相连的传送门</translation>
    </message>
    <message>
        <source>Update portal zoom (uses current canvas zoom for teleporting)</source>
        <translation>更新传送门缩放（使用当前画布缩放进行传送）</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Lock item transform</source>
        <translation>锁定元素变换</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>编辑标签文字</translation>
    </message>
    <message>
        <source>Playback range</source>
        <translation>播放范围</translation>
    </message>
    <message>
        <source>Generate caption</source>
        <translation>生成说明</translation>
    </message>
    <message>
        <source>Generating…</source>
        <translation>正在生成…</translation>
    </message>
    <message>
        <source>Edit link</source>
        <translation>编辑链接</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Choose preview image</source>
        <translation>选择预览图像</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</source>
        <translation>图像 (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</translation>
    </message>
    <message>
        <source>Toggle Footer</source>
        <translation>切换页脚</translation>
    </message>
    <message>
        <source>Redownload Missing File</source>
        <translation>重新下载丢失的文件</translation>
    </message>
    <message>
        <source>Failed to redownload the file.</source>
        <translation>无法重新下载该文件。</translation>
    </message>
    <message>
        <source>Toggle Lock</source>
        <translation>切换锁定</translation>
    </message>
    <message>
        <source>Change arrows left head</source>
        <translation>更改箭头左端样式</translation>
    </message>
    <message>
        <source>Change arrows right head</source>
        <translation>更改箭头右端样式</translation>
    </message>
    <message>
        <source>Set Images Opacity</source>
        <translation>设置图像不透明度</translation>
    </message>
    <message>
        <source>Set Images Color</source>
        <translation>设置图像颜色</translation>
    </message>
    <message>
        <source>Set Group Opacity</source>
        <translation>设置组不透明度</translation>
    </message>
    <message>
        <source>Set Group Color</source>
        <translation>设置组颜色</translation>
    </message>
    <message>
        <source>Set Gif Opacity</source>
        <translation>设置 GIF 不透明度</translation>
    </message>
    <message>
        <source>Set Gif Color</source>
        <translation>设置 GIF 颜色</translation>
    </message>
    <message>
        <source>Set Video Opacity</source>
        <translation>设置视频不透明度</translation>
    </message>
    <message>
        <source>Set Videos Color</source>
        <translation>设置视频颜色</translation>
    </message>
    <message>
        <source>Set Items Opacity</source>
        <translation>设置元素不透明度</translation>
    </message>
    <message>
        <source>Set Items Color</source>
        <translation>设置元素颜色</translation>
    </message>
    <message>
        <source>Set Drawing Color</source>
        <translation>设置绘图颜色</translation>
    </message>
    <message>
        <source>Set Corner Radius</source>
        <translation>设置圆角半径</translation>
    </message>
    <message>
        <source>Set Border Width</source>
        <translation>设置边框宽度</translation>
    </message>
    <message>
        <source>Set Color</source>
        <translation>设置颜色</translation>
    </message>
    <message>
        <source>Set Border Style</source>
        <translation>设置边框样式</translation>
    </message>
    <message>
        <source>Reset Item Border</source>
        <translation>重置元素边框</translation>
    </message>
    <message>
        <source>Set Color Swatch Color</source>
        <translation>设置色板颜色</translation>
    </message>
    <message>
        <source>Set Color Swatch Format</source>
        <translation>设置色板格式</translation>
    </message>
    <message>
        <source>Toggle Color Swatch Caption</source>
        <translation>切换色板说明</translation>
    </message>
    <message>
        <source>Set Note Color</source>
        <translation>设置笔记颜色</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签文字</translation>
    </message>
    <message>
        <source>type text...</source>
        <translation>输入文字...</translation>
    </message>
    <message>
        <source>Set Label</source>
        <translation>设置标签文字</translation>
    </message>
    <message>
        <source>AI Captioning</source>
        <translation>AI 说明</translation>
    </message>
    <message>
        <source>This item has no image to caption.</source>
        <translation>此元素没有可生成说明的图像。</translation>
    </message>
    <message>
        <source>Rename Audio</source>
        <translation>重命名音频</translation>
    </message>
    <message>
        <source>Enter a display name for the audio file:</source>
        <translation>输入音频文件的显示名称：</translation>
    </message>
    <message>
        <source>Edit tags</source>
        <translation>编辑标签</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Type tags below. Double click to add new tag, or use context menu</source>
        <translation>在下方输入标签。双击可添加新标签，也可使用上下文菜单</translation>
    </message>
    <message>
        <source>Set tags</source>
        <translation>设置标签</translation>
    </message>
    <message>
        <source>AI Tagging</source>
        <translation>AI 标签</translation>
    </message>
</context>
<context>
    <name>QKeySequenceEdit</name>
    <message>
        <source>Press shortcut</source>
        <translation>按下快捷键</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Resizing large images...</source>
        <translation>正在调整大图像尺寸...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Audio extracted</source>
        <translation>音频已提取</translation>
    </message>
    <message>
        <source>Audio saved to %1</source>
        <translation>音频已保存到 %1</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>定位</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>提取音频</translation>
    </message>
    <message>
        <source>Failed to extract audio: %1</source>
        <translation>无法提取音频：%1</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>全部取消勾选</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>全部勾选</translation>
    </message>
    <message>
        <source>Keep: %1  (%2)</source>
        <translation>保留：%1  (%2)</translation>
    </message>
    <message>
        <source>%1  (%2, referenced by %3)</source>
        <translation>%1  （%2，被 %3 引用）</translation>
    </message>
    <message>
        <source>Shortcut &apos;%1&apos; is used by %2</source>
        <translation>快捷键“%1”已被 %2 使用</translation>
    </message>
    <message>
        <source>Keyboard shortcut conflicts</source>
        <translation>键盘快捷键冲突</translation>
    </message>
    <message>
        <source>Open shortcut settings</source>
        <translation>打开快捷键设置</translation>
    </message>
    <message>
        <source>Download cancelled</source>
        <translation>下载已取消</translation>
    </message>
    <message>
        <source>Only http and https links can be downloaded</source>
        <translation>只能下载 http 和 https 链接</translation>
    </message>
    <message>
        <source>Resource not found in board content: %1</source>
        <translation>在画板内容中找不到资源：%1</translation>
    </message>
    <message>
        <source>External resource is missing: %1</source>
        <translation>外部资源丢失：%1</translation>
    </message>
    <message>
        <source>Could not resolve a unique name for %1</source>
        <translation>无法为 %1 确定唯一名称</translation>
    </message>
    <message>
        <source>Failed to copy resource %1</source>
        <translation>无法复制资源 %1</translation>
    </message>
    <message>
        <source>Failed to parse note file, copying as is: %1</source>
        <translation>无法解析笔记文件，将按原样复制：%1</translation>
    </message>
    <message>
        <source>Failed to read note file: %1</source>
        <translation>无法读取笔记文件：%1</translation>
    </message>
    <message>
        <source>Failed to write note file: %1</source>
        <translation>无法写入笔记文件：%1</translation>
    </message>
    <message>
        <source>Packing %1...</source>
        <translation>正在打包 %1...</translation>
    </message>
    <message>
        <source>Writing manifest...</source>
        <translation>正在写入清单文件...</translation>
    </message>
    <message>
        <source>Failed to write the package manifest: %1</source>
        <translation>无法写入包清单文件：%1</translation>
    </message>
    <message>
        <source>Writing board file...</source>
        <translation>正在写入画板文件...</translation>
    </message>
    <message>
        <source>Failed to write the board file: %1</source>
        <translation>无法写入画板文件：%1</translation>
    </message>
    <message>
        <source>Failed to write note data: %1</source>
        <translation>无法写入笔记数据：%1</translation>
    </message>
    <message>
        <source>Failed to create the board package: %1</source>
        <translation>无法创建画板包：%1</translation>
    </message>
    <message>
        <source>Packing was canceled</source>
        <translation>打包已取消</translation>
    </message>
    <message>
        <source>Failed to pack file %1: %2</source>
        <translation>无法打包文件 %1：%2</translation>
    </message>
    <message>
        <source>Failed to finalize the board package: %1</source>
        <translation>无法完成画板包：%1</translation>
    </message>
    <message>
        <source>Board folder does not exist: %1</source>
        <translation>画板文件夹不存在：%1</translation>
    </message>
    <message>
        <source>No destination file was specified</source>
        <translation>未指定目标文件</translation>
    </message>
    <message>
        <source>The selected folder is not a valid board (no board file)</source>
        <translation>所选文件夹不是有效的画板（没有画板文件）</translation>
    </message>
    <message>
        <source>The selected folder is not a valid board (no content folder)</source>
        <translation>所选文件夹不是有效的画板（没有内容文件夹）</translation>
    </message>
    <message>
        <source>Failed to read the board file: %1</source>
        <translation>无法读取画板文件：%1</translation>
    </message>
    <message>
        <source>Board package not found: %1</source>
        <translation>找不到画板包：%1</translation>
    </message>
    <message>
        <source>Failed to open the board package: %1</source>
        <translation>无法打开画板包：%1</translation>
    </message>
    <message>
        <source>The file is not a Tessary board package</source>
        <translation>该文件不是 Tessary 画板包</translation>
    </message>
    <message>
        <source>Failed to read the package manifest: %1</source>
        <translation>无法读取包清单文件：%1</translation>
    </message>
    <message>
        <source>The manifest is unexpectedly large</source>
        <translation>清单文件大得异常</translation>
    </message>
    <message>
        <source>The package manifest is corrupted</source>
        <translation>包清单文件已损坏</translation>
    </message>
    <message>
        <source>The board package contains too many files</source>
        <translation>画板包包含的文件过多</translation>
    </message>
    <message>
        <source>The board package contains an invalid entry</source>
        <translation>画板包包含无效条目</translation>
    </message>
    <message>
        <source>The board package contains an unsafe path: %1</source>
        <translation>画板包包含不安全的路径：%1</translation>
    </message>
    <message>
        <source>The board package contains a symbolic link, which is not allowed</source>
        <translation>画板包包含符号链接，这是不允许的</translation>
    </message>
    <message>
        <source>Failed to inspect the board package: %1</source>
        <translation>无法检查画板包：%1</translation>
    </message>
    <message>
        <source>The board package is unexpectedly large</source>
        <translation>画板包大得异常</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>Failed to write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>Import was canceled</source>
        <translation>导入已取消</translation>
    </message>
    <message>
        <source>The board package has no board file</source>
        <translation>画板包中没有画板文件</translation>
    </message>
    <message>
        <source>The board package has no content folder</source>
        <translation>画板包中没有内容文件夹</translation>
    </message>
    <message>
        <source>The destination folder is not empty: %1</source>
        <translation>目标文件夹不为空：%1</translation>
    </message>
    <message>
        <source>Failed to create the destination folder: %1</source>
        <translation>无法创建目标文件夹：%1</translation>
    </message>
    <message>
        <source>Failed to finalize the import: %1</source>
        <translation>无法完成导入：%1</translation>
    </message>
    <message>
        <source>The part of Tessary that reads and writes zip archives is missing</source>
        <translation>Tessary 中用于读写 zip 压缩包的组件缺失</translation>
    </message>
    <message>
        <source>The entry is larger than it claims to be</source>
        <translation>该条目的实际大小超出了其声明的大小</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>图标：</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>新建分类</translation>
    </message>
    <message>
        <source>Untitled Note</source>
        <translation>无标题笔记</translation>
    </message>
    <message>
        <source>Set Visibility</source>
        <translation>设置可见性</translation>
    </message>
    <message>
        <source>Failed to finalize the board package %1: %2</source>
        <translation>无法完成画板包 %1：%2</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Failed to create the destination folder %1: %2</source>
        <translation>无法创建目标文件夹 %1：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate file(s) (%1) found. Selected files will be moved to trash and all board references updated to the kept file. File removal is not undoable! Only files inside this board&apos;s content folder are scanned; files referenced outside it are never modified or removed.</source>
        <translation>
            <numerusform>发现 %n 个重复文件（%1）。所选文件将被移至回收站，画板中的所有引用都会更新为保留的文件。文件移除操作无法撤销！只会扫描此画板内容文件夹中的文件；内容文件夹之外被引用的文件永远不会被修改或移除。</numerusform>
        </translation>
    </message>
    <message>
        <source>The download did not end in the time allowed</source>
        <translation>下载未在允许的时间内完成</translation>
    </message>
    <message>
        <source>References are counted on the open boards only: a board that is not open may use these files too.</source>
        <translation>仅统计已打开画板中的引用：未打开的画板也可能使用这些文件。</translation>
    </message>
    <message>
        <source>Resource in board content is not a regular file: %1</source>
        <translation>画板内容中的资源不是普通文件：%1</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>(empty)</source>
        <translation>（空）</translation>
    </message>
</context>
<context>
    <name>ScriptCompletion</name>
    <message>
        <source>local variable</source>
        <translation>局部变量</translation>
    </message>
    <message>
        <source>Optional filter table: uid, type, labelContains, tag or tags.</source>
        <translation>可选的筛选表：uid、type、labelContains、tag 或 tags。</translation>
    </message>
    <message>
        <source>File paths, or a single path.</source>
        <translation>文件路径，或单个路径。</translation>
    </message>
    <message>
        <source>Arrangement mode: bfdw, bfdh, mer, added_date, file_creation_date, file_modification_date or file_name.</source>
        <translation>排列模式：bfdw、bfdh、mer、added_date、file_creation_date、file_modification_date 或 file_name。</translation>
    </message>
    <message>
        <source>Items or UIDs. An empty list clears the selection.</source>
        <translation>元素或 UID。空列表会清除选择。</translation>
    </message>
    <message>
        <source>Board id from boards.list().</source>
        <translation>来自 boards.list() 的画板 ID。</translation>
    </message>
    <message>
        <source>Stable action id from actions.list().</source>
        <translation>来自 actions.list() 的稳定操作 ID。</translation>
    </message>
    <message>
        <source>Form description table: title, text and fields.</source>
        <translation>表单描述表：title、text 和 fields。</translation>
    </message>
    <message>
        <source>Text to search for.</source>
        <translation>要搜索的文本。</translation>
    </message>
    <message>
        <source>Horizontal scene offset or position.</source>
        <translation>场景中的水平偏移或位置。</translation>
    </message>
    <message>
        <source>Vertical scene offset or position.</source>
        <translation>场景中的垂直偏移或位置。</translation>
    </message>
    <message>
        <source>Scene point table or another item handle.</source>
        <translation>场景坐标点表，或另一个元素句柄。</translation>
    </message>
    <message>
        <source>Capture options: maxSize and format.</source>
        <translation>截图选项：maxSize 和 format。</translation>
    </message>
    <message>
        <source>Luau builtin.</source>
        <translation>Luau 内置功能。</translation>
    </message>
    <message>
        <source>Shows a form built from a data table and returns a Future that resolves to a table keyed by field key, or nil when cancelled.</source>
        <translation>显示根据数据表构建的表单，并返回一个 Future；其结果为以字段 key 为键的表，取消时为 nil。</translation>
    </message>
    <message>
        <source>Field types: string, int, float, bool and choice. Optional keys: placeholder (string), min/max (numbers), values (string list for choice) and a 1-based default index for choice fields.</source>
        <translation>字段类型：string、int、float、bool 和 choice。可选键：placeholder（字符串）、min/max（数字）、values（choice 的字符串列表），以及 choice 字段从 1 开始的默认索引。</translation>
    </message>
    <message>
        <source>builtin</source>
        <translation>内置函数</translation>
    </message>
    <message>
        <source>Tessary API</source>
        <translation>Tessary API</translation>
    </message>
    <message>
        <source>Entry point of the Tessary scripting API. All application access goes through this table.</source>
        <translation>Tessary 脚本 API 的入口。对应用程序的所有访问都通过此表进行。</translation>
    </message>
    <message>
        <source>Open boards</source>
        <translation>打开的画板</translation>
    </message>
    <message>
        <source>Open boards. Use boards.active() for the focused board and boards.list() for all.</source>
        <translation>打开的画板。使用 boards.active() 获取当前画板，使用 boards.list() 获取全部画板。</translation>
    </message>
    <message>
        <source>Current selection</source>
        <translation>当前选择</translation>
    </message>
    <message>
        <source>The current board selection. Changes are reflected on the canvas immediately.</source>
        <translation>画板上的当前选择。更改会立即反映在画布上。</translation>
    </message>
    <message>
        <source>Canvas items</source>
        <translation>画布元素</translation>
    </message>
    <message>
        <source>Canvas items: query, import, create, delete, group, duplicate and arrange.</source>
        <translation>画布元素：查询、导入、创建、删除、编组、复制和排列。</translation>
    </message>
    <message>
        <source>Application actions</source>
        <translation>应用程序操作</translation>
    </message>
    <message>
        <source>Application actions. run() triggers an action by its stable id.</source>
        <translation>应用程序操作。run() 按稳定 ID 触发操作。</translation>
    </message>
    <message>
        <source>Undo stack</source>
        <translation>撤销栈</translation>
    </message>
    <message>
        <source>Undo access. A whole script run is already one undo step; begin()/commit() group explicitly.</source>
        <translation>访问撤销功能。一次完整的脚本运行本身就是一个撤销步骤；可用 begin()/commit() 显式编组。</translation>
    </message>
    <message>
        <source>Event subscriptions</source>
        <translation>事件订阅</translation>
    </message>
    <message>
        <source>Board events for plugins. Events are only available to installed plugins, not to transient console scripts.</source>
        <translation>供插件使用的画板事件。事件仅对已安装的插件可用，控制台中的临时脚本无法使用。</translation>
    </message>
    <message>
        <source>Deferred callbacks</source>
        <translation>延迟回调</translation>
    </message>
    <message>
        <source>Deferred callbacks. Only available to installed plugins.</source>
        <translation>延迟回调。仅对已安装的插件可用。</translation>
    </message>
    <message>
        <source>Plugin storage</source>
        <translation>插件存储</translation>
    </message>
    <message>
        <source>Per-plugin JSON storage. Only available to installed plugins.</source>
        <translation>每个插件独立的 JSON 存储。仅对已安装的插件可用。</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Read and write allowlisted preferences.</source>
        <translation>读取和写入允许列表中的首选项。</translation>
    </message>
    <message>
        <source>Current project</source>
        <translation>当前项目</translation>
    </message>
    <message>
        <source>The current project folder and save operations.</source>
        <translation>当前项目文件夹及保存操作。</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>剪贴板</translation>
    </message>
    <message>
        <source>Copy, cut and paste the current selection.</source>
        <translation>复制、剪切和粘贴当前所选内容。</translation>
    </message>
    <message>
        <source>Image helper</source>
        <translation>图像工具</translation>
    </message>
    <message>
        <source>Render item thumbnails to base64 images for reports or external tools.</source>
        <translation>将元素缩略图渲染为 base64 图像，用于报告或外部工具。</translation>
    </message>
    <message>
        <source>Tessary application version.</source>
        <translation>Tessary 应用程序版本。</translation>
    </message>
    <message>
        <source>Scripting API version.</source>
        <translation>脚本 API 版本。</translation>
    </message>
    <message>
        <source>Search the active board and return matching items and actions.</source>
        <translation>搜索当前画板，返回匹配的元素和操作。</translation>
    </message>
    <message>
        <source>Write a message to the script output.</source>
        <translation>向脚本输出写入一条消息。</translation>
    </message>
    <message>
        <source>Show a transient notification in Tessary.</source>
        <translation>在 Tessary 中显示一条临时通知。</translation>
    </message>
    <message>
        <source>Returns the focused board, or nil when no board is open.</source>
        <translation>返回当前画板；没有打开的画板时返回 nil。</translation>
    </message>
    <message>
        <source>Returns every open board.</source>
        <translation>返回所有已打开的画板。</translation>
    </message>
    <message>
        <source>Switches to the open board with the given id. Use boards.list() to enumerate ids.</source>
        <translation>切换到具有指定 ID 的已打开画板。使用 boards.list() 列出 ID。</translation>
    </message>
    <message>
        <source>User input</source>
        <translation>用户输入</translation>
    </message>
    <message>
        <source>Asks the user for primitive values. form() shows a modal form and returns a Future; call :await() to get the values.</source>
        <translation>向用户询问基本类型的值。form() 显示一个模态表单并返回 Future；调用 :await() 获取这些值。</translation>
    </message>
    <message>
        <source>Returns the selected items as handles.</source>
        <translation>以句柄形式返回所选元素。</translation>
    </message>
    <message>
        <source>Returns the UIDs of the selected items.</source>
        <translation>返回所选元素的 UID。</translation>
    </message>
    <message>
        <source>Replaces the selection with the given items or UIDs. An empty list clears it.</source>
        <translation>用给定的元素或 UID 替换当前选择。空列表会清除选择。</translation>
    </message>
    <message>
        <source>Deselects every item on the active board.</source>
        <translation>取消选择当前画板上的所有元素。</translation>
    </message>
    <message>
        <source>Adds items to the current selection.</source>
        <translation>将元素添加到当前选择。</translation>
    </message>
    <message>
        <source>Removes items from the current selection.</source>
        <translation>从当前选择中移除元素。</translation>
    </message>
    <message>
        <source>Items API.</source>
        <translation>元素 API。</translation>
    </message>
    <message>
        <source>Filters items by uid, type, labelContains and tag(s).</source>
        <translation>按 uid、type、labelContains 和 tag 或 tags 筛选元素。</translation>
    </message>
    <message>
        <source>Imports files from disk. Options: x, y and spread.</source>
        <translation>从磁盘导入文件。选项：x、y 和 spread。</translation>
    </message>
    <message>
        <source>Groups items into a new group item.</source>
        <translation>将元素编组为一个新的组元素。</translation>
    </message>
    <message>
        <source>Actions API.</source>
        <translation>操作 API。</translation>
    </message>
    <message>
        <source>Triggers an application action by id.</source>
        <translation>按 ID 触发应用程序操作。</translation>
    </message>
    <message>
        <source>Assigns a shortcut to an action and stores it in preferences.</source>
        <translation>为操作指定快捷键并保存到首选项中。</translation>
    </message>
    <message>
        <source>Undo stack operation.</source>
        <translation>撤销栈操作。</translation>
    </message>
    <message>
        <source>Subscribes to a board event (plugins only).</source>
        <translation>订阅画板事件（仅限插件）。</translation>
    </message>
    <message>
        <source>Runs a callback later (plugins only).</source>
        <translation>稍后运行回调（仅限插件）。</translation>
    </message>
    <message>
        <source>Per-plugin JSON storage (plugins only).</source>
        <translation>每个插件独立的 JSON 存储（仅限插件）。</translation>
    </message>
    <message>
        <source>Reads an allowlisted preference.</source>
        <translation>读取允许列表中的首选项。</translation>
    </message>
    <message>
        <source>Writes an allowlisted preference.</source>
        <translation>写入允许列表中的首选项。</translation>
    </message>
    <message>
        <source>Project information and save.</source>
        <translation>项目信息与保存。</translation>
    </message>
    <message>
        <source>Clipboard operation.</source>
        <translation>剪贴板操作。</translation>
    </message>
    <message>
        <source>Renders an item to a base64 JPEG or PNG. Options: maxSize and format.</source>
        <translation>将元素渲染为 base64 编码的 JPEG 或 PNG。选项：maxSize 和 format。</translation>
    </message>
    <message>
        <source>Clockwise rotation in degrees, in scene space. Assigning it rotates around the item&apos;s visual center.</source>
        <translation>场景空间中的顺时针旋转角度（度）。赋值时围绕元素的视觉中心旋转。</translation>
    </message>
    <message>
        <source>Uniform scale in scene space. Assigning it scales around the item&apos;s visual center. Text items resize through width/height instead of keeping a scale.</source>
        <translation>场景空间中的等比缩放。赋值时围绕元素的视觉中心缩放。文本元素通过 width/height 调整大小，而不保留缩放值。</translation>
    </message>
    <message>
        <source>Moves the item by a scene-space offset.</source>
        <translation>按场景空间中的偏移量移动元素。</translation>
    </message>
    <message>
        <source>Moves the item&apos;s scene origin to x, y.</source>
        <translation>将元素在场景中的原点移动到 x, y。</translation>
    </message>
    <message>
        <source>Rotates the item clockwise around its center.</source>
        <translation>围绕元素中心顺时针旋转元素。</translation>
    </message>
    <message>
        <source>Rotates around a scene point or another item&apos;s visual center. The rotation is relative.</source>
        <translation>围绕场景中的点或另一个元素的视觉中心旋转。旋转为相对值。</translation>
    </message>
    <message>
        <source>Scales the item uniformly around its center.</source>
        <translation>围绕元素中心等比缩放元素。</translation>
    </message>
    <message>
        <source>Scales around a scene point or another item&apos;s visual center. The factor is relative.</source>
        <translation>围绕场景中的点或另一个元素的视觉中心缩放。缩放系数为相对值。</translation>
    </message>
    <message>
        <source>handle property</source>
        <translation>句柄属性</translation>
    </message>
    <message>
        <source>Item or board property.</source>
        <translation>元素或画板的属性。</translation>
    </message>
    <message>
        <source>handle method</source>
        <translation>句柄方法</translation>
    </message>
    <message>
        <source>Item or board method.</source>
        <translation>元素或画板的方法。</translation>
    </message>
    <message>
        <source>Items or UIDs to add. An empty list leaves the selection as it is.</source>
        <translation>要添加的元素或 UID。空列表不会改变选择。</translation>
    </message>
    <message>
        <source>Items or UIDs to remove. An empty list leaves the selection as it is.</source>
        <translation>要移除的元素或 UID。空列表不会改变选择。</translation>
    </message>
</context>
<context>
    <name>ScriptConsoleWindow</name>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>Returns</source>
        <translation>返回值</translation>
    </message>
    <message>
        <source>Tag selection</source>
        <translation>为所选内容添加标签</translation>
    </message>
    <message>
        <source>Find by tag</source>
        <translation>按标签查找</translation>
    </message>
    <message>
        <source>Arrange selection</source>
        <translation>排列所选内容</translation>
    </message>
    <message>
        <source>Group selection</source>
        <translation>编组所选内容</translation>
    </message>
    <message>
        <source>Import media</source>
        <translation>导入媒体</translation>
    </message>
    <message>
        <source>Board report</source>
        <translation>画板报告</translation>
    </message>
    <message>
        <source>Capture thumbnails</source>
        <translation>截取缩略图</translation>
    </message>
    <message>
        <source>Wait for media</source>
        <translation>等待媒体</translation>
    </message>
    <message>
        <source>Ask for input</source>
        <translation>请求输入</translation>
    </message>
    <message>
        <source>Transform selection</source>
        <translation>变换所选内容</translation>
    </message>
    <message>
        <source>Transform around a point</source>
        <translation>绕点变换</translation>
    </message>
    <message>
        <source>Duplicate grid</source>
        <translation>复制为网格</translation>
    </message>
    <message>
        <source>Align and distribute</source>
        <translation>对齐与分布</translation>
    </message>
    <message>
        <source>Batch edit labels</source>
        <translation>批量编辑标签文字</translation>
    </message>
    <message>
        <source>Layer order</source>
        <translation>层叠顺序</translation>
    </message>
    <message>
        <source>Create items</source>
        <translation>创建元素</translation>
    </message>
    <message>
        <source>Boards and projects</source>
        <translation>画板与项目</translation>
    </message>
    <message>
        <source>Search and filter</source>
        <translation>搜索与筛选</translation>
    </message>
    <message>
        <source>Clipboard workflow</source>
        <translation>剪贴板工作流</translation>
    </message>
    <message>
        <source>Plugin events and storage</source>
        <translation>插件事件与存储</translation>
    </message>
    <message>
        <source>Safe script errors</source>
        <translation>安全处理脚本错误</translation>
    </message>
    <message>
        <source>Ungroup selection</source>
        <translation>取消编组所选内容</translation>
    </message>
    <message>
        <source>One undo step</source>
        <translation>单步撤销</translation>
    </message>
    <message>
        <source>Actions and settings</source>
        <translation>操作与设置</translation>
    </message>
</context>
<context>
    <name>ScriptDocument</name>
    <message>
        <source>Could not open %1</source>
        <translation>无法打开 %1</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>It is not UTF-8 text, the only kind the console reads and writes.</source>
        <translation>它不是 UTF-8 文本，而控制台只能读写这种文本。</translation>
    </message>
    <message>
        <source>It is larger than the %1 MB that the console opens.</source>
        <translation>它超过了控制台能打开的 %1 MB。</translation>
    </message>
</context>
<context>
    <name>ScriptingApi</name>
    <message>
        <source>Input field &apos;%1&apos; must have a non-empty &apos;values&apos; list.</source>
        <translation>输入字段“%1”必须有一个非空的 &apos;values&apos; 列表。</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; has too many values (maximum 256).</source>
        <translation>输入字段“%1”的值过多（最多 256 个）。</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; values must be strings.</source>
        <translation>输入字段“%1”的值必须是字符串。</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; default index %2 is out of range.</source>
        <translation>输入字段“%1”的默认索引 %2 超出范围。</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; default &apos;%2&apos; is not in its values.</source>
        <translation>输入字段“%1”的默认值“%2”不在其可选值中。</translation>
    </message>
    <message>
        <source>An input field is missing its key.</source>
        <translation>有一个输入字段缺少键名。</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; has an unsupported type &apos;%2&apos;. Use string, int, float, bool or choice.</source>
        <translation>输入字段“%1”的类型“%2”不受支持。请使用 string、int、float、bool 或 choice。</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; is duplicated.</source>
        <translation>输入字段“%1”重复。</translation>
    </message>
    <message>
        <source>An input form cannot have more than 64 fields.</source>
        <translation>输入表单的字段不能超过 64 个。</translation>
    </message>
    <message>
        <source>Input form field #%1 must be a table.</source>
        <translation>输入表单字段 #%1 必须是表。</translation>
    </message>
    <message>
        <source>Input form &apos;fields&apos; must contain tables keyed by field name.</source>
        <translation>输入表单的 &apos;fields&apos; 必须包含以字段名为键的表。</translation>
    </message>
    <message>
        <source>tessary.input.form expects a table with title, text and fields.</source>
        <translation>tessary.input.form 需要一个包含 title、text 和 fields 的表。</translation>
    </message>
    <message>
        <source>Input form &apos;fields&apos; must be a table.</source>
        <translation>输入表单的 &apos;fields&apos; 必须是表。</translation>
    </message>
    <message>
        <source>Move distance must be finite.</source>
        <translation>移动距离必须是有限值。</translation>
    </message>
    <message>
        <source>Target position must be finite.</source>
        <translation>目标位置必须是有限值。</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; must be a finite number.</source>
        <translation>属性“%1”必须是有限的数值。</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; must hold finite numbers.</source>
        <translation>属性“%1”必须包含有限的数值。</translation>
    </message>
    <message>
        <source>Item has an invalid scale.</source>
        <translation>元素的缩放比例无效。</translation>
    </message>
    <message>
        <source>Rotation must be a finite number.</source>
        <translation>旋转角度必须是有限的数值。</translation>
    </message>
    <message>
        <source>Scale factor must be a finite number greater than zero.</source>
        <translation>缩放系数必须是大于零的有限数值。</translation>
    </message>
    <message>
        <source>Point must be finite.</source>
        <translation>点坐标必须是有限值。</translation>
    </message>
    <message>
        <source>Point must be a table with numeric x and y, or an item.</source>
        <translation>点必须是包含数值 x 和 y 的表，或者是一个元素。</translation>
    </message>
    <message>
        <source>Unknown arrangement mode &apos;%1&apos;; use %2.</source>
        <translation>未知的排列模式 &apos;%1&apos;；请使用 %2。</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; is out of range.</source>
        <translation>属性“%1”超出范围。</translation>
    </message>
    <message>
        <source>The item would be moved or scaled out of the range a board can hold.</source>
        <translation>移动或缩放后，该元素将超出画板可容纳的范围。</translation>
    </message>
    <message>
        <source>Colour channels r, g, b and a must be numbers from 0 to 255.</source>
        <translation>颜色通道 r、g、b 和 a 必须是 0 到 255 之间的数字。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour.</source>
        <translation>&apos;%1&apos; 不是颜色。</translation>
    </message>
    <message>
        <source>Spacing must be a number from %1 to %2.</source>
        <translation>间距必须是 %1 到 %2 之间的数字。</translation>
    </message>
    <message>
        <source>%1 is a folder: import the files in it instead.</source>
        <translation>%1 是一个文件夹：请改为导入其中的文件。</translation>
    </message>
    <message>
        <source>Unknown alignment &apos;%1&apos;; use %2.</source>
        <translation>未知的对齐方式 &apos;%1&apos;；请使用 %2。</translation>
    </message>
    <message>
        <source>Unknown orientation &apos;%1&apos;; use %2.</source>
        <translation>未知的方向 &apos;%1&apos;；请使用 %2。</translation>
    </message>
    <message>
        <source>%1 was not imported: a board does not take this kind of file.</source>
        <translation>%1 未导入：画板不接受这种文件。</translation>
    </message>
    <message>
        <source>%1 was not imported: it does not exist.</source>
        <translation>%1 未导入：该文件不存在。</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; must name a file of a kind this item shows.</source>
        <translation>属性“%1”必须指向此元素能显示的类型的文件。</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Start searching...</source>
        <translation>开始搜索...</translation>
    </message>
</context>
<context>
    <name>SearchLineEdit</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>SvgItem</name>
    <message>
        <source>The drawing could not be saved</source>
        <translation>无法保存绘图</translation>
    </message>
</context>
<context>
    <name>TabSwitcherPopup</name>
    <message>
        <source>Open boards</source>
        <translation>打开的画板</translation>
    </message>
</context>
<context>
    <name>TessaryApplication</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Checker</source>
        <translation>棋盘格</translation>
    </message>
    <message>
        <source>Canvas background type</source>
        <translation>画布背景类型</translation>
    </message>
    <message>
        <source>Use with caution, as this setting affects canvas performance. None is fastest</source>
        <translation>请谨慎使用，此设置会影响画布性能。“无”最快</translation>
    </message>
    <message>
        <source>Draw borders</source>
        <translation>绘制边框</translation>
    </message>
    <message>
        <source>Draw borders around images, pdfs, videos and gifs</source>
        <translation>在图像、PDF、视频和 GIF 周围绘制边框</translation>
    </message>
    <message>
        <source>Image border color</source>
        <translation>图像边框颜色</translation>
    </message>
    <message>
        <source>Border color for image items</source>
        <translation>图像元素的边框颜色</translation>
    </message>
    <message>
        <source>GIF border color</source>
        <translation>GIF 边框颜色</translation>
    </message>
    <message>
        <source>Border color for GIF items</source>
        <translation>GIF 元素的边框颜色</translation>
    </message>
    <message>
        <source>Video border color</source>
        <translation>视频边框颜色</translation>
    </message>
    <message>
        <source>Border color for video items</source>
        <translation>视频元素的边框颜色</translation>
    </message>
    <message>
        <source>PDF border color</source>
        <translation>PDF 边框颜色</translation>
    </message>
    <message>
        <source>Border color for PDF items</source>
        <translation>PDF 元素的边框颜色</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>边框宽度</translation>
    </message>
    <message>
        <source>Width of the media item borders in pixels</source>
        <translation>媒体元素边框的宽度（像素）</translation>
    </message>
    <message>
        <source>Draw group borders</source>
        <translation>绘制组边框</translation>
    </message>
    <message>
        <source>Draw borders around groups</source>
        <translation>在组周围绘制边框</translation>
    </message>
    <message>
        <source>Show icons in menus</source>
        <translation>在菜单中显示图标</translation>
    </message>
    <message>
        <source>Show icons next to menu items. This requires app restart.</source>
        <translation>在菜单项旁显示图标。需要重启应用程序。</translation>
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
        <translation>进度条尺寸</translation>
    </message>
    <message>
        <source>How wide seek slider is, wider - more accurate scrubbing</source>
        <translation>进度条的宽度，越宽拖动定位越精确</translation>
    </message>
    <message>
        <source>Use dedicated panel for playback controls</source>
        <translation>为播放控件使用独立面板</translation>
    </message>
    <message>
        <source>Show playback controls for videos, gifs, pdfs and audio in a separate panel below the selection instead of inside the properties panel</source>
        <translation>在所选内容下方的独立面板中显示视频、GIF、PDF 和音频的播放控件，而不是在属性面板内显示</translation>
    </message>
    <message>
        <source>Auto-hide properties panel</source>
        <translation>自动隐藏属性面板</translation>
    </message>
    <message>
        <source>Hide the properties panel and the playback controls after the mouse is not moved for the configured time.</source>
        <translation>鼠标在设定时间内未移动时，隐藏属性面板和播放控件。</translation>
    </message>
    <message>
        <source>Auto-hide delay (in seconds)</source>
        <translation>自动隐藏延迟（秒）</translation>
    </message>
    <message>
        <source>Seconds of stationary mouse before the properties panel is hidden</source>
        <translation>鼠标静止多少秒后隐藏属性面板</translation>
    </message>
    <message>
        <source>Resize border width</source>
        <translation>调整大小的边框宽度</translation>
    </message>
    <message>
        <source>Width of the resize border when window is in frameless mode</source>
        <translation>窗口处于无边框模式时，用于调整大小的边框宽度</translation>
    </message>
    <message>
        <source>Move window threshold</source>
        <translation>移动窗口阈值</translation>
    </message>
    <message>
        <source>Threshold in pixels when to start moving window after click</source>
        <translation>单击后开始移动窗口的阈值（像素）</translation>
    </message>
    <message>
        <source>Keep top bar in frameless mode</source>
        <translation>无边框模式下保留顶栏</translation>
    </message>
    <message>
        <source>Keep top bar visible when window is in frameless mode</source>
        <translation>窗口处于无边框模式时保持顶栏可见</translation>
    </message>
    <message>
        <source>Title bar auto hide</source>
        <translation>自动隐藏标题栏</translation>
    </message>
    <message>
        <source>Automatically hide title bar when mouse is not near it</source>
        <translation>鼠标不在标题栏附近时自动隐藏标题栏</translation>
    </message>
    <message>
        <source>Show board tabs</source>
        <translation>显示画板标签页</translation>
    </message>
    <message>
        <source>To the right of the pointer</source>
        <translation>指针右侧</translation>
    </message>
    <message>
        <source>To the left of the pointer</source>
        <translation>指针左侧</translation>
    </message>
    <message>
        <source>Context menus position</source>
        <translation>上下文菜单位置</translation>
    </message>
    <message>
        <source>On which side from the pointer to show context menu</source>
        <translation>在指针的哪一侧显示上下文菜单</translation>
    </message>
    <message>
        <source>When enabled, a copy is stored in the board folder so the board is portable. When disabled, the original file is referenced in place.</source>
        <translation>启用后，会在画板文件夹中存储一份副本，使画板便于移动。禁用后，会直接引用原始文件。</translation>
    </message>
    <message>
        <source>Copy images into board folder</source>
        <translation>将图像复制到画板文件夹</translation>
    </message>
    <message>
        <source>Copy GIFs into board folder</source>
        <translation>将 GIF 复制到画板文件夹</translation>
    </message>
    <message>
        <source>Copy videos into board folder</source>
        <translation>将视频复制到画板文件夹</translation>
    </message>
    <message>
        <source>Copy audio into board folder</source>
        <translation>将音频复制到画板文件夹</translation>
    </message>
    <message>
        <source>Copy PDFs into board folder</source>
        <translation>将 PDF 复制到画板文件夹</translation>
    </message>
    <message>
        <source>Copy SVG files into board folder</source>
        <translation>将 SVG 文件复制到画板文件夹</translation>
    </message>
    <message>
        <source>Warn when deleting files outside the board folder</source>
        <translation>删除画板文件夹外的文件时发出警告</translation>
    </message>
    <message>
        <source>Show a confirmation when Delete with File would leave files outside the board folder untouched.</source>
        <translation>当“连同文件一起删除”会保留画板文件夹外的文件不动时，显示确认提示。</translation>
    </message>
    <message>
        <source>Projects location</source>
        <translation>项目位置</translation>
    </message>
    <message>
        <source>Folder where all your projects are saved.</source>
        <translation>保存所有项目的文件夹。</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Unsaved board behavior</source>
        <translation>未保存画板的处理方式</translation>
    </message>
    <message>
        <source>What to do when closing the board without saving</source>
        <translation>关闭未保存的画板时的处理方式</translation>
    </message>
    <message>
        <source>Auto open last scene on startup</source>
        <translation>启动时自动打开上次的画板</translation>
    </message>
    <message>
        <source>Automatically open the last scene you worked on</source>
        <translation>自动打开您上次处理的画板</translation>
    </message>
    <message>
        <source>Number of recent opened files</source>
        <translation>最近打开文件的数量</translation>
    </message>
    <message>
        <source>Number of recent opened files to remember</source>
        <translation>要记住的最近打开文件数量</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>自动保存</translation>
    </message>
    <message>
        <source>Automatically save the current scene</source>
        <translation>自动保存当前画板</translation>
    </message>
    <message>
        <source>Autosave delay</source>
        <translation>自动保存延迟</translation>
    </message>
    <message>
        <source>Seconds to wait after first change before autosaving</source>
        <translation>首次更改后等待多少秒再自动保存</translation>
    </message>
    <message>
        <source>Image LOD cache location</source>
        <translation>图像 LOD 缓存位置</translation>
    </message>
    <message>
        <source>Folder for image level-of-detail disk cache. Leave empty for default location.</source>
        <translation>图像细节层次 (LOD) 磁盘缓存所在的文件夹。留空则使用默认位置。</translation>
    </message>
    <message>
        <source>Increase brush size</source>
        <translation>增大画笔大小</translation>
    </message>
    <message>
        <source>Increas brush size shortcut</source>
        <translation>增大画笔大小的快捷键</translation>
    </message>
    <message>
        <source>Decrease brush size</source>
        <translation>减小画笔大小</translation>
    </message>
    <message>
        <source>Decrease brush size shortcut</source>
        <translation>减小画笔大小的快捷键</translation>
    </message>
    <message>
        <source>Brush radius key</source>
        <translation>画笔半径按键</translation>
    </message>
    <message>
        <source>Hold this key and move pointer to change brush radius</source>
        <translation>按住此键并移动指针可更改画笔半径</translation>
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
        <translation>画笔半径拖动方向</translation>
    </message>
    <message>
        <source>Move pointer vertically or horizontally to change brush radius</source>
        <translation>垂直或水平移动指针以更改画笔半径</translation>
    </message>
    <message>
        <source>Invert brush size drag direction</source>
        <translation>反转画笔大小拖动方向</translation>
    </message>
    <message>
        <source>When changing brush radius with mouse drag, swap drag direction</source>
        <translation>用鼠标拖动更改画笔半径时，交换拖动方向</translation>
    </message>
    <message>
        <source>Invert trackpad pan</source>
        <translation>反转触控板平移</translation>
    </message>
    <message>
        <source>Invert panning direction when using touch</source>
        <translation>使用触控时反转平移方向</translation>
    </message>
    <message>
        <source>Invert slider scroll direction</source>
        <translation>反转滑块滚动方向</translation>
    </message>
    <message>
        <source>Scroll up decreases the value and scroll down increases it on sliders.</source>
        <translation>在滑块上向上滚动减小数值，向下滚动增大数值。</translation>
    </message>
    <message>
        <source>Snapping grid size</source>
        <translation>吸附网格大小</translation>
    </message>
    <message>
        <source>Distance for snapping (in scene space)</source>
        <translation>吸附距离（场景空间）</translation>
    </message>
    <message>
        <source>Gizmo drag threshold</source>
        <translation>变换控件拖动阈值</translation>
    </message>
    <message>
        <source>Drag distance after which, items translation starts</source>
        <translation>拖动超过此距离后才开始移动元素</translation>
    </message>
    <message>
        <source>Alternative pan shortcut</source>
        <translation>备用平移快捷键</translation>
    </message>
    <message>
        <source>Another shortcut for panning, useful when working with graphics and display tablets</source>
        <translation>另一个用于平移的快捷键，在使用数位板和数位屏时很有用</translation>
    </message>
    <message>
        <source>Alternative zoom shortcut</source>
        <translation>备用缩放快捷键</translation>
    </message>
    <message>
        <source>Another shortcut for zooming, useful when working with graphics and display tablets</source>
        <translation>另一个用于缩放的快捷键，在使用数位板和数位屏时很有用</translation>
    </message>
    <message>
        <source>Alternative zoom axis</source>
        <translation>备用缩放轴向</translation>
    </message>
    <message>
        <source>Direction for zoom axis when using alternative zoom</source>
        <translation>使用备用缩放时的缩放轴方向</translation>
    </message>
    <message>
        <source>Drag duplicate</source>
        <translation>拖动复制</translation>
    </message>
    <message>
        <source>A shortcut to quickly duplicate items under mouse by dragging them</source>
        <translation>通过拖动快速复制鼠标下方元素的快捷键</translation>
    </message>
    <message>
        <source>Focus on item</source>
        <translation>聚焦到元素</translation>
    </message>
    <message>
        <source>Right mouse click</source>
        <translation>鼠标右键单击</translation>
    </message>
    <message>
        <source>Double click action</source>
        <translation>双击操作</translation>
    </message>
    <message>
        <source>What to do on double click</source>
        <translation>双击时执行的操作</translation>
    </message>
    <message>
        <source>Bring images to front when clicked</source>
        <translation>单击时将图像移到最前</translation>
    </message>
    <message>
        <source>Bring videos to front when clicked</source>
        <translation>单击时将视频移到最前</translation>
    </message>
    <message>
        <source>Bring text to front when clicked</source>
        <translation>单击时将文本移到最前</translation>
    </message>
    <message>
        <source>Bring GIFs to front when clicked</source>
        <translation>单击时将 GIF 移到最前</translation>
    </message>
    <message>
        <source>Bring lines to front when clicked</source>
        <translation>单击时将线条移到最前</translation>
    </message>
    <message>
        <source>Bring SVG items to front when clicked</source>
        <translation>单击时将 SVG 元素移到最前</translation>
    </message>
    <message>
        <source>Bring groups to front when clicked</source>
        <translation>单击时将组移到最前</translation>
    </message>
    <message>
        <source>Bring shapes to front when clicked</source>
        <translation>单击时将形状移到最前</translation>
    </message>
    <message>
        <source>Bring PDF items to front when clicked</source>
        <translation>单击时将 PDF 元素移到最前</translation>
    </message>
    <message>
        <source>Automatically reencode unsupported codecs</source>
        <translation>自动重新编码不支持的编解码器</translation>
    </message>
    <message>
        <source>Automatically reencode videos with unsupported codecs (e.g. AV1, VP9) to H.264 for smooth playback</source>
        <translation>自动将使用不支持的编解码器（如 AV1、VP9）的视频重新编码为 H.264，以便流畅播放</translation>
    </message>
    <message>
        <source>Auto arrange added images</source>
        <translation>自动排列添加的图像</translation>
    </message>
    <message>
        <source>Best Fit Decreasing Width</source>
        <translation>宽度递减最佳适配</translation>
    </message>
    <message>
        <source>Best Fit Decreasing Height</source>
        <translation>高度递减最佳适配</translation>
    </message>
    <message>
        <source>Maximal Empty Rectangles</source>
        <translation>最大空白矩形</translation>
    </message>
    <message>
        <source>Addition date</source>
        <translation>添加日期</translation>
    </message>
    <message>
        <source>File creation date</source>
        <translation>文件创建日期</translation>
    </message>
    <message>
        <source>File modification date</source>
        <translation>文件修改日期</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Arrange items algorithm</source>
        <translation>元素排列算法</translation>
    </message>
    <message>
        <source>Arrange items spacing</source>
        <translation>元素排列间距</translation>
    </message>
    <message>
        <source>Spacing between arranged items</source>
        <translation>排列后元素之间的间距</translation>
    </message>
    <message>
        <source>Randomize rotation angle</source>
        <translation>随机旋转角度</translation>
    </message>
    <message>
        <source>Angle to use for &apos;Randomize Rotation&apos; command</source>
        <translation>“随机旋转”命令使用的角度</translation>
    </message>
    <message>
        <source>Select note text on edit</source>
        <translation>编辑时选中笔记文本</translation>
    </message>
    <message>
        <source>Select all text when start editing text item</source>
        <translation>开始编辑文本元素时选中全部文本</translation>
    </message>
    <message>
        <source>Video long jump duration (seconds)</source>
        <translation>视频长跳转时长（秒）</translation>
    </message>
    <message>
        <source>How many seconds to jump when using frame jump on videos</source>
        <translation>对视频使用帧跳转时跳过的秒数</translation>
    </message>
    <message>
        <source>Video wheel jump duration (seconds)</source>
        <translation>视频滚轮跳转时长（秒）</translation>
    </message>
    <message>
        <source>How many seconds to jump when scrolling the mouse wheel over a video seek slider</source>
        <translation>在视频进度条上滚动鼠标滚轮时跳过的秒数</translation>
    </message>
    <message>
        <source>GIF long jump frames</source>
        <translation>GIF 长跳转帧数</translation>
    </message>
    <message>
        <source>How many frames to jump when using frame jump on GIFs</source>
        <translation>对 GIF 使用帧跳转时跳过的帧数</translation>
    </message>
    <message>
        <source>GIF wheel jump frames</source>
        <translation>GIF 滚轮跳转帧数</translation>
    </message>
    <message>
        <source>How many frames to jump when scrolling the mouse wheel over a GIF seek slider</source>
        <translation>在 GIF 进度条上滚动鼠标滚轮时跳过的帧数</translation>
    </message>
    <message>
        <source>PDF long jump pages</source>
        <translation>PDF 长跳转页数</translation>
    </message>
    <message>
        <source>How many pages to jump when using frame jump on PDFs</source>
        <translation>对 PDF 使用帧跳转时跳过的页数</translation>
    </message>
    <message>
        <source>PDF wheel jump pages</source>
        <translation>PDF 滚轮跳转页数</translation>
    </message>
    <message>
        <source>How many pages to jump when scrolling the mouse wheel over a PDF seek slider</source>
        <translation>在 PDF 进度条上滚动鼠标滚轮时跳过的页数</translation>
    </message>
    <message>
        <source>Audio long jump duration (seconds)</source>
        <translation>音频长跳转时长（秒）</translation>
    </message>
    <message>
        <source>How many seconds to jump when using frame jump on audio items</source>
        <translation>对音频元素使用帧跳转时跳过的秒数</translation>
    </message>
    <message>
        <source>Audio wheel jump duration (seconds)</source>
        <translation>音频滚轮跳转时长（秒）</translation>
    </message>
    <message>
        <source>How many seconds to jump when scrolling the mouse wheel over an audio seek slider</source>
        <translation>在音频进度条上滚动鼠标滚轮时跳过的秒数</translation>
    </message>
    <message>
        <source>Auto downscale large images</source>
        <translation>自动缩小大图像</translation>
    </message>
    <message>
        <source>Max dimension</source>
        <translation>最大尺寸</translation>
    </message>
    <message>
        <source>If image width or height is larger than this value, it will be resized down. Aspect ratio will be preserved</source>
        <translation>如果图像宽度或高度超过此值，将被缩小。会保持宽高比</translation>
    </message>
    <message>
        <source>Suggest to trim long videos</source>
        <translation>建议修剪长视频</translation>
    </message>
    <message>
        <source>Suggest to trim videos by duration</source>
        <translation>根据时长建议修剪视频</translation>
    </message>
    <message>
        <source>Trim video max duration (in minutes)</source>
        <translation>修剪视频的最大时长（分钟）</translation>
    </message>
    <message>
        <source>Open trim editor when videos longer than given number of minutes dragged onto canvas</source>
        <translation>将长于指定分钟数的视频拖到画布上时，打开修剪编辑器</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>双线性</translation>
    </message>
    <message>
        <source>NearestNeighbor</source>
        <translation>最近邻</translation>
    </message>
    <message>
        <source>Image sampling type</source>
        <translation>图像采样类型</translation>
    </message>
    <message>
        <source>Default image sampling type</source>
        <translation>默认的图像采样类型</translation>
    </message>
    <message>
        <source>Play one video at a time</source>
        <translation>一次只播放一个视频</translation>
    </message>
    <message>
        <source>Stop other videos when a new one starts playing. To keep canvas performance smooth. And lower video memory usage</source>
        <translation>新视频开始播放时停止其他视频，以保持画布流畅并降低显存占用</translation>
    </message>
    <message>
        <source>Play one audio at a time</source>
        <translation>一次只播放一个音频</translation>
    </message>
    <message>
        <source>Stop other audio items when a new one starts playing. Lower canvas memory usage</source>
        <translation>新音频开始播放时停止其他音频元素，以降低画布的内存占用</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>绘图</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>元素</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>性能</translation>
    </message>
    <message>
        <source>Saving / Loading</source>
        <translation>保存/加载</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Scripting</source>
        <translation>脚本</translation>
    </message>
    <message>
        <source>Script Editor</source>
        <translation>脚本编辑器</translation>
    </message>
    <message>
        <source>Enable scripting</source>
        <translation>启用脚本</translation>
    </message>
    <message>
        <source>Allow Luau scripts and script plugins to run.</source>
        <translation>允许运行 Luau 脚本和脚本插件。</translation>
    </message>
    <message>
        <source>Script search paths</source>
        <translation>脚本搜索路径</translation>
    </message>
    <message>
        <source>Folders scanned for plugin.json manifests. The user scripts folder is always included.</source>
        <translation>扫描 plugin.json 清单文件的文件夹。始终包含用户脚本文件夹。</translation>
    </message>
    <message>
        <source>Load trusted plugins on startup</source>
        <translation>启动时加载受信任的插件</translation>
    </message>
    <message>
        <source>Load plugins that were already approved. New plugins ask for permission the first time they are seen.</source>
        <translation>加载已批准的插件。新插件在首次发现时会请求权限。</translation>
    </message>
    <message>
        <source>Script timeout (ms)</source>
        <translation>脚本超时（毫秒）</translation>
    </message>
    <message>
        <source>Maximum time a script may run before it is interrupted.</source>
        <translation>脚本在被中断前可运行的最长时间。</translation>
    </message>
    <message>
        <source>Show console on script error</source>
        <translation>脚本出错时显示控制台</translation>
    </message>
    <message>
        <source>Open the Script Console when a script fails.</source>
        <translation>脚本运行失败时打开脚本控制台。</translation>
    </message>
    <message>
        <source>Enable automation server</source>
        <translation>启用自动化服务器</translation>
    </message>
    <message>
        <source>Listen on 127.0.0.1 for editor and LLM automation clients. Disabled by default.</source>
        <translation>在 127.0.0.1 上侦听编辑器和 LLM 自动化客户端。默认禁用。</translation>
    </message>
    <message>
        <source>Automation server port</source>
        <translation>自动化服务器端口</translation>
    </message>
    <message>
        <source>0 chooses a random loopback port at startup.</source>
        <translation>设为 0 时，启动时随机选择一个环回端口。</translation>
    </message>
    <message>
        <source>Allow remote scripts to edit the board</source>
        <translation>允许远程脚本编辑画板</translation>
    </message>
    <message>
        <source>When disabled, remote scripts can inspect the board but cannot change it.</source>
        <translation>禁用后，远程脚本可以查看画板，但无法更改。</translation>
    </message>
    <message>
        <source>New Script</source>
        <translation>新建脚本</translation>
    </message>
    <message>
        <source>Create a new script tab.</source>
        <translation>新建脚本标签页。</translation>
    </message>
    <message>
        <source>Open Script</source>
        <translation>打开脚本</translation>
    </message>
    <message>
        <source>Open a script in a new tab.</source>
        <translation>在新标签页中打开脚本。</translation>
    </message>
    <message>
        <source>Save Script</source>
        <translation>保存脚本</translation>
    </message>
    <message>
        <source>Save the active script.</source>
        <translation>保存当前脚本。</translation>
    </message>
    <message>
        <source>Save Script As</source>
        <translation>脚本另存为</translation>
    </message>
    <message>
        <source>Save the active script as...</source>
        <translation>将当前脚本另存为...</translation>
    </message>
    <message>
        <source>Close Script Tab</source>
        <translation>关闭脚本标签页</translation>
    </message>
    <message>
        <source>Close the active script tab.</source>
        <translation>关闭当前脚本标签页。</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>运行脚本</translation>
    </message>
    <message>
        <source>Run the selection or the whole script.</source>
        <translation>运行所选内容或整个脚本。</translation>
    </message>
    <message>
        <source>Run Selection</source>
        <translation>运行所选内容</translation>
    </message>
    <message>
        <source>Run the selected text.</source>
        <translation>运行所选文本。</translation>
    </message>
    <message>
        <source>Clear Output</source>
        <translation>清除输出</translation>
    </message>
    <message>
        <source>Clear the output pane.</source>
        <translation>清除输出窗格。</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>快速帮助</translation>
    </message>
    <message>
        <source>Show or hide the Quick Help panel.</source>
        <translation>显示或隐藏快速帮助面板。</translation>
    </message>
    <message>
        <source>Toggle Output Panel</source>
        <translation>切换输出面板</translation>
    </message>
    <message>
        <source>Show or hide the script output panel.</source>
        <translation>显示或隐藏脚本输出面板。</translation>
    </message>
    <message>
        <source>Color sampler key</source>
        <translation>颜色取样按键</translation>
    </message>
    <message>
        <source>Hold this key and left click, to start sample color on canvas</source>
        <translation>按住此键并单击左键，开始在画布上取样颜色</translation>
    </message>
    <message>
        <source>Item type hint key</source>
        <translation>元素类型提示按键</translation>
    </message>
    <message>
        <source>Hold this key to temporarily show item type hints</source>
        <translation>按住此键可临时显示元素类型提示</translation>
    </message>
    <message>
        <source>Auto check for updates</source>
        <translation>自动检查更新</translation>
    </message>
    <message>
        <source>Automatically check for updates on startup</source>
        <translation>启动时自动检查更新</translation>
    </message>
    <message>
        <source>Check interval (days)</source>
        <translation>检查间隔（天）</translation>
    </message>
    <message>
        <source>How often to check for updates</source>
        <translation>检查更新的频率</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>User interface language</source>
        <translation>用户界面语言</translation>
    </message>
    <message>
        <source>Confirm project category deletion</source>
        <translation>删除项目分类时确认</translation>
    </message>
    <message>
        <source>Show confirmation dialog when project projects category is being deleted</source>
        <translation>删除项目分类时显示确认对话框</translation>
    </message>
    <message>
        <source>Media Editing</source>
        <translation>媒体编辑</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source> e.g. </source>
        <translation>）。例如：</translation>
    </message>
    <message>
        <source>Warning: Using cookies may risk your account being blocked.</source>
        <translation>警告：使用 Cookie 可能导致您的账户被封禁。</translation>
    </message>
    <message>
        <source>Only pass cookies if you know what you are doing.</source>
        <translation>除非您清楚自己在做什么，否则不要传递 Cookie。</translation>
    </message>
    <message>
        <source>Social media downloader proxy</source>
        <translation>社交媒体下载器代理</translation>
    </message>
    <message>
        <source>Proxy server for </source>
        <translation>代理服务器（用于 </translation>
    </message>
    <message>
        <source>Social media downloader extra arguments</source>
        <translation>社交媒体下载器附加参数</translation>
    </message>
    <message>
        <source>Extra arguments for </source>
        <translation>附加参数（用于 </translation>
    </message>
    <message>
        <source>Social media downloader format selection arguments</source>
        <translation>社交媒体下载器格式选择参数</translation>
    </message>
    <message>
        <source>Format selection arguments for </source>
        <translation>格式选择参数（用于 </translation>
    </message>
    <message>
        <source>Social media downloader format sorting arguments</source>
        <translation>社交媒体下载器格式排序参数</translation>
    </message>
    <message>
        <source>Format sorting arguments for </source>
        <translation>格式排序参数（用于 </translation>
    </message>
    <message>
        <source>Download media (yt-dlp)</source>
        <translation>下载媒体 (yt-dlp)</translation>
    </message>
    <message>
        <source>Create link card</source>
        <translation>创建链接卡片</translation>
    </message>
    <message>
        <source>Default action for dropped web links</source>
        <translation>拖放网页链接的默认操作</translation>
    </message>
    <message>
        <source>What happens when a web URL is dropped or pasted onto the board. Hold Ctrl while dropping to choose per drop.</source>
        <translation>网址被拖放或粘贴到画板上时的处理方式。拖放时按住 Ctrl 可逐次选择。</translation>
    </message>
    <message>
        <source>Loading workspace...</source>
        <translation>正在加载工作区...</translation>
    </message>
    <message>
        <source>Show tabs for open boards when more than one board is open. Next Tab still switches boards when tabs are hidden.</source>
        <translation>打开多个画板时，为每个打开的画板显示标签页。隐藏标签页时，“下一个标签页”仍可切换画板。</translation>
    </message>
    <message>
        <source>Downscale large images that are stored in the project&apos;s folder (pasted, downloaded or copied in) to save disk space; linked files are left as they are</source>
        <translation>缩小存放在项目文件夹中的大图像（粘贴、下载或复制进来的）以节省磁盘空间；链接的文件保持原样</translation>
    </message>
</context>
<context>
    <name>TodoItem</name>
    <message>
        <source>Edit To Do</source>
        <translation>编辑待办</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>待办</translation>
    </message>
</context>
<context>
    <name>UndoCommand</name>
    <message>
        <source>Add Item</source>
        <translation>添加项目</translation>
    </message>
    <message>
        <source>Continue Drawing</source>
        <translation>继续绘制</translation>
    </message>
    <message>
        <source>Merge Drawings</source>
        <translation>合并绘图</translation>
    </message>
    <message>
        <source>Group Items</source>
        <translation>组合项目</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>取消组合</translation>
    </message>
    <message>
        <source>Ungroup Items</source>
        <translation>取消组合项目</translation>
    </message>
    <message>
        <source>Add Items to Group</source>
        <translation>将项目添加到组</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>移除项目</translation>
    </message>
    <message>
        <source>Set HTML</source>
        <translation>设置 HTML</translation>
    </message>
    <message>
        <source>Set Current Frame</source>
        <translation>设置当前帧</translation>
    </message>
    <message>
        <source>Set Properties</source>
        <translation>设置属性</translation>
    </message>
    <message>
        <source>Move Edge Endpoint</source>
        <translation>移动连线端点</translation>
    </message>
    <message>
        <source>Move Line Point</source>
        <translation>移动线条点</translation>
    </message>
    <message>
        <source>Crop Item</source>
        <translation>裁剪项目</translation>
    </message>
    <message>
        <source>Set local pan and zoom</source>
        <translation>设置局部平移和缩放</translation>
    </message>
    <message>
        <source>Set Property</source>
        <translation>设置属性</translation>
    </message>
    <message>
        <source>Set Size</source>
        <translation>设置大小</translation>
    </message>
    <message>
        <source>Transform Items</source>
        <translation>变换项目</translation>
    </message>
    <message>
        <source>Set Z Value</source>
        <translation>设置层叠顺序</translation>
    </message>
    <message>
        <source>Delete items</source>
        <translation>删除项目</translation>
    </message>
    <message>
        <source>Script: %1</source>
        <translation>脚本：%1</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>擦除</translation>
    </message>
    <message>
        <source>Add Stroke</source>
        <translation>添加笔画</translation>
    </message>
    <message>
        <source>Erase stroke</source>
        <translation>擦除笔画</translation>
    </message>
</context>
<context>
    <name>UndoView</name>
    <message>
        <source>Undo History</source>
        <translation>撤销历史记录</translation>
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
        <translation>未配置更新服务。</translation>
    </message>
    <message>
        <source>Failed to check for updates</source>
        <translation>检查更新失败</translation>
    </message>
    <message>
        <source>Invalid response format</source>
        <translation>响应格式无效</translation>
    </message>
    <message>
        <source>Received invalid response from update server</source>
        <translation>从更新服务器收到无效响应</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>You have the latest version!</source>
        <translation>您使用的已是最新版本！</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>检查更新失败</translation>
    </message>
    <message>
        <source>No update URL available</source>
        <translation>没有可用的更新网址</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>下载错误</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>正在下载更新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>Failed to download update</source>
        <translation>无法下载更新</translation>
    </message>
    <message>
        <source>Could not save downloaded file</source>
        <translation>无法保存下载的文件</translation>
    </message>
    <message>
        <source>Download verification failed. The file may be corrupted.</source>
        <translation>下载验证失败。文件可能已损坏。</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>验证失败</translation>
    </message>
    <message>
        <source>The update has been downloaded successfully. Would you like to install it now?</source>
        <translation>更新已成功下载。是否立即安装？</translation>
    </message>
    <message>
        <source>The application will close to complete the installation.</source>
        <translation>应用程序将关闭以完成安装。</translation>
    </message>
    <message>
        <source>Update Ready</source>
        <translation>更新已就绪</translation>
    </message>
    <message>
        <source>Update Postponed</source>
        <translation>更新已推迟</translation>
    </message>
    <message>
        <source>You can install the update later by running</source>
        <translation>您可以稍后运行以下文件来安装更新</translation>
    </message>
    <message>
        <source>Installation Failed</source>
        <translation>安装失败</translation>
    </message>
    <message>
        <source>Failed to launch installer. Please run it manually from</source>
        <translation>无法启动安装程序。请手动运行以下位置的安装程序</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>发布日期</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Critical Update</source>
        <translation>重要更新</translation>
    </message>
    <message>
        <source>New Features</source>
        <translation>新功能</translation>
    </message>
    <message>
        <source>Improvements</source>
        <translation>改进</translation>
    </message>
    <message>
        <source>Bug Fixes</source>
        <translation>错误修复</translation>
    </message>
    <message>
        <source>New Version %1 is Available!</source>
        <translation>新版本 %1 已推出！</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>新增内容</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>有可用更新</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>跳过此版本</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>稍后提醒我</translation>
    </message>
    <message>
        <source>The update server did not answer.</source>
        <translation>更新服务器没有响应。</translation>
    </message>
    <message>
        <source>Downloading version %1...</source>
        <translation>正在下载版本 %1...</translation>
    </message>
    <message>
        <source>Downloaded %1 of %2</source>
        <translation>已下载 %1，共 %2</translation>
    </message>
</context>
<context>
    <name>UrlDownloadItem</name>
    <message>
        <source>Download failed</source>
        <translation>下载失败</translation>
    </message>
</context>
<context>
    <name>VideoItem</name>
    <message>
        <source>Re-encoding to H.264...</source>
        <translation>正在重新编码为 H.264...</translation>
    </message>
    <message>
        <source>Loading frame...</source>
        <translation>正在加载帧...</translation>
    </message>
    <message>
        <source>Unsupported codec - Re-encode required</source>
        <translation>不支持的编解码器 - 需要重新编码</translation>
    </message>
    <message>
        <source>This video cannot be read</source>
        <translation>无法读取此视频</translation>
    </message>
    <message>
        <source>Cancel Re-encoding</source>
        <translation>取消重新编码</translation>
    </message>
    <message>
        <source>The video could not be re-encoded</source>
        <translation>无法重新编码视频</translation>
    </message>
    <message>
        <source>Re-encode Video</source>
        <translation>重新编码视频</translation>
    </message>
</context>
<context>
    <name>VideoTrimEditor</name>
    <message>
        <source>Trim video</source>
        <translation>修剪视频</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Target width:</source>
        <translation>目标宽度：</translation>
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
        <translation>视频</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>帧数</translation>
    </message>
    <message>
        <source>Set start trim time to playback position</source>
        <translation>将修剪起点设为当前播放位置</translation>
    </message>
    <message>
        <source>Set end trim time to playback position</source>
        <translation>将修剪终点设为当前播放位置</translation>
    </message>
    <message>
        <source>Jump to:</source>
        <translation>跳转到：</translation>
    </message>
    <message>
        <source>The length of this video cannot be read, so it cannot be trimmed.</source>
        <translation>无法读取此视频的时长，因此无法修剪。</translation>
    </message>
</context>
<context>
    <name>VideoUtils</name>
    <message>
        <source>Process failed to start: %1</source>
        <translation>进程启动失败：%1</translation>
    </message>
    <message>
        <source>ffmpeg failed with exit code %1</source>
        <translation>ffmpeg 失败，退出代码为 %1</translation>
    </message>
    <message>
        <source>Could not write &apos;%1&apos;: %2</source>
        <translation>无法写入“%1”：%2</translation>
    </message>
    <message>
        <source>Failed to save frame %1</source>
        <translation>无法保存帧 %1</translation>
    </message>
    <message>
        <source>No frames extracted</source>
        <translation>未提取到任何帧</translation>
    </message>
    <message>
        <source>Could not determine video properties</source>
        <translation>无法确定视频属性</translation>
    </message>
    <message>
        <source>Palette generation failed: %1</source>
        <translation>调色板生成失败：%1</translation>
    </message>
    <message>
        <source>Could not create temporary file for in-place processing</source>
        <translation>无法创建用于就地处理的临时文件</translation>
    </message>
    <message>
        <source>Could not determine video duration</source>
        <translation>无法确定视频时长</translation>
    </message>
    <message>
        <source>Failed to get video duration: %1</source>
        <translation>获取视频时长失败：%1</translation>
    </message>
    <message>
        <source>The video is already being re-encoded</source>
        <translation>该视频已在重新编码</translation>
    </message>
    <message>
        <source>Operation cancelled</source>
        <translation>操作已取消</translation>
    </message>
    <message>
        <source>VideoUtilsSubsystem not available</source>
        <translation>VideoUtilsSubsystem 不可用</translation>
    </message>
    <message>
        <source>The range to trim is empty</source>
        <translation>要修剪的范围为空</translation>
    </message>
    <message>
        <source>No name is free beside &apos;%1&apos; for the re-encoded video</source>
        <translation>“%1”旁边没有可用于重新编码视频的空闲名称</translation>
    </message>
</context>
<context>
    <name>VideoUtilsSubsystem</name>
    <message>
        <source>Failed to query video info</source>
        <translation>查询视频信息失败</translation>
    </message>
    <message>
        <source>Failed to extract first frame</source>
        <translation>提取第一帧失败</translation>
    </message>
    <message>
        <source>Unsupported codec - re-encode to H.264</source>
        <translation>不支持的编解码器 - 请重新编码为 H.264</translation>
    </message>
    <message>
        <source>Failed to extract frame</source>
        <translation>提取帧失败</translation>
    </message>
</context>
<context>
    <name>WebLinkItem</name>
    <message>
        <source>Fetching preview...</source>
        <translation>正在获取预览...</translation>
    </message>
    <message>
        <source>Preview unavailable</source>
        <translation>预览不可用</translation>
    </message>
</context>
<context>
    <name>WebLinkItemEditor</name>
    <message>
        <source>Open link in browser</source>
        <translation>在浏览器中打开链接</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Refresh preview</source>
        <translation>刷新预览</translation>
    </message>
    <message>
        <source>Edit title and description</source>
        <translation>编辑标题和描述</translation>
    </message>
    <message>
        <source>Replace preview image</source>
        <translation>替换预览图像</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>页脚</translation>
    </message>
    <message>
        <source>Show the site name and favicon strip at the bottom</source>
        <translation>在底部显示网站名称和网站图标栏</translation>
    </message>
</context>
<context>
    <name>YtdlpUrlDragAndDropHandler</name>
    <message>
        <source>Download media (yt-dlp)</source>
        <translation>下载媒体 (yt-dlp)</translation>
    </message>
    <message>
        <source>Create link card</source>
        <translation>创建链接卡片</translation>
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
        <translation>依次播放音频</translation>
    </message>
    <message>
        <source>When enabled, audio items in this group play sequentially by Y position instead of looping</source>
        <translation>启用后，此组中的音频元素将按 Y 坐标依次播放，而不是单个循环</translation>
    </message>
</context>
<context>
    <name>hx::compare::ComparisonActionSet</name>
    <message>
        <source>Play / Pause</source>
        <translation>播放/暂停</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>上一帧</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>下一帧</translation>
    </message>
    <message>
        <source>Go to start</source>
        <translation>转到开头</translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation>转到末尾</translation>
    </message>
    <message>
        <source>Jump back 10 frames</source>
        <translation>后退 10 帧</translation>
    </message>
    <message>
        <source>Jump forward 10 frames</source>
        <translation>前进 10 帧</translation>
    </message>
    <message>
        <source>Show A only</source>
        <translation>仅显示 A</translation>
    </message>
    <message>
        <source>Show B only</source>
        <translation>仅显示 B</translation>
    </message>
    <message>
        <source>Wipe</source>
        <translation>划像</translation>
    </message>
    <message>
        <source>Vertical divider</source>
        <translation>垂直分割线</translation>
    </message>
    <message>
        <source>Horizontal divider</source>
        <translation>水平分割线</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>适合窗口</translation>
    </message>
    <message>
        <source>Zoom to 100%</source>
        <translation>缩放到 100%</translation>
    </message>
    <message>
        <source>Swap A and B</source>
        <translation>交换 A 和 B</translation>
    </message>
</context>
<context>
    <name>hx::compare::ComparisonViewport</name>
    <message>
        <source>Buffering...</source>
        <translation>正在缓冲...</translation>
    </message>
</context>
<context>
    <name>hx::compare::GifFrameSource</name>
    <message>
        <source>No GIF file path was provided.</source>
        <translation>未提供 GIF 文件路径。</translation>
    </message>
    <message>
        <source>Could not read GIF: %1</source>
        <translation>无法读取 GIF：%1</translation>
    </message>
    <message>
        <source>GIF contains no frames.</source>
        <translation>GIF 不包含任何帧。</translation>
    </message>
</context>
<context>
    <name>hx::compare::ImageFrameSource</name>
    <message>
        <source>No image file path was provided.</source>
        <translation>未提供图像文件路径。</translation>
    </message>
    <message>
        <source>Could not read image: %1</source>
        <translation>无法读取图像：%1</translation>
    </message>
    <message>
        <source>Could not decode image: %1</source>
        <translation>无法解码图像：%1</translation>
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
        <translation>正在缓冲...</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Show version A only</source>
        <translation>仅显示版本 A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Show version B only</source>
        <translation>仅显示版本 B</translation>
    </message>
    <message>
        <source>Wipe</source>
        <translation>划像</translation>
    </message>
    <message>
        <source>Wipe comparison</source>
        <translation>划像比较</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Vertical divider</source>
        <translation>垂直分割线</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Horizontal divider</source>
        <translation>水平分割线</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>交换</translation>
    </message>
    <message>
        <source>Swap A and B</source>
        <translation>交换 A 和 B</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>适合窗口</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>适合窗口</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Zoom to 100%</source>
        <translation>缩放到 100%</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Dark checker</source>
        <translation>深色棋盘格</translation>
    </message>
    <message>
        <source>Light checker</source>
        <translation>浅色棋盘格</translation>
    </message>
    <message>
        <source>Solid color</source>
        <translation>纯色</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>找不到文件。</translation>
    </message>
    <message>
        <source>Unsupported media type.</source>
        <translation>不支持的媒体类型。</translation>
    </message>
    <message>
        <source>Cannot Compare</source>
        <translation>无法比较</translation>
    </message>
    <message>
        <source>Cannot compare &quot;%1&quot;:
%2</source>
        <translation>无法比较“%1”：
%2</translation>
    </message>
</context>
<context>
    <name>hx::compare::MediaFrameSource</name>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
</context>
<context>
    <name>hx::compare::VideoFrameSource</name>
    <message>
        <source>No video file path was provided.</source>
        <translation>未提供视频文件路径。</translation>
    </message>
    <message>
        <source>Could not open video: %1</source>
        <translation>无法打开视频：%1</translation>
    </message>
</context>
<context>
    <name>hx::drawing</name>
    <message>
        <source>The drawing reaches too far across the board</source>
        <translation>绘图在画板上延伸得太远</translation>
    </message>
</context>
<context>
    <name>hx::fileutils</name>
    <message>
        <source>The content could not be written</source>
        <translation>无法写入内容</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>这是文件夹，不是文件。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>这不是普通文件。</translation>
    </message>
</context>
<context>
    <name>hx::input::PointerBinding</name>
    <message>
        <source>Left MB</source>
        <comment>left mouse button, short</comment>
        <translation>左键</translation>
    </message>
    <message>
        <source>Right MB</source>
        <comment>right mouse button, short</comment>
        <translation>右键</translation>
    </message>
    <message>
        <source>Middle MB</source>
        <comment>middle mouse button, short</comment>
        <translation>中键</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>mouse button</comment>
        <translation>后退键</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>mouse button</comment>
        <translation>前进键</translation>
    </message>
    <message>
        <source>Task</source>
        <comment>mouse button</comment>
        <translation>任务键</translation>
    </message>
    <message>
        <source>Button %1</source>
        <comment>mouse button by number</comment>
        <translation>鼠标按键 %1</translation>
    </message>
    <message>
        <source>Pen tip</source>
        <translation>笔尖</translation>
    </message>
    <message>
        <source>Pen barrel %1</source>
        <translation>笔杆按键 %1</translation>
    </message>
    <message>
        <source>Pen button %1</source>
        <translation>笔按键 %1</translation>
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
        <translation>此安装版本无法播放音频和视频</translation>
    </message>
</context>
<context>
    <name>hx::net::NetworkReply</name>
    <message>
        <source>The network is unavailable</source>
        <translation>网络不可用</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>操作已取消</translation>
    </message>
    <message>
        <source>The server did not answer in the time allowed</source>
        <translation>服务器未在允许的时间内响应</translation>
    </message>
    <message>
        <source>The answer is larger than allowed</source>
        <translation>响应超过了允许的大小</translation>
    </message>
</context>
<context>
    <name>hx::overlay::CompositionOverlayPickerDialog</name>
    <message>
        <source>Composition Overlay</source>
        <translation>构图叠加层</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Overlay category</source>
        <translation>叠加层分类</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Flip X</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>粗细</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>线条</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>填充颜色</translation>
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
        <translation>棋盘格</translation>
    </message>
    <message>
        <source>Show the transparency checkerboard instead of a solid color</source>
        <translation>显示透明棋盘格而非纯色</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>边框</translation>
    </message>
    <message>
        <source>Canvas boundary line</source>
        <translation>画布边界线</translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>边框颜色</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Restore the default canvas appearance</source>
        <translation>恢复默认的画布外观</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>实线</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>虚线</translation>
    </message>
</context>
<context>
    <name>hx::paint::ColorPopup</name>
    <message>
        <source>Current</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>Pick custom color</source>
        <translation>选取自定义颜色</translation>
    </message>
</context>
<context>
    <name>hx::paint::EditorTopBar</name>
    <message>
        <source>Canvas appearance</source>
        <translation>画布外观</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>时间轴</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>适合窗口</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Brush settings</source>
        <translation>画笔设置</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
</context>
<context>
    <name>hx::paint::KeyPropertiesDialog</name>
    <message>
        <source>Key Properties</source>
        <translation>关键帧属性</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>帧数</translation>
    </message>
    <message>
        <source>Key at frame %1</source>
        <translation>位于第 %1 帧的关键帧</translation>
    </message>
    <message>
        <source>Keep this key&apos;s drawing visible on later frames</source>
        <translation>在后续帧上保持显示此关键帧的绘图</translation>
    </message>
    <message>
        <source>Extra frames held after this key</source>
        <translation>此关键帧之后额外保持的帧数</translation>
    </message>
</context>
<context>
    <name>hx::paint::LayerPanel</name>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>正片叠底</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>滤色</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>叠加</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>变暗</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>变亮</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>颜色减淡</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>颜色加深</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>强光</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>柔光</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>差值</translation>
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
        <translation>源顶部</translation>
    </message>
    <message>
        <source>Lighter</source>
        <translation>加亮</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>蒙版</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Lock layer</source>
        <translation>锁定图层</translation>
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
        <translation>添加白色蒙版</translation>
    </message>
    <message>
        <source>Add Black Mask</source>
        <translation>添加黑色蒙版</translation>
    </message>
    <message>
        <source>%1 (locked)</source>
        <translation>%1（已锁定）</translation>
    </message>
    <message>
        <source>Rename layer</source>
        <translation>重命名图层</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Edit Text...</source>
        <translation>编辑文本...</translation>
    </message>
    <message>
        <source>Rasterize Text</source>
        <translation>栅格化文本</translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation>移除图层</translation>
    </message>
    <message>
        <source>The layer &quot;%1&quot; is locked. Remove it all the same?</source>
        <translation>图层“%1”已锁定。仍要移除吗？</translation>
    </message>
    <message>
        <source>Layer not moved</source>
        <translation>图层未移动</translation>
    </message>
    <message>
        <source>A layer keeps its group: it can be moved among its neighbours only.</source>
        <translation>图层只能留在所属的组中：只能在相邻图层之间移动。</translation>
    </message>
</context>
<context>
    <name>hx::paint::PaintCanvas</name>
    <message>
        <source>Image Layer</source>
        <translation>图像图层</translation>
    </message>
</context>
<context>
    <name>hx::paint::PaintCanvasView</name>
    <message>
        <source>Radius: %1 px</source>
        <translation>半径：%1 px</translation>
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
        <translation>着色</translation>
    </message>
    <message>
        <source>Round Brush</source>
        <translation>圆头画笔</translation>
    </message>
    <message>
        <source>Soft Round</source>
        <translation>柔边圆头</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>马克笔</translation>
    </message>
    <message>
        <source>Airbrush</source>
        <translation>喷枪</translation>
    </message>
    <message>
        <source>Ink Pen</source>
        <translation>墨水笔</translation>
    </message>
    <message>
        <source>Square Brush</source>
        <translation>方头画笔</translation>
    </message>
</context>
<context>
    <name>hx::paint::PainterActionSet</name>
    <message>
        <source>Brush</source>
        <translation>画笔</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>标尺</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Rect Select</source>
        <translation>矩形选择</translation>
    </message>
    <message>
        <source>Ellipse Select</source>
        <translation>椭圆选择</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>套索</translation>
    </message>
    <message>
        <source>Polygon Select</source>
        <translation>多边形选择</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>魔棒</translation>
    </message>
    <message>
        <source>Color Range</source>
        <translation>色彩范围</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>清除选区</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>反选</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation>添加图层</translation>
    </message>
    <message>
        <source>Add White Mask</source>
        <translation>添加白色蒙版</translation>
    </message>
    <message>
        <source>Add Black Mask</source>
        <translation>添加黑色蒙版</translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation>移除图层</translation>
    </message>
    <message>
        <source>Edit Text...</source>
        <translation>编辑文本...</translation>
    </message>
    <message>
        <source>Rasterize Text</source>
        <translation>栅格化文本</translation>
    </message>
    <message>
        <source>Insert Key</source>
        <translation>插入关键帧</translation>
    </message>
    <message>
        <source>Extend Key</source>
        <translation>延长关键帧</translation>
    </message>
    <message>
        <source>Extend Key 4 Frames</source>
        <translation>将关键帧延长 4 帧</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>删除关键帧</translation>
    </message>
    <message>
        <source>Copy Key</source>
        <translation>复制关键帧</translation>
    </message>
    <message>
        <source>Paste Key</source>
        <translation>粘贴关键帧</translation>
    </message>
    <message>
        <source>Delete Keys in Range</source>
        <translation>删除范围内的关键帧</translation>
    </message>
    <message>
        <source>Previous Key</source>
        <translation>上一个关键帧</translation>
    </message>
    <message>
        <source>Next Key</source>
        <translation>下一个关键帧</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>适合窗口</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Pixel Perfect</source>
        <translation>像素完美</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>时间轴</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>颜色...</translation>
    </message>
    <message>
        <source>Brush Settings</source>
        <translation>画笔设置</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>Decrease Brush Size</source>
        <translation>减小画笔大小</translation>
    </message>
    <message>
        <source>Increase Brush Size</source>
        <translation>增大画笔大小</translation>
    </message>
    <message>
        <source>Decrease Brush Opacity</source>
        <translation>降低画笔不透明度</translation>
    </message>
    <message>
        <source>Increase Brush Opacity</source>
        <translation>提高画笔不透明度</translation>
    </message>
    <message>
        <source>Non-distraction mode</source>
        <translation>专注模式</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暂停</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>上一帧</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>下一帧</translation>
    </message>
    <message>
        <source>Go to Start</source>
        <translation>转到开头</translation>
    </message>
    <message>
        <source>Go to End</source>
        <translation>转到末尾</translation>
    </message>
    <message>
        <source>Navigation Hints</source>
        <translation>导航提示</translation>
    </message>
    <message>
        <source>Hold this key&apos;s drawing up to the next key or the end of the timeline</source>
        <translation>将此关键帧的绘图保持到下一个关键帧或时间轴末尾</translation>
    </message>
    <message>
        <source>Hold this key&apos;s drawing for 4 frames</source>
        <translation>将此关键帧的绘图保持 4 帧</translation>
    </message>
</context>
<context>
    <name>hx::paint::PainterWidget</name>
    <message>
        <source>Document %1</source>
        <translation>文档 %1</translation>
    </message>
    <message>
        <source>%1x%2  |  Frame %3  |  Layer: %4</source>
        <translation>%1x%2  |  第 %3 帧  |  图层：%4</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>蒙版</translation>
    </message>
    <message>
        <source>Previous key</source>
        <translation>上一个关键帧</translation>
    </message>
    <message>
        <source>Next key</source>
        <translation>下一个关键帧</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>播放/暂停</translation>
    </message>
    <message>
        <source>Insert key</source>
        <translation>插入关键帧</translation>
    </message>
    <message>
        <source>Extend key</source>
        <translation>延长关键帧</translation>
    </message>
    <message>
        <source>Extend key 4 frames</source>
        <translation>将关键帧延长 4 帧</translation>
    </message>
    <message>
        <source>Delete key</source>
        <translation>删除关键帧</translation>
    </message>
    <message>
        <source>Copy key</source>
        <translation>复制关键帧</translation>
    </message>
    <message>
        <source>Paste key</source>
        <translation>粘贴关键帧</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>删除所选项</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>上一帧</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>下一帧</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>适合窗口</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Brush size -</source>
        <translation>画笔大小 -</translation>
    </message>
    <message>
        <source>Brush size +</source>
        <translation>画笔大小 +</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>滚轮</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Middle / Right drag</source>
        <translation>中键/右键拖动</translation>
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
        <translation>画笔半径/不透明度</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Pick color</source>
        <translation>拾取颜色</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>画笔大小</translation>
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
        <translation>延迟</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>hx::paint::TagPropertiesDialog</name>
    <message>
        <source>New Tag</source>
        <translation>新建标签</translation>
    </message>
    <message>
        <source>Tag name</source>
        <translation>标签名称</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Tag color</source>
        <translation>标签颜色</translation>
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
        <translation>往返</translation>
    </message>
</context>
<context>
    <name>hx::paint::TextInputDialog</name>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Type text...</source>
        <translation>输入文本...</translation>
    </message>
</context>
<context>
    <name>hx::paint::TimelineWidget</name>
    <message>
        <source>Track %1</source>
        <translation>轨道 %1</translation>
    </message>
    <message>
        <source>%1 Layer</source>
        <translation>%1 图层</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>播放/暂停</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暂停</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>帧</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Number of frames</source>
        <translation>帧数</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Range start</source>
        <translation>范围起点</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Range end</source>
        <translation>范围终点</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>范围</translation>
    </message>
    <message>
        <source>Loop between Start and End</source>
        <translation>在开始和结束之间循环</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Keep drawings visible on later frames</source>
        <translation>在后续帧上保持显示绘图</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>删除关键帧</translation>
    </message>
    <message>
        <source>Delete key at the current frame</source>
        <translation>删除当前帧上的关键帧</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Add Track</source>
        <translation>添加轨道</translation>
    </message>
    <message>
        <source>Add a track with its own layer</source>
        <translation>添加一条带独立图层的轨道</translation>
    </message>
    <message>
        <source>Onion skinning</source>
        <translation>洋葱皮</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>标签 %1</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>新建标签</translation>
    </message>
    <message>
        <source>Tag Properties</source>
        <translation>标签属性</translation>
    </message>
    <message>
        <source>Paste Keys</source>
        <translation>粘贴关键帧</translation>
    </message>
    <message>
        <source>Key hold</source>
        <translation>关键帧保持</translation>
    </message>
    <message>
        <source>New Tag...</source>
        <translation>新建标签...</translation>
    </message>
    <message>
        <source>Edit Tag...</source>
        <translation>编辑标签...</translation>
    </message>
    <message>
        <source>Delete Tag</source>
        <translation>删除标签</translation>
    </message>
    <message>
        <source>Rename track</source>
        <translation>重命名轨道</translation>
    </message>
    <message>
        <source>Delete track</source>
        <translation>删除轨道</translation>
    </message>
    <message>
        <source>Delete key here</source>
        <translation>删除此处的关键帧</translation>
    </message>
    <message>
        <source>Insert key here</source>
        <translation>在此处插入关键帧</translation>
    </message>
    <message>
        <source>Key Properties...</source>
        <translation>关键帧属性...</translation>
    </message>
    <message>
        <source>Delete selected keys</source>
        <translation>删除所选关键帧</translation>
    </message>
    <message>
        <source>Select keys in range</source>
        <translation>选择范围内的关键帧</translation>
    </message>
    <message>
        <source>Select all keys</source>
        <translation>选择所有关键帧</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Delete keys</source>
        <translation>删除关键帧</translation>
    </message>
</context>
<context>
    <name>hx::paint::ToolPropertiesPanel</name>
    <message>
        <source>Brush</source>
        <translation>画笔</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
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
        <translation>间距</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Smoothing amount</source>
        <translation>平滑量</translation>
    </message>
    <message>
        <source>Fade in at stroke start</source>
        <translation>笔画起点淡入</translation>
    </message>
    <message>
        <source>Fade length</source>
        <translation>淡入长度</translation>
    </message>
    <message>
        <source>Start size</source>
        <translation>起始大小</translation>
    </message>
    <message>
        <source>Pen pressure</source>
        <translation>笔压</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>方形</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Feather</source>
        <translation>羽化</translation>
    </message>
    <message>
        <source>Grow/Shrink</source>
        <translation>扩展/收缩</translation>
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
        <translation>反转</translation>
    </message>
    <message>
        <source>Grow</source>
        <translation>扩展</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>收缩</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Drag on canvas to move.</source>
        <translation>在画布上拖动以移动。</translation>
    </message>
    <message>
        <source>Select a tool to see its properties.</source>
        <translation>选择一个工具以查看其属性。</translation>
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
        <translation>缓入</translation>
    </message>
    <message>
        <source>Ease Out</source>
        <translation>缓出</translation>
    </message>
    <message>
        <source>Ease In-Out</source>
        <translation>缓入缓出</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>恒定</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>线性</translation>
    </message>
</context>
<context>
    <name>hx::ui::SettingsFile</name>
    <message>
        <source>Another copy of the program is writing the file</source>
        <translation>程序的另一个副本正在写入该文件</translation>
    </message>
    <message>
        <source>The file could not be written</source>
        <translation>无法写入文件</translation>
    </message>
    <message>
        <source>The settings could not be put together in the temporary folder</source>
        <translation>无法在临时文件夹中整理设置</translation>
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
        <translation>深邃黑</translation>
    </message>
    <message>
        <source>Jet</source>
        <translation>煤黑</translation>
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
        <translation>浅灰</translation>
    </message>
    <message>
        <source>Gainsboro</source>
        <translation>庚斯博罗灰</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>银色</translation>
    </message>
    <message>
        <source>Platinum</source>
        <translation>铂金色</translation>
    </message>
    <message>
        <source>White Smoke</source>
        <translation>白烟色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Blood Red</source>
        <translation>血红</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>深红</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>栗色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>绯红</translation>
    </message>
    <message>
        <source>Scarlet</source>
        <translation>猩红</translation>
    </message>
    <message>
        <source>Vermilion</source>
        <translation>朱红</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>珊瑚色</translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation>鲑鱼红</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>番茄红</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>玫瑰红</translation>
    </message>
    <message>
        <source>Raspberry</source>
        <translation>覆盆子红</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉红</translation>
    </message>
    <message>
        <source>Hot Pink</source>
        <translation>亮粉红</translation>
    </message>
    <message>
        <source>Deep Pink</source>
        <translation>深粉红</translation>
    </message>
    <message>
        <source>Blush</source>
        <translation>腮红粉</translation>
    </message>
    <message>
        <source>Rust</source>
        <translation>铁锈色</translation>
    </message>
    <message>
        <source>Burnt Orange</source>
        <translation>焦橙</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Tangerine</source>
        <translation>橘色</translation>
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
        <translation>深棕</translation>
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
        <translation>铜色</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>青铜色</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>黄褐色</translation>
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
        <translation>金菊黄</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>金色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation>柠檬黄</translation>
    </message>
    <message>
        <source>Canary</source>
        <translation>金丝雀黄</translation>
    </message>
    <message>
        <source>Chartreuse</source>
        <translation>黄绿</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>青柠色</translation>
    </message>
    <message>
        <source>Lime Green</source>
        <translation>柠檬绿</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>橄榄色</translation>
    </message>
    <message>
        <source>Mustard</source>
        <translation>芥末黄</translation>
    </message>
    <message>
        <source>Khaki</source>
        <translation>卡其色</translation>
    </message>
    <message>
        <source>Cream Yellow</source>
        <translation>奶油黄</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>象牙白</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>深绿</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>森林绿</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>祖母绿</translation>
    </message>
    <message>
        <source>Shamrock</source>
        <translation>三叶草绿</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>薄荷绿</translation>
    </message>
    <message>
        <source>Seafoam</source>
        <translation>海沫绿</translation>
    </message>
    <message>
        <source>Spring Green</source>
        <translation>春绿</translation>
    </message>
    <message>
        <source>Jade</source>
        <translation>玉绿</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>鼠尾草绿</translation>
    </message>
    <message>
        <source>Olive Green</source>
        <translation>橄榄绿</translation>
    </message>
    <message>
        <source>Fern</source>
        <translation>蕨绿</translation>
    </message>
    <message>
        <source>Moss</source>
        <translation>苔绿</translation>
    </message>
    <message>
        <source>Dark Teal</source>
        <translation>深蓝绿</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>蓝绿色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>绿松石色</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>水绿色</translation>
    </message>
    <message>
        <source>Mint Teal</source>
        <translation>薄荷蓝绿</translation>
    </message>
    <message>
        <source>Light Cyan</source>
        <translation>浅青</translation>
    </message>
    <message>
        <source>Midnight Blue</source>
        <translation>午夜蓝</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>海军蓝</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>深蓝</translation>
    </message>
    <message>
        <source>Royal Blue</source>
        <translation>宝蓝</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Dodger Blue</source>
        <translation>道奇蓝</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>天蓝</translation>
    </message>
    <message>
        <source>Cornflower</source>
        <translation>矢车菊蓝</translation>
    </message>
    <message>
        <source>Steel Blue</source>
        <translation>钢蓝</translation>
    </message>
    <message>
        <source>Cadet Blue</source>
        <translation>军服蓝</translation>
    </message>
    <message>
        <source>Powder Blue</source>
        <translation>粉蓝</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>靛蓝</translation>
    </message>
    <message>
        <source>Periwinkle</source>
        <translation>长春花蓝</translation>
    </message>
    <message>
        <source>Azure</source>
        <translation>蔚蓝</translation>
    </message>
    <message>
        <source>Dark Slate</source>
        <translation>深石板灰</translation>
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
        <translation>浅石板灰</translation>
    </message>
    <message>
        <source>Cool Gray</source>
        <translation>冷灰</translation>
    </message>
    <message>
        <source>Blue Gray</source>
        <translation>蓝灰</translation>
    </message>
    <message>
        <source>Light Blue Gray</source>
        <translation>浅蓝灰</translation>
    </message>
    <message>
        <source>Cadet Gray</source>
        <translation>军服灰</translation>
    </message>
    <message>
        <source>Ash Gray</source>
        <translation>灰烬色</translation>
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
        <translation>蓟紫</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>梅紫</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>兰花紫</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>品红</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>紫红</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>紫罗兰</translation>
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
        <translation>雾色</translation>
    </message>
    <message>
        <source>Dusty Rose</source>
        <translation>灰玫瑰</translation>
    </message>
    <message>
        <source>Dusty Blue</source>
        <translation>雾霾蓝</translation>
    </message>
    <message>
        <source>Dusty Green</source>
        <translation>灰绿</translation>
    </message>
    <message>
        <source>Dusty Purple</source>
        <translation>灰紫</translation>
    </message>
    <message>
        <source>Taupe</source>
        <translation>灰褐色</translation>
    </message>
    <message>
        <source>Mauve</source>
        <translation>淡紫</translation>
    </message>
    <message>
        <source>Pewter</source>
        <translation>锡灰</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>无效</translation>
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
        <translation>静音/取消静音</translation>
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
        <translation>关闭</translation>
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
        <translation>添加块</translation>
    </message>
    <message>
        <source>Drag to reorder</source>
        <translation>拖动以重新排序</translation>
    </message>
    <message>
        <source>Delete block</source>
        <translation>删除块</translation>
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
        <translation>切换始终置顶</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::AudioBlock</name>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::BlockRegistry</name>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>清单</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::BorderEditor</name>
    <message>
        <source>No border</source>
        <translation>无边框</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>细</translation>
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
        <translation>边框颜色</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>边框宽度</translation>
    </message>
    <message>
        <source>Border Style</source>
        <translation>边框样式</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>圆角半径</translation>
    </message>
    <message>
        <source>Reset Border</source>
        <translation>重置边框</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::CheckListBlock</name>
    <message>
        <source>Checklist</source>
        <translation>清单</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ColorButton</name>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ColorPicker</name>
    <message>
        <source>Pick Color</source>
        <translation>拾取颜色</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::CurveEditor</name>
    <message>
        <source>Apply %1 profile</source>
        <translation>应用“%1”曲线</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::EdgeOverlayToolbar</name>
    <message>
        <source>Pin (stays visible in non-distraction mode)</source>
        <translation>固定（在专注模式下保持可见）</translation>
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
        <translation>自定义快捷栏</translation>
    </message>
    <message>
        <source>Drag and drop actions to and from the hotbar</source>
        <translation>将操作拖入或拖出快捷栏</translation>
    </message>
    <message>
        <source>Search actions...</source>
        <translation>搜索操作...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>The hotbar could not be saved: %1</source>
        <translation>无法保存快捷栏：%1</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ImageBlock</name>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ImagePreviewWidget</name>
    <message>
        <source>Reset View</source>
        <translation>重置视图</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::LoadingPage</name>
    <message>
        <source>Loading</source>
        <translation>正在加载</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>正在准备...</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::MarkdownBlock</name>
    <message>
        <source>Start typing or press &apos;+&apos; to create a new block... Or Drag and drop images, gifs or audio from the board</source>
        <translation>开始输入，或按“+”新建块... 也可以从画板拖放图像、GIF 或音频</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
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
        <translation>重试</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::NoteEditorWidget</name>
    <message>
        <source>Untitled</source>
        <translation>无标题</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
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
        <translation>没有通知</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PathListEditor</name>
    <message>
        <source>Choose scripts folder</source>
        <translation>选择脚本文件夹</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>添加...</translation>
    </message>
    <message>
        <source>Add a scripts search folder</source>
        <translation>添加脚本搜索文件夹</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Remove the selected scripts folder</source>
        <translation>移除所选的脚本文件夹</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PdfPageModel</name>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>第 %1 页</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PdfPageSelectorDialog</name>
    <message>
        <source>Select Page</source>
        <translation>选择页面</translation>
    </message>
    <message>
        <source>The pages cannot be shown: this installation lacks its PDF support.</source>
        <translation>无法显示页面：此安装版本缺少 PDF 支持。</translation>
    </message>
    <message>
        <source>This document has no pages to show. It may be damaged or protected with a password.</source>
        <translation>此文档没有可显示的页面。它可能已损坏，或受密码保护。</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PlaybackControls</name>
    <message>
        <source>Go to start</source>
        <translation>转到开头</translation>
    </message>
    <message>
        <source>Jump backward 10 frames</source>
        <translation>后退 10 帧</translation>
    </message>
    <message>
        <source>Go to previous frame</source>
        <translation>转到上一帧</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暂停</translation>
    </message>
    <message>
        <source>Go to next frame</source>
        <translation>转到下一帧</translation>
    </message>
    <message>
        <source>Jump forward 10 frames</source>
        <translation>前进 10 帧</translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation>转到末尾</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>播放进度</translation>
    </message>
    <message>
        <source>Select page</source>
        <translation>选择页面</translation>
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
        <translation>单击以捕获...</translation>
    </message>
    <message>
        <source>Press mouse/stylus button to capture...</source>
        <translation>按下鼠标/手写笔按键以捕获...</translation>
    </message>
    <message>
        <source>Click to capture mouse/stylus button
Double-click to clear</source>
        <translation>单击以捕获鼠标/手写笔按键
双击以清除</translation>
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
        <translation>单击以隐藏历史记录</translation>
    </message>
    <message>
        <source> (%1 more)</source>
        <translation>（还有 %1 项）</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::SettingsEditor</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Search settings...</source>
        <translation>搜索设置...</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>恢复默认设置</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>保存设置</translation>
    </message>
    <message>
        <source>Conflicts: %1</source>
        <translation>冲突：%1</translation>
    </message>
    <message>
        <source>Every setting of every category goes back to its default, shortcuts included. This cannot be undone.</source>
        <translation>所有类别的所有设置都将恢复为默认值，包括快捷键。此操作无法撤销。</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ShortcutConflictPopup</name>
    <message>
        <source>Rebind the conflicting shortcuts, then press Apply.</source>
        <translation>请重新绑定冲突的快捷键，然后按“应用”。</translation>
    </message>
    <message>
        <source>Shortcut conflict</source>
        <translation>快捷键冲突</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already assigned to &apos;%2&apos;.</source>
        <translation>“%1”已分配给“%2”。</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::TagsEditor</name>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Add new tag</source>
        <translation>添加新标签</translation>
    </message>
    <message>
        <source>Auto-tag image</source>
        <translation>自动为图像添加标签</translation>
    </message>
    <message>
        <source>Tagging…</source>
        <translation>正在添加标签…</translation>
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
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>Text highlight</source>
        <translation>文字突出显示</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>右对齐</translation>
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
        <translation>选择图像...</translation>
    </message>
    <message>
        <source>Reset pan and zoom</source>
        <translation>重置平移和缩放</translation>
    </message>
    <message>
        <source>Images </source>
        <translation>图像 </translation>
    </message>
    <message>
        <source>All files </source>
        <translation>所有文件 </translation>
    </message>
    <message>
        <source>Pick image</source>
        <translation>选择图像</translation>
    </message>
    <message>
        <source>Drop an image or right click to browse</source>
        <translation>拖入图像，或右键单击以浏览</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture that can be read.</source>
        <translation>“%1”不是可读取的图片。</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::TimecodeEdit</name>
    <message>
        <source>Supported formats: HH:MM:SS.mmm and 1h 34m 25s</source>
        <translation>支持的格式：HH:MM:SS.mmm 和 1h 34m 25s</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ToastWidget</name>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::VideoTrimTimeline</name>
    <message>
        <source>Set start trim time here</source>
        <translation>将修剪起点设在此处</translation>
    </message>
    <message>
        <source>Set end trim time here</source>
        <translation>将修剪终点设在此处</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::VoiceMemoRecorderWidget</name>
    <message>
        <source>type file name...</source>
        <translation>输入文件名...</translation>
    </message>
    <message>
        <source>Name for this voice memo</source>
        <translation>此语音备忘录的名称</translation>
    </message>
    <message>
        <source>Microphone input device</source>
        <translation>麦克风输入设备</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>语音备忘录</translation>
    </message>
    <message>
        <source>Play / stop preview</source>
        <translation>播放/停止预览</translation>
    </message>
    <message>
        <source>Delete recording</source>
        <translation>删除录音</translation>
    </message>
    <message>
        <source>Recording gain (%)</source>
        <translation>录音增益 (%)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Record / stop</source>
        <translation>录音/停止</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>没有输入设备</translation>
    </message>
    <message>
        <source>Microphone could not be opened</source>
        <translation>无法打开麦克风</translation>
    </message>
    <message>
        <source>The microphone could not be opened. Check System Settings &gt; Privacy &amp; Security &gt; Microphone, then try again.</source>
        <translation>无法打开麦克风。请检查“系统设置 &gt; 隐私与安全性 &gt; 麦克风”，然后重试。</translation>
    </message>
    <message>
        <source>No audio input device available</source>
        <translation>没有可用的音频输入设备</translation>
    </message>
    <message>
        <source>Microphone access needed</source>
        <translation>需要麦克风访问权限</translation>
    </message>
    <message>
        <source>Enable microphone access in System Settings &gt; Privacy &amp; Security &gt; Microphone, then try again.</source>
        <translation>请在“系统设置 &gt; 隐私与安全性 &gt; 麦克风”中允许访问麦克风，然后重试。</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Could not open the selected audio file.</source>
        <translation>无法打开所选的音频文件。</translation>
    </message>
    <message>
        <source>The microphone could not be opened. Check that it is plugged in and that no other program is using it, then try again.</source>
        <translation>无法打开麦克风。请检查麦克风已连接且没有其他程序正在使用它，然后重试。</translation>
    </message>
</context>
<context>
    <name>missingfile::BulkRedownloader</name>
    <message>
        <source>The item was removed</source>
        <translation>该元素已被移除</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::McpIntegrationDialog</name>
    <message>
        <source>MCP Integration</source>
        <translation>MCP 集成</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>复制 URL</translation>
    </message>
    <message>
        <source>Copy mcp.json</source>
        <translation>复制 mcp.json</translation>
    </message>
    <message>
        <source>Copy system prompt</source>
        <translation>复制系统提示词</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Connect a client</source>
        <translation>连接客户端</translation>
    </message>
    <message>
        <source>Local vision</source>
        <translation>本地视觉模型</translation>
    </message>
    <message>
        <source>AI system prompt</source>
        <translation>AI 系统提示词</translation>
    </message>
    <message>
        <source>Connect Unsloth Desktop (recommended), LM Studio, or another MCP client to this running Tessary instance.</source>
        <translation>将 Unsloth Desktop（推荐）、LM Studio 或其他 MCP 客户端连接到正在运行的这个 Tessary 实例。</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Unsloth Desktop</source>
        <translation>Unsloth Desktop</translation>
    </message>
    <message>
        <source>1. Open the MCP dialog in Unsloth Desktop and choose Add custom MCP.</source>
        <translation>1. 在 Unsloth Desktop 中打开 MCP 对话框，然后选择 Add custom MCP。</translation>
    </message>
    <message>
        <source>2. Paste the server URL above and leave authentication and headers empty; the token is already in the URL.</source>
        <translation>2. 粘贴上面的服务器 URL，身份验证和请求头留空；令牌已包含在 URL 中。</translation>
    </message>
    <message>
        <source>3. Save and refresh the tools. A board must be open in Tessary for the board tools to appear.</source>
        <translation>3. 保存并刷新工具列表。Tessary 中必须打开一个画板，画板工具才会出现。</translation>
    </message>
    <message>
        <source>If Remote/LAN access is enabled, the loopback URL still works on this machine.</source>
        <translation>如果启用了远程/局域网访问，本机上仍可使用环回 URL。</translation>
    </message>
    <message>
        <source>LM Studio</source>
        <translation>LM Studio</translation>
    </message>
    <message>
        <source>Add this entry to mcp.json, then enable it in LM Studio&apos;s MCP panel:</source>
        <translation>将此条目添加到 mcp.json，然后在 LM Studio 的 MCP 面板中启用它：</translation>
    </message>
    <message>
        <source>Any MCP client that accepts a streamable HTTP URL can use the same URL.</source>
        <translation>任何支持可流式传输 HTTP URL 的 MCP 客户端都可以使用同一个 URL。</translation>
    </message>
    <message>
        <source>Local vision endpoint (used by analyze_images):</source>
        <translation>本地视觉端点（供 analyze_images 使用）：</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>端点</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API 密钥</translation>
    </message>
    <message>
        <source>Copy this system prompt into your AI client for better results with small local models:</source>
        <translation>将此系统提示词复制到您的 AI 客户端中，以便在使用小型本地模型时获得更好的效果：</translation>
    </message>
    <message>
        <source>Changes apply immediately. Restart your AI client after adding or changing the server.</source>
        <translation>更改会立即生效。添加或更改服务器后，请重启您的 AI 客户端。</translation>
    </message>
    <message>
        <source>Enable MCP server</source>
        <translation>启用 MCP 服务器</translation>
    </message>
    <message>
        <source>Allow MCP clients to edit boards</source>
        <translation>允许 MCP 客户端编辑画板</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>推荐</translation>
    </message>
    <message>
        <source>Auto (first loaded model)</source>
        <translation>自动（首个已加载的模型）</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>Endpoint unavailable: %1</source>
        <translation>端点不可用：%1</translation>
    </message>
    <message>
        <source>Endpoint responded.</source>
        <translation>端点已响应。</translation>
    </message>
    <message>
        <source>Endpoint responded at %1. Models: %2</source>
        <translation>端点已在 %1 响应。模型：%2</translation>
    </message>
    <message>
        <source>MCP server is running.</source>
        <translation>MCP 服务器正在运行。</translation>
    </message>
    <message>
        <source>MCP server is stopped.</source>
        <translation>MCP 服务器已停止。</translation>
    </message>
    <message>
        <source>MCP server is stopped: %1</source>
        <translation>MCP 服务器已停止：%1</translation>
    </message>
    <message>
        <source>MCP server is disabled.</source>
        <translation>MCP 服务器已禁用。</translation>
    </message>
    <message>
        <source>Enable the server to get the URL.</source>
        <translation>启用服务器后即可获取 URL。</translation>
    </message>
    <message>
        <source>Images will be sent to this server. Use a trusted local endpoint.</source>
        <translation>图像将被发送到此服务器。请使用可信的本地端点。</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>The credential store refused the API key, so it is kept only until the program ends.</source>
        <translation>凭据存储拒绝了 API 密钥，因此它只保留到程序退出为止。</translation>
    </message>
    <message>
        <source>The credential store refused the token of this URL, so the URL works only until the program ends.</source>
        <translation>凭据存储拒绝了此 URL 的令牌，因此此 URL 只在程序退出前有效。</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptConsoleWindow</name>
    <message>
        <source>Open Script</source>
        <translation>打开脚本</translation>
    </message>
    <message>
        <source>Luau scripts (*.luau *.lua)</source>
        <translation>Luau 脚本 (*.luau *.lua)</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>找不到文件：%1</translation>
    </message>
    <message>
        <source>Save Script</source>
        <translation>保存脚本</translation>
    </message>
    <message>
        <source>Luau scripts (*.luau)</source>
        <translation>Luau 脚本 (*.luau)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>“%1”已存在。是否替换？</translation>
    </message>
    <message>
        <source>Recent Scripts</source>
        <translation>最近的脚本</translation>
    </message>
    <message>
        <source>No recent scripts</source>
        <translation>没有最近的脚本</translation>
    </message>
    <message>
        <source>Clear Recent Scripts</source>
        <translation>清除最近的脚本</translation>
    </message>
    <message>
        <source>New Script</source>
        <translation>新建脚本</translation>
    </message>
    <message>
        <source>Create a new script tab</source>
        <translation>新建脚本标签页</translation>
    </message>
    <message>
        <source>Open Script...</source>
        <translation>打开脚本...</translation>
    </message>
    <message>
        <source>Open a Luau script in a new tab</source>
        <translation>在新标签页中打开 Luau 脚本</translation>
    </message>
    <message>
        <source>Save the active script</source>
        <translation>保存当前脚本</translation>
    </message>
    <message>
        <source>Save Script As...</source>
        <translation>脚本另存为...</translation>
    </message>
    <message>
        <source>Save the active script under a new name</source>
        <translation>以新名称保存当前脚本</translation>
    </message>
    <message>
        <source>Register as Action...</source>
        <translation>注册为操作...</translation>
    </message>
    <message>
        <source>Add the script to the Scripts menu as a plugin action</source>
        <translation>将脚本作为插件操作添加到“脚本”菜单</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>关闭标签页</translation>
    </message>
    <message>
        <source>Close the active script tab</source>
        <translation>关闭当前脚本标签页</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>运行脚本</translation>
    </message>
    <message>
        <source>Run the selection, or the whole script when nothing is selected</source>
        <translation>运行所选内容；未选择任何内容时运行整个脚本</translation>
    </message>
    <message>
        <source>Run Selection</source>
        <translation>运行所选内容</translation>
    </message>
    <message>
        <source>Run the selected text (Ctrl+Enter in the editor)</source>
        <translation>运行所选文本（在编辑器中按 Ctrl+Enter）</translation>
    </message>
    <message>
        <source>Reload Scripts</source>
        <translation>重新加载脚本</translation>
    </message>
    <message>
        <source>Reload all script plugins</source>
        <translation>重新加载所有脚本插件</translation>
    </message>
    <message>
        <source>Clear Output</source>
        <translation>清除输出</translation>
    </message>
    <message>
        <source>Clear the output pane</source>
        <translation>清除输出窗格</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Show or hide the script output panel</source>
        <translation>显示或隐藏脚本输出面板</translation>
    </message>
    <message>
        <source>Wrap Text</source>
        <translation>自动换行</translation>
    </message>
    <message>
        <source>Toggle line wrapping in the output pane</source>
        <translation>切换输出窗格中的自动换行</translation>
    </message>
    <message>
        <source>Show Whitespace</source>
        <translation>显示空白字符</translation>
    </message>
    <message>
        <source>Show tabs and spaces as visible characters</source>
        <translation>将制表符和空格显示为可见字符</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>快速帮助</translation>
    </message>
    <message>
        <source>Show the documentation panel for the symbol under the caret</source>
        <translation>显示光标所在符号的文档面板</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Enter Luau code. Press Ctrl+Enter to run the selection or the whole script.</source>
        <translation>输入 Luau 代码。按 Ctrl+Enter 运行所选内容或整个脚本。</translation>
    </message>
    <message>
        <source>Script output</source>
        <translation>脚本输出</translation>
    </message>
    <message>
        <source>Place the caret over an API member to see its documentation. Press Ctrl+Space to list completions.</source>
        <translation>将光标置于 API 成员上即可查看其文档。按 Ctrl+Space 列出补全项。</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <translation>错误：%1</translation>
    </message>
    <message>
        <source>At %1:%2</source>
        <translation>位置：%1:%2</translation>
    </message>
    <message>
        <source>Finished in %1 ms</source>
        <translation>已完成，用时 %1 毫秒</translation>
    </message>
    <message>
        <source>Register as Action</source>
        <translation>注册为操作</translation>
    </message>
    <message>
        <source>The script is empty. Write or select some code first.</source>
        <translation>脚本为空。请先编写或选择一些代码。</translation>
    </message>
    <message>
        <source>Action name</source>
        <translation>操作名称</translation>
    </message>
    <message>
        <source>Enter a name for the action.</source>
        <translation>请输入操作的名称。</translation>
    </message>
    <message>
        <source>Script action registered</source>
        <translation>脚本操作已注册</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is available in the Scripts menu.</source>
        <translation>“%1”已添加到“脚本”菜单。</translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <translation>无标题 %1</translation>
    </message>
    <message>
        <source>Script Console</source>
        <translation>脚本控制台</translation>
    </message>
    <message>
        <source>Close Script</source>
        <translation>关闭脚本</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has unsaved changes. Save before closing?</source>
        <translation>“%1”有未保存的更改。关闭前是否保存？</translation>
    </message>
    <message>
        <source>A script of the console is still running and may be waiting for you in a dialog: run this once it has ended.</source>
        <translation>控制台中的一个脚本仍在运行，可能正在对话框中等待您：请在它结束后再运行此脚本。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in another tab. Close that tab first, or save under another name.</source>
        <translation>“%1”已在另一个标签页中打开。请先关闭那个标签页，或以其他名称保存。</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptInputDialog</name>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>This form has no fields.</source>
        <translation>此表单没有字段。</translation>
    </message>
    <message>
        <source>Asked by an MCP client:</source>
        <translation>由 MCP 客户端请求：</translation>
    </message>
    <message>
        <source>Asked by an automation client:</source>
        <translation>由自动化客户端请求：</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptPluginManager</name>
    <message>
        <source>Plugins</source>
        <translation>插件</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptingService</name>
    <message>
        <source>Script Console</source>
        <translation>脚本控制台</translation>
    </message>
    <message>
        <source>Open the Tessary script console</source>
        <translation>打开 Tessary 脚本控制台</translation>
    </message>
    <message>
        <source>Run Script File...</source>
        <translation>运行脚本文件...</translation>
    </message>
    <message>
        <source>Run a .luau script file</source>
        <translation>运行 .luau 脚本文件</translation>
    </message>
    <message>
        <source>Reload Scripts</source>
        <translation>重新加载脚本</translation>
    </message>
    <message>
        <source>Reload all script plugins</source>
        <translation>重新加载所有脚本插件</translation>
    </message>
    <message>
        <source>Open Scripts Folder</source>
        <translation>打开脚本文件夹</translation>
    </message>
    <message>
        <source>Open the user scripts folder</source>
        <translation>打开用户脚本文件夹</translation>
    </message>
    <message>
        <source>Export Scripting Stubs...</source>
        <translation>导出脚本存根...</translation>
    </message>
    <message>
        <source>Write tessary.d.luau for editor autocompletion</source>
        <translation>写入 tessary.d.luau 以供编辑器自动补全</translation>
    </message>
    <message>
        <source>MCP Integration...</source>
        <translation>MCP 集成...</translation>
    </message>
    <message>
        <source>Connect Unsloth Desktop (recommended), LM Studio, or another MCP client</source>
        <translation>连接 Unsloth Desktop（推荐）、LM Studio 或其他 MCP 客户端</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>脚本</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>运行脚本</translation>
    </message>
    <message>
        <source>Luau scripts (*.luau *.lua)</source>
        <translation>Luau 脚本 (*.luau *.lua)</translation>
    </message>
    <message>
        <source>Export Scripting Stubs</source>
        <translation>导出脚本存根</translation>
    </message>
    <message>
        <source>Scripting stubs exported</source>
        <translation>脚本存根已导出</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>Script action failed</source>
        <translation>脚本操作失败</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>以及另外 %n 项</numerusform>
        </translation>
    </message>
    <message>
        <source>No additional permissions</source>
        <translation>无额外权限</translation>
    </message>
    <message>
        <source>Allow the script plugin &quot;%1&quot; to run?

Requested permissions:
%2

Only trust scripts you understand. Scripts can modify the current board, but their changes are undoable.</source>
        <translation>是否允许脚本插件“%1”运行？

请求的权限：
%2

请只信任您理解的脚本。脚本可以修改当前画板，但其更改可以撤销。</translation>
    </message>
    <message>
        <source>Trust Script Plugin</source>
        <translation>信任脚本插件</translation>
    </message>
    <message>
        <source>Preferences are not available.</source>
        <translation>首选项不可用。</translation>
    </message>
    <message>
        <source>Scripting is disabled.</source>
        <translation>脚本已禁用。</translation>
    </message>
    <message>
        <source>The script could not be loaded as an action: %1</source>
        <translation>无法将脚本加载为操作：%1</translation>
    </message>
    <message>
        <source>The action is saved, but plugins are not loaded because loading them is turned off in the preferences.</source>
        <translation>操作已保存，但由于在首选项中关闭了插件加载，插件不会被加载。</translation>
    </message>
    <message>
        <source>The automation server is off</source>
        <translation>自动化服务器已关闭</translation>
    </message>
    <message>
        <source>It is larger than the %1 MB that a script file may be.</source>
        <translation>它超过了脚本文件允许的 %1 MB。</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2</source>
        <translation>无法打开“%1”：
%2</translation>
    </message>
</context>
</TS>
