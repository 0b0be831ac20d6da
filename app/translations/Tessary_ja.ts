<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AiAttachmentsWidget</name>
    <message>
        <source>Add media...</source>
        <translation>メディアを追加...</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot; — %2 exceeds the %3 MB media limit.</source>
        <translation>「%1」をスキップしました: %2 がメディアの上限 %3 MB を超えています。</translation>
    </message>
    <message>
        <source>Add media</source>
        <translation>メディアを追加</translation>
    </message>
    <message>
        <source>Media (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.tif *.tiff *.mp4 *.webm *.mov *.mkv *.avi *.m4v)</source>
        <translation>メディア (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.tif *.tiff *.mp4 *.webm *.mov *.mkv *.avi *.m4v)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>img</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>✕</source>
        <translation>✕</translation>
    </message>
    <message>
        <source>Remove media</source>
        <translation>メディアを削除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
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
        <translation>AI 編集</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Additional parameters</source>
        <translation>追加パラメーター</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>プロンプト</translation>
    </message>
    <message>
        <source>type your prompt here...</source>
        <translation>ここにプロンプトを入力...</translation>
    </message>
    <message>
        <source>Reset all</source>
        <translation>すべてリセット</translation>
    </message>
    <message>
        <source>Media limit</source>
        <translation>メディアの上限</translation>
    </message>
</context>
<context>
    <name>AiImageEditor</name>
    <message>
        <source>AI Edit</source>
        <translation>AI 編集</translation>
    </message>
    <message>
        <source>No AI model supports the current selection.</source>
        <translation>現在の選択内容に対応する AI モデルがありません。</translation>
    </message>
    <message>
        <source>The selected AI model is no longer available.</source>
        <translation>選択した AI モデルは利用できなくなりました。</translation>
    </message>
    <message>
        <source>AI service returned no usable job.</source>
        <translation>AI サービスから利用可能なジョブが返されませんでした。</translation>
    </message>
    <message>
        <source>AI service returned no output.</source>
        <translation>AI サービスから出力が返されませんでした。</translation>
    </message>
    <message>
        <source>AI service returned a result address that is not a web address.</source>
        <translation>AI サービスが返した結果のアドレスは Web アドレスではありません。</translation>
    </message>
    <message>
        <source>AI service did not return a usable job.</source>
        <translation>AI サービスが利用可能なジョブを返しませんでした。</translation>
    </message>
    <message>
        <source>AI edit timed out.</source>
        <translation>AI 編集がタイムアウトしました。</translation>
    </message>
    <message>
        <source>Failed to download the result.</source>
        <translation>結果をダウンロードできませんでした。</translation>
    </message>
    <message>
        <source>Running AI edit...</source>
        <translation>AI 編集を実行中...</translation>
    </message>
    <message>
        <source>AI edit complete</source>
        <translation>AI 編集が完了しました</translation>
    </message>
    <message>
        <source>The generated video was added to your board.</source>
        <translation>生成された動画をボードに追加しました。</translation>
    </message>
    <message>
        <source>The generated image was added to your board.</source>
        <translation>生成された画像をボードに追加しました。</translation>
    </message>
    <message>
        <source>Show result</source>
        <translation>結果を表示</translation>
    </message>
    <message>
        <source>Insufficient credits</source>
        <translation>クレジット不足</translation>
    </message>
    <message>
        <source>This model costs %1 per run.
You do not have enough credits. Top up your balance to continue?</source>
        <translation>このモデルは 1 回の実行につき %1 かかります。
クレジットが不足しています。チャージして続行しますか?</translation>
    </message>
    <message>
        <source>Top up</source>
        <translation>チャージ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Credits dashboard URL is not configured.</source>
        <translation>クレジットダッシュボードの URL が設定されていません。</translation>
    </message>
    <message>
        <source>Could not open the credits dashboard.</source>
        <translation>クレジットダッシュボードを開けませんでした。</translation>
    </message>
    <message>
        <source>Credits dashboard opened</source>
        <translation>クレジットダッシュボードを開きました</translation>
    </message>
    <message>
        <source>Top up your credits in the browser, then retry the AI edit.</source>
        <translation>ブラウザーでクレジットをチャージしてから、AI 編集を再試行してください。</translation>
    </message>
    <message>
        <source>AI edit failed</source>
        <translation>AI 編集に失敗しました</translation>
    </message>
    <message>
        <source>The board was closed before the AI edit finished.</source>
        <translation>AI 編集が終わる前にボードが閉じられました。</translation>
    </message>
    <message>
        <source>The board is read-only.</source>
        <translation>ボードは読み取り専用です。</translation>
    </message>
    <message>
        <source>The result could not be added to the board.</source>
        <translation>結果をボードに追加できませんでした。</translation>
    </message>
</context>
<context>
    <name>AiImageRequestSubsystem</name>
    <message>
        <source>AI %1 timed out.</source>
        <translation>AI %1 がタイムアウトしました。</translation>
    </message>
    <message>
        <source>Could not prepare the image.</source>
        <translation>画像を準備できませんでした。</translation>
    </message>
    <message>
        <source>Sign in required to use AI %1.</source>
        <translation>AI %1 を使用するにはサインインが必要です。</translation>
    </message>
    <message>
        <source>Not enough credits for AI %1.</source>
        <translation>AI %1 に必要なクレジットが不足しています。</translation>
    </message>
    <message>
        <source>AI %1 failed.</source>
        <translation>AI %1 に失敗しました。</translation>
    </message>
</context>
<context>
    <name>AiInferenceClient</name>
    <message>
        <source>Request payload is %1 — max allowed is %2 MB.</source>
        <translation>リクエストのデータサイズは %1 です。上限は %2 MB です。</translation>
    </message>
    <message>
        <source>The AI platform is not configured.</source>
        <translation>AI プラットフォームが設定されていません。</translation>
    </message>
    <message>
        <source>Authentication is not configured.</source>
        <translation>認証が設定されていません。</translation>
    </message>
    <message>
        <source>Sign in to use AI features.</source>
        <translation>AI 機能を使用するにはサインインしてください。</translation>
    </message>
</context>
<context>
    <name>AnimationTagDropdown</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>AnnotationEditorWindow</name>
    <message>
        <source>Annotation</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>Media Frame</source>
        <translation>メディアフレーム</translation>
    </message>
    <message>
        <source>The project content folder is not available.</source>
        <translation>プロジェクトのコンテンツフォルダーを利用できません。</translation>
    </message>
    <message>
        <source>Rendering annotation...</source>
        <translation>注釈をレンダリング中...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>Preparing frames...</source>
        <translation>フレームを準備中...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>ナビゲーション</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Annotate - %1</source>
        <translation>注釈 - %1</translation>
    </message>
    <message>
        <source>Save changes to this annotation before closing?</source>
        <translation>閉じる前にこの注釈の変更を保存しますか?</translation>
    </message>
    <message>
        <source>Could not determine the media properties for this item.</source>
        <translation>このアイテムのメディアのプロパティを特定できませんでした。</translation>
    </message>
    <message>
        <source>The annotation file of this item cannot be read: a newer version of the program may have written it, or it is damaged. Saving replaces it with this drawing. Save anyway?</source>
        <translation>このアイテムの注釈ファイルを読み込めません。新しいバージョンのプログラムで書かれたか、破損している可能性があります。保存するとこの描画で置き換えられます。それでも保存しますか?</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2</source>
        <translation>「%1」を開けません:
%2</translation>
    </message>
    <message>
        <source>The annotation of this item was changed on the board since the editor read it. Saving replaces that with this drawing. Save anyway?</source>
        <translation>この項目の注釈は、エディターが読み込んだ後にボード上で変更されました。保存するとこの描画で置き換えられます。それでも保存しますか？</translation>
    </message>
    <message>
        <source>The board is read-only, so the annotation cannot be saved. It stays here until the board can take it.</source>
        <translation>ボードは読み取り専用のため、注釈を保存できません。ボードが受け取れるようになるまで、ここに残ります。</translation>
    </message>
    <message>
        <source>Could not remove &apos;%1&apos;.</source>
        <translation>「%1」を削除できませんでした。</translation>
    </message>
    <message>
        <source>The item was removed before its annotation was saved, and its drawing could not be kept.</source>
        <translation>注釈が保存される前にアイテムが削除されたため、その描画を残せませんでした。</translation>
    </message>
</context>
<context>
    <name>AnnotationFileWriter</name>
    <message>
        <source>Failed to encode annotation frame %1.</source>
        <translation>注釈フレーム %1 をエンコードできませんでした。</translation>
    </message>
    <message>
        <source>Annotation manifest is too large.</source>
        <translation>注釈のマニフェストが大きすぎます。</translation>
    </message>
    <message>
        <source>Could not write &apos;%1&apos;.</source>
        <translation>「%1」に書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>AnnotationFrameCache</name>
    <message>
        <source>Could not start the frame extraction thread.</source>
        <translation>フレーム抽出スレッドを開始できませんでした。</translation>
    </message>
    <message>
        <source>Frame extraction was cancelled.</source>
        <translation>フレームの抽出はキャンセルされました。</translation>
    </message>
    <message>
        <source>No frames could be extracted.</source>
        <translation>フレームを抽出できませんでした。</translation>
    </message>
    <message>
        <source>Could not read the GIF file.</source>
        <translation>GIF ファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Could not read the image file.</source>
        <translation>画像ファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Could not create a temporary folder.</source>
        <translation>一時フォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>Could not write extracted frame %1.</source>
        <translation>抽出したフレーム %1 を書き込めませんでした。</translation>
    </message>
    <message>
        <source>Could not start ffmpeg: %1</source>
        <translation>ffmpeg を起動できませんでした: %1</translation>
    </message>
    <message>
        <source>ffmpeg failed to extract frames: %1</source>
        <translation>ffmpeg でフレームを抽出できませんでした: %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>ffmpeg did not produce any frames.</source>
        <translation>ffmpeg でフレームが生成されませんでした。</translation>
    </message>
    <message>
        <source>Could not open the video file.</source>
        <translation>動画ファイルを開けませんでした。</translation>
    </message>
</context>
<context>
    <name>ArrowItemsEditor</name>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
</context>
<context>
    <name>AudioUtilsSubsystem</name>
    <message>
        <source>Invalid file path or duration</source>
        <translation>ファイルパスまたは長さが無効です</translation>
    </message>
    <message>
        <source>Failed to decode waveform</source>
        <translation>波形をデコードできませんでした</translation>
    </message>
</context>
<context>
    <name>AuthManager</name>
    <message>
        <source>Sign-in is not configured.</source>
        <translation>サインインが設定されていません。</translation>
    </message>
    <message>
        <source>Unable to start local callback server</source>
        <translation>ローカルのコールバックサーバーを起動できません</translation>
    </message>
    <message>
        <source>The browser&apos;s answer was not a sign-in callback.</source>
        <translation>ブラウザーからの応答はサインインのコールバックではありませんでした。</translation>
    </message>
    <message>
        <source>OAuth state mismatch</source>
        <translation>OAuth の state が一致しません</translation>
    </message>
    <message>
        <source>Authorization code missing</source>
        <translation>認可コードがありません</translation>
    </message>
    <message>
        <source>Token exchange failed</source>
        <translation>トークンの交換に失敗しました</translation>
    </message>
    <message>
        <source>No refresh token available</source>
        <translation>利用可能なリフレッシュトークンがありません</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>セッションの有効期限が切れました</translation>
    </message>
    <message>
        <source>Refresh response missing token</source>
        <translation>更新の応答にトークンがありません</translation>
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
        <translation>Z 値を設定</translation>
    </message>
</context>
<context>
    <name>BoardCanvas</name>
    <message>
        <source>Note</source>
        <translation>ノート</translation>
    </message>
    <message>
        <source>Customize hotbar</source>
        <translation>ホットバーをカスタマイズ</translation>
    </message>
    <message>
        <source>Downloading complete</source>
        <translation>ダウンロード完了</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Drop items</source>
        <translation>アイテムをドロップ</translation>
    </message>
    <message>
        <source>Add items from folder</source>
        <translation>フォルダーからアイテムを追加</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>オーディオを抽出</translation>
    </message>
    <message>
        <source>Cannot extract audio: no active project.</source>
        <translation>オーディオを抽出できません: 開いているプロジェクトがありません。</translation>
    </message>
    <message>
        <source>Invalid selection</source>
        <translation>無効な選択</translation>
    </message>
    <message>
        <source>Select exactly one image, video, pdf or gif item</source>
        <translation>画像、動画、PDF、GIF のいずれかのアイテムを 1 つだけ選択してください</translation>
    </message>
    <message>
        <source>Select desired number of colors</source>
        <translation>必要な色の数を選択してください</translation>
    </message>
    <message>
        <source>Create palette</source>
        <translation>パレットを作成</translation>
    </message>
    <message>
        <source>Go to time</source>
        <translation>指定時間へ移動</translation>
    </message>
    <message>
        <source>Select export folder</source>
        <translation>エクスポート先フォルダーを選択</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Failed to get video info: %1</source>
        <translation>動画の情報を取得できませんでした: %1</translation>
    </message>
    <message>
        <source>Resizing video...</source>
        <translation>動画のサイズを変更中...</translation>
    </message>
    <message>
        <source>Video resize error</source>
        <translation>動画のサイズ変更エラー</translation>
    </message>
    <message>
        <source>Resize Video</source>
        <translation>動画のサイズを変更</translation>
    </message>
    <message>
        <source>Enter target width (px):</source>
        <translation>目標の幅 (px) を入力:</translation>
    </message>
    <message>
        <source>Exporting selection...</source>
        <translation>選択内容をエクスポート中...</translation>
    </message>
    <message>
        <source>Preparing high-res frames...</source>
        <translation>高解像度フレームを準備中...</translation>
    </message>
    <message>
        <source>Rendering frames...</source>
        <translation>フレームをレンダリング中...</translation>
    </message>
    <message>
        <source>Extract frames</source>
        <translation>フレームを抽出</translation>
    </message>
    <message>
        <source>Rendering selection...</source>
        <translation>選択内容をレンダリング中...</translation>
    </message>
    <message>
        <source>Rendering selection (high-res)...</source>
        <translation>選択内容をレンダリング中 (高解像度)...</translation>
    </message>
    <message>
        <source>Saving image to disk...</source>
        <translation>画像をディスクに保存中...</translation>
    </message>
    <message>
        <source>Extract Selection</source>
        <translation>選択内容を抽出</translation>
    </message>
    <message>
        <source>Copying image to clipboard...</source>
        <translation>画像をクリップボードにコピー中...</translation>
    </message>
    <message>
        <source>Trimming...</source>
        <translation>トリム中...</translation>
    </message>
    <message>
        <source>Trim complete</source>
        <translation>トリム完了</translation>
    </message>
    <message>
        <source>Show result</source>
        <translation>結果を表示</translation>
    </message>
    <message>
        <source>Extracting frames...</source>
        <translation>フレームを抽出中...</translation>
    </message>
    <message>
        <source>Frames extracted</source>
        <translation>フレームを抽出しました</translation>
    </message>
    <message>
        <source>Could not convert audio</source>
        <translation>オーディオを変換できませんでした</translation>
    </message>
    <message>
        <source>The selected audio file could not be loaded into the recorder.</source>
        <translation>選択したオーディオファイルをレコーダーに読み込めませんでした。</translation>
    </message>
    <message>
        <source>Could not load audio</source>
        <translation>オーディオを読み込めませんでした</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>ダウンロードに失敗しました</translation>
    </message>
    <message>
        <source>Nothing could be downloaded from the dropped address</source>
        <translation>ドロップしたアドレスから何もダウンロードできませんでした</translation>
    </message>
    <message>
        <source>Could not save the voice memo</source>
        <translation>ボイスメモを保存できませんでした</translation>
    </message>
    <message>
        <source>The memo could not be written to the project&apos;s content folder.</source>
        <translation>メモをプロジェクトのコンテンツフォルダーに書き込めませんでした。</translation>
    </message>
    <message>
        <source>Edit Voice Memo</source>
        <translation>ボイスメモを編集</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) downloaded</source>
        <translation>
            <numerusform>%n 個のアイテムをダウンロードしました</numerusform>
        </translation>
    </message>
    <message>
        <source>Trim failed</source>
        <translation>トリミングに失敗しました</translation>
    </message>
    <message>
        <source>Nothing could be exported from &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; から何も書き出せませんでした。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied, so the board shows it from where it is.</source>
        <translation>「%1」をコピーできなかったため、ボードは元の場所にあるファイルを表示しています。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied (%2), so the board shows it from where it is.</source>
        <translation>「%1」をコピーできなかったため (%2)、ボードは元の場所にあるファイルを表示しています。</translation>
    </message>
    <message>
        <source>File not copied into the project</source>
        <translation>ファイルをプロジェクトにコピーできませんでした</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) extracted</source>
        <translation>
            <numerusform>%n 個のフレームを抽出しました</numerusform>
        </translation>
    </message>
    <message>
        <source>No colors found</source>
        <translation>色が見つかりません</translation>
    </message>
    <message>
        <source>The image could not be read.</source>
        <translation>画像を読み込めませんでした。</translation>
    </message>
    <message>
        <source>The image has no visible pixels.</source>
        <translation>画像に見える画素がありません。</translation>
    </message>
    <message>
        <source>Export incomplete</source>
        <translation>エクスポートが完了しませんでした</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be written to &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n 個の項目を「%1」に書き込めませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>The picture could not be saved in the board&apos;s folder.</source>
        <translation>ボードのフォルダーに画像を保存できませんでした。</translation>
    </message>
    <message>
        <source>Nothing could be downloaded from the pasted address</source>
        <translation>貼り付けたアドレスから何もダウンロードできませんでした</translation>
    </message>
    <message>
        <source>The board is read-only.</source>
        <translation>ボードは読み取り専用です。</translation>
    </message>
    <message>
        <source>Trim result not added</source>
        <translation>トリミングの結果は追加されませんでした</translation>
    </message>
    <message>
        <source>The board is read-only, so the result of the trim could not be added to it.</source>
        <translation>ボードは読み取り専用のため、トリミングの結果を追加できませんでした。</translation>
    </message>
    <message>
        <source>The board is read-only, so the result could not be added to it.</source>
        <translation>ボードは読み取り専用のため、結果を追加できませんでした。</translation>
    </message>
    <message>
        <source>The board could not take the result of the trim.</source>
        <translation>ボードにトリミングの結果を追加できませんでした。</translation>
    </message>
    <message>
        <source>The memo could not be written to the project&apos;s content folder (%1).</source>
        <translation>メモをプロジェクトのコンテンツフォルダーに書き込めませんでした（%1）。</translation>
    </message>
    <message>
        <source>The board did not take the memo.</source>
        <translation>ボードにメモを追加できませんでした。</translation>
    </message>
    <message>
        <source>Copy Selection as Image</source>
        <translation>選択内容を画像としてコピー</translation>
    </message>
    <message>
        <source>The selection is too large for one picture. Select fewer items, or items that lie closer together.</source>
        <translation>選択範囲が大きすぎて 1 枚の画像にできません。選択するアイテムを減らすか、互いに近いアイテムを選択してください。</translation>
    </message>
    <message>
        <source>The video has no sound track.</source>
        <translation>この動画には音声トラックがありません。</translation>
    </message>
    <message>
        <source>Adding %1 of %2 files...</source>
        <translation>%2 個中 %1 個のファイルを追加しています...</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>ファイルを確認しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>BoardLoader</name>
    <message>
        <source>Could not open the board file.</source>
        <translation>ボードファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>Could not parse the board file: %1</source>
        <translation>ボードファイルを解析できませんでした: %1</translation>
    </message>
    <message>
        <source>The board file does not contain an object.</source>
        <translation>ボードファイルにオブジェクトが含まれていません。</translation>
    </message>
    <message>
        <source>The board file does not contain a board.</source>
        <translation>ボードファイルにボードが含まれていません。</translation>
    </message>
    <message>
        <source>The board file is too large to open.</source>
        <translation>ボードファイルが大きすぎて開けません。</translation>
    </message>
</context>
<context>
    <name>BoardPackManifest</name>
    <message>
        <source>missing container manifest</source>
        <translation>コンテナーのマニフェストがありません</translation>
    </message>
    <message>
        <source>the board package was created by a newer Tessary version</source>
        <translation>このボードパッケージは新しいバージョンの Tessary で作成されています</translation>
    </message>
</context>
<context>
    <name>BoardTab</name>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Unsaved board</source>
        <translation>未保存のボード</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>読み取り専用</translation>
    </message>
</context>
<context>
    <name>BoardTabBar</name>
    <message>
        <source>Close tab</source>
        <translation>タブを閉じる</translation>
    </message>
    <message>
        <source>All tabs</source>
        <translation>すべてのタブ</translation>
    </message>
</context>
<context>
    <name>BoardTabButton</name>
    <message>
        <source>Close tab</source>
        <translation>タブを閉じる</translation>
    </message>
</context>
<context>
    <name>BoardWindow</name>
    <message>
        <source>Open AI editor</source>
        <translation>AI エディターを開く</translation>
    </message>
    <message>
        <source>Open the AI editor for the selected items</source>
        <translation>選択したアイテムを AI エディターで開きます</translation>
    </message>
    <message>
        <source>Tag selected images</source>
        <translation>選択した画像にタグ付け</translation>
    </message>
    <message>
        <source>Tag the selected images with AI</source>
        <translation>選択した画像に AI でタグを付けます</translation>
    </message>
    <message>
        <source>Caption selected items</source>
        <translation>選択したアイテムにキャプションを付ける</translation>
    </message>
    <message>
        <source>Write an AI caption on the selected items</source>
        <translation>選択したアイテムに AI でキャプションを書き込みます</translation>
    </message>
    <message>
        <source>AI Login</source>
        <translation>AI サインイン</translation>
    </message>
    <message>
        <source>Check Balance</source>
        <translation>残高を確認</translation>
    </message>
    <message>
        <source>Check your AI credit balance</source>
        <translation>AI クレジットの残高を確認します</translation>
    </message>
    <message>
        <source>Add Funds</source>
        <translation>チャージ</translation>
    </message>
    <message>
        <source>Add funds to your AI credits in the browser</source>
        <translation>ブラウザーで AI クレジットをチャージします</translation>
    </message>
    <message>
        <source>Go to account</source>
        <translation>アカウントへ移動</translation>
    </message>
    <message>
        <source>Open the dashboard in your browser</source>
        <translation>ブラウザーでダッシュボードを開きます</translation>
    </message>
    <message>
        <source>AI Login...</source>
        <translation>AI サインイン...</translation>
    </message>
    <message>
        <source>Sign in to the AI service</source>
        <translation>AI サービスにサインインします</translation>
    </message>
    <message>
        <source>AI Log Out</source>
        <translation>AI サインアウト</translation>
    </message>
    <message>
        <source>Sign out of the AI service</source>
        <translation>AI サービスからサインアウトします</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>AI API base URL is not configured.</source>
        <translation>AI API のベース URL が設定されていません。</translation>
    </message>
    <message>
        <source>Sign in to check your AI credit balance.</source>
        <translation>AI クレジットの残高を確認するにはサインインしてください。</translation>
    </message>
    <message>
        <source>Failed to check balance: %1</source>
        <translation>残高を確認できませんでした: %1</translation>
    </message>
    <message>
        <source>the answer holds no balance.</source>
        <translation>応答に残高が含まれていません。</translation>
    </message>
    <message>
        <source>Your AI credit balance is $%1</source>
        <translation>AI クレジットの残高は $%1 です</translation>
    </message>
    <message>
        <source>Frontend base URL is not configured.</source>
        <translation>フロントエンドのベース URL が設定されていません。</translation>
    </message>
    <message>
        <source>Select one or more images to tag.</source>
        <translation>タグを付ける画像を 1 つ以上選択してください。</translation>
    </message>
    <message>
        <source>Sign in to use AI tagging.</source>
        <translation>AI タグ付けを使用するにはサインインしてください。</translation>
    </message>
    <message>
        <source>AI tagging is available after you open a project.</source>
        <translation>AI タグ付けはプロジェクトを開くと利用できます。</translation>
    </message>
    <message>
        <source>Auto-tag image</source>
        <translation>画像に自動でタグ付け</translation>
    </message>
    <message>
        <source>Select one or more images, videos, PDFs or link cards to caption.</source>
        <translation>キャプションを付ける画像、動画、PDF、またはリンクカードを 1 つ以上選択してください。</translation>
    </message>
    <message>
        <source>Sign in to use AI captioning.</source>
        <translation>AI キャプションを使用するにはサインインしてください。</translation>
    </message>
    <message>
        <source>AI captioning is available after you open a project.</source>
        <translation>AI キャプションはプロジェクトを開くと利用できます。</translation>
    </message>
    <message>
        <source>Auto-caption item</source>
        <translation>アイテムに自動でキャプションを付ける</translation>
    </message>
    <message>
        <source>The selected items have no image to caption.</source>
        <translation>選択したアイテムにはキャプションを付ける画像がありません。</translation>
    </message>
    <message>
        <source>Go To Homepage</source>
        <translation>ホームページへ移動</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>ホームページへ移動します</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Open application preferences</source>
        <translation>アプリケーションの環境設定を開きます</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Exit application</source>
        <translation>アプリケーションを終了します</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>変形</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Read-only mode</source>
        <translation>読み取り専用モード</translation>
    </message>
    <message>
        <source>The board has unsaved changes. Save them before entering read-only mode?

Changes made while in read-only mode are never saved.</source>
        <translation>ボードに未保存の変更があります。読み取り専用モードに入る前に保存しますか?

読み取り専用モード中の変更は保存されません。</translation>
    </message>
    <message>
        <source>Hold Shift to open a board in a new tab</source>
        <translation>Shift キーを押しながら選ぶと、ボードを新しいタブで開きます</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>線</translation>
    </message>
    <message>
        <source>Create a line</source>
        <translation>線を作成します</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Create text</source>
        <translation>テキストを作成します</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>描画</translation>
    </message>
    <message>
        <source>Start drawing</source>
        <translation>描画を開始します</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>図形</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Create rectangle shape</source>
        <translation>四角形を作成します</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>円</translation>
    </message>
    <message>
        <source>Create circle shape</source>
        <translation>円を作成します</translation>
    </message>
    <message>
        <source>Color Swatch</source>
        <translation>カラースウォッチ</translation>
    </message>
    <message>
        <source>Create a color swatch</source>
        <translation>カラースウォッチを作成します</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>ノート</translation>
    </message>
    <message>
        <source>Create a note</source>
        <translation>ノートを作成します</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>ToDo</translation>
    </message>
    <message>
        <source>Create a to-do list</source>
        <translation>ToDo リストを作成します</translation>
    </message>
    <message>
        <source>Portal</source>
        <translation>ポータル</translation>
    </message>
    <message>
        <source>Spawn two connected portals</source>
        <translation>接続された 2 つのポータルを作成します</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Add a web link</source>
        <translation>Web リンクを追加します</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>リンクを追加</translation>
    </message>
    <message>
        <source>Paste a URL</source>
        <translation>URL を貼り付けてください</translation>
    </message>
    <message>
        <source>Download from social media</source>
        <translation>ソーシャルメディアからダウンロード</translation>
    </message>
    <message>
        <source>Paste url here</source>
        <translation>ここに URL を貼り付け</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>ダウンロード中...</translation>
    </message>
    <message>
        <source>Download error</source>
        <translation>ダウンロードエラー</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>最後の操作を元に戻します</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Redo last undone action</source>
        <translation>最後に元に戻した操作をやり直します</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy selected items</source>
        <translation>選択したアイテムをコピーします</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Cut selected items</source>
        <translation>選択したアイテムを切り取ります</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Paste items from clipboard</source>
        <translation>クリップボードからアイテムを貼り付けます</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete selected items</source>
        <translation>選択したアイテムを削除します</translation>
    </message>
    <message>
        <source>Delete with File</source>
        <translation>ファイルごと削除</translation>
    </message>
    <message>
        <source>Delete selected items and their source files</source>
        <translation>選択したアイテムとそのソースファイルを削除します</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>新規...</translation>
    </message>
    <message>
        <source>Create a new board</source>
        <translation>新しいボードを作成します</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>開く...</translation>
    </message>
    <message>
        <source>Open an existing board</source>
        <translation>既存のボードを開きます</translation>
    </message>
    <message>
        <source>Open (Read Only)...</source>
        <translation>読み取り専用で開く...</translation>
    </message>
    <message>
        <source>Open an existing board in browse-only mode</source>
        <translation>既存のボードを閲覧専用モードで開きます</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save current board</source>
        <translation>現在のボードを保存します</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>Save board with new name</source>
        <translation>ボードを新しい名前で保存します</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>タブを閉じる</translation>
    </message>
    <message>
        <source>Close the current tab</source>
        <translation>現在のタブを閉じます</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>すべて閉じる</translation>
    </message>
    <message>
        <source>Close all open tabs</source>
        <translation>開いているすべてのタブを閉じます</translation>
    </message>
    <message>
        <source>Open Board Folder...</source>
        <translation>ボードフォルダーを開く...</translation>
    </message>
    <message>
        <source>Opens board directory in explorer</source>
        <translation>ボードのフォルダーをファイルマネージャーで開きます</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Show application information</source>
        <translation>アプリケーションの情報を表示します</translation>
    </message>
    <message>
        <source>Open Documentation</source>
        <translation>ドキュメントを開く</translation>
    </message>
    <message>
        <source>Open the online documentation in your browser</source>
        <translation>オンラインドキュメントをブラウザーで開きます</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>Discord に参加</translation>
    </message>
    <message>
        <source>Join our discord for support and feature suggestions!</source>
        <translation>Discord に参加して、サポートを受けたり機能の提案をしたりしましょう!</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Check for new version</source>
        <translation>新しいバージョンを確認します</translation>
    </message>
    <message>
        <source>A reference board application for creative work</source>
        <translation>クリエイティブな作業のためのリファレンスボードアプリケーション</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>Select an image, GIF, or video item to annotate.</source>
        <translation>注釈を付ける画像、GIF、または動画のアイテムを選択してください。</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>The selected items have no annotation.</source>
        <translation>選択したアイテムには注釈がありません。</translation>
    </message>
    <message>
        <source>Compare Media</source>
        <translation>メディアを比較</translation>
    </message>
    <message>
        <source>Select exactly two images, GIFs, or videos to compare.</source>
        <translation>比較する画像、GIF、または動画をちょうど 2 つ選択してください。</translation>
    </message>
    <message>
        <source>Go to next frame</source>
        <translation>次のフレームへ移動</translation>
    </message>
    <message>
        <source>Go to the next frame of the selected item</source>
        <translation>選択したアイテムの次のフレームへ移動します</translation>
    </message>
    <message>
        <source>Go to previous frame</source>
        <translation>前のフレームへ移動</translation>
    </message>
    <message>
        <source>Go to the previous frame of the selected item</source>
        <translation>選択したアイテムの前のフレームへ移動します</translation>
    </message>
    <message>
        <source>Go to time</source>
        <translation>指定時間へ移動</translation>
    </message>
    <message>
        <source>Go to a specific time in the selected video</source>
        <translation>選択した動画の指定した時間へ移動します</translation>
    </message>
    <message>
        <source>Toggle play/pause</source>
        <translation>再生/一時停止を切り替え</translation>
    </message>
    <message>
        <source>Toggle play/pause for the selected item</source>
        <translation>選択したアイテムの再生/一時停止を切り替えます</translation>
    </message>
    <message>
        <source>Go to start</source>
        <translation>先頭へ移動</translation>
    </message>
    <message>
        <source>Go to the start of the selected item</source>
        <translation>選択したアイテムの先頭へ移動します</translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation>末尾へ移動</translation>
    </message>
    <message>
        <source>Go to the end of the selected item</source>
        <translation>選択したアイテムの末尾へ移動します</translation>
    </message>
    <message>
        <source>Toggle muted</source>
        <translation>ミュートを切り替え</translation>
    </message>
    <message>
        <source>Toggle mute for the selected item</source>
        <translation>選択したアイテムのミュートを切り替えます</translation>
    </message>
    <message>
        <source>Add volume</source>
        <translation>音量を上げる</translation>
    </message>
    <message>
        <source>Increase the volume of the selected item</source>
        <translation>選択したアイテムの音量を上げます</translation>
    </message>
    <message>
        <source>Reduce volume</source>
        <translation>音量を下げる</translation>
    </message>
    <message>
        <source>Decrease the volume of the selected item</source>
        <translation>選択したアイテムの音量を下げます</translation>
    </message>
    <message>
        <source>Jump back 10 frames</source>
        <translation>10 フレーム戻る</translation>
    </message>
    <message>
        <source>Jump forward 10 frames</source>
        <translation>10 フレーム進む</translation>
    </message>
    <message>
        <source>Examples: 00:05:30.250 or 5m 30s</source>
        <translation>例: 00:05:30.250 または 5m 30s</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Select all items on canvas</source>
        <translation>キャンバス上のすべてのアイテムを選択します</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>Clear current selection</source>
        <translation>現在の選択を解除します</translation>
    </message>
    <message>
        <source>Frame Selection</source>
        <translation>選択範囲にフォーカス</translation>
    </message>
    <message>
        <source>Center view on selected items</source>
        <translation>選択したアイテムを表示の中央に合わせます</translation>
    </message>
    <message>
        <source>Group Selection</source>
        <translation>選択範囲をグループ化</translation>
    </message>
    <message>
        <source>Group selected items together</source>
        <translation>選択したアイテムをグループにまとめます</translation>
    </message>
    <message>
        <source>Ungroup Selection</source>
        <translation>選択範囲のグループ解除</translation>
    </message>
    <message>
        <source>Ungroup selected items</source>
        <translation>選択したアイテムのグループを解除します</translation>
    </message>
    <message>
        <source>Bring to front</source>
        <translation>最前面へ移動</translation>
    </message>
    <message>
        <source>Move selected items to front</source>
        <translation>選択したアイテムを最前面へ移動します</translation>
    </message>
    <message>
        <source>Put to back</source>
        <translation>最背面へ移動</translation>
    </message>
    <message>
        <source>Move selected items to back</source>
        <translation>選択したアイテムを最背面へ移動します</translation>
    </message>
    <message>
        <source>Toggle grayscale</source>
        <translation>グレースケールを切り替え</translation>
    </message>
    <message>
        <source>Toggle grayscale on selected items</source>
        <translation>選択したアイテムのグレースケール表示を切り替えます</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>整列</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Align items to left</source>
        <translation>アイテムを左揃えにします</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>Align items to right</source>
        <translation>アイテムを右揃えにします</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>上揃え</translation>
    </message>
    <message>
        <source>Align items to top</source>
        <translation>アイテムを上揃えにします</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>下揃え</translation>
    </message>
    <message>
        <source>Align items to bottom</source>
        <translation>アイテムを下揃えにします</translation>
    </message>
    <message>
        <source>Align vertical center</source>
        <translation>上下中央揃え</translation>
    </message>
    <message>
        <source>Align items to vertical center</source>
        <translation>アイテムを上下中央に揃えます</translation>
    </message>
    <message>
        <source>Align horizontal center</source>
        <translation>左右中央揃え</translation>
    </message>
    <message>
        <source>Align items to horizontal center</source>
        <translation>アイテムを左右中央に揃えます</translation>
    </message>
    <message>
        <source>Distribute vertical</source>
        <translation>垂直方向に分布</translation>
    </message>
    <message>
        <source>Distribute items vertically</source>
        <translation>アイテムを垂直方向に等間隔で配置します</translation>
    </message>
    <message>
        <source>Distribute horizontally</source>
        <translation>水平方向に分布</translation>
    </message>
    <message>
        <source>Distribute items horizontally</source>
        <translation>アイテムを水平方向に等間隔で配置します</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Arrange selected items using default algorithm selected in preferences</source>
        <translation>環境設定で選択した既定のアルゴリズムで、選択したアイテムを配置します</translation>
    </message>
    <message>
        <source>Arrange Best Fit Decreasing Height</source>
        <translation>高さ降順ベストフィットで配置</translation>
    </message>
    <message>
        <source>Arrange by height, tallest first</source>
        <translation>高さ順に配置します (高いものから)</translation>
    </message>
    <message>
        <source>Arrange Best Fit Decreasing Width</source>
        <translation>幅降順ベストフィットで配置</translation>
    </message>
    <message>
        <source>Arrange by width, widest first</source>
        <translation>幅順に配置します (広いものから)</translation>
    </message>
    <message>
        <source>Arrange Maximal Empty Rectangles</source>
        <translation>最大空き矩形で配置</translation>
    </message>
    <message>
        <source>Arrange using empty space algorithm</source>
        <translation>空き領域アルゴリズムで配置します</translation>
    </message>
    <message>
        <source>Arrange by Added Date</source>
        <translation>追加日で配置</translation>
    </message>
    <message>
        <source>Arrange by when items were added</source>
        <translation>アイテムを追加した日時の順に配置します</translation>
    </message>
    <message>
        <source>Arrange by File Creation Date</source>
        <translation>ファイル作成日で配置</translation>
    </message>
    <message>
        <source>Arrange by file creation date</source>
        <translation>ファイルの作成日順に配置します</translation>
    </message>
    <message>
        <source>Arrange by File Modification Date</source>
        <translation>ファイル更新日で配置</translation>
    </message>
    <message>
        <source>Arrange by file modification date</source>
        <translation>ファイルの更新日順に配置します</translation>
    </message>
    <message>
        <source>Arrange by File Name</source>
        <translation>ファイル名で配置</translation>
    </message>
    <message>
        <source>Arrange alphabetically by filename</source>
        <translation>ファイル名のアルファベット順に配置します</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Find anything</source>
        <translation>何でも検索します</translation>
    </message>
    <message>
        <source>Try to download video from social media (YouTube, X, Twitch, and more)</source>
        <translation>ソーシャルメディア (YouTube、X、Twitch など) から動画のダウンロードを試みます</translation>
    </message>
    <message>
        <source>Open Source File</source>
        <translation>ソースファイルを開く</translation>
    </message>
    <message>
        <source>Open file associated with this item</source>
        <translation>このアイテムに関連付けられたファイルを開きます</translation>
    </message>
    <message>
        <source>Open Source Folder</source>
        <translation>ソースフォルダーを開く</translation>
    </message>
    <message>
        <source>Open the folder where the file associated with this item is located</source>
        <translation>このアイテムに関連付けられたファイルがあるフォルダーを開きます</translation>
    </message>
    <message>
        <source>Relink Missing File...</source>
        <translation>見つからないファイルを再リンク...</translation>
    </message>
    <message>
        <source>Choose a new source file for the selected item</source>
        <translation>選択したアイテムの新しいソースファイルを選択します</translation>
    </message>
    <message>
        <source>Redownload Missing Files...</source>
        <translation>見つからないファイルを再ダウンロード...</translation>
    </message>
    <message>
        <source>Download all missing files from their source URLs</source>
        <translation>見つからないすべてのファイルをソース URL からダウンロードします</translation>
    </message>
    <message>
        <source>Open Item Web URL</source>
        <translation>アイテムの Web URL を開く</translation>
    </message>
    <message>
        <source>Open the web URL associated with this item</source>
        <translation>このアイテムに関連付けられた Web URL を開きます</translation>
    </message>
    <message>
        <source>Copy Item Web URL</source>
        <translation>アイテムの Web URL をコピー</translation>
    </message>
    <message>
        <source>Copy the web URL associated with this item</source>
        <translation>このアイテムに関連付けられた Web URL をコピーします</translation>
    </message>
    <message>
        <source>Refresh Link Preview</source>
        <translation>リンクプレビューを更新</translation>
    </message>
    <message>
        <source>Re-fetch the preview for the selected link</source>
        <translation>選択したリンクのプレビューを再取得します</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>切り抜き</translation>
    </message>
    <message>
        <source>Crop the active canvas selection</source>
        <translation>キャンバス上の現在の選択内容を切り抜きます</translation>
    </message>
    <message>
        <source>Reset Crop</source>
        <translation>切り抜きをリセット</translation>
    </message>
    <message>
        <source>Reset the selected items cropping</source>
        <translation>選択したアイテムの切り抜きをリセットします</translation>
    </message>
    <message>
        <source>Extract Frame</source>
        <translation>フレームを抽出</translation>
    </message>
    <message>
        <source>For each selected item, save current frame as image</source>
        <translation>選択した各アイテムの現在のフレームを画像として保存します</translation>
    </message>
    <message>
        <source>Annotate...</source>
        <translation>注釈を付ける...</translation>
    </message>
    <message>
        <source>Draw on each frame of the selected image, GIF, or video</source>
        <translation>選択した画像、GIF、または動画の各フレームに描き込みます</translation>
    </message>
    <message>
        <source>Remove Annotation</source>
        <translation>注釈を削除</translation>
    </message>
    <message>
        <source>Delete the annotations attached to the selected items</source>
        <translation>選択したアイテムに付いている注釈を削除します</translation>
    </message>
    <message>
        <source>Compare...</source>
        <translation>比較...</translation>
    </message>
    <message>
        <source>Compare two selected images, GIFs, or videos with a wipe slider</source>
        <translation>選択した 2 つの画像、GIF、または動画をワイプスライダーで比較します</translation>
    </message>
    <message>
        <source>Apply Composition Overlay...</source>
        <translation>構図オーバーレイを適用...</translation>
    </message>
    <message>
        <source>Attach a geometric composition armature to the selected items</source>
        <translation>選択したアイテムに幾何学的な構図ガイドを重ねます</translation>
    </message>
    <message>
        <source>Cycle Composition Overlays</source>
        <translation>構図オーバーレイを切り替え</translation>
    </message>
    <message>
        <source>Advance the selected items to the next composition overlay</source>
        <translation>選択したアイテムを次の構図オーバーレイに切り替えます</translation>
    </message>
    <message>
        <source>Cycle Composition Overlays Backward</source>
        <translation>構図オーバーレイを逆順に切り替え</translation>
    </message>
    <message>
        <source>Advance the selected items to the previous composition overlay</source>
        <translation>選択したアイテムを前の構図オーバーレイに切り替えます</translation>
    </message>
    <message>
        <source>Remove Composition Overlays</source>
        <translation>構図オーバーレイを削除</translation>
    </message>
    <message>
        <source>Detach all composition overlays from the selected items</source>
        <translation>選択したアイテムからすべての構図オーバーレイを外します</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>オーディオを抽出</translation>
    </message>
    <message>
        <source>Extract audio track from the selected video as MP3</source>
        <translation>選択した動画の音声トラックを MP3 として抽出します</translation>
    </message>
    <message>
        <source>Extract Selection as Image</source>
        <translation>選択内容を画像として抽出</translation>
    </message>
    <message>
        <source>Save the selected items as a single image</source>
        <translation>選択したアイテムを 1 枚の画像として保存します</translation>
    </message>
    <message>
        <source>Copy Selection as Image</source>
        <translation>選択内容を画像としてコピー</translation>
    </message>
    <message>
        <source>Render the selected items and copy the image to the clipboard</source>
        <translation>選択したアイテムをレンダリングし、画像をクリップボードにコピーします</translation>
    </message>
    <message>
        <source>Export Selection to Folder</source>
        <translation>選択内容をフォルダーにエクスポート</translation>
    </message>
    <message>
        <source>Export the selected items to an external folder</source>
        <translation>選択したアイテムを外部のフォルダーにエクスポートします</translation>
    </message>
    <message>
        <source>Reload Modified Images</source>
        <translation>変更された画像を再読み込み</translation>
    </message>
    <message>
        <source>Reload modified images from their original sources</source>
        <translation>変更された画像を元のソースから再読み込みします</translation>
    </message>
    <message>
        <source>Toggle Antialiasing</source>
        <translation>アンチエイリアスを切り替え</translation>
    </message>
    <message>
        <source>Toggle antialiasing for the selected items</source>
        <translation>選択したアイテムのアンチエイリアスを切り替えます</translation>
    </message>
    <message>
        <source>Select PDF Page</source>
        <translation>PDF のページを選択</translation>
    </message>
    <message>
        <source>Select a specific page from the selected PDF item</source>
        <translation>選択した PDF アイテムの特定のページを選択します</translation>
    </message>
    <message>
        <source>Trim selected item</source>
        <translation>選択したアイテムをトリム</translation>
    </message>
    <message>
        <source>Open trim editor for selected item</source>
        <translation>選択したアイテムのトリムエディターを開きます</translation>
    </message>
    <message>
        <source>Record Voice Memo</source>
        <translation>ボイスメモを録音</translation>
    </message>
    <message>
        <source>Record a voice memo and add it to the board</source>
        <translation>ボイスメモを録音してボードに追加します</translation>
    </message>
    <message>
        <source>Resize selected video</source>
        <translation>選択した動画のサイズを変更</translation>
    </message>
    <message>
        <source>Change dimentions of source video file</source>
        <translation>ソース動画ファイルのサイズを変更します</translation>
    </message>
    <message>
        <source>Extract Palette</source>
        <translation>パレットを抽出</translation>
    </message>
    <message>
        <source>Copy Swatch Color</source>
        <translation>スウォッチの色をコピー</translation>
    </message>
    <message>
        <source>Copy the color of the selected swatch</source>
        <translation>選択したスウォッチの色をコピーします</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>ファイルパスをコピー</translation>
    </message>
    <message>
        <source>Copy the file path of the selected item</source>
        <translation>選択したアイテムのファイルパスをコピーします</translation>
    </message>
    <message>
        <source>Copy File URLs</source>
        <translation>ファイルの URL をコピー</translation>
    </message>
    <message>
        <source>Copy the file URLs of selected items</source>
        <translation>選択したアイテムのファイルの URL をコピーします</translation>
    </message>
    <message>
        <source>Copy Image Data</source>
        <translation>画像データをコピー</translation>
    </message>
    <message>
        <source>Copy the image data of the selected item. For videos/gifs/pdfs current frame/page will be taken</source>
        <translation>選択したアイテムの画像データをコピーします。動画、GIF、PDF の場合は現在のフレームまたはページが使われます</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>クリーンアップ...</translation>
    </message>
    <message>
        <source>Remove unused files from the board</source>
        <translation>ボードから未使用のファイルを削除します</translation>
    </message>
    <message>
        <source>Remove Duplicate Files...</source>
        <translation>重複ファイルを削除...</translation>
    </message>
    <message>
        <source>Find and remove files with identical content</source>
        <translation>内容が同じファイルを見つけて削除します</translation>
    </message>
    <message>
        <source>Pack Board...</source>
        <translation>ボードをパッケージ化...</translation>
    </message>
    <message>
        <source>Create a shareable .tspack package of the current board</source>
        <translation>現在のボードから共有用の .tspack パッケージを作成します</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip the selected items horizontally</source>
        <translation>選択したアイテムを左右に反転します</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Flip the selected items vertically</source>
        <translation>選択したアイテムを上下に反転します</translation>
    </message>
    <message>
        <source>Reset Local Pan Zoom</source>
        <translation>ローカルのパン/ズームをリセット</translation>
    </message>
    <message>
        <source>Reset the selected items local pan and zoom</source>
        <translation>選択したアイテムのローカルのパンとズームをリセットします</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>回転をリセット</translation>
    </message>
    <message>
        <source>Reset the selected items rotation</source>
        <translation>選択したアイテムの回転をリセットします</translation>
    </message>
    <message>
        <source>Reset Transform</source>
        <translation>変形をリセット</translation>
    </message>
    <message>
        <source>Reset the selected items transforms</source>
        <translation>選択したアイテムの変形をリセットします</translation>
    </message>
    <message>
        <source>Resize to Source</source>
        <translation>ソースのサイズに変更</translation>
    </message>
    <message>
        <source>Resize the selected items to the source file dimensions</source>
        <translation>選択したアイテムをソースファイルの寸法に合わせます</translation>
    </message>
    <message>
        <source>Randomize Rotation</source>
        <translation>ランダムに回転</translation>
    </message>
    <message>
        <source>Randomize the rotation of the selected items</source>
        <translation>選択したアイテムの回転をランダムにします</translation>
    </message>
    <message>
        <source>Normalize Size</source>
        <translation>サイズを揃える</translation>
    </message>
    <message>
        <source>Normalize the size of the selected items by area</source>
        <translation>選択したアイテムのサイズを面積で揃えます</translation>
    </message>
    <message>
        <source>Normalize by Height</source>
        <translation>高さで揃える</translation>
    </message>
    <message>
        <source>Normalize the height of the selected items</source>
        <translation>選択したアイテムの高さを揃えます</translation>
    </message>
    <message>
        <source>Normalize by Width</source>
        <translation>幅で揃える</translation>
    </message>
    <message>
        <source>Normalize the width of the selected items</source>
        <translation>選択したアイテムの幅を揃えます</translation>
    </message>
    <message>
        <source>Teleport to Connected Portal</source>
        <translation>接続先のポータルへテレポート</translation>
    </message>
    <message>
        <source>Jump view to the portal connected to the selected portal</source>
        <translation>選択したポータルの接続先ポータルへ表示を移動します</translation>
    </message>
    <message>
        <source>Next Tab</source>
        <translation>次のタブ</translation>
    </message>
    <message>
        <source>Switch to the next open board</source>
        <translation>開いている次のボードに切り替えます</translation>
    </message>
    <message>
        <source>Previous Tab</source>
        <translation>前のタブ</translation>
    </message>
    <message>
        <source>Switch to the previous open board</source>
        <translation>開いている前のボードに切り替えます</translation>
    </message>
    <message>
        <source>Undo History</source>
        <translation>元に戻す履歴</translation>
    </message>
    <message>
        <source>Show undo history</source>
        <translation>元に戻す履歴を表示します</translation>
    </message>
    <message>
        <source>AI Tagging</source>
        <translation>AI タグ付け</translation>
    </message>
    <message>
        <source>Show AI tagging queue</source>
        <translation>AI タグ付けのキューを表示します</translation>
    </message>
    <message>
        <source>AI Captioning</source>
        <translation>AI キャプション</translation>
    </message>
    <message>
        <source>Show AI captioning queue</source>
        <translation>AI キャプションのキューを表示します</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>常に最前面</translation>
    </message>
    <message>
        <source>Toggle always on top</source>
        <translation>常に最前面に表示を切り替え</translation>
    </message>
    <message>
        <source>Toggle Frameless</source>
        <translation>フレームレスを切り替え</translation>
    </message>
    <message>
        <source>Toggle window frameless mode</source>
        <translation>ウィンドウのフレームレスモードを切り替えます</translation>
    </message>
    <message>
        <source>Toggle Top Bar</source>
        <translation>トップバーを切り替え</translation>
    </message>
    <message>
        <source>Toggle canvas top bar</source>
        <translation>キャンバスのトップバーの表示を切り替えます</translation>
    </message>
    <message>
        <source>Increase Opacity</source>
        <translation>不透明度を上げる</translation>
    </message>
    <message>
        <source>Increase window opacity</source>
        <translation>ウィンドウの不透明度を上げます</translation>
    </message>
    <message>
        <source>Decrease Opacity</source>
        <translation>不透明度を下げる</translation>
    </message>
    <message>
        <source>Decrease window opacity</source>
        <translation>ウィンドウの不透明度を下げます</translation>
    </message>
    <message>
        <source>Browse the board without being able to modify it</source>
        <translation>ボードを変更せずに閲覧します</translation>
    </message>
    <message>
        <source>Hotbar slot %1</source>
        <translation>ホットバースロット %1</translation>
    </message>
    <message>
        <source>Key that triggers the action assigned to hotbar slot %1</source>
        <translation>ホットバースロット %1 に割り当てたアクションを実行するキー</translation>
    </message>
    <message>
        <source>Loading workspace...</source>
        <translation>ワークスペースを読み込み中...</translation>
    </message>
    <message>
        <source>Wait for the current AI edit to finish before switching boards.</source>
        <translation>ボードを切り替える前に、現在の AI 編集が終わるまでお待ちください。</translation>
    </message>
    <message>
        <source>Sign-in confirmed. Finishing up...</source>
        <translation>サインインを確認しました。完了処理中...</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>%1 としてサインインしました</translation>
    </message>
    <message>
        <source>Sign-in complete. Welcome, %1.</source>
        <translation>サインインが完了しました。ようこそ、%1 さん。</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>サインイン中...</translation>
    </message>
    <message>
        <source>Signed in.</source>
        <translation>サインインしました。</translation>
    </message>
    <message>
        <source>Opening browser for sign-in...</source>
        <translation>サインインのためにブラウザーを開いています...</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>サインインに失敗しました</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Reading board...</source>
        <translation>ボードを読み込み中...</translation>
    </message>
    <message>
        <source>Creating items...</source>
        <translation>アイテムを作成中...</translation>
    </message>
    <message>
        <source>Creating items %1/%2...</source>
        <translation>アイテムを作成中 %1/%2...</translation>
    </message>
    <message>
        <source>Loading failed.</source>
        <translation>読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>Startup Error</source>
        <translation>起動エラー</translation>
    </message>
    <message>
        <source>Failed to open the board.

Error: %1</source>
        <translation>ボードを開けませんでした。

エラー: %1</translation>
    </message>
    <message>
        <source>Tessary Board Package (*.%1)</source>
        <translation>Tessary ボードパッケージ (*.%1)</translation>
    </message>
    <message>
        <source>Missing or unresolved resources (%1):</source>
        <translation>見つからないか解決できないリソース (%1):</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pack Board</source>
        <translation>ボードをパッケージ化</translation>
    </message>
    <message>
        <source>Open a board before packing it.</source>
        <translation>パッケージ化する前にボードを開いてください。</translation>
    </message>
    <message>
        <source>The board has unsaved changes. Save them before packing?</source>
        <translation>ボードに未保存の変更があります。パッケージ化する前に保存しますか?</translation>
    </message>
    <message>
        <source>The selected folder is not a valid board.</source>
        <translation>選択したフォルダーは有効なボードではありません。</translation>
    </message>
    <message>
        <source>Packing board...</source>
        <translation>ボードをパッケージ化中...</translation>
    </message>
    <message>
        <source>Board packed successfully:
%1</source>
        <translation>ボードをパッケージ化しました:
%1</translation>
    </message>
    <message>
        <source>Import Board</source>
        <translation>ボードをインポート</translation>
    </message>
    <message>
        <source>Cannot import into the selected folder: %1</source>
        <translation>選択したフォルダーにはインポートできません: %1</translation>
    </message>
    <message>
        <source>Importing board...</source>
        <translation>ボードをインポート中...</translation>
    </message>
    <message>
        <source>Extract the board package to a folder:</source>
        <translation>ボードパッケージを展開するフォルダー:</translation>
    </message>
    <message>
        <source>Open in read-only mode</source>
        <translation>読み取り専用モードで開く</translation>
    </message>
    <message>
        <source>Open (Read Only)</source>
        <translation>読み取り専用で開く</translation>
    </message>
    <message>
        <source>The selected file is not part of a valid board.</source>
        <translation>選択したファイルは有効なボードの一部ではありません。</translation>
    </message>
    <message>
        <source>Failed to create project folder: %1</source>
        <translation>プロジェクトフォルダーを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to copy file: %1</source>
        <translation>ファイルをコピーできませんでした: %1</translation>
    </message>
    <message>
        <source>Copying %1...</source>
        <translation>%1 をコピー中...</translation>
    </message>
    <message>
        <source>Failed to read note file: %1</source>
        <translation>ノートファイルを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to save board file: %1</source>
        <translation>ボードファイルを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>プロジェクトに名前を付けて保存</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Cannot save to a non-empty directory!</source>
        <translation>空でないフォルダーには保存できません!</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>プロジェクトを保存</translation>
    </message>
    <message>
        <source>Saving project...</source>
        <translation>プロジェクトを保存中...</translation>
    </message>
    <message>
        <source>Failed to save board file</source>
        <translation>ボードファイルを保存できませんでした</translation>
    </message>
    <message>
        <source>Failed to save file!</source>
        <translation>ファイルを保存できませんでした!</translation>
    </message>
    <message>
        <source>%1

Error: %2</source>
        <translation>%1

エラー: %2</translation>
    </message>
    <message>
        <source>Cannot save under another project!</source>
        <translation>別のプロジェクトの中には保存できません!</translation>
    </message>
    <message>
        <source>Opening board...</source>
        <translation>ボードを開いています...</translation>
    </message>
    <message>
        <source>Failed to open the last board.

Error: %1</source>
        <translation>前回のボードを開けませんでした。

エラー: %1</translation>
    </message>
    <message>
        <source>An unexpected error occurred while opening the last board.</source>
        <translation>前回のボードを開く際に予期しないエラーが発生しました。</translation>
    </message>
    <message>
        <source>Scanning for duplicate files...</source>
        <translation>重複ファイルをスキャン中...</translation>
    </message>
    <message>
        <source>Remove Duplicate Files</source>
        <translation>重複ファイルを削除</translation>
    </message>
    <message>
        <source>No duplicate files were found.</source>
        <translation>重複ファイルは見つかりませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were skipped because they changed while the dialog was open.</source>
        <translation>
            <numerusform>ダイアログを開いている間に変更されたため、%n 個のファイルをスキップしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>今後この警告を表示しない</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>サポートされているファイル (%1)</translation>
    </message>
    <message>
        <source>Relink Missing File</source>
        <translation>見つからないファイルを再リンク</translation>
    </message>
    <message>
        <source>The selected file type is not supported by this item.</source>
        <translation>選択したファイルの種類はこのアイテムでサポートされていません。</translation>
    </message>
    <message>
        <source>Failed to import the selected file into the project folder.</source>
        <translation>選択したファイルをプロジェクトフォルダーにインポートできませんでした。</translation>
    </message>
    <message>
        <source>Failed to relink the selected file.</source>
        <translation>選択したファイルを再リンクできませんでした。</translation>
    </message>
    <message>
        <source>Redownload Missing File</source>
        <translation>見つからないファイルを再ダウンロード</translation>
    </message>
    <message>
        <source>No missing files with a redownload URL.</source>
        <translation>再ダウンロード用の URL がある見つからないファイルはありません。</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>remove duplicate files</comment>
        <translation>削除</translation>
    </message>
    <message>
        <source>Commit</source>
        <comment>delete unused files</comment>
        <translation>削除を実行</translation>
    </message>
    <message>
        <source>Following files are not used in project. Move to trash? This operation is not undoable!</source>
        <translation>次のファイルはプロジェクトで使用されていません。ゴミ箱に移動しますか? この操作は元に戻せません!</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>すべてのチェックを外す</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>未保存の変更</translation>
    </message>
    <message>
        <source>Do you want to save changes to the current file?</source>
        <translation>現在のファイルへの変更を保存しますか?</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>%1 (Read-only)</source>
        <translation>%1 (読み取り専用)</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Redownload missing files</source>
        <translation>見つからないファイルを再ダウンロード</translation>
    </message>
    <message>
        <source>AI features need a sign-in service, and none is configured.</source>
        <translation>AI 機能にはサインインサービスが必要ですが、設定されていません。</translation>
    </message>
    <message>
        <source>Tessary Files (*.%1)</source>
        <translation>Tessary ファイル (*.%1)</translation>
    </message>
    <message>
        <source>Board Packages (*.%1)</source>
        <translation>ボードパッケージ (*.%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>「%1」はすでに存在します。置き換えますか?</translation>
    </message>
    <message>
        <source>This board is not kept in a project folder, so it has no files of its own to look through.</source>
        <translation>このボードはプロジェクトフォルダーに保存されていないため、調べる対象となる独自のファイルがありません。</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>クリーンアップ</translation>
    </message>
    <message>
        <source>The board file was saved by a newer version of %1. Saving over it would lose what this version does not know; save a copy instead.</source>
        <translation>このボードファイルは新しいバージョンの %1 で保存されています。上書き保存するとこのバージョンが扱えない内容が失われます。代わりにコピーを保存してください。</translation>
    </message>
    <message>
        <source>Newer board file</source>
        <translation>新しいバージョンのボードファイル</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved by a newer version of %2. It opens read-only, since saving it here would lose what this version does not know.</source>
        <translation>「%1」は新しいバージョンの %2 で保存されています。ここで保存するとこのバージョンが扱えない内容が失われるため、読み取り専用で開きます。</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 のバージョン情報</translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) could not be tagged. Open the AI Tagging panel for details.</source>
        <translation>
            <numerusform>%n 枚の画像にタグを付けられませんでした。詳細は[AI タグ付け] パネルを開いて確認してください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) could not be tagged: %1</source>
        <translation>
            <numerusform>%n 枚の画像にタグを付けられませんでした: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be captioned. Open the AI Captioning panel for details.</source>
        <translation>
            <numerusform>%n 個のアイテムにキャプションを付けられませんでした。詳細は[AI キャプション] パネルを開いて確認してください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be captioned: %1</source>
        <translation>
            <numerusform>%n 個のアイテムにキャプションを付けられませんでした: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %n unused file(s) in the project.
Do you want to skip copying them?</source>
        <translation>
            <numerusform>プロジェクトに未使用のファイルが %n 個あります。
これらのコピーをスキップしますか?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n selected file(s) are stored outside the board folder and will not be deleted. Only files inside the board folder can be deleted.</source>
        <translation>
            <numerusform>選択した %n 個のファイルはボードのフォルダーの外にあるため削除されません。削除できるのはボードのフォルダー内のファイルだけです。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restored %1 of %n missing file(s) (%2 failed).</source>
        <translation>
            <numerusform>見つからないファイル %n 個のうち %1 個を復元しました (%2 個は失敗)。</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: the board of its folder is &quot;%2&quot;, and a folder holds only one board.</source>
        <translation>&quot;%1&quot; を開けません。このフォルダーのボードは &quot;%2&quot; で、1 つのフォルダーに置けるボードは 1 つだけです。</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were kept because a board still uses them.</source>
        <translation>
            <numerusform>ボードがまだ使用しているため、%n 個のファイルを残しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Items without their transform</source>
        <translation>変形のない項目</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) of &quot;%1&quot; held a transform that cannot be inverted. They keep their place, without their scale, turn or shear.</source>
        <translation>
            <numerusform>「%1」の %n 個の項目に、逆変換できない変形がありました。拡大縮小、回転、せん断なしで、その位置に置かれます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Preferences not saved</source>
        <translation>環境設定は保存されていません</translation>
    </message>
    <message>
        <source>The preferences could not be written to %1: %2. They apply until the program ends.</source>
        <translation>環境設定を %1 に書き込めませんでした: %2。環境設定はプログラムを終了するまで有効です。</translation>
    </message>
    <message>
        <source>The board could not be saved, so its files stay where they are.</source>
        <translation>ボードを保存できなかったため、ファイルはそのまま残ります。</translation>
    </message>
    <message>
        <source>Signed in for this session only</source>
        <translation>サインインはアプリを閉じるまで有効です</translation>
    </message>
    <message>
        <source>The system&apos;s credential store did not keep the sign-in: you will be asked to sign in again at the next start.</source>
        <translation>システムの資格情報ストアにサインイン情報を保存できませんでした。次回の起動時にもう一度サインインしてください。</translation>
    </message>
    <message>
        <source>An item&apos;s picture is not loaded, and its file could not be read as a picture.</source>
        <translation>アイテムの画像が読み込まれておらず、そのファイルも画像として読み取れませんでした。</translation>
    </message>
    <message>
        <source>The selected images have no picture to tag.</source>
        <translation>選択した画像には、タグを付けられる画像がありません。</translation>
    </message>
    <message>
        <source>There is no board that can be saved as a project.</source>
        <translation>プロジェクトとして保存できるボードがありません。</translation>
    </message>
    <message>
        <source>An open editor of the board could not be closed.</source>
        <translation>ボードの開いているエディターを閉じられませんでした。</translation>
    </message>
    <message>
        <source>Saving the project was cancelled.</source>
        <translation>プロジェクトの保存はキャンセルされました。</translation>
    </message>
    <message>
        <source>This board cannot be saved now.</source>
        <translation>このボードは今は保存できません。</translation>
    </message>
    <message>
        <source>Board is read-only</source>
        <translation>ボードは読み取り専用です</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Arrange Items</source>
        <translation>アイテムを配置</translation>
    </message>
    <message>
        <source>Duplicate items</source>
        <translation>アイテムを複製</translation>
    </message>
    <message>
        <source>Transform Items</source>
        <translation>アイテムを変形</translation>
    </message>
    <message>
        <source>Group Items</source>
        <translation>アイテムをグループ化</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Crop selection</source>
        <translation>選択内容を切り抜き</translation>
    </message>
    <message>
        <source>Reset Items Crop</source>
        <translation>アイテムの切り抜きをリセット</translation>
    </message>
    <message>
        <source>Reset local pan and zoom</source>
        <translation>ローカルのパンとズームをリセット</translation>
    </message>
    <message>
        <source>Group Selection</source>
        <translation>選択範囲をグループ化</translation>
    </message>
    <message>
        <source>Ungroup Selection</source>
        <translation>選択範囲のグループ解除</translation>
    </message>
    <message>
        <source>Delete selection</source>
        <translation>選択内容を削除</translation>
    </message>
    <message>
        <source>Apply Composition Overlay</source>
        <translation>構図オーバーレイを適用</translation>
    </message>
    <message>
        <source>Remove Composition Overlays</source>
        <translation>構図オーバーレイを削除</translation>
    </message>
    <message>
        <source>Next Composition Overlay</source>
        <translation>次の構図オーバーレイ</translation>
    </message>
    <message>
        <source>Previous Composition Overlay</source>
        <translation>前の構図オーバーレイ</translation>
    </message>
    <message>
        <source>UnRotate Items</source>
        <translation>アイテムの回転を解除</translation>
    </message>
    <message>
        <source>Randomize Rotations</source>
        <translation>回転をランダム化</translation>
    </message>
    <message>
        <source>Normalize Items Size By Area</source>
        <translation>アイテムのサイズを面積で揃える</translation>
    </message>
    <message>
        <source>Normalize Items Size By Height</source>
        <translation>アイテムのサイズを高さで揃える</translation>
    </message>
    <message>
        <source>Normalize Items Size By Width</source>
        <translation>アイテムのサイズを幅で揃える</translation>
    </message>
    <message>
        <source>Reset Items Transform</source>
        <translation>アイテムの変形をリセット</translation>
    </message>
    <message>
        <source>Resize To Source File</source>
        <translation>ソースファイルのサイズに変更</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>ToDo</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>読み取り専用</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Gif</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Pdf</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>線</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>図形</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Color Swatch</source>
        <translation>カラースウォッチ</translation>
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
        <translation>%1 フレーム</translation>
    </message>
    <message>
        <source>Set Property</source>
        <translation>プロパティを設定</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>上下反転</translation>
    </message>
</context>
<context>
    <name>CanvasState</name>
    <message>
        <source>Commit</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Apply changes and exit</source>
        <translation>変更を適用して終了します</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Discard changes and exit</source>
        <translation>変更を破棄して終了します</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>ホイール</translation>
    </message>
    <message>
        <source>%1 drag</source>
        <translation>%1 + ドラッグ</translation>
    </message>
</context>
<context>
    <name>CategoriesManager</name>
    <message>
        <source>The unreadable file %1 could not be moved aside</source>
        <translation>読み込めないファイル %1 を退避できませんでした</translation>
    </message>
</context>
<context>
    <name>CategoryListView</name>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Edit Category</source>
        <translation>カテゴリを編集</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation>カテゴリを削除</translation>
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
        <translation>オフ</translation>
    </message>
    <message>
        <source>Show Caption</source>
        <translation>キャプションを表示</translation>
    </message>
</context>
<context>
    <name>CompositionOverlays</name>
    <message>
        <source>Basic Drawing Grids</source>
        <translation>基本の描画グリッド</translation>
    </message>
    <message>
        <source>Artist Guides</source>
        <translation>アーティストガイド</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>構図</translation>
    </message>
    <message>
        <source>Advanced Composition</source>
        <translation>高度な構図</translation>
    </message>
    <message>
        <source>Dynamic Symmetry</source>
        <translation>ダイナミックシンメトリー</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>パース</translation>
    </message>
    <message>
        <source>Specialty Grids</source>
        <translation>特殊グリッド</translation>
    </message>
    <message>
        <source>Sacred Geometry</source>
        <translation>神聖幾何学</translation>
    </message>
    <message>
        <source>Typography Grids</source>
        <translation>タイポグラフィグリッド</translation>
    </message>
    <message>
        <source>Design Templates</source>
        <translation>デザインテンプレート</translation>
    </message>
    <message>
        <source>Architecture Grids</source>
        <translation>建築グリッド</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Structural Grid</source>
        <translation>構造グリッド</translation>
    </message>
    <message>
        <source>Le Corbusier Modulor</source>
        <translation>ル・コルビュジエのモデュロール</translation>
    </message>
    <message>
        <source>Tartan Grid</source>
        <translation>タータングリッド</translation>
    </message>
    <message>
        <source>Armature 14-line</source>
        <translation>14 本線アーマチュア</translation>
    </message>
    <message>
        <source>Rabatment</source>
        <translation>ラバットメント</translation>
    </message>
    <message>
        <source>Baroque Diagonal</source>
        <translation>バロック対角線</translation>
    </message>
    <message>
        <source>Sinister Diagonal</source>
        <translation>シニスター対角線</translation>
    </message>
    <message>
        <source>Reciprocal Lines</source>
        <translation>逆数線</translation>
    </message>
    <message>
        <source>Dynamic Symmetry Armature</source>
        <translation>ダイナミックシンメトリーのアーマチュア</translation>
    </message>
    <message>
        <source>Harmonic Armature</source>
        <translation>ハーモニックアーマチュア</translation>
    </message>
    <message>
        <source>Portrait Face Guide</source>
        <translation>肖像画の顔ガイド</translation>
    </message>
    <message>
        <source>Figure Proportion</source>
        <translation>人体のプロポーション</translation>
    </message>
    <message>
        <source>Mural Scaling</source>
        <translation>壁画拡大グリッド</translation>
    </message>
    <message>
        <source>Loomis Head</source>
        <translation>ルーミスの頭部</translation>
    </message>
    <message>
        <source>Diagonal Cell</source>
        <translation>対角線セル</translation>
    </message>
    <message>
        <source>Cross-Diagonal</source>
        <translation>交差対角線</translation>
    </message>
    <message>
        <source>Square Grid</source>
        <translation>正方形グリッド</translation>
    </message>
    <message>
        <source>Square Grid 8x8</source>
        <translation>正方形グリッド 8x8</translation>
    </message>
    <message>
        <source>Rectangular Grid</source>
        <translation>長方形グリッド</translation>
    </message>
    <message>
        <source>Rule of Thirds</source>
        <translation>三分割法</translation>
    </message>
    <message>
        <source>Golden Ratio</source>
        <translation>黄金比</translation>
    </message>
    <message>
        <source>Golden Spiral</source>
        <translation>黄金螺旋</translation>
    </message>
    <message>
        <source>Golden Triangle</source>
        <translation>黄金三角形</translation>
    </message>
    <message>
        <source>Diagonal Method</source>
        <translation>対角線構図法</translation>
    </message>
    <message>
        <source>Centre Cross</source>
        <translation>中央十字</translation>
    </message>
    <message>
        <source>Rule of Fifths</source>
        <translation>五分割法</translation>
    </message>
    <message>
        <source>Quadrant</source>
        <translation>四分割</translation>
    </message>
    <message>
        <source>Comic Panel</source>
        <translation>コマ割り</translation>
    </message>
    <message>
        <source>Storyboard Frame</source>
        <translation>絵コンテフレーム</translation>
    </message>
    <message>
        <source>Logo Construction</source>
        <translation>ロゴの構成</translation>
    </message>
    <message>
        <source>Icon Grid</source>
        <translation>アイコングリッド</translation>
    </message>
    <message>
        <source>Mobile App Layout</source>
        <translation>モバイルアプリのレイアウト</translation>
    </message>
    <message>
        <source>Poster &amp; Editorial</source>
        <translation>ポスター/エディトリアル</translation>
    </message>
    <message>
        <source>Social Media Safe</source>
        <translation>SNS セーフエリア</translation>
    </message>
    <message>
        <source>Safe Area</source>
        <translation>セーフエリア</translation>
    </message>
    <message>
        <source>Frame in Frame</source>
        <translation>フレーム内フレーム</translation>
    </message>
    <message>
        <source>Root 2 Rectangle</source>
        <translation>ルート 2 矩形</translation>
    </message>
    <message>
        <source>Root 3 Rectangle</source>
        <translation>ルート 3 矩形</translation>
    </message>
    <message>
        <source>Root 4 Rectangle</source>
        <translation>ルート 4 矩形</translation>
    </message>
    <message>
        <source>Root 5 Rectangle</source>
        <translation>ルート 5 矩形</translation>
    </message>
    <message>
        <source>Phi Rectangle</source>
        <translation>黄金矩形 (ファイ)</translation>
    </message>
    <message>
        <source>1.5 Rectangle</source>
        <translation>1.5 矩形</translation>
    </message>
    <message>
        <source>Root Rectangle</source>
        <translation>ルート矩形</translation>
    </message>
    <message>
        <source>1-Point Perspective</source>
        <translation>一点透視</translation>
    </message>
    <message>
        <source>2-Point Perspective</source>
        <translation>二点透視</translation>
    </message>
    <message>
        <source>3-Point Perspective</source>
        <translation>三点透視</translation>
    </message>
    <message>
        <source>Isometric</source>
        <translation>等角投影</translation>
    </message>
    <message>
        <source>Dimetric</source>
        <translation>二等角投影</translation>
    </message>
    <message>
        <source>Trimetric</source>
        <translation>不等角投影</translation>
    </message>
    <message>
        <source>5-Point / Fisheye</source>
        <translation>五点透視/魚眼</translation>
    </message>
    <message>
        <source>Flower of Life</source>
        <translation>フラワー・オブ・ライフ</translation>
    </message>
    <message>
        <source>Seed of Life</source>
        <translation>シード・オブ・ライフ</translation>
    </message>
    <message>
        <source>Metatron&apos;s Cube</source>
        <translation>メタトロンキューブ</translation>
    </message>
    <message>
        <source>Vesica Piscis</source>
        <translation>ヴェシカ・パイシス</translation>
    </message>
    <message>
        <source>Sri Yantra</source>
        <translation>シュリー・ヤントラ</translation>
    </message>
    <message>
        <source>Tree of Life</source>
        <translation>生命の樹</translation>
    </message>
    <message>
        <source>Merkaba</source>
        <translation>マカバ</translation>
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
        <translation>エッグ・オブ・ライフ</translation>
    </message>
    <message>
        <source>Fruit of Life</source>
        <translation>フルーツ・オブ・ライフ</translation>
    </message>
    <message>
        <source>Yin-Yang</source>
        <translation>陰陽</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>エニアグラム</translation>
    </message>
    <message>
        <source>Islamic 8-Point Star</source>
        <translation>イスラムの八芒星</translation>
    </message>
    <message>
        <source>Islamic 12-Point Star</source>
        <translation>イスラムの十二芒星</translation>
    </message>
    <message>
        <source>Borromean Rings</source>
        <translation>ボロメオの環</translation>
    </message>
    <message>
        <source>Torus Field</source>
        <translation>トーラス場</translation>
    </message>
    <message>
        <source>Ain Soph</source>
        <translation>アイン・ソフ</translation>
    </message>
    <message>
        <source>Celtic Triquetra</source>
        <translation>ケルトのトリケトラ</translation>
    </message>
    <message>
        <source>Platonic Solids</source>
        <translation>プラトン立体</translation>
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
        <translation>放射状/円形</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>ドット</translation>
    </message>
    <message>
        <source>Diamond / Rhombus</source>
        <translation>菱形</translation>
    </message>
    <message>
        <source>Polar / Spiral</source>
        <translation>極座標/螺旋</translation>
    </message>
    <message>
        <source>Cross-Hair</source>
        <translation>十字線</translation>
    </message>
    <message>
        <source>Column Grid</source>
        <translation>カラムグリッド</translation>
    </message>
    <message>
        <source>Modular Grid</source>
        <translation>モジュラーグリッド</translation>
    </message>
    <message>
        <source>Baseline Grid</source>
        <translation>ベースライングリッド</translation>
    </message>
    <message>
        <source>Manuscript Grid</source>
        <translation>マニュスクリプトグリッド</translation>
    </message>
    <message>
        <source>Hierarchical Grid</source>
        <translation>階層グリッド</translation>
    </message>
    <message>
        <source>8pt &amp; 4pt Spacing</source>
        <translation>8pt/4pt 間隔</translation>
    </message>
    <message>
        <source>12-Column Web Grid</source>
        <translation>12 カラム Web グリッド</translation>
    </message>
</context>
<context>
    <name>CropSelectionState</name>
    <message>
        <source>Crop Images</source>
        <translation>画像を切り抜き</translation>
    </message>
    <message>
        <source>To zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>To pan</source>
        <translation>パン</translation>
    </message>
    <message>
        <source>Click and drag to create crop area</source>
        <translation>クリックしてドラッグし、切り抜き範囲を作成</translation>
    </message>
    <message>
        <source>To move crop area</source>
        <translation>切り抜き範囲を移動</translation>
    </message>
</context>
<context>
    <name>DrawingState</name>
    <message>
        <source>Draw</source>
        <translation>描画</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>Color sampler</source>
        <translation>カラーサンプラー</translation>
    </message>
    <message>
        <source>Brush radius</source>
        <translation>ブラシの半径</translation>
    </message>
    <message>
        <source>Straight line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Continue drawing on the selected SVG</source>
        <translation>選択した SVG に描画を続ける</translation>
    </message>
    <message>
        <source>Accept color</source>
        <translation>色を確定</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>Color picker</source>
        <translation>カラーピッカー</translation>
    </message>
</context>
<context>
    <name>EdgeCreationState</name>
    <message>
        <source>Create edge</source>
        <translation>接続線を作成</translation>
    </message>
    <message>
        <source>To zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>To pan</source>
        <translation>パン</translation>
    </message>
    <message>
        <source>Drag to another item to connect</source>
        <translation>別のアイテムへドラッグして接続</translation>
    </message>
    <message>
        <source>Drop on empty space to create a linked item</source>
        <translation>空いている場所にドロップしてリンク先のアイテムを作成</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Create linked item</source>
        <translation>リンク先のアイテムを作成</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>ノート</translation>
    </message>
</context>
<context>
    <name>EdgeItemsEditor</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>One direction</source>
        <translation>一方向</translation>
    </message>
    <message>
        <source>Both directions</source>
        <translation>双方向</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Line direction</source>
        <translation>線の方向</translation>
    </message>
</context>
<context>
    <name>EmptyBoardWidget</name>
    <message>
        <source>Drag &amp;&amp; Drop</source>
        <translation>ドラッグ＆ドロップ</translation>
    </message>
    <message>
        <source>images, videos or urls</source>
        <translation>画像、動画、または URL</translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>There is no folder to download into</source>
        <translation>ダウンロード先のフォルダーがありません</translation>
    </message>
    <message>
        <source>The server answered %1 instead of the file</source>
        <translation>サーバーはファイルの代わりに %1 を返しました</translation>
    </message>
    <message>
        <source>The download did not end in the time allowed</source>
        <translation>ダウンロードが制限時間内に終わりませんでした</translation>
    </message>
    <message>
        <source>The file is larger than the %1 MB allowed</source>
        <translation>ファイルが上限の %1 MB を超えています</translation>
    </message>
</context>
<context>
    <name>Gizmo</name>
    <message>
        <source>Transform Items</source>
        <translation>アイテムを変形</translation>
    </message>
</context>
<context>
    <name>GroupLabel</name>
    <message>
        <source>Change group label</source>
        <translation>グループラベルを変更</translation>
    </message>
</context>
<context>
    <name>IdleState</name>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Cancel Re-encoding</source>
        <translation>再エンコードをキャンセル</translation>
    </message>
    <message>
        <source>Cancel all Re-encoding</source>
        <translation>すべての再エンコードをキャンセル</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>再エンコード</translation>
    </message>
    <message>
        <source>Re-encode all to H.264</source>
        <translation>すべて H.264 に再エンコード</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>変形</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>構図</translation>
    </message>
    <message>
        <source>Portal</source>
        <translation>ポータル</translation>
    </message>
</context>
<context>
    <name>ImageCaptioningSubsystem</name>
    <message>
        <source>Captioning timed out.</source>
        <translation>キャプションの生成がタイムアウトしました。</translation>
    </message>
    <message>
        <source>Could not generate a caption for the image.</source>
        <translation>画像のキャプションを生成できませんでした。</translation>
    </message>
    <message>
        <source>AI captioning complete</source>
        <translation>AI キャプションが完了しました</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) captioned</source>
        <translation>
            <numerusform>%n 個のアイテムにキャプションを付けました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageCaptioningView</name>
    <message>
        <source>AI Captioning</source>
        <translation>AI キャプション</translation>
    </message>
    <message>
        <source>Captioning…</source>
        <translation>キャプションを生成中…</translation>
    </message>
    <message numerus="yes">
        <source>%n item remaining</source>
        <comment>%n items remaining</comment>
        <translation>
            <numerusform>残り %n 個</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageItem</name>
    <message>
        <source>The downloaded file could not be saved</source>
        <translation>ダウンロードしたファイルを保存できませんでした</translation>
    </message>
    <message>
        <source>Failed to rename file</source>
        <translation>ファイル名を変更できませんでした</translation>
    </message>
    <message>
        <source>missed file: %1</source>
        <translation>ファイルが見つかりません: %1</translation>
    </message>
    <message>
        <source>unable to load file: %1</source>
        <translation>ファイルを読み込めません: %1</translation>
    </message>
    <message>
        <source>The address gave something other than the file</source>
        <translation>アドレスからファイル以外のものが返されました</translation>
    </message>
</context>
<context>
    <name>ImageQueueView</name>
    <message>
        <source>No active project</source>
        <translation>開いているプロジェクトがありません</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>すべてキャンセル</translation>
    </message>
</context>
<context>
    <name>ImageTaggingSubsystem</name>
    <message>
        <source>Tagging timed out.</source>
        <translation>タグ付けがタイムアウトしました。</translation>
    </message>
    <message>
        <source>AI tagging complete</source>
        <translation>AI タグ付けが完了しました</translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) tagged</source>
        <translation>
            <numerusform>%n 枚の画像にタグを付けました</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not find tags for the image.</source>
        <translation>画像のタグが見つかりませんでした。</translation>
    </message>
</context>
<context>
    <name>ImageTaggingView</name>
    <message>
        <source>AI Tagging</source>
        <translation>AI タグ付け</translation>
    </message>
    <message>
        <source>Tagging…</source>
        <translation>タグ付け中…</translation>
    </message>
    <message numerus="yes">
        <source>%n image remaining</source>
        <comment>%n images remaining</comment>
        <translation>
            <numerusform>残り %n 枚</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemCreationState</name>
    <message>
        <source>Create Item</source>
        <translation>アイテムを作成</translation>
    </message>
</context>
<context>
    <name>LineItem</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>円</translation>
    </message>
    <message>
        <source>Circle Filled</source>
        <translation>塗りつぶし円</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>ひし形</translation>
    </message>
    <message>
        <source>Diamond Filled</source>
        <translation>塗りつぶしひし形</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>Arrow Opened</source>
        <translation>開いた矢印</translation>
    </message>
    <message>
        <source>Arrow Filled</source>
        <translation>塗りつぶし矢印</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>バー</translation>
    </message>
    <message>
        <source>Crows Foot (One)</source>
        <translation>カラスの足 (1)</translation>
    </message>
    <message>
        <source>Crows Foot (Many)</source>
        <translation>カラスの足 (多)</translation>
    </message>
    <message>
        <source>Crows Foot (One+Many)</source>
        <translation>カラスの足 (1 対多)</translation>
    </message>
</context>
<context>
    <name>LinkPreviewFetcher</name>
    <message>
        <source>Unsupported URL</source>
        <translation>サポートされていない URL</translation>
    </message>
    <message>
        <source>The page did not answer in the time allowed</source>
        <translation>ページが制限時間内に応答しませんでした</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Invalid language code: %1</source>
        <translation>無効な言語コード: %1</translation>
    </message>
    <message>
        <source>Failed to load translation file: %1</source>
        <translation>翻訳ファイルを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to install translator for language: %1</source>
        <translation>言語の翻訳をインストールできませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to switch language</source>
        <translation>言語を切り替えられませんでした</translation>
    </message>
</context>
<context>
    <name>NoteEditorWindow</name>
    <message>
        <source>%1 (Read-only)</source>
        <translation>%1 (読み取り専用)</translation>
    </message>
    <message>
        <source>Untitled Note</source>
        <translation>無題のノート</translation>
    </message>
    <message>
        <source>Note not saved</source>
        <translation>ノートは保存されていません</translation>
    </message>
    <message>
        <source>The note could not be saved: %1</source>
        <translation>ノートを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>The note could not be saved: %1

Close it and lose the changes?</source>
        <translation>ノートを保存できませんでした: %1

変更を破棄して閉じますか?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied, so the note shows it from where it is.</source>
        <translation>「%1」をコピーできなかったため、ノートは元の場所にあるファイルを表示しています。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied (%2), so the note shows it from where it is.</source>
        <translation>「%1」をコピーできなかったため (%2)、ノートは元の場所にあるファイルを表示しています。</translation>
    </message>
    <message>
        <source>File not copied into the project</source>
        <translation>ファイルをプロジェクトにコピーできませんでした</translation>
    </message>
</context>
<context>
    <name>NoteItem</name>
    <message>
        <source>Untitled Note</source>
        <translation>無題のノート</translation>
    </message>
</context>
<context>
    <name>NoteItemEditor</name>
    <message>
        <source>Edit note</source>
        <translation>ノートを編集</translation>
    </message>
</context>
<context>
    <name>PortalPairCreationState</name>
    <message>
        <source>Place portal pair</source>
        <translation>ポータルのペアを配置</translation>
    </message>
    <message>
        <source>To zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>To pan</source>
        <translation>パン</translation>
    </message>
    <message>
        <source>Place the second portal</source>
        <translation>2 つ目のポータルを配置</translation>
    </message>
    <message>
        <source>Place the first portal</source>
        <translation>1 つ目のポータルを配置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Create portal pair</source>
        <translation>ポータルのペアを作成</translation>
    </message>
</context>
<context>
    <name>ProgressItem</name>
    <message>
        <source>Working...</source>
        <translation>処理中...</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>Invalid folder for new project</source>
        <translation>新しいプロジェクトのフォルダーが無効です</translation>
    </message>
    <message>
        <source>Cannot create project inside another project</source>
        <translation>別のプロジェクトの中にプロジェクトは作成できません</translation>
    </message>
    <message>
        <source>Select New Project Location</source>
        <translation>新しいプロジェクトの場所を選択</translation>
    </message>
</context>
<context>
    <name>ProjectsPage</name>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>ボード</translation>
    </message>
    <message>
        <source>Toggle sidebar</source>
        <translation>サイドバーを切り替え</translation>
    </message>
    <message>
        <source>Search Boards...</source>
        <translation>ボードを検索...</translation>
    </message>
    <message>
        <source>Reload boards</source>
        <translation>ボードを再読み込み</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>カテゴリを追加</translation>
    </message>
    <message>
        <source>Open existing board</source>
        <translation>既存のボードを開く</translation>
    </message>
    <message>
        <source>Open selected boards</source>
        <translation>選択したボードを開く</translation>
    </message>
    <message>
        <source>Right click to pick an image</source>
        <translation>右クリックして画像を選択</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Rename Project</source>
        <translation>プロジェクト名の変更</translation>
    </message>
    <message>
        <source>Type new project name</source>
        <translation>新しいプロジェクト名を入力</translation>
    </message>
    <message>
        <source>Failed to parse project file: %1</source>
        <translation>プロジェクトファイルを解析できませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to save the thumbnail.</source>
        <translation>サムネイルを保存できませんでした。</translation>
    </message>
    <message>
        <source>Delete Projects</source>
        <translation>プロジェクトを削除</translation>
    </message>
    <message>
        <source>Are you sure you want to move the selected projects to trash?</source>
        <translation>選択したプロジェクトをゴミ箱に移動しますか?</translation>
    </message>
    <message>
        <source>Your system does not support trash. Delete project permanently?</source>
        <translation>お使いのシステムはゴミ箱に対応していません。プロジェクトを完全に削除しますか?</translation>
    </message>
    <message>
        <source>Delete Project Permanently</source>
        <translation>プロジェクトを完全に削除</translation>
    </message>
    <message>
        <source>Failed to move project to trash</source>
        <translation>プロジェクトをゴミ箱に移動できませんでした</translation>
    </message>
    <message>
        <source>Failed to delete project</source>
        <translation>プロジェクトを削除できませんでした</translation>
    </message>
    <message>
        <source>Failed to create project folder: %1</source>
        <translation>プロジェクトフォルダーを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>Select projects folder</source>
        <translation>プロジェクトフォルダーを選択</translation>
    </message>
    <message>
        <source>Invalid Projects Folder</source>
        <translation>無効なプロジェクトフォルダー</translation>
    </message>
    <message>
        <source>Selected folder is a project. Choose another one</source>
        <translation>選択したフォルダーはプロジェクトです。別のフォルダーを選択してください</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete and don&apos;t ask again</source>
        <translation>削除して今後確認しない</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation>カテゴリを削除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the category &apos;%1&apos;?
Projects in this category will become uncategorized.</source>
        <translation>カテゴリ「%1」を削除しますか?
このカテゴリのプロジェクトは未分類になります。</translation>
    </message>
    <message>
        <source>No categories available</source>
        <translation>利用できるカテゴリがありません</translation>
    </message>
    <message>
        <source>Add board</source>
        <translation>ボードを追加</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>プロジェクトを開く</translation>
    </message>
    <message>
        <source>Open (Read Only)</source>
        <translation>読み取り専用で開く</translation>
    </message>
    <message>
        <source>Pack board...</source>
        <translation>ボードをパッケージ化...</translation>
    </message>
    <message>
        <source>Import board...</source>
        <translation>ボードをインポート...</translation>
    </message>
    <message>
        <source>Rename project</source>
        <translation>プロジェクト名の変更</translation>
    </message>
    <message>
        <source>Edit thumbnail</source>
        <translation>サムネイルを編集</translation>
    </message>
    <message>
        <source>Reveal in File Explorer</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Assign to Category</source>
        <translation>カテゴリに割り当て</translation>
    </message>
    <message>
        <source>Remove from Category</source>
        <translation>カテゴリから外す</translation>
    </message>
    <message>
        <source>Remove from Tessary</source>
        <translation>Tessary から削除</translation>
    </message>
    <message>
        <source>Delete selected projects</source>
        <translation>選択したプロジェクトを削除</translation>
    </message>
    <message>
        <source>A project name cannot contain a slash.</source>
        <translation>プロジェクト名にスラッシュは使用できません。</translation>
    </message>
    <message>
        <source>Failed to rename project: %1</source>
        <translation>プロジェクト名を変更できませんでした: %1</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 を開く</translation>
    </message>
    <message>
        <source>The categories could not be read from %1, so none are shown. The file will be kept as %2 when the categories next change.</source>
        <translation>%1 からカテゴリを読み込めなかったため、カテゴリは表示されていません。次にカテゴリを変更したときに、このファイルは %2 として保存されます。</translation>
    </message>
    <message>
        <source>The change to the categories was taken back, because %1 could not be written: %2</source>
        <translation>%1 に書き込めなかったため、カテゴリの変更は取り消されました: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in a tab. Close its tab first.</source>
        <translation>「%1」はタブで開かれています。先にそのタブを閉じてください。</translation>
    </message>
</context>
<context>
    <name>PropertiesWidget</name>
    <message>
        <source>Rating</source>
        <translation>評価</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>整列</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Merge drawings</source>
        <translation>描画を結合</translation>
    </message>
    <message>
        <source>Trim video</source>
        <translation>動画をトリム</translation>
    </message>
    <message>
        <source>AI edit</source>
        <translation>AI 編集</translation>
    </message>
    <message>
        <source>Relink missing file</source>
        <translation>見つからないファイルを再リンク</translation>
    </message>
    <message>
        <source>Redownload</source>
        <translation>再ダウンロード</translation>
    </message>
    <message>
        <source>Redownload the missing file from the web</source>
        <translation>見つからないファイルを Web から再ダウンロードします</translation>
    </message>
    <message>
        <source>Teleport to connected portal</source>
        <translation>接続先のポータルへテレポート</translation>
    </message>
    <message>
        <source>Update portal zoom (uses current canvas zoom for teleporting)</source>
        <translation>ポータルのズームを更新 (テレポート時に現在のキャンバスのズームを使用)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Lock item transform</source>
        <translation>アイテムの変形をロック</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>ラベルを編集</translation>
    </message>
    <message>
        <source>Playback range</source>
        <translation>再生範囲</translation>
    </message>
    <message>
        <source>Generate caption</source>
        <translation>キャプションを生成</translation>
    </message>
    <message>
        <source>Generating…</source>
        <translation>生成中…</translation>
    </message>
    <message>
        <source>Edit link</source>
        <translation>リンクを編集</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Choose preview image</source>
        <translation>プレビュー画像を選択</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</translation>
    </message>
    <message>
        <source>Toggle Footer</source>
        <translation>フッターを切り替え</translation>
    </message>
    <message>
        <source>Redownload Missing File</source>
        <translation>見つからないファイルを再ダウンロード</translation>
    </message>
    <message>
        <source>Failed to redownload the file.</source>
        <translation>ファイルを再ダウンロードできませんでした。</translation>
    </message>
    <message>
        <source>Toggle Lock</source>
        <translation>ロックを切り替え</translation>
    </message>
    <message>
        <source>Change arrows left head</source>
        <translation>矢印の左端を変更</translation>
    </message>
    <message>
        <source>Change arrows right head</source>
        <translation>矢印の右端を変更</translation>
    </message>
    <message>
        <source>Set Images Opacity</source>
        <translation>画像の不透明度を設定</translation>
    </message>
    <message>
        <source>Set Images Color</source>
        <translation>画像の色を設定</translation>
    </message>
    <message>
        <source>Set Group Opacity</source>
        <translation>グループの不透明度を設定</translation>
    </message>
    <message>
        <source>Set Group Color</source>
        <translation>グループの色を設定</translation>
    </message>
    <message>
        <source>Set Gif Opacity</source>
        <translation>GIF の不透明度を設定</translation>
    </message>
    <message>
        <source>Set Gif Color</source>
        <translation>GIF の色を設定</translation>
    </message>
    <message>
        <source>Set Video Opacity</source>
        <translation>動画の不透明度を設定</translation>
    </message>
    <message>
        <source>Set Videos Color</source>
        <translation>動画の色を設定</translation>
    </message>
    <message>
        <source>Set Items Opacity</source>
        <translation>アイテムの不透明度を設定</translation>
    </message>
    <message>
        <source>Set Items Color</source>
        <translation>アイテムの色を設定</translation>
    </message>
    <message>
        <source>Set Drawing Color</source>
        <translation>描画の色を設定</translation>
    </message>
    <message>
        <source>Set Corner Radius</source>
        <translation>角の半径を設定</translation>
    </message>
    <message>
        <source>Set Border Width</source>
        <translation>枠線の幅を設定</translation>
    </message>
    <message>
        <source>Set Color</source>
        <translation>色を設定</translation>
    </message>
    <message>
        <source>Set Border Style</source>
        <translation>枠線のスタイルを設定</translation>
    </message>
    <message>
        <source>Reset Item Border</source>
        <translation>アイテムの枠線をリセット</translation>
    </message>
    <message>
        <source>Set Color Swatch Color</source>
        <translation>カラースウォッチの色を設定</translation>
    </message>
    <message>
        <source>Set Color Swatch Format</source>
        <translation>カラースウォッチの形式を設定</translation>
    </message>
    <message>
        <source>Toggle Color Swatch Caption</source>
        <translation>カラースウォッチのキャプションを切り替え</translation>
    </message>
    <message>
        <source>Set Note Color</source>
        <translation>ノートの色を設定</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>type text...</source>
        <translation>テキストを入力...</translation>
    </message>
    <message>
        <source>Set Label</source>
        <translation>ラベルを設定</translation>
    </message>
    <message>
        <source>AI Captioning</source>
        <translation>AI キャプション</translation>
    </message>
    <message>
        <source>This item has no image to caption.</source>
        <translation>このアイテムにはキャプションを付ける画像がありません。</translation>
    </message>
    <message>
        <source>Rename Audio</source>
        <translation>オーディオ名の変更</translation>
    </message>
    <message>
        <source>Enter a display name for the audio file:</source>
        <translation>オーディオファイルの表示名を入力してください:</translation>
    </message>
    <message>
        <source>Edit tags</source>
        <translation>タグを編集</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Type tags below. Double click to add new tag, or use context menu</source>
        <translation>下にタグを入力します。ダブルクリックするか、コンテキストメニューを使って新しいタグを追加できます</translation>
    </message>
    <message>
        <source>Set tags</source>
        <translation>タグを設定</translation>
    </message>
    <message>
        <source>AI Tagging</source>
        <translation>AI タグ付け</translation>
    </message>
</context>
<context>
    <name>QKeySequenceEdit</name>
    <message>
        <source>Press shortcut</source>
        <translation>ショートカットを押してください</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Resizing large images...</source>
        <translation>大きな画像のサイズを変更中...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Audio extracted</source>
        <translation>オーディオを抽出しました</translation>
    </message>
    <message>
        <source>Audio saved to %1</source>
        <translation>オーディオを %1 に保存しました</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>オーディオを抽出</translation>
    </message>
    <message>
        <source>Failed to extract audio: %1</source>
        <translation>オーディオを抽出できませんでした: %1</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>すべてのチェックを外す</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>すべてチェック</translation>
    </message>
    <message>
        <source>Keep: %1  (%2)</source>
        <translation>残す: %1  (%2)</translation>
    </message>
    <message>
        <source>%1  (%2, referenced by %3)</source>
        <translation>%1  (%2、%3 から参照)</translation>
    </message>
    <message>
        <source>Shortcut &apos;%1&apos; is used by %2</source>
        <translation>ショートカット「%1」は %2 で使用されています</translation>
    </message>
    <message>
        <source>Keyboard shortcut conflicts</source>
        <translation>キーボードショートカットの競合</translation>
    </message>
    <message>
        <source>Open shortcut settings</source>
        <translation>ショートカット設定を開く</translation>
    </message>
    <message>
        <source>Download cancelled</source>
        <translation>ダウンロードはキャンセルされました</translation>
    </message>
    <message>
        <source>Only http and https links can be downloaded</source>
        <translation>ダウンロードできるのは http と https のリンクだけです</translation>
    </message>
    <message>
        <source>Resource not found in board content: %1</source>
        <translation>ボードのコンテンツにリソースが見つかりません: %1</translation>
    </message>
    <message>
        <source>External resource is missing: %1</source>
        <translation>外部リソースが見つかりません: %1</translation>
    </message>
    <message>
        <source>Could not resolve a unique name for %1</source>
        <translation>%1 の一意の名前を決定できませんでした</translation>
    </message>
    <message>
        <source>Failed to copy resource %1</source>
        <translation>リソース %1 をコピーできませんでした</translation>
    </message>
    <message>
        <source>Failed to parse note file, copying as is: %1</source>
        <translation>ノートファイルを解析できないため、そのままコピーします: %1</translation>
    </message>
    <message>
        <source>Failed to read note file: %1</source>
        <translation>ノートファイルを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to write note file: %1</source>
        <translation>ノートファイルを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>Packing %1...</source>
        <translation>%1 をパッケージ化中...</translation>
    </message>
    <message>
        <source>Writing manifest...</source>
        <translation>マニフェストを書き込み中...</translation>
    </message>
    <message>
        <source>Failed to write the package manifest: %1</source>
        <translation>パッケージのマニフェストを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>Writing board file...</source>
        <translation>ボードファイルを書き込み中...</translation>
    </message>
    <message>
        <source>Failed to write the board file: %1</source>
        <translation>ボードファイルを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to write note data: %1</source>
        <translation>ノートのデータを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to create the board package: %1</source>
        <translation>ボードパッケージを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>Packing was canceled</source>
        <translation>パッケージ化はキャンセルされました</translation>
    </message>
    <message>
        <source>Failed to pack file %1: %2</source>
        <translation>ファイル %1 をパッケージ化できませんでした: %2</translation>
    </message>
    <message>
        <source>Failed to finalize the board package: %1</source>
        <translation>ボードパッケージを完成できませんでした: %1</translation>
    </message>
    <message>
        <source>Board folder does not exist: %1</source>
        <translation>ボードフォルダーが存在しません: %1</translation>
    </message>
    <message>
        <source>No destination file was specified</source>
        <translation>出力先のファイルが指定されていません</translation>
    </message>
    <message>
        <source>The selected folder is not a valid board (no board file)</source>
        <translation>選択したフォルダーは有効なボードではありません (ボードファイルがありません)</translation>
    </message>
    <message>
        <source>The selected folder is not a valid board (no content folder)</source>
        <translation>選択したフォルダーは有効なボードではありません (コンテンツフォルダーがありません)</translation>
    </message>
    <message>
        <source>Failed to read the board file: %1</source>
        <translation>ボードファイルを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>Board package not found: %1</source>
        <translation>ボードパッケージが見つかりません: %1</translation>
    </message>
    <message>
        <source>Failed to open the board package: %1</source>
        <translation>ボードパッケージを開けませんでした: %1</translation>
    </message>
    <message>
        <source>The file is not a Tessary board package</source>
        <translation>このファイルは Tessary のボードパッケージではありません</translation>
    </message>
    <message>
        <source>Failed to read the package manifest: %1</source>
        <translation>パッケージのマニフェストを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>The manifest is unexpectedly large</source>
        <translation>マニフェストが異常に大きいです</translation>
    </message>
    <message>
        <source>The package manifest is corrupted</source>
        <translation>パッケージのマニフェストが破損しています</translation>
    </message>
    <message>
        <source>The board package contains too many files</source>
        <translation>ボードパッケージに含まれるファイルが多すぎます</translation>
    </message>
    <message>
        <source>The board package contains an invalid entry</source>
        <translation>ボードパッケージに無効なエントリが含まれています</translation>
    </message>
    <message>
        <source>The board package contains an unsafe path: %1</source>
        <translation>ボードパッケージに安全でないパスが含まれています: %1</translation>
    </message>
    <message>
        <source>The board package contains a symbolic link, which is not allowed</source>
        <translation>ボードパッケージにシンボリックリンクが含まれています。シンボリックリンクは使用できません</translation>
    </message>
    <message>
        <source>Failed to inspect the board package: %1</source>
        <translation>ボードパッケージを検査できませんでした: %1</translation>
    </message>
    <message>
        <source>The board package is unexpectedly large</source>
        <translation>ボードパッケージが異常に大きいです</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>%1 を読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>Failed to write %1</source>
        <translation>%1 に書き込めませんでした</translation>
    </message>
    <message>
        <source>Import was canceled</source>
        <translation>インポートはキャンセルされました</translation>
    </message>
    <message>
        <source>The board package has no board file</source>
        <translation>ボードパッケージにボードファイルがありません</translation>
    </message>
    <message>
        <source>The board package has no content folder</source>
        <translation>ボードパッケージにコンテンツフォルダーがありません</translation>
    </message>
    <message>
        <source>The destination folder is not empty: %1</source>
        <translation>出力先のフォルダーが空ではありません: %1</translation>
    </message>
    <message>
        <source>Failed to create the destination folder: %1</source>
        <translation>出力先のフォルダーを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to finalize the import: %1</source>
        <translation>インポートを完了できませんでした: %1</translation>
    </message>
    <message>
        <source>The part of Tessary that reads and writes zip archives is missing</source>
        <translation>Tessary の zip アーカイブを読み書きするモジュールがありません</translation>
    </message>
    <message>
        <source>The entry is larger than it claims to be</source>
        <translation>エントリが申告されたサイズより大きくなっています</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>色:</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>アイコン:</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>新しいカテゴリ</translation>
    </message>
    <message>
        <source>Untitled Note</source>
        <translation>無題のノート</translation>
    </message>
    <message>
        <source>Set Visibility</source>
        <translation>表示/非表示を設定</translation>
    </message>
    <message>
        <source>Failed to finalize the board package %1: %2</source>
        <translation>ボードパッケージ %1 を完成できませんでした: %2</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>%1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>Failed to create the destination folder %1: %2</source>
        <translation>出力先のフォルダー %1 を作成できませんでした: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate file(s) (%1) found. Selected files will be moved to trash and all board references updated to the kept file. File removal is not undoable! Only files inside this board&apos;s content folder are scanned; files referenced outside it are never modified or removed.</source>
        <translation>
            <numerusform>重複ファイルが %n 個 (%1) 見つかりました。選択したファイルはゴミ箱に移動され、ボード内の参照はすべて残すファイルに更新されます。ファイルの削除は元に戻せません! スキャンされるのはこのボードのコンテンツフォルダー内のファイルだけです。フォルダー外で参照されているファイルが変更・削除されることはありません。</numerusform>
        </translation>
    </message>
    <message>
        <source>The download did not end in the time allowed</source>
        <translation>ダウンロードが制限時間内に終わりませんでした</translation>
    </message>
    <message>
        <source>References are counted on the open boards only: a board that is not open may use these files too.</source>
        <translation>参照は開いているボードでのみ数えられます。開いていないボードもこれらのファイルを使用している可能性があります。</translation>
    </message>
    <message>
        <source>Resource in board content is not a regular file: %1</source>
        <translation>ボードのコンテンツのリソースが通常のファイルではありません: %1</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>(empty)</source>
        <translation>(空)</translation>
    </message>
</context>
<context>
    <name>ScriptCompletion</name>
    <message>
        <source>local variable</source>
        <translation>ローカル変数</translation>
    </message>
    <message>
        <source>Optional filter table: uid, type, labelContains, tag or tags.</source>
        <translation>省略可能なフィルターテーブル: uid、type、labelContains、tag、または tags。</translation>
    </message>
    <message>
        <source>File paths, or a single path.</source>
        <translation>ファイルパス、または 1 つのパス。</translation>
    </message>
    <message>
        <source>Arrangement mode: bfdw, bfdh, mer, added_date, file_creation_date, file_modification_date or file_name.</source>
        <translation>配置モード: bfdw、bfdh、mer、added_date、file_creation_date、file_modification_date、または file_name。</translation>
    </message>
    <message>
        <source>Items or UIDs. An empty list clears the selection.</source>
        <translation>アイテムまたは UID。空のリストを渡すと選択が解除されます。</translation>
    </message>
    <message>
        <source>Board id from boards.list().</source>
        <translation>boards.list() で得られるボード ID。</translation>
    </message>
    <message>
        <source>Stable action id from actions.list().</source>
        <translation>actions.list() で得られる固定のアクション ID。</translation>
    </message>
    <message>
        <source>Form description table: title, text and fields.</source>
        <translation>フォーム定義テーブル: title、text、fields。</translation>
    </message>
    <message>
        <source>Text to search for.</source>
        <translation>検索するテキスト。</translation>
    </message>
    <message>
        <source>Horizontal scene offset or position.</source>
        <translation>シーン上の水平方向のオフセットまたは位置。</translation>
    </message>
    <message>
        <source>Vertical scene offset or position.</source>
        <translation>シーン上の垂直方向のオフセットまたは位置。</translation>
    </message>
    <message>
        <source>Scene point table or another item handle.</source>
        <translation>シーン座標のポイントテーブル、または別のアイテムハンドル。</translation>
    </message>
    <message>
        <source>Capture options: maxSize and format.</source>
        <translation>キャプチャのオプション: maxSize と format。</translation>
    </message>
    <message>
        <source>Luau builtin.</source>
        <translation>Luau の組み込み機能。</translation>
    </message>
    <message>
        <source>Shows a form built from a data table and returns a Future that resolves to a table keyed by field key, or nil when cancelled.</source>
        <translation>データテーブルから作成したフォームを表示し、Future を返します。Future は、フィールドのキーをキーとするテーブルに解決されます。キャンセルした場合は nil になります。</translation>
    </message>
    <message>
        <source>Field types: string, int, float, bool and choice. Optional keys: placeholder (string), min/max (numbers), values (string list for choice) and a 1-based default index for choice fields.</source>
        <translation>フィールドの型: string、int、float、bool、choice。省略可能なキー: placeholder (文字列)、min/max (数値)、values (choice 用の文字列リスト)、choice フィールド用の 1 から始まる既定のインデックス。</translation>
    </message>
    <message>
        <source>builtin</source>
        <translation>組み込み関数</translation>
    </message>
    <message>
        <source>Tessary API</source>
        <translation>Tessary API</translation>
    </message>
    <message>
        <source>Entry point of the Tessary scripting API. All application access goes through this table.</source>
        <translation>Tessary スクリプト API のエントリポイントです。アプリケーションへのアクセスはすべてこのテーブルを通じて行います。</translation>
    </message>
    <message>
        <source>Open boards</source>
        <translation>開いているボード</translation>
    </message>
    <message>
        <source>Open boards. Use boards.active() for the focused board and boards.list() for all.</source>
        <translation>開いているボード。アクティブなボードは boards.active()、すべてのボードは boards.list() で取得します。</translation>
    </message>
    <message>
        <source>Current selection</source>
        <translation>現在の選択範囲</translation>
    </message>
    <message>
        <source>The current board selection. Changes are reflected on the canvas immediately.</source>
        <translation>ボードの現在の選択範囲。変更はすぐにキャンバスに反映されます。</translation>
    </message>
    <message>
        <source>Canvas items</source>
        <translation>キャンバスのアイテム</translation>
    </message>
    <message>
        <source>Canvas items: query, import, create, delete, group, duplicate and arrange.</source>
        <translation>キャンバスのアイテム: 検索、インポート、作成、削除、グループ化、複製、配置。</translation>
    </message>
    <message>
        <source>Application actions</source>
        <translation>アプリケーションのアクション</translation>
    </message>
    <message>
        <source>Application actions. run() triggers an action by its stable id.</source>
        <translation>アプリケーションのアクション。run() は固定の ID でアクションを実行します。</translation>
    </message>
    <message>
        <source>Undo stack</source>
        <translation>元に戻す履歴</translation>
    </message>
    <message>
        <source>Undo access. A whole script run is already one undo step; begin()/commit() group explicitly.</source>
        <translation>元に戻す操作へのアクセス。スクリプトの 1 回の実行は、それだけで元に戻す 1 ステップになります。begin()/commit() で明示的にまとめることもできます。</translation>
    </message>
    <message>
        <source>Event subscriptions</source>
        <translation>イベントの購読</translation>
    </message>
    <message>
        <source>Board events for plugins. Events are only available to installed plugins, not to transient console scripts.</source>
        <translation>プラグイン向けのボードイベント。イベントはインストール済みのプラグインでのみ利用でき、コンソールの一時的なスクリプトでは利用できません。</translation>
    </message>
    <message>
        <source>Deferred callbacks</source>
        <translation>遅延コールバック</translation>
    </message>
    <message>
        <source>Deferred callbacks. Only available to installed plugins.</source>
        <translation>遅延コールバック。インストール済みのプラグインでのみ利用できます。</translation>
    </message>
    <message>
        <source>Plugin storage</source>
        <translation>プラグインのストレージ</translation>
    </message>
    <message>
        <source>Per-plugin JSON storage. Only available to installed plugins.</source>
        <translation>プラグインごとの JSON ストレージ。インストール済みのプラグインでのみ利用できます。</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Read and write allowlisted preferences.</source>
        <translation>許可リストにある環境設定を読み書きします。</translation>
    </message>
    <message>
        <source>Current project</source>
        <translation>現在のプロジェクト</translation>
    </message>
    <message>
        <source>The current project folder and save operations.</source>
        <translation>現在のプロジェクトフォルダーと保存操作。</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>Copy, cut and paste the current selection.</source>
        <translation>現在の選択範囲をコピー、切り取り、貼り付けします。</translation>
    </message>
    <message>
        <source>Image helper</source>
        <translation>画像ヘルパー</translation>
    </message>
    <message>
        <source>Render item thumbnails to base64 images for reports or external tools.</source>
        <translation>レポートや外部ツール向けに、アイテムのサムネイルを base64 画像としてレンダリングします。</translation>
    </message>
    <message>
        <source>Tessary application version.</source>
        <translation>Tessary アプリケーションのバージョン。</translation>
    </message>
    <message>
        <source>Scripting API version.</source>
        <translation>スクリプト API のバージョン。</translation>
    </message>
    <message>
        <source>Search the active board and return matching items and actions.</source>
        <translation>アクティブなボードを検索し、一致するアイテムとアクションを返します。</translation>
    </message>
    <message>
        <source>Write a message to the script output.</source>
        <translation>スクリプトの出力にメッセージを書き込みます。</translation>
    </message>
    <message>
        <source>Show a transient notification in Tessary.</source>
        <translation>Tessary に一時的な通知を表示します。</translation>
    </message>
    <message>
        <source>Returns the focused board, or nil when no board is open.</source>
        <translation>アクティブなボードを返します。ボードが開いていない場合は nil を返します。</translation>
    </message>
    <message>
        <source>Returns every open board.</source>
        <translation>開いているすべてのボードを返します。</translation>
    </message>
    <message>
        <source>Switches to the open board with the given id. Use boards.list() to enumerate ids.</source>
        <translation>指定した ID の開いているボードに切り替えます。ID の一覧は boards.list() で取得します。</translation>
    </message>
    <message>
        <source>User input</source>
        <translation>ユーザー入力</translation>
    </message>
    <message>
        <source>Asks the user for primitive values. form() shows a modal form and returns a Future; call :await() to get the values.</source>
        <translation>基本的な値の入力をユーザーに求めます。form() はモーダルフォームを表示して Future を返します。値を取得するには :await() を呼び出します。</translation>
    </message>
    <message>
        <source>Returns the selected items as handles.</source>
        <translation>選択したアイテムをハンドルとして返します。</translation>
    </message>
    <message>
        <source>Returns the UIDs of the selected items.</source>
        <translation>選択したアイテムの UID を返します。</translation>
    </message>
    <message>
        <source>Replaces the selection with the given items or UIDs. An empty list clears it.</source>
        <translation>選択範囲を指定したアイテムまたは UID で置き換えます。空のリストを渡すと選択が解除されます。</translation>
    </message>
    <message>
        <source>Deselects every item on the active board.</source>
        <translation>アクティブなボードのすべてのアイテムの選択を解除します。</translation>
    </message>
    <message>
        <source>Adds items to the current selection.</source>
        <translation>現在の選択範囲にアイテムを追加します。</translation>
    </message>
    <message>
        <source>Removes items from the current selection.</source>
        <translation>現在の選択範囲からアイテムを除外します。</translation>
    </message>
    <message>
        <source>Items API.</source>
        <translation>アイテム API。</translation>
    </message>
    <message>
        <source>Filters items by uid, type, labelContains and tag(s).</source>
        <translation>uid、type、labelContains、tag または tags でアイテムを絞り込みます。</translation>
    </message>
    <message>
        <source>Imports files from disk. Options: x, y and spread.</source>
        <translation>ディスクからファイルをインポートします。オプション: x、y、spread。</translation>
    </message>
    <message>
        <source>Groups items into a new group item.</source>
        <translation>アイテムを新しいグループアイテムにまとめます。</translation>
    </message>
    <message>
        <source>Actions API.</source>
        <translation>アクション API。</translation>
    </message>
    <message>
        <source>Triggers an application action by id.</source>
        <translation>ID を指定してアプリケーションのアクションを実行します。</translation>
    </message>
    <message>
        <source>Assigns a shortcut to an action and stores it in preferences.</source>
        <translation>アクションにショートカットを割り当て、環境設定に保存します。</translation>
    </message>
    <message>
        <source>Undo stack operation.</source>
        <translation>元に戻す履歴の操作。</translation>
    </message>
    <message>
        <source>Subscribes to a board event (plugins only).</source>
        <translation>ボードのイベントを購読します (プラグインのみ)。</translation>
    </message>
    <message>
        <source>Runs a callback later (plugins only).</source>
        <translation>コールバックを後で実行します (プラグインのみ)。</translation>
    </message>
    <message>
        <source>Per-plugin JSON storage (plugins only).</source>
        <translation>プラグインごとの JSON ストレージ (プラグインのみ)。</translation>
    </message>
    <message>
        <source>Reads an allowlisted preference.</source>
        <translation>許可リストにある環境設定を読み取ります。</translation>
    </message>
    <message>
        <source>Writes an allowlisted preference.</source>
        <translation>許可リストにある環境設定を書き込みます。</translation>
    </message>
    <message>
        <source>Project information and save.</source>
        <translation>プロジェクトの情報と保存。</translation>
    </message>
    <message>
        <source>Clipboard operation.</source>
        <translation>クリップボードの操作。</translation>
    </message>
    <message>
        <source>Renders an item to a base64 JPEG or PNG. Options: maxSize and format.</source>
        <translation>アイテムを base64 の JPEG または PNG にレンダリングします。オプション: maxSize、format。</translation>
    </message>
    <message>
        <source>Clockwise rotation in degrees, in scene space. Assigning it rotates around the item&apos;s visual center.</source>
        <translation>シーン座標での時計回りの回転角度 (度)。値を設定すると、アイテムの見た目の中心を軸に回転します。</translation>
    </message>
    <message>
        <source>Uniform scale in scene space. Assigning it scales around the item&apos;s visual center. Text items resize through width/height instead of keeping a scale.</source>
        <translation>シーン座標での均等な拡大率。値を設定すると、アイテムの見た目の中心を基点に拡大縮小します。テキストアイテムは拡大率を保持せず、width/height でサイズが変わります。</translation>
    </message>
    <message>
        <source>Moves the item by a scene-space offset.</source>
        <translation>シーン座標のオフセット分だけアイテムを移動します。</translation>
    </message>
    <message>
        <source>Moves the item&apos;s scene origin to x, y.</source>
        <translation>アイテムのシーン上の原点を x, y に移動します。</translation>
    </message>
    <message>
        <source>Rotates the item clockwise around its center.</source>
        <translation>中心を軸にアイテムを時計回りに回転します。</translation>
    </message>
    <message>
        <source>Rotates around a scene point or another item&apos;s visual center. The rotation is relative.</source>
        <translation>シーン上の点または別のアイテムの見た目の中心を軸に回転します。回転量は相対値です。</translation>
    </message>
    <message>
        <source>Scales the item uniformly around its center.</source>
        <translation>中心を基点にアイテムを均等に拡大縮小します。</translation>
    </message>
    <message>
        <source>Scales around a scene point or another item&apos;s visual center. The factor is relative.</source>
        <translation>シーン上の点または別のアイテムの見た目の中心を基点に拡大縮小します。倍率は相対値です。</translation>
    </message>
    <message>
        <source>handle property</source>
        <translation>ハンドルのプロパティ</translation>
    </message>
    <message>
        <source>Item or board property.</source>
        <translation>アイテムまたはボードのプロパティ。</translation>
    </message>
    <message>
        <source>handle method</source>
        <translation>ハンドルのメソッド</translation>
    </message>
    <message>
        <source>Item or board method.</source>
        <translation>アイテムまたはボードのメソッド。</translation>
    </message>
    <message>
        <source>Items or UIDs to add. An empty list leaves the selection as it is.</source>
        <translation>追加するアイテムまたは UID。空のリストでは選択は変わりません。</translation>
    </message>
    <message>
        <source>Items or UIDs to remove. An empty list leaves the selection as it is.</source>
        <translation>外すアイテムまたは UID。空のリストでは選択は変わりません。</translation>
    </message>
</context>
<context>
    <name>ScriptConsoleWindow</name>
    <message>
        <source>Parameters</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>省略可</translation>
    </message>
    <message>
        <source>Returns</source>
        <translation>戻り値</translation>
    </message>
    <message>
        <source>Tag selection</source>
        <translation>選択範囲にタグ付け</translation>
    </message>
    <message>
        <source>Find by tag</source>
        <translation>タグで検索</translation>
    </message>
    <message>
        <source>Arrange selection</source>
        <translation>選択範囲を配置</translation>
    </message>
    <message>
        <source>Group selection</source>
        <translation>選択範囲をグループ化</translation>
    </message>
    <message>
        <source>Import media</source>
        <translation>メディアをインポート</translation>
    </message>
    <message>
        <source>Board report</source>
        <translation>ボードのレポート</translation>
    </message>
    <message>
        <source>Capture thumbnails</source>
        <translation>サムネイルをキャプチャ</translation>
    </message>
    <message>
        <source>Wait for media</source>
        <translation>メディアを待機</translation>
    </message>
    <message>
        <source>Ask for input</source>
        <translation>入力を求める</translation>
    </message>
    <message>
        <source>Transform selection</source>
        <translation>選択範囲を変形</translation>
    </message>
    <message>
        <source>Transform around a point</source>
        <translation>点を中心に変形</translation>
    </message>
    <message>
        <source>Duplicate grid</source>
        <translation>グリッド状に複製</translation>
    </message>
    <message>
        <source>Align and distribute</source>
        <translation>整列と分布</translation>
    </message>
    <message>
        <source>Batch edit labels</source>
        <translation>ラベルの一括編集</translation>
    </message>
    <message>
        <source>Layer order</source>
        <translation>重なり順</translation>
    </message>
    <message>
        <source>Create items</source>
        <translation>アイテムを作成</translation>
    </message>
    <message>
        <source>Boards and projects</source>
        <translation>ボードとプロジェクト</translation>
    </message>
    <message>
        <source>Search and filter</source>
        <translation>検索とフィルター</translation>
    </message>
    <message>
        <source>Clipboard workflow</source>
        <translation>クリップボードのワークフロー</translation>
    </message>
    <message>
        <source>Plugin events and storage</source>
        <translation>プラグインのイベントとストレージ</translation>
    </message>
    <message>
        <source>Safe script errors</source>
        <translation>スクリプトエラーの安全な処理</translation>
    </message>
    <message>
        <source>Ungroup selection</source>
        <translation>選択範囲のグループ解除</translation>
    </message>
    <message>
        <source>One undo step</source>
        <translation>1 回で元に戻す</translation>
    </message>
    <message>
        <source>Actions and settings</source>
        <translation>アクションと設定</translation>
    </message>
</context>
<context>
    <name>ScriptDocument</name>
    <message>
        <source>Could not open %1</source>
        <translation>%1 を開けませんでした</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>%1 に書き込めませんでした</translation>
    </message>
    <message>
        <source>It is not UTF-8 text, the only kind the console reads and writes.</source>
        <translation>UTF-8 のテキストではありません。コンソールが読み書きできるのは UTF-8 のテキストだけです。</translation>
    </message>
    <message>
        <source>It is larger than the %1 MB that the console opens.</source>
        <translation>コンソールが開けるサイズ (%1 MB) を超えています。</translation>
    </message>
</context>
<context>
    <name>ScriptingApi</name>
    <message>
        <source>Input field &apos;%1&apos; must have a non-empty &apos;values&apos; list.</source>
        <translation>入力フィールド「%1」には空でない &apos;values&apos; リストが必要です。</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; has too many values (maximum 256).</source>
        <translation>入力フィールド「%1」の値が多すぎます (最大 256 個)。</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; values must be strings.</source>
        <translation>入力フィールド「%1」の値は文字列である必要があります。</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; default index %2 is out of range.</source>
        <translation>入力フィールド「%1」の既定のインデックス %2 が範囲外です。</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; default &apos;%2&apos; is not in its values.</source>
        <translation>入力フィールド「%1」の既定値「%2」が values に含まれていません。</translation>
    </message>
    <message>
        <source>An input field is missing its key.</source>
        <translation>入力フィールドのキーがありません。</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; has an unsupported type &apos;%2&apos;. Use string, int, float, bool or choice.</source>
        <translation>入力フィールド「%1」の型「%2」はサポートされていません。string、int、float、bool、choice のいずれかを使用してください。</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; is duplicated.</source>
        <translation>入力フィールド「%1」が重複しています。</translation>
    </message>
    <message>
        <source>An input form cannot have more than 64 fields.</source>
        <translation>入力フォームのフィールドは 64 個までです。</translation>
    </message>
    <message>
        <source>Input form field #%1 must be a table.</source>
        <translation>入力フォームのフィールド #%1 はテーブルである必要があります。</translation>
    </message>
    <message>
        <source>Input form &apos;fields&apos; must contain tables keyed by field name.</source>
        <translation>入力フォームの &apos;fields&apos; には、フィールド名をキーとするテーブルが必要です。</translation>
    </message>
    <message>
        <source>tessary.input.form expects a table with title, text and fields.</source>
        <translation>tessary.input.form には title、text、fields を含むテーブルを渡してください。</translation>
    </message>
    <message>
        <source>Input form &apos;fields&apos; must be a table.</source>
        <translation>入力フォームの &apos;fields&apos; はテーブルである必要があります。</translation>
    </message>
    <message>
        <source>Move distance must be finite.</source>
        <translation>移動距離は有限の値である必要があります。</translation>
    </message>
    <message>
        <source>Target position must be finite.</source>
        <translation>移動先の位置は有限の値である必要があります。</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; must be a finite number.</source>
        <translation>プロパティ「%1」は有限の数値である必要があります。</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; must hold finite numbers.</source>
        <translation>プロパティ「%1」には有限の数値が必要です。</translation>
    </message>
    <message>
        <source>Item has an invalid scale.</source>
        <translation>アイテムの拡大率が無効です。</translation>
    </message>
    <message>
        <source>Rotation must be a finite number.</source>
        <translation>回転角度は有限の数値である必要があります。</translation>
    </message>
    <message>
        <source>Scale factor must be a finite number greater than zero.</source>
        <translation>拡大率は 0 より大きい有限の数値である必要があります。</translation>
    </message>
    <message>
        <source>Point must be finite.</source>
        <translation>点は有限の値である必要があります。</translation>
    </message>
    <message>
        <source>Point must be a table with numeric x and y, or an item.</source>
        <translation>点は数値の x と y を持つテーブル、またはアイテムである必要があります。</translation>
    </message>
    <message>
        <source>Unknown arrangement mode &apos;%1&apos;; use %2.</source>
        <translation>不明な整列モード &apos;%1&apos; です。%2 のいずれかを使用してください。</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; is out of range.</source>
        <translation>プロパティ「%1」が範囲外です。</translation>
    </message>
    <message>
        <source>The item would be moved or scaled out of the range a board can hold.</source>
        <translation>アイテムを移動または拡大縮小すると、ボードで扱える範囲外になります。</translation>
    </message>
    <message>
        <source>Colour channels r, g, b and a must be numbers from 0 to 255.</source>
        <translation>色のチャンネル r、g、b、a は 0 から 255 までの数値で指定してください。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour.</source>
        <translation>&apos;%1&apos; は色ではありません。</translation>
    </message>
    <message>
        <source>Spacing must be a number from %1 to %2.</source>
        <translation>間隔は %1 から %2 までの数値で指定してください。</translation>
    </message>
    <message>
        <source>%1 is a folder: import the files in it instead.</source>
        <translation>%1 はフォルダーです。代わりにその中のファイルをインポートしてください。</translation>
    </message>
    <message>
        <source>Unknown alignment &apos;%1&apos;; use %2.</source>
        <translation>不明な揃え方 &apos;%1&apos; です。%2 のいずれかを使用してください。</translation>
    </message>
    <message>
        <source>Unknown orientation &apos;%1&apos;; use %2.</source>
        <translation>不明な方向 &apos;%1&apos; です。%2 のいずれかを使用してください。</translation>
    </message>
    <message>
        <source>%1 was not imported: a board does not take this kind of file.</source>
        <translation>%1 はインポートされませんでした。ボードはこの種類のファイルを扱えません。</translation>
    </message>
    <message>
        <source>%1 was not imported: it does not exist.</source>
        <translation>%1 はインポートされませんでした。ファイルが存在しません。</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; must name a file of a kind this item shows.</source>
        <translation>プロパティ「%1」には、このアイテムが表示できる種類のファイルを指定する必要があります。</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Start searching...</source>
        <translation>検索を開始...</translation>
    </message>
</context>
<context>
    <name>SearchLineEdit</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
</context>
<context>
    <name>SvgItem</name>
    <message>
        <source>The drawing could not be saved</source>
        <translation>描画を保存できませんでした</translation>
    </message>
</context>
<context>
    <name>TabSwitcherPopup</name>
    <message>
        <source>Open boards</source>
        <translation>開いているボード</translation>
    </message>
</context>
<context>
    <name>TessaryApplication</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Checker</source>
        <translation>チェッカー</translation>
    </message>
    <message>
        <source>Canvas background type</source>
        <translation>キャンバスの背景の種類</translation>
    </message>
    <message>
        <source>Use with caution, as this setting affects canvas performance. None is fastest</source>
        <translation>キャンバスのパフォーマンスに影響するため、注意して使用してください。[なし] が最も高速です</translation>
    </message>
    <message>
        <source>Draw borders</source>
        <translation>枠線を描画</translation>
    </message>
    <message>
        <source>Draw borders around images, pdfs, videos and gifs</source>
        <translation>画像、PDF、動画、GIF の周囲に枠線を描画します</translation>
    </message>
    <message>
        <source>Image border color</source>
        <translation>画像の枠線の色</translation>
    </message>
    <message>
        <source>Border color for image items</source>
        <translation>画像アイテムの枠線の色</translation>
    </message>
    <message>
        <source>GIF border color</source>
        <translation>GIF の枠線の色</translation>
    </message>
    <message>
        <source>Border color for GIF items</source>
        <translation>GIF アイテムの枠線の色</translation>
    </message>
    <message>
        <source>Video border color</source>
        <translation>動画の枠線の色</translation>
    </message>
    <message>
        <source>Border color for video items</source>
        <translation>動画アイテムの枠線の色</translation>
    </message>
    <message>
        <source>PDF border color</source>
        <translation>PDF の枠線の色</translation>
    </message>
    <message>
        <source>Border color for PDF items</source>
        <translation>PDF アイテムの枠線の色</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>枠線の幅</translation>
    </message>
    <message>
        <source>Width of the media item borders in pixels</source>
        <translation>メディアアイテムの枠線の幅 (ピクセル)</translation>
    </message>
    <message>
        <source>Draw group borders</source>
        <translation>グループの枠線を描画</translation>
    </message>
    <message>
        <source>Draw borders around groups</source>
        <translation>グループの周囲に枠線を描画します</translation>
    </message>
    <message>
        <source>Show icons in menus</source>
        <translation>メニューにアイコンを表示</translation>
    </message>
    <message>
        <source>Show icons next to menu items. This requires app restart.</source>
        <translation>メニュー項目の横にアイコンを表示します。アプリの再起動が必要です。</translation>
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
        <translation>シークバーのサイズ</translation>
    </message>
    <message>
        <source>How wide seek slider is, wider - more accurate scrubbing</source>
        <translation>シークバーの幅です。幅が広いほど正確にスクラブできます</translation>
    </message>
    <message>
        <source>Use dedicated panel for playback controls</source>
        <translation>再生コントロールに専用パネルを使用</translation>
    </message>
    <message>
        <source>Show playback controls for videos, gifs, pdfs and audio in a separate panel below the selection instead of inside the properties panel</source>
        <translation>動画、GIF、PDF、オーディオの再生コントロールを、プロパティパネル内ではなく選択範囲の下の専用パネルに表示します</translation>
    </message>
    <message>
        <source>Auto-hide properties panel</source>
        <translation>プロパティパネルを自動的に隠す</translation>
    </message>
    <message>
        <source>Hide the properties panel and the playback controls after the mouse is not moved for the configured time.</source>
        <translation>マウスが設定した時間動かないと、プロパティパネルと再生コントロールを隠します。</translation>
    </message>
    <message>
        <source>Auto-hide delay (in seconds)</source>
        <translation>自動的に隠すまでの時間 (秒)</translation>
    </message>
    <message>
        <source>Seconds of stationary mouse before the properties panel is hidden</source>
        <translation>マウスが静止してからプロパティパネルを隠すまでの秒数</translation>
    </message>
    <message>
        <source>Resize border width</source>
        <translation>サイズ変更用の境界の幅</translation>
    </message>
    <message>
        <source>Width of the resize border when window is in frameless mode</source>
        <translation>ウィンドウがフレームレスモードのときに、サイズ変更に使う境界の幅</translation>
    </message>
    <message>
        <source>Move window threshold</source>
        <translation>ウィンドウ移動のしきい値</translation>
    </message>
    <message>
        <source>Threshold in pixels when to start moving window after click</source>
        <translation>クリック後にウィンドウの移動を開始するまでのしきい値 (ピクセル)</translation>
    </message>
    <message>
        <source>Keep top bar in frameless mode</source>
        <translation>フレームレスモードでトップバーを表示</translation>
    </message>
    <message>
        <source>Keep top bar visible when window is in frameless mode</source>
        <translation>ウィンドウがフレームレスモードのときもトップバーを表示したままにします</translation>
    </message>
    <message>
        <source>Title bar auto hide</source>
        <translation>タイトルバーを自動的に隠す</translation>
    </message>
    <message>
        <source>Automatically hide title bar when mouse is not near it</source>
        <translation>マウスがタイトルバーの近くにないときは自動的に隠します</translation>
    </message>
    <message>
        <source>Show board tabs</source>
        <translation>ボードのタブを表示</translation>
    </message>
    <message>
        <source>To the right of the pointer</source>
        <translation>ポインターの右側</translation>
    </message>
    <message>
        <source>To the left of the pointer</source>
        <translation>ポインターの左側</translation>
    </message>
    <message>
        <source>Context menus position</source>
        <translation>コンテキストメニューの位置</translation>
    </message>
    <message>
        <source>On which side from the pointer to show context menu</source>
        <translation>ポインターのどちら側にコンテキストメニューを表示するか</translation>
    </message>
    <message>
        <source>When enabled, a copy is stored in the board folder so the board is portable. When disabled, the original file is referenced in place.</source>
        <translation>オンにすると、ボードフォルダーにコピーを保存するため、ボードを持ち運べるようになります。オフにすると、元のファイルをその場所のまま参照します。</translation>
    </message>
    <message>
        <source>Copy images into board folder</source>
        <translation>画像をボードフォルダーにコピー</translation>
    </message>
    <message>
        <source>Copy GIFs into board folder</source>
        <translation>GIF をボードフォルダーにコピー</translation>
    </message>
    <message>
        <source>Copy videos into board folder</source>
        <translation>動画をボードフォルダーにコピー</translation>
    </message>
    <message>
        <source>Copy audio into board folder</source>
        <translation>オーディオをボードフォルダーにコピー</translation>
    </message>
    <message>
        <source>Copy PDFs into board folder</source>
        <translation>PDF をボードフォルダーにコピー</translation>
    </message>
    <message>
        <source>Copy SVG files into board folder</source>
        <translation>SVG ファイルをボードフォルダーにコピー</translation>
    </message>
    <message>
        <source>Warn when deleting files outside the board folder</source>
        <translation>ボードフォルダー外のファイルを削除するときに警告</translation>
    </message>
    <message>
        <source>Show a confirmation when Delete with File would leave files outside the board folder untouched.</source>
        <translation>[ファイルごと削除] でボードフォルダー外のファイルが削除されずに残る場合に、確認を表示します。</translation>
    </message>
    <message>
        <source>Projects location</source>
        <translation>プロジェクトの場所</translation>
    </message>
    <message>
        <source>Folder where all your projects are saved.</source>
        <translation>すべてのプロジェクトを保存するフォルダー。</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>確認する</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Unsaved board behavior</source>
        <translation>未保存のボードの扱い</translation>
    </message>
    <message>
        <source>What to do when closing the board without saving</source>
        <translation>ボードを保存せずに閉じるときの動作</translation>
    </message>
    <message>
        <source>Auto open last scene on startup</source>
        <translation>起動時に前回のボードを自動的に開く</translation>
    </message>
    <message>
        <source>Automatically open the last scene you worked on</source>
        <translation>前回作業したボードを自動的に開きます</translation>
    </message>
    <message>
        <source>Number of recent opened files</source>
        <translation>最近使ったファイルの数</translation>
    </message>
    <message>
        <source>Number of recent opened files to remember</source>
        <translation>記憶しておく最近使ったファイルの数</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>自動保存</translation>
    </message>
    <message>
        <source>Automatically save the current scene</source>
        <translation>現在のボードを自動的に保存します</translation>
    </message>
    <message>
        <source>Autosave delay</source>
        <translation>自動保存までの時間</translation>
    </message>
    <message>
        <source>Seconds to wait after first change before autosaving</source>
        <translation>最初の変更から自動保存までに待つ秒数</translation>
    </message>
    <message>
        <source>Image LOD cache location</source>
        <translation>画像の LOD キャッシュの場所</translation>
    </message>
    <message>
        <source>Folder for image level-of-detail disk cache. Leave empty for default location.</source>
        <translation>画像の詳細レベル (LOD) のディスクキャッシュを保存するフォルダー。空欄にすると既定の場所を使います。</translation>
    </message>
    <message>
        <source>Increase brush size</source>
        <translation>ブラシサイズを大きく</translation>
    </message>
    <message>
        <source>Increas brush size shortcut</source>
        <translation>ブラシサイズを大きくするショートカット</translation>
    </message>
    <message>
        <source>Decrease brush size</source>
        <translation>ブラシサイズを小さく</translation>
    </message>
    <message>
        <source>Decrease brush size shortcut</source>
        <translation>ブラシサイズを小さくするショートカット</translation>
    </message>
    <message>
        <source>Brush radius key</source>
        <translation>ブラシの半径キー</translation>
    </message>
    <message>
        <source>Hold this key and move pointer to change brush radius</source>
        <translation>このキーを押したままポインターを動かすと、ブラシの半径を変更できます</translation>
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
        <translation>ブラシの半径をドラッグする方向</translation>
    </message>
    <message>
        <source>Move pointer vertically or horizontally to change brush radius</source>
        <translation>ポインターを上下または左右に動かしてブラシの半径を変更します</translation>
    </message>
    <message>
        <source>Invert brush size drag direction</source>
        <translation>ブラシサイズのドラッグ方向を反転</translation>
    </message>
    <message>
        <source>When changing brush radius with mouse drag, swap drag direction</source>
        <translation>マウスのドラッグでブラシの半径を変更するときに、ドラッグの向きを入れ替えます</translation>
    </message>
    <message>
        <source>Invert trackpad pan</source>
        <translation>トラックパッドのパンを反転</translation>
    </message>
    <message>
        <source>Invert panning direction when using touch</source>
        <translation>タッチ操作時のパンの方向を反転します</translation>
    </message>
    <message>
        <source>Invert slider scroll direction</source>
        <translation>スライダーのスクロール方向を反転</translation>
    </message>
    <message>
        <source>Scroll up decreases the value and scroll down increases it on sliders.</source>
        <translation>スライダー上で上にスクロールすると値が減り、下にスクロールすると値が増えます。</translation>
    </message>
    <message>
        <source>Snapping grid size</source>
        <translation>スナップグリッドのサイズ</translation>
    </message>
    <message>
        <source>Distance for snapping (in scene space)</source>
        <translation>スナップする距離 (シーン空間)</translation>
    </message>
    <message>
        <source>Gizmo drag threshold</source>
        <translation>ギズモのドラッグしきい値</translation>
    </message>
    <message>
        <source>Drag distance after which, items translation starts</source>
        <translation>この距離を超えてドラッグすると、アイテムの移動が始まります</translation>
    </message>
    <message>
        <source>Alternative pan shortcut</source>
        <translation>パンの代替ショートカット</translation>
    </message>
    <message>
        <source>Another shortcut for panning, useful when working with graphics and display tablets</source>
        <translation>パン用のもう 1 つのショートカット。ペンタブレットや液晶タブレットを使うときに便利です</translation>
    </message>
    <message>
        <source>Alternative zoom shortcut</source>
        <translation>ズームの代替ショートカット</translation>
    </message>
    <message>
        <source>Another shortcut for zooming, useful when working with graphics and display tablets</source>
        <translation>ズーム用のもう 1 つのショートカット。ペンタブレットや液晶タブレットを使うときに便利です</translation>
    </message>
    <message>
        <source>Alternative zoom axis</source>
        <translation>代替ズームの軸</translation>
    </message>
    <message>
        <source>Direction for zoom axis when using alternative zoom</source>
        <translation>代替ズームを使うときのズーム軸の方向</translation>
    </message>
    <message>
        <source>Drag duplicate</source>
        <translation>ドラッグで複製</translation>
    </message>
    <message>
        <source>A shortcut to quickly duplicate items under mouse by dragging them</source>
        <translation>マウスの下にあるアイテムをドラッグですばやく複製するショートカット</translation>
    </message>
    <message>
        <source>Focus on item</source>
        <translation>アイテムにフォーカス</translation>
    </message>
    <message>
        <source>Right mouse click</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <source>Double click action</source>
        <translation>ダブルクリックの動作</translation>
    </message>
    <message>
        <source>What to do on double click</source>
        <translation>ダブルクリックしたときの動作</translation>
    </message>
    <message>
        <source>Bring images to front when clicked</source>
        <translation>クリック時に画像を最前面へ移動</translation>
    </message>
    <message>
        <source>Bring videos to front when clicked</source>
        <translation>クリック時に動画を最前面へ移動</translation>
    </message>
    <message>
        <source>Bring text to front when clicked</source>
        <translation>クリック時にテキストを最前面へ移動</translation>
    </message>
    <message>
        <source>Bring GIFs to front when clicked</source>
        <translation>クリック時に GIF を最前面へ移動</translation>
    </message>
    <message>
        <source>Bring lines to front when clicked</source>
        <translation>クリック時に線を最前面へ移動</translation>
    </message>
    <message>
        <source>Bring SVG items to front when clicked</source>
        <translation>クリック時に SVG アイテムを最前面へ移動</translation>
    </message>
    <message>
        <source>Bring groups to front when clicked</source>
        <translation>クリック時にグループを最前面へ移動</translation>
    </message>
    <message>
        <source>Bring shapes to front when clicked</source>
        <translation>クリック時に図形を最前面へ移動</translation>
    </message>
    <message>
        <source>Bring PDF items to front when clicked</source>
        <translation>クリック時に PDF アイテムを最前面へ移動</translation>
    </message>
    <message>
        <source>Automatically reencode unsupported codecs</source>
        <translation>サポートされていないコーデックを自動的に再エンコード</translation>
    </message>
    <message>
        <source>Automatically reencode videos with unsupported codecs (e.g. AV1, VP9) to H.264 for smooth playback</source>
        <translation>サポートされていないコーデック (AV1、VP9 など) の動画を、スムーズに再生できるよう自動的に H.264 に再エンコードします</translation>
    </message>
    <message>
        <source>Auto arrange added images</source>
        <translation>追加した画像を自動的に配置</translation>
    </message>
    <message>
        <source>Best Fit Decreasing Width</source>
        <translation>幅降順ベストフィット</translation>
    </message>
    <message>
        <source>Best Fit Decreasing Height</source>
        <translation>高さ降順ベストフィット</translation>
    </message>
    <message>
        <source>Maximal Empty Rectangles</source>
        <translation>最大空き矩形</translation>
    </message>
    <message>
        <source>Addition date</source>
        <translation>追加日</translation>
    </message>
    <message>
        <source>File creation date</source>
        <translation>ファイルの作成日</translation>
    </message>
    <message>
        <source>File modification date</source>
        <translation>ファイルの更新日</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Arrange items algorithm</source>
        <translation>アイテムの配置アルゴリズム</translation>
    </message>
    <message>
        <source>Arrange items spacing</source>
        <translation>アイテムの配置間隔</translation>
    </message>
    <message>
        <source>Spacing between arranged items</source>
        <translation>配置したアイテム同士の間隔</translation>
    </message>
    <message>
        <source>Randomize rotation angle</source>
        <translation>ランダム回転の角度</translation>
    </message>
    <message>
        <source>Angle to use for &apos;Randomize Rotation&apos; command</source>
        <translation>[ランダムに回転] コマンドで使用する角度</translation>
    </message>
    <message>
        <source>Select note text on edit</source>
        <translation>編集時にノートのテキストを選択</translation>
    </message>
    <message>
        <source>Select all text when start editing text item</source>
        <translation>テキストアイテムの編集を開始するときに、すべてのテキストを選択します</translation>
    </message>
    <message>
        <source>Video long jump duration (seconds)</source>
        <translation>動画のロングジャンプの長さ (秒)</translation>
    </message>
    <message>
        <source>How many seconds to jump when using frame jump on videos</source>
        <translation>動画でフレームジャンプを使うときにジャンプする秒数</translation>
    </message>
    <message>
        <source>Video wheel jump duration (seconds)</source>
        <translation>動画のホイールジャンプの長さ (秒)</translation>
    </message>
    <message>
        <source>How many seconds to jump when scrolling the mouse wheel over a video seek slider</source>
        <translation>動画のシークバー上でマウスホイールを回したときにジャンプする秒数</translation>
    </message>
    <message>
        <source>GIF long jump frames</source>
        <translation>GIF のロングジャンプのフレーム数</translation>
    </message>
    <message>
        <source>How many frames to jump when using frame jump on GIFs</source>
        <translation>GIF でフレームジャンプを使うときにジャンプするフレーム数</translation>
    </message>
    <message>
        <source>GIF wheel jump frames</source>
        <translation>GIF のホイールジャンプのフレーム数</translation>
    </message>
    <message>
        <source>How many frames to jump when scrolling the mouse wheel over a GIF seek slider</source>
        <translation>GIF のシークバー上でマウスホイールを回したときにジャンプするフレーム数</translation>
    </message>
    <message>
        <source>PDF long jump pages</source>
        <translation>PDF のロングジャンプのページ数</translation>
    </message>
    <message>
        <source>How many pages to jump when using frame jump on PDFs</source>
        <translation>PDF でフレームジャンプを使うときにジャンプするページ数</translation>
    </message>
    <message>
        <source>PDF wheel jump pages</source>
        <translation>PDF のホイールジャンプのページ数</translation>
    </message>
    <message>
        <source>How many pages to jump when scrolling the mouse wheel over a PDF seek slider</source>
        <translation>PDF のシークバー上でマウスホイールを回したときにジャンプするページ数</translation>
    </message>
    <message>
        <source>Audio long jump duration (seconds)</source>
        <translation>オーディオのロングジャンプの長さ (秒)</translation>
    </message>
    <message>
        <source>How many seconds to jump when using frame jump on audio items</source>
        <translation>オーディオアイテムでフレームジャンプを使うときにジャンプする秒数</translation>
    </message>
    <message>
        <source>Audio wheel jump duration (seconds)</source>
        <translation>オーディオのホイールジャンプの長さ (秒)</translation>
    </message>
    <message>
        <source>How many seconds to jump when scrolling the mouse wheel over an audio seek slider</source>
        <translation>オーディオのシークバー上でマウスホイールを回したときにジャンプする秒数</translation>
    </message>
    <message>
        <source>Auto downscale large images</source>
        <translation>大きな画像を自動的に縮小</translation>
    </message>
    <message>
        <source>Max dimension</source>
        <translation>最大サイズ</translation>
    </message>
    <message>
        <source>If image width or height is larger than this value, it will be resized down. Aspect ratio will be preserved</source>
        <translation>画像の幅または高さがこの値より大きい場合は縮小されます。縦横比は維持されます</translation>
    </message>
    <message>
        <source>Suggest to trim long videos</source>
        <translation>長い動画のトリムを提案</translation>
    </message>
    <message>
        <source>Suggest to trim videos by duration</source>
        <translation>長さに応じて動画のトリムを提案します</translation>
    </message>
    <message>
        <source>Trim video max duration (in minutes)</source>
        <translation>トリムを提案する動画の長さ (分)</translation>
    </message>
    <message>
        <source>Open trim editor when videos longer than given number of minutes dragged onto canvas</source>
        <translation>指定した分数より長い動画をキャンバスにドラッグしたときに、トリムエディターを開きます</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>バイリニア</translation>
    </message>
    <message>
        <source>NearestNeighbor</source>
        <translation>ニアレストネイバー</translation>
    </message>
    <message>
        <source>Image sampling type</source>
        <translation>画像のサンプリング方式</translation>
    </message>
    <message>
        <source>Default image sampling type</source>
        <translation>既定の画像のサンプリング方式</translation>
    </message>
    <message>
        <source>Play one video at a time</source>
        <translation>一度に 1 つの動画だけを再生</translation>
    </message>
    <message>
        <source>Stop other videos when a new one starts playing. To keep canvas performance smooth. And lower video memory usage</source>
        <translation>新しい動画の再生を始めたら、ほかの動画を停止します。キャンバスの動作を滑らかに保ち、ビデオメモリの使用量を抑えます</translation>
    </message>
    <message>
        <source>Play one audio at a time</source>
        <translation>一度に 1 つのオーディオだけを再生</translation>
    </message>
    <message>
        <source>Stop other audio items when a new one starts playing. Lower canvas memory usage</source>
        <translation>新しいオーディオの再生を始めたら、ほかのオーディオアイテムを停止します。キャンバスのメモリ使用量を抑えます</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>描画</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>アイテム</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>パフォーマンス</translation>
    </message>
    <message>
        <source>Saving / Loading</source>
        <translation>保存/読み込み</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Scripting</source>
        <translation>スクリプト</translation>
    </message>
    <message>
        <source>Script Editor</source>
        <translation>スクリプトエディター</translation>
    </message>
    <message>
        <source>Enable scripting</source>
        <translation>スクリプトを有効化</translation>
    </message>
    <message>
        <source>Allow Luau scripts and script plugins to run.</source>
        <translation>Luau スクリプトとスクリプトプラグインの実行を許可します。</translation>
    </message>
    <message>
        <source>Script search paths</source>
        <translation>スクリプトの検索パス</translation>
    </message>
    <message>
        <source>Folders scanned for plugin.json manifests. The user scripts folder is always included.</source>
        <translation>plugin.json マニフェストを探すフォルダー。ユーザースクリプトのフォルダーは常に含まれます。</translation>
    </message>
    <message>
        <source>Load trusted plugins on startup</source>
        <translation>起動時に信頼済みのプラグインを読み込む</translation>
    </message>
    <message>
        <source>Load plugins that were already approved. New plugins ask for permission the first time they are seen.</source>
        <translation>すでに承認したプラグインを読み込みます。新しいプラグインは、最初に見つかったときに許可を求めます。</translation>
    </message>
    <message>
        <source>Script timeout (ms)</source>
        <translation>スクリプトのタイムアウト (ミリ秒)</translation>
    </message>
    <message>
        <source>Maximum time a script may run before it is interrupted.</source>
        <translation>スクリプトが中断されるまでに実行できる最大時間。</translation>
    </message>
    <message>
        <source>Show console on script error</source>
        <translation>スクリプトのエラー時にコンソールを表示</translation>
    </message>
    <message>
        <source>Open the Script Console when a script fails.</source>
        <translation>スクリプトが失敗したときにスクリプトコンソールを開きます。</translation>
    </message>
    <message>
        <source>Enable automation server</source>
        <translation>オートメーションサーバーを有効化</translation>
    </message>
    <message>
        <source>Listen on 127.0.0.1 for editor and LLM automation clients. Disabled by default.</source>
        <translation>エディターや LLM のオートメーションクライアント向けに 127.0.0.1 で待ち受けます。既定ではオフです。</translation>
    </message>
    <message>
        <source>Automation server port</source>
        <translation>オートメーションサーバーのポート</translation>
    </message>
    <message>
        <source>0 chooses a random loopback port at startup.</source>
        <translation>0 にすると、起動時にループバックのポートをランダムに選びます。</translation>
    </message>
    <message>
        <source>Allow remote scripts to edit the board</source>
        <translation>リモートスクリプトによるボードの編集を許可</translation>
    </message>
    <message>
        <source>When disabled, remote scripts can inspect the board but cannot change it.</source>
        <translation>オフにすると、リモートスクリプトはボードを調べることはできますが、変更はできません。</translation>
    </message>
    <message>
        <source>New Script</source>
        <translation>新しいスクリプト</translation>
    </message>
    <message>
        <source>Create a new script tab.</source>
        <translation>新しいスクリプトタブを作成します。</translation>
    </message>
    <message>
        <source>Open Script</source>
        <translation>スクリプトを開く</translation>
    </message>
    <message>
        <source>Open a script in a new tab.</source>
        <translation>スクリプトを新しいタブで開きます。</translation>
    </message>
    <message>
        <source>Save Script</source>
        <translation>スクリプトを保存</translation>
    </message>
    <message>
        <source>Save the active script.</source>
        <translation>アクティブなスクリプトを保存します。</translation>
    </message>
    <message>
        <source>Save Script As</source>
        <translation>スクリプトに名前を付けて保存</translation>
    </message>
    <message>
        <source>Save the active script as...</source>
        <translation>アクティブなスクリプトに名前を付けて保存します...</translation>
    </message>
    <message>
        <source>Close Script Tab</source>
        <translation>スクリプトタブを閉じる</translation>
    </message>
    <message>
        <source>Close the active script tab.</source>
        <translation>アクティブなスクリプトタブを閉じます。</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>スクリプトを実行</translation>
    </message>
    <message>
        <source>Run the selection or the whole script.</source>
        <translation>選択範囲またはスクリプト全体を実行します。</translation>
    </message>
    <message>
        <source>Run Selection</source>
        <translation>選択範囲を実行</translation>
    </message>
    <message>
        <source>Run the selected text.</source>
        <translation>選択したテキストを実行します。</translation>
    </message>
    <message>
        <source>Clear Output</source>
        <translation>出力をクリア</translation>
    </message>
    <message>
        <source>Clear the output pane.</source>
        <translation>出力ペインをクリアします。</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>クイックヘルプ</translation>
    </message>
    <message>
        <source>Show or hide the Quick Help panel.</source>
        <translation>クイックヘルプパネルを表示/非表示にします。</translation>
    </message>
    <message>
        <source>Toggle Output Panel</source>
        <translation>出力パネルを切り替え</translation>
    </message>
    <message>
        <source>Show or hide the script output panel.</source>
        <translation>スクリプトの出力パネルを表示/非表示にします。</translation>
    </message>
    <message>
        <source>Color sampler key</source>
        <translation>カラーサンプラーのキー</translation>
    </message>
    <message>
        <source>Hold this key and left click, to start sample color on canvas</source>
        <translation>このキーを押したまま左クリックすると、キャンバス上の色のサンプリングを開始します</translation>
    </message>
    <message>
        <source>Item type hint key</source>
        <translation>アイテムの種類ヒントのキー</translation>
    </message>
    <message>
        <source>Hold this key to temporarily show item type hints</source>
        <translation>このキーを押している間、アイテムの種類のヒントを表示します</translation>
    </message>
    <message>
        <source>Auto check for updates</source>
        <translation>アップデートを自動的に確認</translation>
    </message>
    <message>
        <source>Automatically check for updates on startup</source>
        <translation>起動時にアップデートを自動的に確認します</translation>
    </message>
    <message>
        <source>Check interval (days)</source>
        <translation>確認の間隔 (日)</translation>
    </message>
    <message>
        <source>How often to check for updates</source>
        <translation>アップデートを確認する頻度</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>User interface language</source>
        <translation>ユーザーインターフェイスの言語</translation>
    </message>
    <message>
        <source>Confirm project category deletion</source>
        <translation>プロジェクトのカテゴリを削除するときに確認</translation>
    </message>
    <message>
        <source>Show confirmation dialog when project projects category is being deleted</source>
        <translation>プロジェクトのカテゴリを削除するときに確認ダイアログを表示します</translation>
    </message>
    <message>
        <source>Media Editing</source>
        <translation>メディア編集</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source> e.g. </source>
        <translation>)。例: </translation>
    </message>
    <message>
        <source>Warning: Using cookies may risk your account being blocked.</source>
        <translation>警告: Cookie を使用すると、アカウントがブロックされるおそれがあります。</translation>
    </message>
    <message>
        <source>Only pass cookies if you know what you are doing.</source>
        <translation>Cookie を渡すのは、その意味を理解している場合だけにしてください。</translation>
    </message>
    <message>
        <source>Social media downloader proxy</source>
        <translation>ソーシャルメディアダウンローダーのプロキシ</translation>
    </message>
    <message>
        <source>Proxy server for </source>
        <translation>プロキシサーバー (</translation>
    </message>
    <message>
        <source>Social media downloader extra arguments</source>
        <translation>ソーシャルメディアダウンローダーの追加引数</translation>
    </message>
    <message>
        <source>Extra arguments for </source>
        <translation>追加の引数 (</translation>
    </message>
    <message>
        <source>Social media downloader format selection arguments</source>
        <translation>ソーシャルメディアダウンローダーのフォーマット選択引数</translation>
    </message>
    <message>
        <source>Format selection arguments for </source>
        <translation>フォーマット選択の引数 (</translation>
    </message>
    <message>
        <source>Social media downloader format sorting arguments</source>
        <translation>ソーシャルメディアダウンローダーのフォーマット並べ替え引数</translation>
    </message>
    <message>
        <source>Format sorting arguments for </source>
        <translation>フォーマット並べ替えの引数 (</translation>
    </message>
    <message>
        <source>Download media (yt-dlp)</source>
        <translation>メディアをダウンロード (yt-dlp)</translation>
    </message>
    <message>
        <source>Create link card</source>
        <translation>リンクカードを作成</translation>
    </message>
    <message>
        <source>Default action for dropped web links</source>
        <translation>ドロップされた Web リンクの既定の動作</translation>
    </message>
    <message>
        <source>What happens when a web URL is dropped or pasted onto the board. Hold Ctrl while dropping to choose per drop.</source>
        <translation>Web URL をボードにドロップまたは貼り付けたときの動作。ドロップ時に Ctrl キーを押したままにすると、その都度選べます。</translation>
    </message>
    <message>
        <source>Loading workspace...</source>
        <translation>ワークスペースを読み込み中...</translation>
    </message>
    <message>
        <source>Show tabs for open boards when more than one board is open. Next Tab still switches boards when tabs are hidden.</source>
        <translation>複数のボードを開いているときに、開いているボードのタブを表示します。タブを非表示にしても「次のタブ」でボードを切り替えられます。</translation>
    </message>
    <message>
        <source>Downscale large images that are stored in the project&apos;s folder (pasted, downloaded or copied in) to save disk space; linked files are left as they are</source>
        <translation>プロジェクトのフォルダーに保存される大きな画像 (貼り付け、ダウンロード、コピーしたもの) を縮小してディスク容量を節約します。リンクしたファイルはそのままです</translation>
    </message>
</context>
<context>
    <name>TodoItem</name>
    <message>
        <source>Edit To Do</source>
        <translation>ToDo を編集</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>ToDo</translation>
    </message>
</context>
<context>
    <name>UndoCommand</name>
    <message>
        <source>Add Item</source>
        <translation>アイテムを追加</translation>
    </message>
    <message>
        <source>Continue Drawing</source>
        <translation>描画を続ける</translation>
    </message>
    <message>
        <source>Merge Drawings</source>
        <translation>描画を結合</translation>
    </message>
    <message>
        <source>Group Items</source>
        <translation>アイテムをグループ化</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>グループ解除</translation>
    </message>
    <message>
        <source>Ungroup Items</source>
        <translation>アイテムのグループを解除</translation>
    </message>
    <message>
        <source>Add Items to Group</source>
        <translation>アイテムをグループに追加</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>アイテムを削除</translation>
    </message>
    <message>
        <source>Set HTML</source>
        <translation>HTML を設定</translation>
    </message>
    <message>
        <source>Set Current Frame</source>
        <translation>現在のフレームを設定</translation>
    </message>
    <message>
        <source>Set Properties</source>
        <translation>プロパティを設定</translation>
    </message>
    <message>
        <source>Move Edge Endpoint</source>
        <translation>接続線の端点を移動</translation>
    </message>
    <message>
        <source>Move Line Point</source>
        <translation>線の点を移動</translation>
    </message>
    <message>
        <source>Crop Item</source>
        <translation>アイテムを切り抜き</translation>
    </message>
    <message>
        <source>Set local pan and zoom</source>
        <translation>ローカルのパンとズームを設定</translation>
    </message>
    <message>
        <source>Set Property</source>
        <translation>プロパティを設定</translation>
    </message>
    <message>
        <source>Set Size</source>
        <translation>サイズを設定</translation>
    </message>
    <message>
        <source>Transform Items</source>
        <translation>アイテムを変形</translation>
    </message>
    <message>
        <source>Set Z Value</source>
        <translation>重なり順を設定</translation>
    </message>
    <message>
        <source>Delete items</source>
        <translation>アイテムを削除</translation>
    </message>
    <message>
        <source>Script: %1</source>
        <translation>スクリプト: %1</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Add Stroke</source>
        <translation>ストロークを追加</translation>
    </message>
    <message>
        <source>Erase stroke</source>
        <translation>ストロークを消去</translation>
    </message>
</context>
<context>
    <name>UndoView</name>
    <message>
        <source>Undo History</source>
        <translation>元に戻す履歴</translation>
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
        <translation>アップデートサービスが設定されていません。</translation>
    </message>
    <message>
        <source>Failed to check for updates</source>
        <translation>アップデートを確認できませんでした</translation>
    </message>
    <message>
        <source>Invalid response format</source>
        <translation>無効な応答形式</translation>
    </message>
    <message>
        <source>Received invalid response from update server</source>
        <translation>アップデートサーバーから無効な応答を受け取りました</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>アップデートの確認</translation>
    </message>
    <message>
        <source>You have the latest version!</source>
        <translation>最新バージョンを使用しています!</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>アップデートの確認に失敗しました</translation>
    </message>
    <message>
        <source>No update URL available</source>
        <translation>利用できるアップデートの URL がありません</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>ダウンロードエラー</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>アップデートをダウンロード中</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>ダウンロードに失敗しました</translation>
    </message>
    <message>
        <source>Failed to download update</source>
        <translation>アップデートをダウンロードできませんでした</translation>
    </message>
    <message>
        <source>Could not save downloaded file</source>
        <translation>ダウンロードしたファイルを保存できませんでした</translation>
    </message>
    <message>
        <source>Download verification failed. The file may be corrupted.</source>
        <translation>ダウンロードの検証に失敗しました。ファイルが破損している可能性があります。</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>検証に失敗しました</translation>
    </message>
    <message>
        <source>The update has been downloaded successfully. Would you like to install it now?</source>
        <translation>アップデートのダウンロードが完了しました。今すぐインストールしますか?</translation>
    </message>
    <message>
        <source>The application will close to complete the installation.</source>
        <translation>インストールを完了するため、アプリケーションを終了します。</translation>
    </message>
    <message>
        <source>Update Ready</source>
        <translation>アップデートの準備完了</translation>
    </message>
    <message>
        <source>Update Postponed</source>
        <translation>アップデートを延期しました</translation>
    </message>
    <message>
        <source>You can install the update later by running</source>
        <translation>後で次のファイルを実行すると、アップデートをインストールできます</translation>
    </message>
    <message>
        <source>Installation Failed</source>
        <translation>インストールに失敗しました</translation>
    </message>
    <message>
        <source>Failed to launch installer. Please run it manually from</source>
        <translation>インストーラーを起動できませんでした。次の場所から手動で実行してください</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>リリース日</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Critical Update</source>
        <translation>重要なアップデート</translation>
    </message>
    <message>
        <source>New Features</source>
        <translation>新機能</translation>
    </message>
    <message>
        <source>Improvements</source>
        <translation>改善点</translation>
    </message>
    <message>
        <source>Bug Fixes</source>
        <translation>バグ修正</translation>
    </message>
    <message>
        <source>New Version %1 is Available!</source>
        <translation>新しいバージョン %1 が利用可能です!</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>新機能と変更点</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>アップデートがあります</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>今すぐアップデート</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>このバージョンをスキップ</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>後で通知する</translation>
    </message>
    <message>
        <source>The update server did not answer.</source>
        <translation>アップデートサーバーから応答がありませんでした。</translation>
    </message>
    <message>
        <source>Downloading version %1...</source>
        <translation>バージョン %1 をダウンロードしています...</translation>
    </message>
    <message>
        <source>Downloaded %1 of %2</source>
        <translation>%2 中 %1 をダウンロード済み</translation>
    </message>
</context>
<context>
    <name>UrlDownloadItem</name>
    <message>
        <source>Download failed</source>
        <translation>ダウンロードに失敗しました</translation>
    </message>
</context>
<context>
    <name>VideoItem</name>
    <message>
        <source>Re-encoding to H.264...</source>
        <translation>H.264 に再エンコード中...</translation>
    </message>
    <message>
        <source>Loading frame...</source>
        <translation>フレームを読み込み中...</translation>
    </message>
    <message>
        <source>Unsupported codec - Re-encode required</source>
        <translation>サポートされていないコーデック - 再エンコードが必要です</translation>
    </message>
    <message>
        <source>This video cannot be read</source>
        <translation>この動画は読み込めません</translation>
    </message>
    <message>
        <source>Cancel Re-encoding</source>
        <translation>再エンコードをキャンセル</translation>
    </message>
    <message>
        <source>The video could not be re-encoded</source>
        <translation>動画を再エンコードできませんでした</translation>
    </message>
    <message>
        <source>Re-encode Video</source>
        <translation>動画を再エンコード</translation>
    </message>
</context>
<context>
    <name>VideoTrimEditor</name>
    <message>
        <source>Trim video</source>
        <translation>動画をトリム</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Target width:</source>
        <translation>目標の幅:</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>元のサイズ</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>1/2</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>1/4</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>フレーム数</translation>
    </message>
    <message>
        <source>Set start trim time to playback position</source>
        <translation>トリムの開始時間を再生位置に設定</translation>
    </message>
    <message>
        <source>Set end trim time to playback position</source>
        <translation>トリムの終了時間を再生位置に設定</translation>
    </message>
    <message>
        <source>Jump to:</source>
        <translation>ジャンプ先:</translation>
    </message>
    <message>
        <source>The length of this video cannot be read, so it cannot be trimmed.</source>
        <translation>この動画の長さを読み取れないため、トリムできません。</translation>
    </message>
</context>
<context>
    <name>VideoUtils</name>
    <message>
        <source>Process failed to start: %1</source>
        <translation>プロセスを開始できませんでした: %1</translation>
    </message>
    <message>
        <source>ffmpeg failed with exit code %1</source>
        <translation>ffmpeg が終了コード %1 で失敗しました</translation>
    </message>
    <message>
        <source>Could not write &apos;%1&apos;: %2</source>
        <translation>「%1」に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>Failed to save frame %1</source>
        <translation>フレーム %1 を保存できませんでした</translation>
    </message>
    <message>
        <source>No frames extracted</source>
        <translation>フレームが抽出されませんでした</translation>
    </message>
    <message>
        <source>Could not determine video properties</source>
        <translation>動画のプロパティを特定できませんでした</translation>
    </message>
    <message>
        <source>Palette generation failed: %1</source>
        <translation>パレットを生成できませんでした: %1</translation>
    </message>
    <message>
        <source>Could not create temporary file for in-place processing</source>
        <translation>インプレース処理用の一時ファイルを作成できませんでした</translation>
    </message>
    <message>
        <source>Could not determine video duration</source>
        <translation>動画の長さを特定できませんでした</translation>
    </message>
    <message>
        <source>Failed to get video duration: %1</source>
        <translation>動画の長さを取得できませんでした: %1</translation>
    </message>
    <message>
        <source>The video is already being re-encoded</source>
        <translation>この動画はすでに再エンコード中です</translation>
    </message>
    <message>
        <source>Operation cancelled</source>
        <translation>操作はキャンセルされました</translation>
    </message>
    <message>
        <source>VideoUtilsSubsystem not available</source>
        <translation>VideoUtilsSubsystem を利用できません</translation>
    </message>
    <message>
        <source>The range to trim is empty</source>
        <translation>トリムする範囲が空です</translation>
    </message>
    <message>
        <source>No name is free beside &apos;%1&apos; for the re-encoded video</source>
        <translation>再エンコードした動画に使える名前が「%1」と同じ場所にありません</translation>
    </message>
</context>
<context>
    <name>VideoUtilsSubsystem</name>
    <message>
        <source>Failed to query video info</source>
        <translation>動画の情報を取得できませんでした</translation>
    </message>
    <message>
        <source>Failed to extract first frame</source>
        <translation>最初のフレームを抽出できませんでした</translation>
    </message>
    <message>
        <source>Unsupported codec - re-encode to H.264</source>
        <translation>サポートされていないコーデック - H.264 に再エンコードしてください</translation>
    </message>
    <message>
        <source>Failed to extract frame</source>
        <translation>フレームを抽出できませんでした</translation>
    </message>
</context>
<context>
    <name>WebLinkItem</name>
    <message>
        <source>Fetching preview...</source>
        <translation>プレビューを取得中...</translation>
    </message>
    <message>
        <source>Preview unavailable</source>
        <translation>プレビューを利用できません</translation>
    </message>
</context>
<context>
    <name>WebLinkItemEditor</name>
    <message>
        <source>Open link in browser</source>
        <translation>リンクをブラウザーで開く</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Refresh preview</source>
        <translation>プレビューを更新</translation>
    </message>
    <message>
        <source>Edit title and description</source>
        <translation>タイトルと説明を編集</translation>
    </message>
    <message>
        <source>Replace preview image</source>
        <translation>プレビュー画像を置き換え</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>フッター</translation>
    </message>
    <message>
        <source>Show the site name and favicon strip at the bottom</source>
        <translation>下部にサイト名とファビコンの帯を表示します</translation>
    </message>
</context>
<context>
    <name>YtdlpUrlDragAndDropHandler</name>
    <message>
        <source>Download media (yt-dlp)</source>
        <translation>メディアをダウンロード (yt-dlp)</translation>
    </message>
    <message>
        <source>Create link card</source>
        <translation>リンクカードを作成</translation>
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
        <translation>オーディオを順番に再生</translation>
    </message>
    <message>
        <source>When enabled, audio items in this group play sequentially by Y position instead of looping</source>
        <translation>オンにすると、このグループ内のオーディオアイテムはループせず、Y 座標の順に続けて再生されます</translation>
    </message>
</context>
<context>
    <name>hx::compare::ComparisonActionSet</name>
    <message>
        <source>Play / Pause</source>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>前のフレーム</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>次のフレーム</translation>
    </message>
    <message>
        <source>Go to start</source>
        <translation>先頭へ移動</translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation>末尾へ移動</translation>
    </message>
    <message>
        <source>Jump back 10 frames</source>
        <translation>10 フレーム戻る</translation>
    </message>
    <message>
        <source>Jump forward 10 frames</source>
        <translation>10 フレーム進む</translation>
    </message>
    <message>
        <source>Show A only</source>
        <translation>A のみ表示</translation>
    </message>
    <message>
        <source>Show B only</source>
        <translation>B のみ表示</translation>
    </message>
    <message>
        <source>Wipe</source>
        <translation>ワイプ</translation>
    </message>
    <message>
        <source>Vertical divider</source>
        <translation>垂直の分割線</translation>
    </message>
    <message>
        <source>Horizontal divider</source>
        <translation>水平の分割線</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>Zoom to 100%</source>
        <translation>100% で表示</translation>
    </message>
    <message>
        <source>Swap A and B</source>
        <translation>A と B を入れ替え</translation>
    </message>
</context>
<context>
    <name>hx::compare::ComparisonViewport</name>
    <message>
        <source>Buffering...</source>
        <translation>バッファリング中...</translation>
    </message>
</context>
<context>
    <name>hx::compare::GifFrameSource</name>
    <message>
        <source>No GIF file path was provided.</source>
        <translation>GIF ファイルのパスが指定されていません。</translation>
    </message>
    <message>
        <source>Could not read GIF: %1</source>
        <translation>GIF を読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>GIF contains no frames.</source>
        <translation>GIF にフレームがありません。</translation>
    </message>
</context>
<context>
    <name>hx::compare::ImageFrameSource</name>
    <message>
        <source>No image file path was provided.</source>
        <translation>画像ファイルのパスが指定されていません。</translation>
    </message>
    <message>
        <source>Could not read image: %1</source>
        <translation>画像を読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>Could not decode image: %1</source>
        <translation>画像をデコードできませんでした: %1</translation>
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
        <translation>バッファリング中...</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Show version A only</source>
        <translation>バージョン A のみ表示</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Show version B only</source>
        <translation>バージョン B のみ表示</translation>
    </message>
    <message>
        <source>Wipe</source>
        <translation>ワイプ</translation>
    </message>
    <message>
        <source>Wipe comparison</source>
        <translation>ワイプで比較</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Vertical divider</source>
        <translation>垂直の分割線</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Horizontal divider</source>
        <translation>水平の分割線</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>入れ替え</translation>
    </message>
    <message>
        <source>Swap A and B</source>
        <translation>A と B を入れ替え</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>全体表示</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Zoom to 100%</source>
        <translation>100% で表示</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Dark checker</source>
        <translation>暗いチェッカー</translation>
    </message>
    <message>
        <source>Light checker</source>
        <translation>明るいチェッカー</translation>
    </message>
    <message>
        <source>Solid color</source>
        <translation>単色</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>Unsupported media type.</source>
        <translation>サポートされていないメディアの種類です。</translation>
    </message>
    <message>
        <source>Cannot Compare</source>
        <translation>比較できません</translation>
    </message>
    <message>
        <source>Cannot compare &quot;%1&quot;:
%2</source>
        <translation>「%1」を比較できません:
%2</translation>
    </message>
</context>
<context>
    <name>hx::compare::MediaFrameSource</name>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
</context>
<context>
    <name>hx::compare::VideoFrameSource</name>
    <message>
        <source>No video file path was provided.</source>
        <translation>動画ファイルのパスが指定されていません。</translation>
    </message>
    <message>
        <source>Could not open video: %1</source>
        <translation>動画を開けませんでした: %1</translation>
    </message>
</context>
<context>
    <name>hx::drawing</name>
    <message>
        <source>The drawing reaches too far across the board</source>
        <translation>描画がボード上で広がりすぎています</translation>
    </message>
</context>
<context>
    <name>hx::fileutils</name>
    <message>
        <source>The content could not be written</source>
        <translation>内容を書き込めませんでした</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>これはファイルではなくフォルダーです。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>これは通常のファイルではありません。</translation>
    </message>
</context>
<context>
    <name>hx::input::PointerBinding</name>
    <message>
        <source>Left MB</source>
        <comment>left mouse button, short</comment>
        <translation>左ボタン</translation>
    </message>
    <message>
        <source>Right MB</source>
        <comment>right mouse button, short</comment>
        <translation>右ボタン</translation>
    </message>
    <message>
        <source>Middle MB</source>
        <comment>middle mouse button, short</comment>
        <translation>中ボタン</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>mouse button</comment>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>mouse button</comment>
        <translation>進む</translation>
    </message>
    <message>
        <source>Task</source>
        <comment>mouse button</comment>
        <translation>タスク</translation>
    </message>
    <message>
        <source>Button %1</source>
        <comment>mouse button by number</comment>
        <translation>ボタン %1</translation>
    </message>
    <message>
        <source>Pen tip</source>
        <translation>ペン先</translation>
    </message>
    <message>
        <source>Pen barrel %1</source>
        <translation>ペンのサイドボタン %1</translation>
    </message>
    <message>
        <source>Pen button %1</source>
        <translation>ペンボタン %1</translation>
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
        <translation>このインストール環境ではオーディオと動画を再生できません</translation>
    </message>
</context>
<context>
    <name>hx::net::NetworkReply</name>
    <message>
        <source>The network is unavailable</source>
        <translation>ネットワークを利用できません</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>操作はキャンセルされました</translation>
    </message>
    <message>
        <source>The server did not answer in the time allowed</source>
        <translation>サーバーが制限時間内に応答しませんでした</translation>
    </message>
    <message>
        <source>The answer is larger than allowed</source>
        <translation>応答が上限を超えています</translation>
    </message>
</context>
<context>
    <name>hx::overlay::CompositionOverlayPickerDialog</name>
    <message>
        <source>Composition Overlay</source>
        <translation>構図オーバーレイ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Overlay category</source>
        <translation>オーバーレイのカテゴリ</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Flip X</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>太さ</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>線</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>塗り</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>塗りの色</translation>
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
        <translation>チェッカー</translation>
    </message>
    <message>
        <source>Show the transparency checkerboard instead of a solid color</source>
        <translation>単色の代わりに透明を示すチェッカーを表示します</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>境界線</translation>
    </message>
    <message>
        <source>Canvas boundary line</source>
        <translation>キャンバスの境界線</translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>境界線の色</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Restore the default canvas appearance</source>
        <translation>キャンバスの外観を既定に戻します</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>実線</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>破線</translation>
    </message>
</context>
<context>
    <name>hx::paint::ColorPopup</name>
    <message>
        <source>Current</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Pick custom color</source>
        <translation>カスタムの色を選択</translation>
    </message>
</context>
<context>
    <name>hx::paint::EditorTopBar</name>
    <message>
        <source>Canvas appearance</source>
        <translation>キャンバスの外観</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>タイムライン</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>全体表示</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Brush settings</source>
        <translation>ブラシ設定</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
</context>
<context>
    <name>hx::paint::KeyPropertiesDialog</name>
    <message>
        <source>Key Properties</source>
        <translation>キーフレームのプロパティ</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>ホールド</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>ホールド</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>フレーム数</translation>
    </message>
    <message>
        <source>Key at frame %1</source>
        <translation>フレーム %1 のキーフレーム</translation>
    </message>
    <message>
        <source>Keep this key&apos;s drawing visible on later frames</source>
        <translation>このキーフレームの描画を後続のフレームでも表示したままにします</translation>
    </message>
    <message>
        <source>Extra frames held after this key</source>
        <translation>このキーフレームの後にホールドする追加のフレーム数</translation>
    </message>
</context>
<context>
    <name>hx::paint::LayerPanel</name>
    <message>
        <source>Normal</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>乗算</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>スクリーン</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>オーバーレイ</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>比較 (暗)</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>比較 (明)</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>覆い焼きカラー</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>焼き込みカラー</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>ハードライト</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>ソフトライト</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>差の絶対値</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>除外</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>加算</translation>
    </message>
    <message>
        <source>Source Atop</source>
        <translation>ソースアトップ</translation>
    </message>
    <message>
        <source>Lighter</source>
        <translation>明るく</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>マスク</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Lock layer</source>
        <translation>レイヤーをロック</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Add White Mask</source>
        <translation>白のマスクを追加</translation>
    </message>
    <message>
        <source>Add Black Mask</source>
        <translation>黒のマスクを追加</translation>
    </message>
    <message>
        <source>%1 (locked)</source>
        <translation>%1 (ロック中)</translation>
    </message>
    <message>
        <source>Rename layer</source>
        <translation>レイヤー名の変更</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Edit Text...</source>
        <translation>テキストを編集...</translation>
    </message>
    <message>
        <source>Rasterize Text</source>
        <translation>テキストをラスタライズ</translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation>レイヤーを削除</translation>
    </message>
    <message>
        <source>The layer &quot;%1&quot; is locked. Remove it all the same?</source>
        <translation>レイヤー「%1」はロックされています。それでも削除しますか?</translation>
    </message>
    <message>
        <source>Layer not moved</source>
        <translation>レイヤーは移動されませんでした</translation>
    </message>
    <message>
        <source>A layer keeps its group: it can be moved among its neighbours only.</source>
        <translation>レイヤーは自分のグループから出られません。同じグループ内でのみ移動できます。</translation>
    </message>
</context>
<context>
    <name>hx::paint::PaintCanvas</name>
    <message>
        <source>Image Layer</source>
        <translation>画像レイヤー</translation>
    </message>
</context>
<context>
    <name>hx::paint::PaintCanvasView</name>
    <message>
        <source>Radius: %1 px</source>
        <translation>半径: %1 px</translation>
    </message>
    <message>
        <source>Opacity: %1%</source>
        <translation>不透明度: %1%</translation>
    </message>
</context>
<context>
    <name>hx::paint::PaintRegistry</name>
    <message>
        <source>Blur</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>色付け</translation>
    </message>
    <message>
        <source>Round Brush</source>
        <translation>丸ブラシ</translation>
    </message>
    <message>
        <source>Soft Round</source>
        <translation>ソフト丸ブラシ</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>マーカー</translation>
    </message>
    <message>
        <source>Airbrush</source>
        <translation>エアブラシ</translation>
    </message>
    <message>
        <source>Ink Pen</source>
        <translation>インクペン</translation>
    </message>
    <message>
        <source>Square Brush</source>
        <translation>角ブラシ</translation>
    </message>
</context>
<context>
    <name>hx::paint::PainterActionSet</name>
    <message>
        <source>Brush</source>
        <translation>ブラシ</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>定規</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>塗りつぶし</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Rect Select</source>
        <translation>矩形選択</translation>
    </message>
    <message>
        <source>Ellipse Select</source>
        <translation>楕円選択</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>なげなわ</translation>
    </message>
    <message>
        <source>Polygon Select</source>
        <translation>多角形選択</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>自動選択</translation>
    </message>
    <message>
        <source>Color Range</source>
        <translation>色域指定</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>選択を解除</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>選択範囲を反転</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation>レイヤーを追加</translation>
    </message>
    <message>
        <source>Add White Mask</source>
        <translation>白のマスクを追加</translation>
    </message>
    <message>
        <source>Add Black Mask</source>
        <translation>黒のマスクを追加</translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation>レイヤーを削除</translation>
    </message>
    <message>
        <source>Edit Text...</source>
        <translation>テキストを編集...</translation>
    </message>
    <message>
        <source>Rasterize Text</source>
        <translation>テキストをラスタライズ</translation>
    </message>
    <message>
        <source>Insert Key</source>
        <translation>キーフレームを挿入</translation>
    </message>
    <message>
        <source>Extend Key</source>
        <translation>キーフレームを延長</translation>
    </message>
    <message>
        <source>Extend Key 4 Frames</source>
        <translation>キーフレームを 4 フレーム延長</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>キーフレームを削除</translation>
    </message>
    <message>
        <source>Copy Key</source>
        <translation>キーフレームをコピー</translation>
    </message>
    <message>
        <source>Paste Key</source>
        <translation>キーフレームを貼り付け</translation>
    </message>
    <message>
        <source>Delete Keys in Range</source>
        <translation>範囲内のキーフレームを削除</translation>
    </message>
    <message>
        <source>Previous Key</source>
        <translation>前のキーフレーム</translation>
    </message>
    <message>
        <source>Next Key</source>
        <translation>次のキーフレーム</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>全体表示</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Pixel Perfect</source>
        <translation>ピクセルパーフェクト</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>タイムライン</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>色...</translation>
    </message>
    <message>
        <source>Brush Settings</source>
        <translation>ブラシ設定</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Decrease Brush Size</source>
        <translation>ブラシサイズを小さく</translation>
    </message>
    <message>
        <source>Increase Brush Size</source>
        <translation>ブラシサイズを大きく</translation>
    </message>
    <message>
        <source>Decrease Brush Opacity</source>
        <translation>ブラシの不透明度を下げる</translation>
    </message>
    <message>
        <source>Increase Brush Opacity</source>
        <translation>ブラシの不透明度を上げる</translation>
    </message>
    <message>
        <source>Non-distraction mode</source>
        <translation>集中モード</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>前のフレーム</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>次のフレーム</translation>
    </message>
    <message>
        <source>Go to Start</source>
        <translation>先頭へ移動</translation>
    </message>
    <message>
        <source>Go to End</source>
        <translation>末尾へ移動</translation>
    </message>
    <message>
        <source>Navigation Hints</source>
        <translation>ナビゲーションのヒント</translation>
    </message>
    <message>
        <source>Hold this key&apos;s drawing up to the next key or the end of the timeline</source>
        <translation>このキーフレームの描画を次のキーフレームまたはタイムラインの末尾まで保持します</translation>
    </message>
    <message>
        <source>Hold this key&apos;s drawing for 4 frames</source>
        <translation>このキーフレームの描画を 4 フレーム保持します</translation>
    </message>
</context>
<context>
    <name>hx::paint::PainterWidget</name>
    <message>
        <source>Document %1</source>
        <translation>ドキュメント %1</translation>
    </message>
    <message>
        <source>%1x%2  |  Frame %3  |  Layer: %4</source>
        <translation>%1x%2  |  フレーム %3  |  レイヤー: %4</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>マスク</translation>
    </message>
    <message>
        <source>Previous key</source>
        <translation>前のキーフレーム</translation>
    </message>
    <message>
        <source>Next key</source>
        <translation>次のキーフレーム</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <source>Insert key</source>
        <translation>キーフレームを挿入</translation>
    </message>
    <message>
        <source>Extend key</source>
        <translation>キーフレームを延長</translation>
    </message>
    <message>
        <source>Extend key 4 frames</source>
        <translation>キーフレームを 4 フレーム延長</translation>
    </message>
    <message>
        <source>Delete key</source>
        <translation>キーフレームを削除</translation>
    </message>
    <message>
        <source>Copy key</source>
        <translation>キーフレームをコピー</translation>
    </message>
    <message>
        <source>Paste key</source>
        <translation>キーフレームを貼り付け</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>選択項目を削除</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>前のフレーム</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>次のフレーム</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>全体表示</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Brush size -</source>
        <translation>ブラシサイズ -</translation>
    </message>
    <message>
        <source>Brush size +</source>
        <translation>ブラシサイズ +</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>ホイール</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Middle / Right drag</source>
        <translation>中/右ボタンでドラッグ</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>パン</translation>
    </message>
    <message>
        <source>F / Shift+F</source>
        <translation>F / Shift+F</translation>
    </message>
    <message>
        <source>Brush radius / opacity</source>
        <translation>ブラシの半径/不透明度</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Pick color</source>
        <translation>色を取得</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>ブラシサイズ</translation>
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
        <translation>スムージング</translation>
    </message>
    <message>
        <source>Deferred</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>hx::paint::TagPropertiesDialog</name>
    <message>
        <source>New Tag</source>
        <translation>新しいタグ</translation>
    </message>
    <message>
        <source>Tag name</source>
        <translation>タグ名</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Tag color</source>
        <translation>タグの色</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>順方向</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>逆方向</translation>
    </message>
    <message>
        <source>Ping-pong</source>
        <translation>ピンポン</translation>
    </message>
</context>
<context>
    <name>hx::paint::TextInputDialog</name>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Type text...</source>
        <translation>テキストを入力...</translation>
    </message>
</context>
<context>
    <name>hx::paint::TimelineWidget</name>
    <message>
        <source>Track %1</source>
        <translation>トラック %1</translation>
    </message>
    <message>
        <source>%1 Layer</source>
        <translation>%1 レイヤー</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Number of frames</source>
        <translation>フレーム数</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Range start</source>
        <translation>範囲の開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Range end</source>
        <translation>範囲の終了</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>Loop between Start and End</source>
        <translation>開始から終了までをループ</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>リピート</translation>
    </message>
    <message>
        <source>Keep drawings visible on later frames</source>
        <translation>描画を後続のフレームでも表示したままにします</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>キーフレームを削除</translation>
    </message>
    <message>
        <source>Delete key at the current frame</source>
        <translation>現在のフレームのキーフレームを削除します</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Add Track</source>
        <translation>トラックを追加</translation>
    </message>
    <message>
        <source>Add a track with its own layer</source>
        <translation>専用のレイヤーを持つトラックを追加します</translation>
    </message>
    <message>
        <source>Onion skinning</source>
        <translation>オニオンスキン</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>タグ %1</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>新しいタグ</translation>
    </message>
    <message>
        <source>Tag Properties</source>
        <translation>タグのプロパティ</translation>
    </message>
    <message>
        <source>Paste Keys</source>
        <translation>キーフレームを貼り付け</translation>
    </message>
    <message>
        <source>Key hold</source>
        <translation>キーフレームのホールド</translation>
    </message>
    <message>
        <source>New Tag...</source>
        <translation>新しいタグ...</translation>
    </message>
    <message>
        <source>Edit Tag...</source>
        <translation>タグを編集...</translation>
    </message>
    <message>
        <source>Delete Tag</source>
        <translation>タグを削除</translation>
    </message>
    <message>
        <source>Rename track</source>
        <translation>トラック名の変更</translation>
    </message>
    <message>
        <source>Delete track</source>
        <translation>トラックを削除</translation>
    </message>
    <message>
        <source>Delete key here</source>
        <translation>ここのキーフレームを削除</translation>
    </message>
    <message>
        <source>Insert key here</source>
        <translation>ここにキーフレームを挿入</translation>
    </message>
    <message>
        <source>Key Properties...</source>
        <translation>キーフレームのプロパティ...</translation>
    </message>
    <message>
        <source>Delete selected keys</source>
        <translation>選択したキーフレームを削除</translation>
    </message>
    <message>
        <source>Select keys in range</source>
        <translation>範囲内のキーフレームを選択</translation>
    </message>
    <message>
        <source>Select all keys</source>
        <translation>すべてのキーフレームを選択</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Delete keys</source>
        <translation>キーフレームを削除</translation>
    </message>
</context>
<context>
    <name>hx::paint::ToolPropertiesPanel</name>
    <message>
        <source>Brush</source>
        <translation>ブラシ</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>硬さ</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>スムージング</translation>
    </message>
    <message>
        <source>Smoothing amount</source>
        <translation>スムージングの量</translation>
    </message>
    <message>
        <source>Fade in at stroke start</source>
        <translation>ストロークの始点でフェードイン</translation>
    </message>
    <message>
        <source>Fade length</source>
        <translation>フェードの長さ</translation>
    </message>
    <message>
        <source>Start size</source>
        <translation>開始時のサイズ</translation>
    </message>
    <message>
        <source>Pen pressure</source>
        <translation>筆圧</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>円形</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Feather</source>
        <translation>境界のぼかし</translation>
    </message>
    <message>
        <source>Grow/Shrink</source>
        <translation>拡張/縮小</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>解除</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Grow</source>
        <translation>拡張</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Drag on canvas to move.</source>
        <translation>キャンバス上でドラッグして移動します。</translation>
    </message>
    <message>
        <source>Select a tool to see its properties.</source>
        <translation>ツールを選択するとプロパティが表示されます。</translation>
    </message>
</context>
<context>
    <name>hx::ui::CurveProfile</name>
    <message>
        <source>Smooth</source>
        <translation>スムーズ</translation>
    </message>
    <message>
        <source>Ease In</source>
        <translation>イーズイン</translation>
    </message>
    <message>
        <source>Ease Out</source>
        <translation>イーズアウト</translation>
    </message>
    <message>
        <source>Ease In-Out</source>
        <translation>イーズインアウト</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>一定</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>リニア</translation>
    </message>
</context>
<context>
    <name>hx::ui::SettingsFile</name>
    <message>
        <source>Another copy of the program is writing the file</source>
        <translation>プログラムの別のコピーがファイルに書き込んでいます</translation>
    </message>
    <message>
        <source>The file could not be written</source>
        <translation>ファイルに書き込めませんでした</translation>
    </message>
    <message>
        <source>The settings could not be put together in the temporary folder</source>
        <translation>一時フォルダーで設定をまとめられませんでした</translation>
    </message>
</context>
<context>
    <name>hx::ui::colorutils</name>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Eerie Black</source>
        <translation>イーリーブラック</translation>
    </message>
    <message>
        <source>Jet</source>
        <translation>漆黒</translation>
    </message>
    <message>
        <source>Charcoal</source>
        <translation>チャコール</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>ダークグレー</translation>
    </message>
    <message>
        <source>Dim Gray</source>
        <translation>ディムグレー</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>Spanish Gray</source>
        <translation>スパニッシュグレー</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>ライトグレー</translation>
    </message>
    <message>
        <source>Gainsboro</source>
        <translation>ゲインズボロ</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>シルバー</translation>
    </message>
    <message>
        <source>Platinum</source>
        <translation>プラチナ</translation>
    </message>
    <message>
        <source>White Smoke</source>
        <translation>ホワイトスモーク</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Blood Red</source>
        <translation>ブラッドレッド</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>ダークレッド</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>マルーン</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>クリムゾン</translation>
    </message>
    <message>
        <source>Scarlet</source>
        <translation>スカーレット</translation>
    </message>
    <message>
        <source>Vermilion</source>
        <translation>朱色</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>コーラル</translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation>サーモン</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>トマト</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>ローズ</translation>
    </message>
    <message>
        <source>Raspberry</source>
        <translation>ラズベリー</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>ピンク</translation>
    </message>
    <message>
        <source>Hot Pink</source>
        <translation>ホットピンク</translation>
    </message>
    <message>
        <source>Deep Pink</source>
        <translation>ディープピンク</translation>
    </message>
    <message>
        <source>Blush</source>
        <translation>ブラッシュ</translation>
    </message>
    <message>
        <source>Rust</source>
        <translation>ラスト</translation>
    </message>
    <message>
        <source>Burnt Orange</source>
        <translation>バーントオレンジ</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>Tangerine</source>
        <translation>タンジェリン</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>アンバー</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>ピーチ</translation>
    </message>
    <message>
        <source>Apricot</source>
        <translation>アプリコット</translation>
    </message>
    <message>
        <source>Dark Brown</source>
        <translation>ダークブラウン</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>茶色</translation>
    </message>
    <message>
        <source>Sienna</source>
        <translation>シエナ</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>カッパー</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>ブロンズ</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>タン</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>サンド</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>ベージュ</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>クリーム</translation>
    </message>
    <message>
        <source>Goldenrod</source>
        <translation>ゴールデンロッド</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>ゴールド</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation>レモン</translation>
    </message>
    <message>
        <source>Canary</source>
        <translation>カナリア</translation>
    </message>
    <message>
        <source>Chartreuse</source>
        <translation>シャルトリューズ</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>ライム</translation>
    </message>
    <message>
        <source>Lime Green</source>
        <translation>ライムグリーン</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>オリーブ</translation>
    </message>
    <message>
        <source>Mustard</source>
        <translation>マスタード</translation>
    </message>
    <message>
        <source>Khaki</source>
        <translation>カーキ</translation>
    </message>
    <message>
        <source>Cream Yellow</source>
        <translation>クリームイエロー</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>アイボリー</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>ダークグリーン</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>フォレストグリーン</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>エメラルド</translation>
    </message>
    <message>
        <source>Shamrock</source>
        <translation>シャムロック</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>ミント</translation>
    </message>
    <message>
        <source>Seafoam</source>
        <translation>シーフォーム</translation>
    </message>
    <message>
        <source>Spring Green</source>
        <translation>スプリンググリーン</translation>
    </message>
    <message>
        <source>Jade</source>
        <translation>ジェード</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>セージ</translation>
    </message>
    <message>
        <source>Olive Green</source>
        <translation>オリーブグリーン</translation>
    </message>
    <message>
        <source>Fern</source>
        <translation>ファーン</translation>
    </message>
    <message>
        <source>Moss</source>
        <translation>モス</translation>
    </message>
    <message>
        <source>Dark Teal</source>
        <translation>ダークティール</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>ティール</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>シアン</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>ターコイズ</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>アクア</translation>
    </message>
    <message>
        <source>Mint Teal</source>
        <translation>ミントティール</translation>
    </message>
    <message>
        <source>Light Cyan</source>
        <translation>ライトシアン</translation>
    </message>
    <message>
        <source>Midnight Blue</source>
        <translation>ミッドナイトブルー</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>ネイビー</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>ダークブルー</translation>
    </message>
    <message>
        <source>Royal Blue</source>
        <translation>ロイヤルブルー</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Dodger Blue</source>
        <translation>ドジャーブルー</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>スカイブルー</translation>
    </message>
    <message>
        <source>Cornflower</source>
        <translation>コーンフラワー</translation>
    </message>
    <message>
        <source>Steel Blue</source>
        <translation>スチールブルー</translation>
    </message>
    <message>
        <source>Cadet Blue</source>
        <translation>カデットブルー</translation>
    </message>
    <message>
        <source>Powder Blue</source>
        <translation>パウダーブルー</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>インディゴ</translation>
    </message>
    <message>
        <source>Periwinkle</source>
        <translation>ペリウィンクル</translation>
    </message>
    <message>
        <source>Azure</source>
        <translation>アジュール</translation>
    </message>
    <message>
        <source>Dark Slate</source>
        <translation>ダークスレート</translation>
    </message>
    <message>
        <source>Slate Gray</source>
        <translation>スレートグレー</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>スレート</translation>
    </message>
    <message>
        <source>Light Slate</source>
        <translation>ライトスレート</translation>
    </message>
    <message>
        <source>Cool Gray</source>
        <translation>クールグレー</translation>
    </message>
    <message>
        <source>Blue Gray</source>
        <translation>ブルーグレー</translation>
    </message>
    <message>
        <source>Light Blue Gray</source>
        <translation>ライトブルーグレー</translation>
    </message>
    <message>
        <source>Cadet Gray</source>
        <translation>カデットグレー</translation>
    </message>
    <message>
        <source>Ash Gray</source>
        <translation>アッシュグレー</translation>
    </message>
    <message>
        <source>Deep Purple</source>
        <translation>ディープパープル</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>アメジスト</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>ラベンダー</translation>
    </message>
    <message>
        <source>Thistle</source>
        <translation>シスル</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>プラム</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>オーキッド</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>マゼンタ</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>フクシア</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>バイオレット</translation>
    </message>
    <message>
        <source>Wisteria</source>
        <translation>藤色</translation>
    </message>
    <message>
        <source>Lilac</source>
        <translation>ライラック</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>ミスト</translation>
    </message>
    <message>
        <source>Dusty Rose</source>
        <translation>ダスティローズ</translation>
    </message>
    <message>
        <source>Dusty Blue</source>
        <translation>ダスティブルー</translation>
    </message>
    <message>
        <source>Dusty Green</source>
        <translation>ダスティグリーン</translation>
    </message>
    <message>
        <source>Dusty Purple</source>
        <translation>ダスティパープル</translation>
    </message>
    <message>
        <source>Taupe</source>
        <translation>トープ</translation>
    </message>
    <message>
        <source>Mauve</source>
        <translation>モーブ</translation>
    </message>
    <message>
        <source>Pewter</source>
        <translation>ピューター</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>hx::ui::components::AudioButton</name>
    <message>
        <source>Mute/Unmute</source>
        <translation>ミュート/ミュート解除</translation>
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
        <translation>閉じる</translation>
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
        <translation>ブロックを追加</translation>
    </message>
    <message>
        <source>Drag to reorder</source>
        <translation>ドラッグして並べ替え</translation>
    </message>
    <message>
        <source>Delete block</source>
        <translation>ブロックを削除</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下へ移動</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::AlwaysOnTopButton</name>
    <message>
        <source>Toggle always on top</source>
        <translation>常に最前面に表示を切り替え</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::AudioBlock</name>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::BlockRegistry</name>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>チェックリスト</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::BorderEditor</name>
    <message>
        <source>No border</source>
        <translation>枠線なし</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>細い</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>太い</translation>
    </message>
    <message>
        <source>Extra Thick</source>
        <translation>極太</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>枠線の色</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>枠線の幅</translation>
    </message>
    <message>
        <source>Border Style</source>
        <translation>枠線のスタイル</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>角の半径</translation>
    </message>
    <message>
        <source>Reset Border</source>
        <translation>枠線をリセット</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::CheckListBlock</name>
    <message>
        <source>Checklist</source>
        <translation>チェックリスト</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ColorButton</name>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ColorPicker</name>
    <message>
        <source>Pick Color</source>
        <translation>色を選択</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::CurveEditor</name>
    <message>
        <source>Apply %1 profile</source>
        <translation>「%1」カーブを適用</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::EdgeOverlayToolbar</name>
    <message>
        <source>Pin (stays visible in non-distraction mode)</source>
        <translation>固定 (集中モードでも表示したままにします)</translation>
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
        <translation>ホットバーのカスタマイズ</translation>
    </message>
    <message>
        <source>Drag and drop actions to and from the hotbar</source>
        <translation>アクションをホットバーにドラッグ＆ドロップで出し入れします</translation>
    </message>
    <message>
        <source>Search actions...</source>
        <translation>アクションを検索...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>The hotbar could not be saved: %1</source>
        <translation>ホットバーを保存できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ImageBlock</name>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ImagePreviewWidget</name>
    <message>
        <source>Reset View</source>
        <translation>表示をリセット</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::LoadingPage</name>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>準備中...</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::MarkdownBlock</name>
    <message>
        <source>Start typing or press &apos;+&apos; to create a new block... Or Drag and drop images, gifs or audio from the board</source>
        <translation>入力を始めるか、「+」を押して新しいブロックを作成します... ボードから画像、GIF、オーディオをドラッグ＆ドロップすることもできます</translation>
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
        <translation>保存</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::NoteEditorWidget</name>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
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
        <translation>通知はありません</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PathListEditor</name>
    <message>
        <source>Choose scripts folder</source>
        <translation>スクリプトフォルダーを選択</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>追加...</translation>
    </message>
    <message>
        <source>Add a scripts search folder</source>
        <translation>スクリプトの検索フォルダーを追加します</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Remove the selected scripts folder</source>
        <translation>選択したスクリプトフォルダーを削除します</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PdfPageModel</name>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>%1 ページ</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PdfPageSelectorDialog</name>
    <message>
        <source>Select Page</source>
        <translation>ページを選択</translation>
    </message>
    <message>
        <source>The pages cannot be shown: this installation lacks its PDF support.</source>
        <translation>ページを表示できません: このインストール環境には PDF のサポートがありません。</translation>
    </message>
    <message>
        <source>This document has no pages to show. It may be damaged or protected with a password.</source>
        <translation>このドキュメントには表示できるページがありません。破損しているか、パスワードで保護されている可能性があります。</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PlaybackControls</name>
    <message>
        <source>Go to start</source>
        <translation>先頭へ移動</translation>
    </message>
    <message>
        <source>Jump backward 10 frames</source>
        <translation>10 フレーム戻る</translation>
    </message>
    <message>
        <source>Go to previous frame</source>
        <translation>前のフレームへ移動</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <source>Go to next frame</source>
        <translation>次のフレームへ移動</translation>
    </message>
    <message>
        <source>Jump forward 10 frames</source>
        <translation>10 フレーム進む</translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation>末尾へ移動</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>シーク</translation>
    </message>
    <message>
        <source>Select page</source>
        <translation>ページを選択</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>再生速度</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PointerInputButton</name>
    <message>
        <source>Click to capture...</source>
        <translation>クリックして入力...</translation>
    </message>
    <message>
        <source>Press mouse/stylus button to capture...</source>
        <translation>マウス/スタイラスのボタンを押してください...</translation>
    </message>
    <message>
        <source>Click to capture mouse/stylus button
Double-click to clear</source>
        <translation>クリックしてマウス/スタイラスのボタンを登録
ダブルクリックでクリア</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Click to hide history</source>
        <translation>クリックして履歴を隠す</translation>
    </message>
    <message>
        <source> (%1 more)</source>
        <translation> (ほか %1 件)</translation>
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
        <translation>設定を検索...</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>既定値にリセット</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>設定を保存</translation>
    </message>
    <message>
        <source>Conflicts: %1</source>
        <translation>競合: %1</translation>
    </message>
    <message>
        <source>Every setting of every category goes back to its default, shortcuts included. This cannot be undone.</source>
        <translation>すべてのカテゴリーのすべての設定が、ショートカットも含めて既定値に戻ります。この操作は元に戻せません。</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ShortcutConflictPopup</name>
    <message>
        <source>Rebind the conflicting shortcuts, then press Apply.</source>
        <translation>競合しているショートカットを割り当て直してから、[適用] を押してください。</translation>
    </message>
    <message>
        <source>Shortcut conflict</source>
        <translation>ショートカットの競合</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already assigned to &apos;%2&apos;.</source>
        <translation>「%1」はすでに「%2」に割り当てられています。</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::TagsEditor</name>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Add new tag</source>
        <translation>新しいタグを追加</translation>
    </message>
    <message>
        <source>Auto-tag image</source>
        <translation>画像に自動でタグ付け</translation>
    </message>
    <message>
        <source>Tagging…</source>
        <translation>タグ付け中…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::TextFormatEditor</name>
    <message>
        <source>Text color</source>
        <translation>文字の色</translation>
    </message>
    <message>
        <source>Text highlight</source>
        <translation>蛍光ペン</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>中央揃え</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>Clear formatting</source>
        <translation>書式のクリア</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ThumbnailEdit</name>
    <message>
        <source>Pick image...</source>
        <translation>画像を選択...</translation>
    </message>
    <message>
        <source>Reset pan and zoom</source>
        <translation>パンとズームをリセット</translation>
    </message>
    <message>
        <source>Images </source>
        <translation>画像 </translation>
    </message>
    <message>
        <source>All files </source>
        <translation>すべてのファイル </translation>
    </message>
    <message>
        <source>Pick image</source>
        <translation>画像を選択</translation>
    </message>
    <message>
        <source>Drop an image or right click to browse</source>
        <translation>画像をドロップするか、右クリックして参照</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture that can be read.</source>
        <translation>「%1」は読み込める画像ではありません。</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::TimecodeEdit</name>
    <message>
        <source>Supported formats: HH:MM:SS.mmm and 1h 34m 25s</source>
        <translation>対応する形式: HH:MM:SS.mmm と 1h 34m 25s</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ToastWidget</name>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::VideoTrimTimeline</name>
    <message>
        <source>Set start trim time here</source>
        <translation>トリムの開始時間をここに設定</translation>
    </message>
    <message>
        <source>Set end trim time here</source>
        <translation>トリムの終了時間をここに設定</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::VoiceMemoRecorderWidget</name>
    <message>
        <source>type file name...</source>
        <translation>ファイル名を入力...</translation>
    </message>
    <message>
        <source>Name for this voice memo</source>
        <translation>このボイスメモの名前</translation>
    </message>
    <message>
        <source>Microphone input device</source>
        <translation>マイクの入力デバイス</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>ボイスメモ</translation>
    </message>
    <message>
        <source>Play / stop preview</source>
        <translation>プレビューの再生/停止</translation>
    </message>
    <message>
        <source>Delete recording</source>
        <translation>録音を削除</translation>
    </message>
    <message>
        <source>Recording gain (%)</source>
        <translation>録音ゲイン (%)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Record / stop</source>
        <translation>録音/停止</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>入力デバイスがありません</translation>
    </message>
    <message>
        <source>Microphone could not be opened</source>
        <translation>マイクを開けませんでした</translation>
    </message>
    <message>
        <source>The microphone could not be opened. Check System Settings &gt; Privacy &amp; Security &gt; Microphone, then try again.</source>
        <translation>マイクを開けませんでした。[システム設定] &gt; [プライバシーとセキュリティ] &gt; [マイク] を確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>No audio input device available</source>
        <translation>利用できるオーディオ入力デバイスがありません</translation>
    </message>
    <message>
        <source>Microphone access needed</source>
        <translation>マイクへのアクセスが必要です</translation>
    </message>
    <message>
        <source>Enable microphone access in System Settings &gt; Privacy &amp; Security &gt; Microphone, then try again.</source>
        <translation>[システム設定] &gt; [プライバシーとセキュリティ] &gt; [マイク] でマイクへのアクセスを許可してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Could not open the selected audio file.</source>
        <translation>選択したオーディオファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>The microphone could not be opened. Check that it is plugged in and that no other program is using it, then try again.</source>
        <translation>マイクを開けませんでした。マイクが接続されていて、ほかのプログラムが使用していないことを確認してから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>missingfile::BulkRedownloader</name>
    <message>
        <source>The item was removed</source>
        <translation>アイテムが削除されました</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::McpIntegrationDialog</name>
    <message>
        <source>MCP Integration</source>
        <translation>MCP 連携</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>URL をコピー</translation>
    </message>
    <message>
        <source>Copy mcp.json</source>
        <translation>mcp.json をコピー</translation>
    </message>
    <message>
        <source>Copy system prompt</source>
        <translation>システムプロンプトをコピー</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>サーバー</translation>
    </message>
    <message>
        <source>Connect a client</source>
        <translation>クライアントの接続</translation>
    </message>
    <message>
        <source>Local vision</source>
        <translation>ローカルビジョン</translation>
    </message>
    <message>
        <source>AI system prompt</source>
        <translation>AI システムプロンプト</translation>
    </message>
    <message>
        <source>Connect Unsloth Desktop (recommended), LM Studio, or another MCP client to this running Tessary instance.</source>
        <translation>Unsloth Desktop (推奨)、LM Studio、またはその他の MCP クライアントを、実行中のこの Tessary に接続します。</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Unsloth Desktop</source>
        <translation>Unsloth Desktop</translation>
    </message>
    <message>
        <source>1. Open the MCP dialog in Unsloth Desktop and choose Add custom MCP.</source>
        <translation>1. Unsloth Desktop で MCP ダイアログを開き、Add custom MCP を選択します。</translation>
    </message>
    <message>
        <source>2. Paste the server URL above and leave authentication and headers empty; the token is already in the URL.</source>
        <translation>2. 上のサーバー URL を貼り付け、認証とヘッダーは空欄のままにします。トークンは URL に含まれています。</translation>
    </message>
    <message>
        <source>3. Save and refresh the tools. A board must be open in Tessary for the board tools to appear.</source>
        <translation>3. 保存してツールを更新します。ボードのツールを表示するには、Tessary でボードを開いておく必要があります。</translation>
    </message>
    <message>
        <source>If Remote/LAN access is enabled, the loopback URL still works on this machine.</source>
        <translation>リモート/LAN アクセスを有効にしていても、このマシンではループバックの URL がそのまま使えます。</translation>
    </message>
    <message>
        <source>LM Studio</source>
        <translation>LM Studio</translation>
    </message>
    <message>
        <source>Add this entry to mcp.json, then enable it in LM Studio&apos;s MCP panel:</source>
        <translation>このエントリを mcp.json に追加し、LM Studio の MCP パネルで有効にします:</translation>
    </message>
    <message>
        <source>Any MCP client that accepts a streamable HTTP URL can use the same URL.</source>
        <translation>ストリーミング可能な HTTP の URL に対応した MCP クライアントなら、同じ URL を使えます。</translation>
    </message>
    <message>
        <source>Local vision endpoint (used by analyze_images):</source>
        <translation>ローカルビジョンのエンドポイント (analyze_images が使用):</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>エンドポイント</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API キー</translation>
    </message>
    <message>
        <source>Copy this system prompt into your AI client for better results with small local models:</source>
        <translation>小規模なローカルモデルでより良い結果を得るには、このシステムプロンプトを AI クライアントにコピーしてください:</translation>
    </message>
    <message>
        <source>Changes apply immediately. Restart your AI client after adding or changing the server.</source>
        <translation>変更はすぐに反映されます。サーバーを追加または変更したら、AI クライアントを再起動してください。</translation>
    </message>
    <message>
        <source>Enable MCP server</source>
        <translation>MCP サーバーを有効化</translation>
    </message>
    <message>
        <source>Allow MCP clients to edit boards</source>
        <translation>MCP クライアントによるボードの編集を許可</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>推奨</translation>
    </message>
    <message>
        <source>Auto (first loaded model)</source>
        <translation>自動 (最初に読み込まれたモデル)</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>省略可</translation>
    </message>
    <message>
        <source>Endpoint unavailable: %1</source>
        <translation>エンドポイントを利用できません: %1</translation>
    </message>
    <message>
        <source>Endpoint responded.</source>
        <translation>エンドポイントが応答しました。</translation>
    </message>
    <message>
        <source>Endpoint responded at %1. Models: %2</source>
        <translation>エンドポイントが %1 で応答しました。モデル: %2</translation>
    </message>
    <message>
        <source>MCP server is running.</source>
        <translation>MCP サーバーは実行中です。</translation>
    </message>
    <message>
        <source>MCP server is stopped.</source>
        <translation>MCP サーバーは停止しています。</translation>
    </message>
    <message>
        <source>MCP server is stopped: %1</source>
        <translation>MCP サーバーは停止しています: %1</translation>
    </message>
    <message>
        <source>MCP server is disabled.</source>
        <translation>MCP サーバーは無効です。</translation>
    </message>
    <message>
        <source>Enable the server to get the URL.</source>
        <translation>URL を取得するにはサーバーを有効にしてください。</translation>
    </message>
    <message>
        <source>Images will be sent to this server. Use a trusted local endpoint.</source>
        <translation>画像はこのサーバーに送信されます。信頼できるローカルのエンドポイントを使用してください。</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>The credential store refused the API key, so it is kept only until the program ends.</source>
        <translation>資格情報ストアが API キーを受け付けなかったため、キーはプログラムを終了するまでしか保持されません。</translation>
    </message>
    <message>
        <source>The credential store refused the token of this URL, so the URL works only until the program ends.</source>
        <translation>資格情報ストアがこの URL のトークンを受け付けなかったため、この URL はプログラムを終了するまでしか使えません。</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptConsoleWindow</name>
    <message>
        <source>Open Script</source>
        <translation>スクリプトを開く</translation>
    </message>
    <message>
        <source>Luau scripts (*.luau *.lua)</source>
        <translation>Luau スクリプト (*.luau *.lua)</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>ファイルが見つかりません: %1</translation>
    </message>
    <message>
        <source>Save Script</source>
        <translation>スクリプトを保存</translation>
    </message>
    <message>
        <source>Luau scripts (*.luau)</source>
        <translation>Luau スクリプト (*.luau)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>「%1」はすでに存在します。置き換えますか?</translation>
    </message>
    <message>
        <source>Recent Scripts</source>
        <translation>最近使ったスクリプト</translation>
    </message>
    <message>
        <source>No recent scripts</source>
        <translation>最近使ったスクリプトはありません</translation>
    </message>
    <message>
        <source>Clear Recent Scripts</source>
        <translation>最近使ったスクリプトをクリア</translation>
    </message>
    <message>
        <source>New Script</source>
        <translation>新しいスクリプト</translation>
    </message>
    <message>
        <source>Create a new script tab</source>
        <translation>新しいスクリプトタブを作成します</translation>
    </message>
    <message>
        <source>Open Script...</source>
        <translation>スクリプトを開く...</translation>
    </message>
    <message>
        <source>Open a Luau script in a new tab</source>
        <translation>Luau スクリプトを新しいタブで開きます</translation>
    </message>
    <message>
        <source>Save the active script</source>
        <translation>アクティブなスクリプトを保存します</translation>
    </message>
    <message>
        <source>Save Script As...</source>
        <translation>スクリプトに名前を付けて保存...</translation>
    </message>
    <message>
        <source>Save the active script under a new name</source>
        <translation>アクティブなスクリプトを新しい名前で保存します</translation>
    </message>
    <message>
        <source>Register as Action...</source>
        <translation>アクションとして登録...</translation>
    </message>
    <message>
        <source>Add the script to the Scripts menu as a plugin action</source>
        <translation>スクリプトをプラグインのアクションとして [スクリプト] メニューに追加します</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>タブを閉じる</translation>
    </message>
    <message>
        <source>Close the active script tab</source>
        <translation>アクティブなスクリプトタブを閉じます</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>スクリプトを実行</translation>
    </message>
    <message>
        <source>Run the selection, or the whole script when nothing is selected</source>
        <translation>選択範囲を実行します。何も選択していない場合はスクリプト全体を実行します</translation>
    </message>
    <message>
        <source>Run Selection</source>
        <translation>選択範囲を実行</translation>
    </message>
    <message>
        <source>Run the selected text (Ctrl+Enter in the editor)</source>
        <translation>選択したテキストを実行します (エディターでは Ctrl+Enter)</translation>
    </message>
    <message>
        <source>Reload Scripts</source>
        <translation>スクリプトを再読み込み</translation>
    </message>
    <message>
        <source>Reload all script plugins</source>
        <translation>すべてのスクリプトプラグインを再読み込みします</translation>
    </message>
    <message>
        <source>Clear Output</source>
        <translation>出力をクリア</translation>
    </message>
    <message>
        <source>Clear the output pane</source>
        <translation>出力ペインをクリアします</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Show or hide the script output panel</source>
        <translation>スクリプトの出力パネルを表示/非表示にします</translation>
    </message>
    <message>
        <source>Wrap Text</source>
        <translation>折り返し</translation>
    </message>
    <message>
        <source>Toggle line wrapping in the output pane</source>
        <translation>出力ペインでの行の折り返しを切り替えます</translation>
    </message>
    <message>
        <source>Show Whitespace</source>
        <translation>空白文字を表示</translation>
    </message>
    <message>
        <source>Show tabs and spaces as visible characters</source>
        <translation>タブとスペースを目に見える文字で表示します</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>クイックヘルプ</translation>
    </message>
    <message>
        <source>Show the documentation panel for the symbol under the caret</source>
        <translation>キャレット位置のシンボルのドキュメントパネルを表示します</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Enter Luau code. Press Ctrl+Enter to run the selection or the whole script.</source>
        <translation>Luau コードを入力します。Ctrl+Enter で選択範囲またはスクリプト全体を実行します。</translation>
    </message>
    <message>
        <source>Script output</source>
        <translation>スクリプトの出力</translation>
    </message>
    <message>
        <source>Place the caret over an API member to see its documentation. Press Ctrl+Space to list completions.</source>
        <translation>API のメンバーにキャレットを置くとドキュメントが表示されます。Ctrl+Space で補完候補を一覧表示します。</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <translation>エラー: %1</translation>
    </message>
    <message>
        <source>At %1:%2</source>
        <translation>位置: %1:%2</translation>
    </message>
    <message>
        <source>Finished in %1 ms</source>
        <translation>%1 ミリ秒で完了しました</translation>
    </message>
    <message>
        <source>Register as Action</source>
        <translation>アクションとして登録</translation>
    </message>
    <message>
        <source>The script is empty. Write or select some code first.</source>
        <translation>スクリプトが空です。先にコードを書くか選択してください。</translation>
    </message>
    <message>
        <source>Action name</source>
        <translation>アクション名</translation>
    </message>
    <message>
        <source>Enter a name for the action.</source>
        <translation>アクションの名前を入力してください。</translation>
    </message>
    <message>
        <source>Script action registered</source>
        <translation>スクリプトアクションを登録しました</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is available in the Scripts menu.</source>
        <translation>「%1」は [スクリプト] メニューから使えます。</translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <translation>無題 %1</translation>
    </message>
    <message>
        <source>Script Console</source>
        <translation>スクリプトコンソール</translation>
    </message>
    <message>
        <source>Close Script</source>
        <translation>スクリプトを閉じる</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has unsaved changes. Save before closing?</source>
        <translation>「%1」には未保存の変更があります。閉じる前に保存しますか?</translation>
    </message>
    <message>
        <source>A script of the console is still running and may be waiting for you in a dialog: run this once it has ended.</source>
        <translation>コンソールのスクリプトがまだ実行中で、ダイアログで入力を待っている可能性があります。終了してから実行してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in another tab. Close that tab first, or save under another name.</source>
        <translation>「%1」は別のタブで開かれています。先にそのタブを閉じるか、別の名前で保存してください。</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptInputDialog</name>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>This form has no fields.</source>
        <translation>このフォームにはフィールドがありません。</translation>
    </message>
    <message>
        <source>Asked by an MCP client:</source>
        <translation>MCP クライアントからの入力要求:</translation>
    </message>
    <message>
        <source>Asked by an automation client:</source>
        <translation>オートメーションクライアントからの入力要求:</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptPluginManager</name>
    <message>
        <source>Plugins</source>
        <translation>プラグイン</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptingService</name>
    <message>
        <source>Script Console</source>
        <translation>スクリプトコンソール</translation>
    </message>
    <message>
        <source>Open the Tessary script console</source>
        <translation>Tessary のスクリプトコンソールを開きます</translation>
    </message>
    <message>
        <source>Run Script File...</source>
        <translation>スクリプトファイルを実行...</translation>
    </message>
    <message>
        <source>Run a .luau script file</source>
        <translation>.luau スクリプトファイルを実行します</translation>
    </message>
    <message>
        <source>Reload Scripts</source>
        <translation>スクリプトを再読み込み</translation>
    </message>
    <message>
        <source>Reload all script plugins</source>
        <translation>すべてのスクリプトプラグインを再読み込みします</translation>
    </message>
    <message>
        <source>Open Scripts Folder</source>
        <translation>スクリプトフォルダーを開く</translation>
    </message>
    <message>
        <source>Open the user scripts folder</source>
        <translation>ユーザースクリプトのフォルダーを開きます</translation>
    </message>
    <message>
        <source>Export Scripting Stubs...</source>
        <translation>スクリプトのスタブをエクスポート...</translation>
    </message>
    <message>
        <source>Write tessary.d.luau for editor autocompletion</source>
        <translation>エディターの自動補完用に tessary.d.luau を書き出します</translation>
    </message>
    <message>
        <source>MCP Integration...</source>
        <translation>MCP 連携...</translation>
    </message>
    <message>
        <source>Connect Unsloth Desktop (recommended), LM Studio, or another MCP client</source>
        <translation>Unsloth Desktop (推奨)、LM Studio、またはその他の MCP クライアントを接続します</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>スクリプト</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>スクリプトを実行</translation>
    </message>
    <message>
        <source>Luau scripts (*.luau *.lua)</source>
        <translation>Luau スクリプト (*.luau *.lua)</translation>
    </message>
    <message>
        <source>Export Scripting Stubs</source>
        <translation>スクリプトのスタブをエクスポート</translation>
    </message>
    <message>
        <source>Scripting stubs exported</source>
        <translation>スクリプトのスタブをエクスポートしました</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>エクスポートに失敗しました</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>%1 に書き込めませんでした</translation>
    </message>
    <message>
        <source>Script action failed</source>
        <translation>スクリプトアクションに失敗しました</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>No additional permissions</source>
        <translation>追加の権限はありません</translation>
    </message>
    <message>
        <source>Allow the script plugin &quot;%1&quot; to run?

Requested permissions:
%2

Only trust scripts you understand. Scripts can modify the current board, but their changes are undoable.</source>
        <translation>スクリプトプラグイン「%1」の実行を許可しますか?

要求された権限:
%2

内容を理解しているスクリプトだけを信頼してください。スクリプトは現在のボードを変更できますが、その変更は元に戻せます。</translation>
    </message>
    <message>
        <source>Trust Script Plugin</source>
        <translation>スクリプトプラグインを信頼</translation>
    </message>
    <message>
        <source>Preferences are not available.</source>
        <translation>環境設定を利用できません。</translation>
    </message>
    <message>
        <source>Scripting is disabled.</source>
        <translation>スクリプトは無効です。</translation>
    </message>
    <message>
        <source>The script could not be loaded as an action: %1</source>
        <translation>スクリプトをアクションとして読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>The action is saved, but plugins are not loaded because loading them is turned off in the preferences.</source>
        <translation>アクションは保存されましたが、環境設定でプラグインの読み込みがオフになっているため、プラグインは読み込まれません。</translation>
    </message>
    <message>
        <source>The automation server is off</source>
        <translation>オートメーションサーバーは停止しています</translation>
    </message>
    <message>
        <source>It is larger than the %1 MB that a script file may be.</source>
        <translation>スクリプトファイルの上限 (%1 MB) を超えています。</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2</source>
        <translation>「%1」を開けません:
%2</translation>
    </message>
</context>
</TS>
