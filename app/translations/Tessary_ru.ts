<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AiAttachmentsWidget</name>
    <message>
        <source>Add media...</source>
        <translation>Добавить медиафайлы...</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot; — %2 exceeds the %3 MB media limit.</source>
        <translation>Файл «%1» пропущен: размер %2 превышает ограничение в %3 МБ.</translation>
    </message>
    <message>
        <source>Add media</source>
        <translation>Добавить медиафайлы</translation>
    </message>
    <message>
        <source>Media (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.tif *.tiff *.mp4 *.webm *.mov *.mkv *.avi *.m4v)</source>
        <translation>Медиафайлы (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.tif *.tiff *.mp4 *.webm *.mov *.mkv *.avi *.m4v)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>видео</translation>
    </message>
    <message>
        <source>img</source>
        <translation>изобр.</translation>
    </message>
    <message>
        <source>✕</source>
        <translation>✕</translation>
    </message>
    <message>
        <source>Remove media</source>
        <translation>Убрать медиафайл</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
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
        <translation>ИИ-правка</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Запустить</translation>
    </message>
    <message>
        <source>Additional parameters</source>
        <translation>Дополнительные параметры</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Запрос</translation>
    </message>
    <message>
        <source>type your prompt here...</source>
        <translation>введите запрос...</translation>
    </message>
    <message>
        <source>Reset all</source>
        <translation>Сбросить всё</translation>
    </message>
    <message>
        <source>Media limit</source>
        <translation>Лимит медиафайлов</translation>
    </message>
</context>
<context>
    <name>AiImageEditor</name>
    <message>
        <source>AI Edit</source>
        <translation>ИИ-правка</translation>
    </message>
    <message>
        <source>No AI model supports the current selection.</source>
        <translation>Ни одна модель ИИ не поддерживает текущее выделение.</translation>
    </message>
    <message>
        <source>The selected AI model is no longer available.</source>
        <translation>Выбранная модель ИИ больше недоступна.</translation>
    </message>
    <message>
        <source>AI service returned no usable job.</source>
        <translation>Служба ИИ не вернула пригодного задания.</translation>
    </message>
    <message>
        <source>AI service returned no output.</source>
        <translation>Служба ИИ не вернула результат.</translation>
    </message>
    <message>
        <source>AI service returned a result address that is not a web address.</source>
        <translation>Служба ИИ вернула адрес результата, который не является веб-адресом.</translation>
    </message>
    <message>
        <source>AI service did not return a usable job.</source>
        <translation>Служба ИИ не вернула пригодное задание.</translation>
    </message>
    <message>
        <source>AI edit timed out.</source>
        <translation>Истекло время ожидания ИИ-правки.</translation>
    </message>
    <message>
        <source>Failed to download the result.</source>
        <translation>Не удалось загрузить результат.</translation>
    </message>
    <message>
        <source>Running AI edit...</source>
        <translation>Выполняется ИИ-правка...</translation>
    </message>
    <message>
        <source>AI edit complete</source>
        <translation>ИИ-правка завершена</translation>
    </message>
    <message>
        <source>The generated video was added to your board.</source>
        <translation>Созданное видео добавлено на доску.</translation>
    </message>
    <message>
        <source>The generated image was added to your board.</source>
        <translation>Созданное изображение добавлено на доску.</translation>
    </message>
    <message>
        <source>Show result</source>
        <translation>Показать результат</translation>
    </message>
    <message>
        <source>Insufficient credits</source>
        <translation>Недостаточно кредитов</translation>
    </message>
    <message>
        <source>This model costs %1 per run.
You do not have enough credits. Top up your balance to continue?</source>
        <translation>Один запуск этой модели стоит %1.
У вас недостаточно кредитов. Пополнить баланс, чтобы продолжить?</translation>
    </message>
    <message>
        <source>Top up</source>
        <translation>Пополнить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Credits dashboard URL is not configured.</source>
        <translation>Адрес панели управления кредитами не настроен.</translation>
    </message>
    <message>
        <source>Could not open the credits dashboard.</source>
        <translation>Не удалось открыть панель управления кредитами.</translation>
    </message>
    <message>
        <source>Credits dashboard opened</source>
        <translation>Панель управления кредитами открыта</translation>
    </message>
    <message>
        <source>Top up your credits in the browser, then retry the AI edit.</source>
        <translation>Пополните кредиты в браузере, затем повторите ИИ-правку.</translation>
    </message>
    <message>
        <source>AI edit failed</source>
        <translation>Ошибка ИИ-правки</translation>
    </message>
    <message>
        <source>The board was closed before the AI edit finished.</source>
        <translation>Доска была закрыта до завершения ИИ-правки.</translation>
    </message>
    <message>
        <source>The board is read-only.</source>
        <translation>Доска открыта только для чтения.</translation>
    </message>
    <message>
        <source>The result could not be added to the board.</source>
        <translation>Не удалось добавить результат на доску.</translation>
    </message>
</context>
<context>
    <name>AiImageRequestSubsystem</name>
    <message>
        <source>AI %1 timed out.</source>
        <translation>Истекло время ожидания ИИ-функции «%1».</translation>
    </message>
    <message>
        <source>Could not prepare the image.</source>
        <translation>Не удалось подготовить изображение.</translation>
    </message>
    <message>
        <source>Sign in required to use AI %1.</source>
        <translation>Чтобы использовать ИИ-функцию «%1», необходимо войти.</translation>
    </message>
    <message>
        <source>Not enough credits for AI %1.</source>
        <translation>Недостаточно кредитов для ИИ-функции «%1».</translation>
    </message>
    <message>
        <source>AI %1 failed.</source>
        <translation>Ошибка ИИ-функции «%1».</translation>
    </message>
</context>
<context>
    <name>AiInferenceClient</name>
    <message>
        <source>Request payload is %1 — max allowed is %2 MB.</source>
        <translation>Размер запроса — %1, а допускается не более %2 МБ.</translation>
    </message>
    <message>
        <source>The AI platform is not configured.</source>
        <translation>Платформа ИИ не настроена.</translation>
    </message>
    <message>
        <source>Authentication is not configured.</source>
        <translation>Аутентификация не настроена.</translation>
    </message>
    <message>
        <source>Sign in to use AI features.</source>
        <translation>Войдите, чтобы пользоваться функциями ИИ.</translation>
    </message>
</context>
<context>
    <name>AnimationTagDropdown</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>AnnotationEditorWindow</name>
    <message>
        <source>Annotation</source>
        <translation>Аннотация</translation>
    </message>
    <message>
        <source>Media Frame</source>
        <translation>Кадр медиафайла</translation>
    </message>
    <message>
        <source>The project content folder is not available.</source>
        <translation>Папка содержимого проекта недоступна.</translation>
    </message>
    <message>
        <source>Rendering annotation...</source>
        <translation>Отрисовка аннотации...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Аннотировать</translation>
    </message>
    <message>
        <source>Preparing frames...</source>
        <translation>Подготовка кадров...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Annotate - %1</source>
        <translation>Аннотирование — %1</translation>
    </message>
    <message>
        <source>Save changes to this annotation before closing?</source>
        <translation>Сохранить изменения в этой аннотации перед закрытием?</translation>
    </message>
    <message>
        <source>Could not determine the media properties for this item.</source>
        <translation>Не удалось определить свойства медиафайла этого элемента.</translation>
    </message>
    <message>
        <source>The annotation file of this item cannot be read: a newer version of the program may have written it, or it is damaged. Saving replaces it with this drawing. Save anyway?</source>
        <translation>Не удаётся прочитать файл аннотации этого элемента: возможно, его записала более новая версия программы, или он повреждён. При сохранении он будет заменён этим рисунком. Всё равно сохранить?</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2</source>
        <translation>Невозможно открыть «%1»:
%2</translation>
    </message>
    <message>
        <source>The annotation of this item was changed on the board since the editor read it. Saving replaces that with this drawing. Save anyway?</source>
        <translation>Аннотация этого элемента была изменена на доске после того, как редактор её прочитал. Сохранение заменит её этим рисунком. Всё равно сохранить?</translation>
    </message>
    <message>
        <source>The board is read-only, so the annotation cannot be saved. It stays here until the board can take it.</source>
        <translation>Доска доступна только для чтения, поэтому аннотацию нельзя сохранить. Она останется здесь, пока доска не сможет её принять.</translation>
    </message>
    <message>
        <source>Could not remove &apos;%1&apos;.</source>
        <translation>Не удалось удалить &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The item was removed before its annotation was saved, and its drawing could not be kept.</source>
        <translation>Элемент был удалён до сохранения его аннотации, и его рисунок сохранить не удалось.</translation>
    </message>
</context>
<context>
    <name>AnnotationFileWriter</name>
    <message>
        <source>Failed to encode annotation frame %1.</source>
        <translation>Не удалось закодировать кадр аннотации %1.</translation>
    </message>
    <message>
        <source>Annotation manifest is too large.</source>
        <translation>Манифест аннотации слишком велик.</translation>
    </message>
    <message>
        <source>Could not write &apos;%1&apos;.</source>
        <translation>Не удалось записать «%1».</translation>
    </message>
</context>
<context>
    <name>AnnotationFrameCache</name>
    <message>
        <source>Could not start the frame extraction thread.</source>
        <translation>Не удалось запустить поток извлечения кадров.</translation>
    </message>
    <message>
        <source>Frame extraction was cancelled.</source>
        <translation>Извлечение кадров отменено.</translation>
    </message>
    <message>
        <source>No frames could be extracted.</source>
        <translation>Не удалось извлечь ни одного кадра.</translation>
    </message>
    <message>
        <source>Could not read the GIF file.</source>
        <translation>Не удалось прочитать файл GIF.</translation>
    </message>
    <message>
        <source>Could not read the image file.</source>
        <translation>Не удалось прочитать файл изображения.</translation>
    </message>
    <message>
        <source>Could not create a temporary folder.</source>
        <translation>Не удалось создать временную папку.</translation>
    </message>
    <message>
        <source>Could not write extracted frame %1.</source>
        <translation>Не удалось записать извлечённый кадр %1.</translation>
    </message>
    <message>
        <source>Could not start ffmpeg: %1</source>
        <translation>Не удалось запустить ffmpeg: %1</translation>
    </message>
    <message>
        <source>ffmpeg failed to extract frames: %1</source>
        <translation>ffmpeg не смог извлечь кадры: %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message>
        <source>ffmpeg did not produce any frames.</source>
        <translation>ffmpeg не создал ни одного кадра.</translation>
    </message>
    <message>
        <source>Could not open the video file.</source>
        <translation>Не удалось открыть видеофайл.</translation>
    </message>
</context>
<context>
    <name>ArrowItemsEditor</name>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
</context>
<context>
    <name>AudioUtilsSubsystem</name>
    <message>
        <source>Invalid file path or duration</source>
        <translation>Недопустимый путь к файлу или длительность</translation>
    </message>
    <message>
        <source>Failed to decode waveform</source>
        <translation>Не удалось декодировать форму волны</translation>
    </message>
</context>
<context>
    <name>AuthManager</name>
    <message>
        <source>Sign-in is not configured.</source>
        <translation>Вход не настроен.</translation>
    </message>
    <message>
        <source>Unable to start local callback server</source>
        <translation>Не удалось запустить локальный сервер обратного вызова</translation>
    </message>
    <message>
        <source>The browser&apos;s answer was not a sign-in callback.</source>
        <translation>Ответ браузера не является обратным вызовом входа.</translation>
    </message>
    <message>
        <source>OAuth state mismatch</source>
        <translation>Несовпадение параметра state OAuth</translation>
    </message>
    <message>
        <source>Authorization code missing</source>
        <translation>Отсутствует код авторизации</translation>
    </message>
    <message>
        <source>Token exchange failed</source>
        <translation>Не удалось обменять токен</translation>
    </message>
    <message>
        <source>No refresh token available</source>
        <translation>Нет токена обновления</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Сеанс истёк</translation>
    </message>
    <message>
        <source>Refresh response missing token</source>
        <translation>В ответе на обновление нет токена</translation>
    </message>
</context>
<context>
    <name>BaseRectItem</name>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Set Z Value</source>
        <translation>Изменение значения Z</translation>
    </message>
</context>
<context>
    <name>BoardCanvas</name>
    <message>
        <source>Note</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <source>Customize hotbar</source>
        <translation>Настроить панель быстрого доступа</translation>
    </message>
    <message>
        <source>Downloading complete</source>
        <translation>Загрузка завершена</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Drop items</source>
        <translation>Перетаскивание элементов</translation>
    </message>
    <message>
        <source>Add items from folder</source>
        <translation>Добавление элементов из папки</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>Извлечь аудио</translation>
    </message>
    <message>
        <source>Cannot extract audio: no active project.</source>
        <translation>Невозможно извлечь аудио: нет активного проекта.</translation>
    </message>
    <message>
        <source>Invalid selection</source>
        <translation>Недопустимое выделение</translation>
    </message>
    <message>
        <source>Select exactly one image, video, pdf or gif item</source>
        <translation>Выберите ровно один элемент: изображение, видео, PDF или GIF</translation>
    </message>
    <message>
        <source>Select desired number of colors</source>
        <translation>Выберите нужное число цветов</translation>
    </message>
    <message>
        <source>Create palette</source>
        <translation>Создать палитру</translation>
    </message>
    <message>
        <source>Go to time</source>
        <translation>Перейти ко времени</translation>
    </message>
    <message>
        <source>Select export folder</source>
        <translation>Выберите папку для экспорта</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Failed to get video info: %1</source>
        <translation>Не удалось получить сведения о видео: %1</translation>
    </message>
    <message>
        <source>Resizing video...</source>
        <translation>Изменение размера видео...</translation>
    </message>
    <message>
        <source>Video resize error</source>
        <translation>Ошибка изменения размера видео</translation>
    </message>
    <message>
        <source>Resize Video</source>
        <translation>Изменить размер видео</translation>
    </message>
    <message>
        <source>Enter target width (px):</source>
        <translation>Введите целевую ширину (px):</translation>
    </message>
    <message>
        <source>Exporting selection...</source>
        <translation>Экспорт выделенного...</translation>
    </message>
    <message>
        <source>Preparing high-res frames...</source>
        <translation>Подготовка кадров высокого разрешения...</translation>
    </message>
    <message>
        <source>Rendering frames...</source>
        <translation>Отрисовка кадров...</translation>
    </message>
    <message>
        <source>Extract frames</source>
        <translation>Извлечь кадры</translation>
    </message>
    <message>
        <source>Rendering selection...</source>
        <translation>Отрисовка выделенного...</translation>
    </message>
    <message>
        <source>Rendering selection (high-res)...</source>
        <translation>Отрисовка выделенного (высокое разрешение)...</translation>
    </message>
    <message>
        <source>Saving image to disk...</source>
        <translation>Сохранение изображения на диск...</translation>
    </message>
    <message>
        <source>Extract Selection</source>
        <translation>Извлечь выделенное</translation>
    </message>
    <message>
        <source>Copying image to clipboard...</source>
        <translation>Копирование изображения в буфер обмена...</translation>
    </message>
    <message>
        <source>Trimming...</source>
        <translation>Обрезка...</translation>
    </message>
    <message>
        <source>Trim complete</source>
        <translation>Обрезка завершена</translation>
    </message>
    <message>
        <source>Show result</source>
        <translation>Показать результат</translation>
    </message>
    <message>
        <source>Extracting frames...</source>
        <translation>Извлечение кадров...</translation>
    </message>
    <message>
        <source>Frames extracted</source>
        <translation>Кадры извлечены</translation>
    </message>
    <message>
        <source>Could not convert audio</source>
        <translation>Не удалось преобразовать аудио</translation>
    </message>
    <message>
        <source>The selected audio file could not be loaded into the recorder.</source>
        <translation>Не удалось загрузить выбранный аудиофайл в диктофон.</translation>
    </message>
    <message>
        <source>Could not load audio</source>
        <translation>Не удалось загрузить аудио</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>Nothing could be downloaded from the dropped address</source>
        <translation>С перетащенного адреса ничего не удалось загрузить</translation>
    </message>
    <message>
        <source>Could not save the voice memo</source>
        <translation>Не удалось сохранить голосовую заметку</translation>
    </message>
    <message>
        <source>The memo could not be written to the project&apos;s content folder.</source>
        <translation>Не удалось записать заметку в папку содержимого проекта.</translation>
    </message>
    <message>
        <source>Edit Voice Memo</source>
        <translation>Изменить голосовую заметку</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) downloaded</source>
        <translation>
            <numerusform>Загружен %n элемент</numerusform>
            <numerusform>Загружено %n элемента</numerusform>
            <numerusform>Загружено %n элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>Trim failed</source>
        <translation>Не удалось обрезать</translation>
    </message>
    <message>
        <source>Nothing could be exported from &quot;%1&quot;.</source>
        <translation>Из &quot;%1&quot; ничего не удалось экспортировать.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied, so the board shows it from where it is.</source>
        <translation>Не удалось скопировать «%1», поэтому доска показывает файл из его прежнего места.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied (%2), so the board shows it from where it is.</source>
        <translation>Не удалось скопировать «%1» (%2), поэтому доска показывает файл из его прежнего места.</translation>
    </message>
    <message>
        <source>File not copied into the project</source>
        <translation>Файл не скопирован в проект</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) extracted</source>
        <translation>
            <numerusform>Извлечён %n кадр</numerusform>
            <numerusform>Извлечено %n кадра</numerusform>
            <numerusform>Извлечено %n кадров</numerusform>
        </translation>
    </message>
    <message>
        <source>No colors found</source>
        <translation>Цвета не найдены</translation>
    </message>
    <message>
        <source>The image could not be read.</source>
        <translation>Не удалось прочитать изображение.</translation>
    </message>
    <message>
        <source>The image has no visible pixels.</source>
        <translation>В изображении нет видимых пикселей.</translation>
    </message>
    <message>
        <source>Export incomplete</source>
        <translation>Экспорт не завершён</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be written to &quot;%1&quot;.</source>
        <translation>
            <numerusform>Не удалось записать %n элемент в «%1».</numerusform>
            <numerusform>Не удалось записать %n элемента в «%1».</numerusform>
            <numerusform>Не удалось записать %n элементов в «%1».</numerusform>
        </translation>
    </message>
    <message>
        <source>The picture could not be saved in the board&apos;s folder.</source>
        <translation>Не удалось сохранить изображение в папке доски.</translation>
    </message>
    <message>
        <source>Nothing could be downloaded from the pasted address</source>
        <translation>По вставленному адресу ничего не удалось загрузить</translation>
    </message>
    <message>
        <source>The board is read-only.</source>
        <translation>Доска открыта только для чтения.</translation>
    </message>
    <message>
        <source>Trim result not added</source>
        <translation>Результат обрезки не добавлен</translation>
    </message>
    <message>
        <source>The board is read-only, so the result of the trim could not be added to it.</source>
        <translation>Доска открыта только для чтения, поэтому результат обрезки не удалось добавить на неё.</translation>
    </message>
    <message>
        <source>The board is read-only, so the result could not be added to it.</source>
        <translation>Доска открыта только для чтения, поэтому результат не удалось добавить на неё.</translation>
    </message>
    <message>
        <source>The board could not take the result of the trim.</source>
        <translation>Доска не смогла принять результат обрезки.</translation>
    </message>
    <message>
        <source>The memo could not be written to the project&apos;s content folder (%1).</source>
        <translation>Не удалось записать заметку в папку содержимого проекта (%1).</translation>
    </message>
    <message>
        <source>The board did not take the memo.</source>
        <translation>Доска не приняла заметку.</translation>
    </message>
    <message>
        <source>Copy Selection as Image</source>
        <translation>Копировать выделенное как изображение</translation>
    </message>
    <message>
        <source>The selection is too large for one picture. Select fewer items, or items that lie closer together.</source>
        <translation>Выделение слишком велико для одного изображения. Выделите меньше элементов или элементы, расположенные ближе друг к другу.</translation>
    </message>
    <message>
        <source>The video has no sound track.</source>
        <translation>В видео нет звуковой дорожки.</translation>
    </message>
    <message>
        <source>Adding %1 of %2 files...</source>
        <translation>Добавление файлов: %1 из %2...</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>Проверка файлов...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>BoardLoader</name>
    <message>
        <source>Could not open the board file.</source>
        <translation>Не удалось открыть файл доски.</translation>
    </message>
    <message>
        <source>Could not parse the board file: %1</source>
        <translation>Не удалось разобрать файл доски: %1</translation>
    </message>
    <message>
        <source>The board file does not contain an object.</source>
        <translation>Файл доски не содержит объекта.</translation>
    </message>
    <message>
        <source>The board file does not contain a board.</source>
        <translation>Файл доски не содержит доски.</translation>
    </message>
    <message>
        <source>The board file is too large to open.</source>
        <translation>Файл доски слишком велик, чтобы его открыть.</translation>
    </message>
</context>
<context>
    <name>BoardPackManifest</name>
    <message>
        <source>missing container manifest</source>
        <translation>отсутствует манифест контейнера</translation>
    </message>
    <message>
        <source>the board package was created by a newer Tessary version</source>
        <translation>пакет доски создан более новой версией Tessary</translation>
    </message>
</context>
<context>
    <name>BoardTab</name>
    <message>
        <source>Untitled</source>
        <translation>Без названия</translation>
    </message>
    <message>
        <source>Unsaved board</source>
        <translation>Несохранённая доска</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Только чтение</translation>
    </message>
</context>
<context>
    <name>BoardTabBar</name>
    <message>
        <source>Close tab</source>
        <translation>Закрыть вкладку</translation>
    </message>
    <message>
        <source>All tabs</source>
        <translation>Все вкладки</translation>
    </message>
</context>
<context>
    <name>BoardTabButton</name>
    <message>
        <source>Close tab</source>
        <translation>Закрыть вкладку</translation>
    </message>
</context>
<context>
    <name>BoardWindow</name>
    <message>
        <source>Open AI editor</source>
        <translation>Открыть ИИ-редактор</translation>
    </message>
    <message>
        <source>Open the AI editor for the selected items</source>
        <translation>Открыть ИИ-редактор для выделенных элементов</translation>
    </message>
    <message>
        <source>Tag selected images</source>
        <translation>Присвоить теги выделенным изображениям</translation>
    </message>
    <message>
        <source>Tag the selected images with AI</source>
        <translation>Присвоить теги выделенным изображениям с помощью ИИ</translation>
    </message>
    <message>
        <source>Caption selected items</source>
        <translation>Создать подписи к выделенным элементам</translation>
    </message>
    <message>
        <source>Write an AI caption on the selected items</source>
        <translation>Создать подписи к выделенным элементам с помощью ИИ</translation>
    </message>
    <message>
        <source>AI Login</source>
        <translation>Вход в службу ИИ</translation>
    </message>
    <message>
        <source>Check Balance</source>
        <translation>Проверить баланс</translation>
    </message>
    <message>
        <source>Check your AI credit balance</source>
        <translation>Проверить баланс кредитов ИИ</translation>
    </message>
    <message>
        <source>Add Funds</source>
        <translation>Пополнить счёт</translation>
    </message>
    <message>
        <source>Add funds to your AI credits in the browser</source>
        <translation>Пополнить кредиты ИИ в браузере</translation>
    </message>
    <message>
        <source>Go to account</source>
        <translation>Перейти в аккаунт</translation>
    </message>
    <message>
        <source>Open the dashboard in your browser</source>
        <translation>Открыть панель управления в браузере</translation>
    </message>
    <message>
        <source>AI Login...</source>
        <translation>Вход в службу ИИ...</translation>
    </message>
    <message>
        <source>Sign in to the AI service</source>
        <translation>Войти в службу ИИ</translation>
    </message>
    <message>
        <source>AI Log Out</source>
        <translation>Выход из службы ИИ</translation>
    </message>
    <message>
        <source>Sign out of the AI service</source>
        <translation>Выйти из службы ИИ</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>ИИ</translation>
    </message>
    <message>
        <source>AI API base URL is not configured.</source>
        <translation>Базовый URL API ИИ не настроен.</translation>
    </message>
    <message>
        <source>Sign in to check your AI credit balance.</source>
        <translation>Войдите, чтобы проверить баланс кредитов ИИ.</translation>
    </message>
    <message>
        <source>Failed to check balance: %1</source>
        <translation>Не удалось проверить баланс: %1</translation>
    </message>
    <message>
        <source>the answer holds no balance.</source>
        <translation>в ответе нет баланса.</translation>
    </message>
    <message>
        <source>Your AI credit balance is $%1</source>
        <translation>Баланс кредитов ИИ: $%1</translation>
    </message>
    <message>
        <source>Frontend base URL is not configured.</source>
        <translation>Базовый URL веб-интерфейса не настроен.</translation>
    </message>
    <message>
        <source>Select one or more images to tag.</source>
        <translation>Выделите одно или несколько изображений, чтобы присвоить им теги.</translation>
    </message>
    <message>
        <source>Sign in to use AI tagging.</source>
        <translation>Войдите, чтобы использовать ИИ-тегирование.</translation>
    </message>
    <message>
        <source>AI tagging is available after you open a project.</source>
        <translation>ИИ-тегирование доступно после открытия проекта.</translation>
    </message>
    <message>
        <source>Auto-tag image</source>
        <translation>Автотегирование изображения</translation>
    </message>
    <message>
        <source>Select one or more images, videos, PDFs or link cards to caption.</source>
        <translation>Выделите одно или несколько изображений, видео, PDF или карточек ссылок, чтобы создать подписи.</translation>
    </message>
    <message>
        <source>Sign in to use AI captioning.</source>
        <translation>Войдите, чтобы использовать ИИ-подписи.</translation>
    </message>
    <message>
        <source>AI captioning is available after you open a project.</source>
        <translation>ИИ-подписи доступны после открытия проекта.</translation>
    </message>
    <message>
        <source>Auto-caption item</source>
        <translation>Автоподпись элемента</translation>
    </message>
    <message>
        <source>The selected items have no image to caption.</source>
        <translation>У выделенных элементов нет изображения для подписи.</translation>
    </message>
    <message>
        <source>Go To Homepage</source>
        <translation>На главную страницу</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>Перейти на главную страницу</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Open application preferences</source>
        <translation>Открыть настройки приложения</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Exit application</source>
        <translation>Выйти из приложения</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Трансформирование</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Read-only mode</source>
        <translation>Режим только для чтения</translation>
    </message>
    <message>
        <source>The board has unsaved changes. Save them before entering read-only mode?

Changes made while in read-only mode are never saved.</source>
        <translation>На доске есть несохранённые изменения. Сохранить их перед переходом в режим только для чтения?

Изменения, сделанные в режиме только для чтения, не сохраняются.</translation>
    </message>
    <message>
        <source>Hold Shift to open a board in a new tab</source>
        <translation>Удерживайте Shift, чтобы открыть доску в новой вкладке</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Create a line</source>
        <translation>Создать линию</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Create text</source>
        <translation>Создать текст</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Рисунок</translation>
    </message>
    <message>
        <source>Start drawing</source>
        <translation>Начать рисование</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Фигуры</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Create rectangle shape</source>
        <translation>Создать прямоугольник</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>Create circle shape</source>
        <translation>Создать круг</translation>
    </message>
    <message>
        <source>Color Swatch</source>
        <translation>Образец цвета</translation>
    </message>
    <message>
        <source>Create a color swatch</source>
        <translation>Создать образец цвета</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <source>Create a note</source>
        <translation>Создать заметку</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>Список дел</translation>
    </message>
    <message>
        <source>Create a to-do list</source>
        <translation>Создать список дел</translation>
    </message>
    <message>
        <source>Portal</source>
        <translation>Портал</translation>
    </message>
    <message>
        <source>Spawn two connected portals</source>
        <translation>Создать два связанных портала</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Add a web link</source>
        <translation>Добавить веб-ссылку</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Добавить ссылку</translation>
    </message>
    <message>
        <source>Paste a URL</source>
        <translation>Вставьте URL-адрес</translation>
    </message>
    <message>
        <source>Download from social media</source>
        <translation>Загрузить из соцсетей</translation>
    </message>
    <message>
        <source>Paste url here</source>
        <translation>Вставьте URL-адрес сюда</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Download error</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>Отменить последнее действие</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Redo last undone action</source>
        <translation>Повторить последнее отменённое действие</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy selected items</source>
        <translation>Копировать выделенные элементы</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Cut selected items</source>
        <translation>Вырезать выделенные элементы</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Paste items from clipboard</source>
        <translation>Вставить элементы из буфера обмена</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete selected items</source>
        <translation>Удалить выделенные элементы</translation>
    </message>
    <message>
        <source>Delete with File</source>
        <translation>Удалить вместе с файлом</translation>
    </message>
    <message>
        <source>Delete selected items and their source files</source>
        <translation>Удалить выделенные элементы и их исходные файлы</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Создать...</translation>
    </message>
    <message>
        <source>Create a new board</source>
        <translation>Создать новую доску</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Открыть...</translation>
    </message>
    <message>
        <source>Open an existing board</source>
        <translation>Открыть существующую доску</translation>
    </message>
    <message>
        <source>Open (Read Only)...</source>
        <translation>Открыть (только чтение)...</translation>
    </message>
    <message>
        <source>Open an existing board in browse-only mode</source>
        <translation>Открыть существующую доску только для просмотра</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save current board</source>
        <translation>Сохранить текущую доску</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Save board with new name</source>
        <translation>Сохранить доску под новым именем</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Закрыть вкладку</translation>
    </message>
    <message>
        <source>Close the current tab</source>
        <translation>Закрыть текущую вкладку</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Закрыть все</translation>
    </message>
    <message>
        <source>Close all open tabs</source>
        <translation>Закрыть все открытые вкладки</translation>
    </message>
    <message>
        <source>Open Board Folder...</source>
        <translation>Открыть папку доски...</translation>
    </message>
    <message>
        <source>Opens board directory in explorer</source>
        <translation>Открыть папку доски в файловом менеджере</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Show application information</source>
        <translation>Показать сведения о программе</translation>
    </message>
    <message>
        <source>Open Documentation</source>
        <translation>Открыть документацию</translation>
    </message>
    <message>
        <source>Open the online documentation in your browser</source>
        <translation>Открыть онлайн-документацию в браузере</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>Присоединиться к Discord</translation>
    </message>
    <message>
        <source>Join our discord for support and feature suggestions!</source>
        <translation>Присоединяйтесь к нашему Discord: поддержка и предложения новых функций!</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Check for new version</source>
        <translation>Проверить наличие новой версии</translation>
    </message>
    <message>
        <source>A reference board application for creative work</source>
        <translation>Приложение для досок с референсами для творческой работы</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Аннотировать</translation>
    </message>
    <message>
        <source>Select an image, GIF, or video item to annotate.</source>
        <translation>Выделите изображение, GIF или видео для аннотирования.</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Аннотация</translation>
    </message>
    <message>
        <source>The selected items have no annotation.</source>
        <translation>У выделенных элементов нет аннотаций.</translation>
    </message>
    <message>
        <source>Compare Media</source>
        <translation>Сравнить медиафайлы</translation>
    </message>
    <message>
        <source>Select exactly two images, GIFs, or videos to compare.</source>
        <translation>Выделите ровно два изображения, GIF или видео для сравнения.</translation>
    </message>
    <message>
        <source>Go to next frame</source>
        <translation>Следующий кадр</translation>
    </message>
    <message>
        <source>Go to the next frame of the selected item</source>
        <translation>Перейти к следующему кадру выделенного элемента</translation>
    </message>
    <message>
        <source>Go to previous frame</source>
        <translation>Предыдущий кадр</translation>
    </message>
    <message>
        <source>Go to the previous frame of the selected item</source>
        <translation>Перейти к предыдущему кадру выделенного элемента</translation>
    </message>
    <message>
        <source>Go to time</source>
        <translation>Перейти ко времени</translation>
    </message>
    <message>
        <source>Go to a specific time in the selected video</source>
        <translation>Перейти к заданному времени в выделенном видео</translation>
    </message>
    <message>
        <source>Toggle play/pause</source>
        <translation>Воспроизведение/пауза</translation>
    </message>
    <message>
        <source>Toggle play/pause for the selected item</source>
        <translation>Запустить или приостановить воспроизведение выделенного элемента</translation>
    </message>
    <message>
        <source>Go to start</source>
        <translation>В начало</translation>
    </message>
    <message>
        <source>Go to the start of the selected item</source>
        <translation>Перейти к началу выделенного элемента</translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation>В конец</translation>
    </message>
    <message>
        <source>Go to the end of the selected item</source>
        <translation>Перейти к концу выделенного элемента</translation>
    </message>
    <message>
        <source>Toggle muted</source>
        <translation>Вкл./выкл. звук</translation>
    </message>
    <message>
        <source>Toggle mute for the selected item</source>
        <translation>Включить или выключить звук выделенного элемента</translation>
    </message>
    <message>
        <source>Add volume</source>
        <translation>Громче</translation>
    </message>
    <message>
        <source>Increase the volume of the selected item</source>
        <translation>Увеличить громкость выделенного элемента</translation>
    </message>
    <message>
        <source>Reduce volume</source>
        <translation>Тише</translation>
    </message>
    <message>
        <source>Decrease the volume of the selected item</source>
        <translation>Уменьшить громкость выделенного элемента</translation>
    </message>
    <message>
        <source>Jump back 10 frames</source>
        <translation>Назад на 10 кадров</translation>
    </message>
    <message>
        <source>Jump forward 10 frames</source>
        <translation>Вперёд на 10 кадров</translation>
    </message>
    <message>
        <source>Examples: 00:05:30.250 or 5m 30s</source>
        <translation>Примеры: 00:05:30.250 или 5m 30s</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Select all items on canvas</source>
        <translation>Выделить все элементы на холсте</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>Clear current selection</source>
        <translation>Снять текущее выделение</translation>
    </message>
    <message>
        <source>Frame Selection</source>
        <translation>Показать выделенное</translation>
    </message>
    <message>
        <source>Center view on selected items</source>
        <translation>Отцентрировать вид на выделенных элементах</translation>
    </message>
    <message>
        <source>Group Selection</source>
        <translation>Сгруппировать</translation>
    </message>
    <message>
        <source>Group selected items together</source>
        <translation>Объединить выделенные элементы в группу</translation>
    </message>
    <message>
        <source>Ungroup Selection</source>
        <translation>Разгруппировать</translation>
    </message>
    <message>
        <source>Ungroup selected items</source>
        <translation>Разгруппировать выделенные элементы</translation>
    </message>
    <message>
        <source>Bring to front</source>
        <translation>На передний план</translation>
    </message>
    <message>
        <source>Move selected items to front</source>
        <translation>Переместить выделенные элементы на передний план</translation>
    </message>
    <message>
        <source>Put to back</source>
        <translation>На задний план</translation>
    </message>
    <message>
        <source>Move selected items to back</source>
        <translation>Переместить выделенные элементы на задний план</translation>
    </message>
    <message>
        <source>Toggle grayscale</source>
        <translation>Оттенки серого</translation>
    </message>
    <message>
        <source>Toggle grayscale on selected items</source>
        <translation>Включить или выключить оттенки серого для выделенных элементов</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>Align items to left</source>
        <translation>Выровнять элементы по левому краю</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>Align items to right</source>
        <translation>Выровнять элементы по правому краю</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>По верхнему краю</translation>
    </message>
    <message>
        <source>Align items to top</source>
        <translation>Выровнять элементы по верхнему краю</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>По нижнему краю</translation>
    </message>
    <message>
        <source>Align items to bottom</source>
        <translation>Выровнять элементы по нижнему краю</translation>
    </message>
    <message>
        <source>Align vertical center</source>
        <translation>По центру по вертикали</translation>
    </message>
    <message>
        <source>Align items to vertical center</source>
        <translation>Выровнять элементы по центру по вертикали</translation>
    </message>
    <message>
        <source>Align horizontal center</source>
        <translation>По центру по горизонтали</translation>
    </message>
    <message>
        <source>Align items to horizontal center</source>
        <translation>Выровнять элементы по центру по горизонтали</translation>
    </message>
    <message>
        <source>Distribute vertical</source>
        <translation>Распределить по вертикали</translation>
    </message>
    <message>
        <source>Distribute items vertically</source>
        <translation>Распределить элементы по вертикали</translation>
    </message>
    <message>
        <source>Distribute horizontally</source>
        <translation>Распределить по горизонтали</translation>
    </message>
    <message>
        <source>Distribute items horizontally</source>
        <translation>Распределить элементы по горизонтали</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Упорядочение</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Упорядочить</translation>
    </message>
    <message>
        <source>Arrange selected items using default algorithm selected in preferences</source>
        <translation>Упорядочить выделенные элементы алгоритмом, выбранным в настройках</translation>
    </message>
    <message>
        <source>Arrange Best Fit Decreasing Height</source>
        <translation>Упорядочить: лучшее размещение по убыванию высоты</translation>
    </message>
    <message>
        <source>Arrange by height, tallest first</source>
        <translation>Упорядочить по высоте, сначала самые высокие</translation>
    </message>
    <message>
        <source>Arrange Best Fit Decreasing Width</source>
        <translation>Упорядочить: лучшее размещение по убыванию ширины</translation>
    </message>
    <message>
        <source>Arrange by width, widest first</source>
        <translation>Упорядочить по ширине, сначала самые широкие</translation>
    </message>
    <message>
        <source>Arrange Maximal Empty Rectangles</source>
        <translation>Упорядочить: максимальные пустые прямоугольники</translation>
    </message>
    <message>
        <source>Arrange using empty space algorithm</source>
        <translation>Упорядочить алгоритмом заполнения пустого пространства</translation>
    </message>
    <message>
        <source>Arrange by Added Date</source>
        <translation>Упорядочить по дате добавления</translation>
    </message>
    <message>
        <source>Arrange by when items were added</source>
        <translation>Упорядочить по времени добавления элементов</translation>
    </message>
    <message>
        <source>Arrange by File Creation Date</source>
        <translation>Упорядочить по дате создания файла</translation>
    </message>
    <message>
        <source>Arrange by file creation date</source>
        <translation>Упорядочить по дате создания файла</translation>
    </message>
    <message>
        <source>Arrange by File Modification Date</source>
        <translation>Упорядочить по дате изменения файла</translation>
    </message>
    <message>
        <source>Arrange by file modification date</source>
        <translation>Упорядочить по дате изменения файла</translation>
    </message>
    <message>
        <source>Arrange by File Name</source>
        <translation>Упорядочить по имени файла</translation>
    </message>
    <message>
        <source>Arrange alphabetically by filename</source>
        <translation>Упорядочить по имени файла в алфавитном порядке</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Find anything</source>
        <translation>Найти что угодно</translation>
    </message>
    <message>
        <source>Try to download video from social media (YouTube, X, Twitch, and more)</source>
        <translation>Попробовать загрузить видео из соцсетей (YouTube, X, Twitch и др.)</translation>
    </message>
    <message>
        <source>Open Source File</source>
        <translation>Открыть исходный файл</translation>
    </message>
    <message>
        <source>Open file associated with this item</source>
        <translation>Открыть файл, связанный с этим элементом</translation>
    </message>
    <message>
        <source>Open Source Folder</source>
        <translation>Открыть папку с файлом</translation>
    </message>
    <message>
        <source>Open the folder where the file associated with this item is located</source>
        <translation>Открыть папку, в которой находится файл этого элемента</translation>
    </message>
    <message>
        <source>Relink Missing File...</source>
        <translation>Заново связать отсутствующий файл...</translation>
    </message>
    <message>
        <source>Choose a new source file for the selected item</source>
        <translation>Выбрать новый исходный файл для выделенного элемента</translation>
    </message>
    <message>
        <source>Redownload Missing Files...</source>
        <translation>Повторно загрузить отсутствующие файлы...</translation>
    </message>
    <message>
        <source>Download all missing files from their source URLs</source>
        <translation>Загрузить все отсутствующие файлы с их исходных адресов</translation>
    </message>
    <message>
        <source>Open Item Web URL</source>
        <translation>Открыть веб-адрес элемента</translation>
    </message>
    <message>
        <source>Open the web URL associated with this item</source>
        <translation>Открыть веб-адрес, связанный с этим элементом</translation>
    </message>
    <message>
        <source>Copy Item Web URL</source>
        <translation>Копировать веб-адрес элемента</translation>
    </message>
    <message>
        <source>Copy the web URL associated with this item</source>
        <translation>Копировать веб-адрес, связанный с этим элементом</translation>
    </message>
    <message>
        <source>Refresh Link Preview</source>
        <translation>Обновить предпросмотр ссылки</translation>
    </message>
    <message>
        <source>Re-fetch the preview for the selected link</source>
        <translation>Заново получить предпросмотр выделенной ссылки</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Кадрировать</translation>
    </message>
    <message>
        <source>Crop the active canvas selection</source>
        <translation>Кадрировать текущее выделение на холсте</translation>
    </message>
    <message>
        <source>Reset Crop</source>
        <translation>Сбросить кадрирование</translation>
    </message>
    <message>
        <source>Reset the selected items cropping</source>
        <translation>Сбросить кадрирование выделенных элементов</translation>
    </message>
    <message>
        <source>Extract Frame</source>
        <translation>Извлечь кадр</translation>
    </message>
    <message>
        <source>For each selected item, save current frame as image</source>
        <translation>Сохранить текущий кадр каждого выделенного элемента как изображение</translation>
    </message>
    <message>
        <source>Annotate...</source>
        <translation>Аннотировать...</translation>
    </message>
    <message>
        <source>Draw on each frame of the selected image, GIF, or video</source>
        <translation>Рисовать поверх каждого кадра выделенного изображения, GIF или видео</translation>
    </message>
    <message>
        <source>Remove Annotation</source>
        <translation>Удалить аннотацию</translation>
    </message>
    <message>
        <source>Delete the annotations attached to the selected items</source>
        <translation>Удалить аннотации выделенных элементов</translation>
    </message>
    <message>
        <source>Compare...</source>
        <translation>Сравнить...</translation>
    </message>
    <message>
        <source>Compare two selected images, GIFs, or videos with a wipe slider</source>
        <translation>Сравнить два выделенных изображения, GIF или видео с помощью шторки</translation>
    </message>
    <message>
        <source>Apply Composition Overlay...</source>
        <translation>Наложить композиционную сетку...</translation>
    </message>
    <message>
        <source>Attach a geometric composition armature to the selected items</source>
        <translation>Наложить геометрическую композиционную схему на выделенные элементы</translation>
    </message>
    <message>
        <source>Cycle Composition Overlays</source>
        <translation>Перебирать композиционные сетки</translation>
    </message>
    <message>
        <source>Advance the selected items to the next composition overlay</source>
        <translation>Переключить выделенные элементы на следующую композиционную сетку</translation>
    </message>
    <message>
        <source>Cycle Composition Overlays Backward</source>
        <translation>Перебирать композиционные сетки назад</translation>
    </message>
    <message>
        <source>Advance the selected items to the previous composition overlay</source>
        <translation>Переключить выделенные элементы на предыдущую композиционную сетку</translation>
    </message>
    <message>
        <source>Remove Composition Overlays</source>
        <translation>Убрать композиционные сетки</translation>
    </message>
    <message>
        <source>Detach all composition overlays from the selected items</source>
        <translation>Убрать все композиционные сетки с выделенных элементов</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>Извлечь аудио</translation>
    </message>
    <message>
        <source>Extract audio track from the selected video as MP3</source>
        <translation>Извлечь звуковую дорожку выделенного видео в MP3</translation>
    </message>
    <message>
        <source>Extract Selection as Image</source>
        <translation>Извлечь выделенное как изображение</translation>
    </message>
    <message>
        <source>Save the selected items as a single image</source>
        <translation>Сохранить выделенные элементы одним изображением</translation>
    </message>
    <message>
        <source>Copy Selection as Image</source>
        <translation>Копировать выделенное как изображение</translation>
    </message>
    <message>
        <source>Render the selected items and copy the image to the clipboard</source>
        <translation>Отрисовать выделенные элементы и скопировать изображение в буфер обмена</translation>
    </message>
    <message>
        <source>Export Selection to Folder</source>
        <translation>Экспортировать выделенное в папку</translation>
    </message>
    <message>
        <source>Export the selected items to an external folder</source>
        <translation>Экспортировать выделенные элементы во внешнюю папку</translation>
    </message>
    <message>
        <source>Reload Modified Images</source>
        <translation>Перезагрузить изменённые изображения</translation>
    </message>
    <message>
        <source>Reload modified images from their original sources</source>
        <translation>Перезагрузить изменённые изображения из исходных файлов</translation>
    </message>
    <message>
        <source>Toggle Antialiasing</source>
        <translation>Сглаживание вкл./выкл.</translation>
    </message>
    <message>
        <source>Toggle antialiasing for the selected items</source>
        <translation>Включить или выключить сглаживание для выделенных элементов</translation>
    </message>
    <message>
        <source>Select PDF Page</source>
        <translation>Выбрать страницу PDF</translation>
    </message>
    <message>
        <source>Select a specific page from the selected PDF item</source>
        <translation>Выбрать определённую страницу выделенного элемента PDF</translation>
    </message>
    <message>
        <source>Trim selected item</source>
        <translation>Обрезать выделенный элемент</translation>
    </message>
    <message>
        <source>Open trim editor for selected item</source>
        <translation>Открыть редактор обрезки для выделенного элемента</translation>
    </message>
    <message>
        <source>Record Voice Memo</source>
        <translation>Записать голосовую заметку</translation>
    </message>
    <message>
        <source>Record a voice memo and add it to the board</source>
        <translation>Записать голосовую заметку и добавить её на доску</translation>
    </message>
    <message>
        <source>Resize selected video</source>
        <translation>Изменить размер выделенного видео</translation>
    </message>
    <message>
        <source>Change dimentions of source video file</source>
        <translation>Изменить размеры исходного видеофайла</translation>
    </message>
    <message>
        <source>Extract Palette</source>
        <translation>Извлечь палитру</translation>
    </message>
    <message>
        <source>Copy Swatch Color</source>
        <translation>Копировать цвет образца</translation>
    </message>
    <message>
        <source>Copy the color of the selected swatch</source>
        <translation>Копировать цвет выделенного образца</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>Копировать путь к файлу</translation>
    </message>
    <message>
        <source>Copy the file path of the selected item</source>
        <translation>Копировать путь к файлу выделенного элемента</translation>
    </message>
    <message>
        <source>Copy File URLs</source>
        <translation>Копировать URL файлов</translation>
    </message>
    <message>
        <source>Copy the file URLs of selected items</source>
        <translation>Копировать URL файлов выделенных элементов</translation>
    </message>
    <message>
        <source>Copy Image Data</source>
        <translation>Копировать данные изображения</translation>
    </message>
    <message>
        <source>Copy the image data of the selected item. For videos/gifs/pdfs current frame/page will be taken</source>
        <translation>Копировать данные изображения выделенного элемента. Для видео, GIF и PDF берётся текущий кадр или страница</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>Очистка...</translation>
    </message>
    <message>
        <source>Remove unused files from the board</source>
        <translation>Удалить неиспользуемые файлы доски</translation>
    </message>
    <message>
        <source>Remove Duplicate Files...</source>
        <translation>Удалить дубликаты файлов...</translation>
    </message>
    <message>
        <source>Find and remove files with identical content</source>
        <translation>Найти и удалить файлы с одинаковым содержимым</translation>
    </message>
    <message>
        <source>Pack Board...</source>
        <translation>Упаковать доску...</translation>
    </message>
    <message>
        <source>Create a shareable .tspack package of the current board</source>
        <translation>Создать пакет .tspack текущей доски для обмена</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip the selected items horizontally</source>
        <translation>Отразить выделенные элементы по горизонтали</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Flip the selected items vertically</source>
        <translation>Отразить выделенные элементы по вертикали</translation>
    </message>
    <message>
        <source>Reset Local Pan Zoom</source>
        <translation>Сбросить локальное панорамирование и масштаб</translation>
    </message>
    <message>
        <source>Reset the selected items local pan and zoom</source>
        <translation>Сбросить локальное панорамирование и масштаб выделенных элементов</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Сбросить поворот</translation>
    </message>
    <message>
        <source>Reset the selected items rotation</source>
        <translation>Сбросить поворот выделенных элементов</translation>
    </message>
    <message>
        <source>Reset Transform</source>
        <translation>Сбросить трансформирование</translation>
    </message>
    <message>
        <source>Reset the selected items transforms</source>
        <translation>Сбросить трансформирование выделенных элементов</translation>
    </message>
    <message>
        <source>Resize to Source</source>
        <translation>Размер как у исходника</translation>
    </message>
    <message>
        <source>Resize the selected items to the source file dimensions</source>
        <translation>Установить выделенным элементам размеры исходного файла</translation>
    </message>
    <message>
        <source>Randomize Rotation</source>
        <translation>Случайный поворот</translation>
    </message>
    <message>
        <source>Randomize the rotation of the selected items</source>
        <translation>Случайно повернуть выделенные элементы</translation>
    </message>
    <message>
        <source>Normalize Size</source>
        <translation>Нормализовать размер</translation>
    </message>
    <message>
        <source>Normalize the size of the selected items by area</source>
        <translation>Нормализовать размер выделенных элементов по площади</translation>
    </message>
    <message>
        <source>Normalize by Height</source>
        <translation>Нормализовать по высоте</translation>
    </message>
    <message>
        <source>Normalize the height of the selected items</source>
        <translation>Нормализовать высоту выделенных элементов</translation>
    </message>
    <message>
        <source>Normalize by Width</source>
        <translation>Нормализовать по ширине</translation>
    </message>
    <message>
        <source>Normalize the width of the selected items</source>
        <translation>Нормализовать ширину выделенных элементов</translation>
    </message>
    <message>
        <source>Teleport to Connected Portal</source>
        <translation>Перейти к связанному порталу</translation>
    </message>
    <message>
        <source>Jump view to the portal connected to the selected portal</source>
        <translation>Перенести вид к порталу, связанному с выделенным</translation>
    </message>
    <message>
        <source>Next Tab</source>
        <translation>Следующая вкладка</translation>
    </message>
    <message>
        <source>Switch to the next open board</source>
        <translation>Перейти к следующей открытой доске</translation>
    </message>
    <message>
        <source>Previous Tab</source>
        <translation>Предыдущая вкладка</translation>
    </message>
    <message>
        <source>Switch to the previous open board</source>
        <translation>Перейти к предыдущей открытой доске</translation>
    </message>
    <message>
        <source>Undo History</source>
        <translation>История изменений</translation>
    </message>
    <message>
        <source>Show undo history</source>
        <translation>Показать историю изменений</translation>
    </message>
    <message>
        <source>AI Tagging</source>
        <translation>ИИ-тегирование</translation>
    </message>
    <message>
        <source>Show AI tagging queue</source>
        <translation>Показать очередь ИИ-тегирования</translation>
    </message>
    <message>
        <source>AI Captioning</source>
        <translation>ИИ-подписи</translation>
    </message>
    <message>
        <source>Show AI captioning queue</source>
        <translation>Показать очередь ИИ-подписей</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <source>Toggle always on top</source>
        <translation>Вкл./выкл. режим «поверх всех окон»</translation>
    </message>
    <message>
        <source>Toggle Frameless</source>
        <translation>Окно без рамки</translation>
    </message>
    <message>
        <source>Toggle window frameless mode</source>
        <translation>Включить или выключить режим окна без рамки</translation>
    </message>
    <message>
        <source>Toggle Top Bar</source>
        <translation>Верхняя панель</translation>
    </message>
    <message>
        <source>Toggle canvas top bar</source>
        <translation>Показать или скрыть верхнюю панель холста</translation>
    </message>
    <message>
        <source>Increase Opacity</source>
        <translation>Увеличить непрозрачность</translation>
    </message>
    <message>
        <source>Increase window opacity</source>
        <translation>Увеличить непрозрачность окна</translation>
    </message>
    <message>
        <source>Decrease Opacity</source>
        <translation>Уменьшить непрозрачность</translation>
    </message>
    <message>
        <source>Decrease window opacity</source>
        <translation>Уменьшить непрозрачность окна</translation>
    </message>
    <message>
        <source>Browse the board without being able to modify it</source>
        <translation>Просматривать доску без возможности изменения</translation>
    </message>
    <message>
        <source>Hotbar slot %1</source>
        <translation>Ячейка %1 панели быстрого доступа</translation>
    </message>
    <message>
        <source>Key that triggers the action assigned to hotbar slot %1</source>
        <translation>Клавиша, запускающая действие из ячейки %1 панели быстрого доступа</translation>
    </message>
    <message>
        <source>Loading workspace...</source>
        <translation>Загрузка рабочей среды...</translation>
    </message>
    <message>
        <source>Wait for the current AI edit to finish before switching boards.</source>
        <translation>Дождитесь завершения текущей ИИ-правки, прежде чем переключать доски.</translation>
    </message>
    <message>
        <source>Sign-in confirmed. Finishing up...</source>
        <translation>Вход подтверждён. Завершение...</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Выполнен вход: %1</translation>
    </message>
    <message>
        <source>Sign-in complete. Welcome, %1.</source>
        <translation>Вход выполнен. Добро пожаловать, %1.</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Выполняется вход...</translation>
    </message>
    <message>
        <source>Signed in.</source>
        <translation>Вход выполнен.</translation>
    </message>
    <message>
        <source>Opening browser for sign-in...</source>
        <translation>Открытие браузера для входа...</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>Не удалось войти</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Reading board...</source>
        <translation>Чтение доски...</translation>
    </message>
    <message>
        <source>Creating items...</source>
        <translation>Создание элементов...</translation>
    </message>
    <message>
        <source>Creating items %1/%2...</source>
        <translation>Создание элементов %1/%2...</translation>
    </message>
    <message>
        <source>Loading failed.</source>
        <translation>Ошибка загрузки.</translation>
    </message>
    <message>
        <source>Startup Error</source>
        <translation>Ошибка запуска</translation>
    </message>
    <message>
        <source>Failed to open the board.

Error: %1</source>
        <translation>Не удалось открыть доску.

Ошибка: %1</translation>
    </message>
    <message>
        <source>Tessary Board Package (*.%1)</source>
        <translation>Пакет доски Tessary (*.%1)</translation>
    </message>
    <message>
        <source>Missing or unresolved resources (%1):</source>
        <translation>Отсутствующие или неразрешённые ресурсы (%1):</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pack Board</source>
        <translation>Упаковать доску</translation>
    </message>
    <message>
        <source>Open a board before packing it.</source>
        <translation>Откройте доску, прежде чем упаковывать её.</translation>
    </message>
    <message>
        <source>The board has unsaved changes. Save them before packing?</source>
        <translation>На доске есть несохранённые изменения. Сохранить их перед упаковкой?</translation>
    </message>
    <message>
        <source>The selected folder is not a valid board.</source>
        <translation>Выбранная папка не является допустимой доской.</translation>
    </message>
    <message>
        <source>Packing board...</source>
        <translation>Упаковка доски...</translation>
    </message>
    <message>
        <source>Board packed successfully:
%1</source>
        <translation>Доска успешно упакована:
%1</translation>
    </message>
    <message>
        <source>Import Board</source>
        <translation>Импорт доски</translation>
    </message>
    <message>
        <source>Cannot import into the selected folder: %1</source>
        <translation>Невозможно импортировать в выбранную папку: %1</translation>
    </message>
    <message>
        <source>Importing board...</source>
        <translation>Импорт доски...</translation>
    </message>
    <message>
        <source>Extract the board package to a folder:</source>
        <translation>Распаковать пакет доски в папку:</translation>
    </message>
    <message>
        <source>Open in read-only mode</source>
        <translation>Открыть в режиме только для чтения</translation>
    </message>
    <message>
        <source>Open (Read Only)</source>
        <translation>Открыть (только чтение)</translation>
    </message>
    <message>
        <source>The selected file is not part of a valid board.</source>
        <translation>Выбранный файл не принадлежит допустимой доске.</translation>
    </message>
    <message>
        <source>Failed to create project folder: %1</source>
        <translation>Не удалось создать папку проекта: %1</translation>
    </message>
    <message>
        <source>Failed to copy file: %1</source>
        <translation>Не удалось скопировать файл: %1</translation>
    </message>
    <message>
        <source>Copying %1...</source>
        <translation>Копирование %1...</translation>
    </message>
    <message>
        <source>Failed to read note file: %1</source>
        <translation>Не удалось прочитать файл заметки: %1</translation>
    </message>
    <message>
        <source>Failed to save board file: %1</source>
        <translation>Не удалось сохранить файл доски: %1</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Сохранить проект как</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Cannot save to a non-empty directory!</source>
        <translation>Нельзя сохранить в непустую папку!</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Сохранить проект</translation>
    </message>
    <message>
        <source>Saving project...</source>
        <translation>Сохранение проекта...</translation>
    </message>
    <message>
        <source>Failed to save board file</source>
        <translation>Не удалось сохранить файл доски</translation>
    </message>
    <message>
        <source>Failed to save file!</source>
        <translation>Не удалось сохранить файл!</translation>
    </message>
    <message>
        <source>%1

Error: %2</source>
        <translation>%1

Ошибка: %2</translation>
    </message>
    <message>
        <source>Cannot save under another project!</source>
        <translation>Нельзя сохранить внутри другого проекта!</translation>
    </message>
    <message>
        <source>Opening board...</source>
        <translation>Открытие доски...</translation>
    </message>
    <message>
        <source>Failed to open the last board.

Error: %1</source>
        <translation>Не удалось открыть последнюю доску.

Ошибка: %1</translation>
    </message>
    <message>
        <source>An unexpected error occurred while opening the last board.</source>
        <translation>При открытии последней доски произошла непредвиденная ошибка.</translation>
    </message>
    <message>
        <source>Scanning for duplicate files...</source>
        <translation>Поиск дубликатов файлов...</translation>
    </message>
    <message>
        <source>Remove Duplicate Files</source>
        <translation>Удалить дубликаты файлов</translation>
    </message>
    <message>
        <source>No duplicate files were found.</source>
        <translation>Дубликаты файлов не найдены.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were skipped because they changed while the dialog was open.</source>
        <translation>
            <numerusform>Пропущен %n файл: он изменился, пока было открыто окно.</numerusform>
            <numerusform>Пропущено %n файла: они изменились, пока было открыто окно.</numerusform>
            <numerusform>Пропущено %n файлов: они изменились, пока было открыто окно.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>Больше не показывать это предупреждение</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Поддерживаемые файлы (%1)</translation>
    </message>
    <message>
        <source>Relink Missing File</source>
        <translation>Заново связать отсутствующий файл</translation>
    </message>
    <message>
        <source>The selected file type is not supported by this item.</source>
        <translation>Этот элемент не поддерживает выбранный тип файла.</translation>
    </message>
    <message>
        <source>Failed to import the selected file into the project folder.</source>
        <translation>Не удалось импортировать выбранный файл в папку проекта.</translation>
    </message>
    <message>
        <source>Failed to relink the selected file.</source>
        <translation>Не удалось заново связать выбранный файл.</translation>
    </message>
    <message>
        <source>Redownload Missing File</source>
        <translation>Повторная загрузка отсутствующего файла</translation>
    </message>
    <message>
        <source>No missing files with a redownload URL.</source>
        <translation>Нет отсутствующих файлов с адресом для повторной загрузки.</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>remove duplicate files</comment>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Commit</source>
        <comment>delete unused files</comment>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Following files are not used in project. Move to trash? This operation is not undoable!</source>
        <translation>Следующие файлы не используются в проекте. Переместить их в корзину? Это действие нельзя отменить!</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Снять все отметки</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <source>Do you want to save changes to the current file?</source>
        <translation>Сохранить изменения в текущем файле?</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Проекты</translation>
    </message>
    <message>
        <source>%1 (Read-only)</source>
        <translation>%1 (только чтение)</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Redownload missing files</source>
        <translation>Повторная загрузка отсутствующих файлов</translation>
    </message>
    <message>
        <source>AI features need a sign-in service, and none is configured.</source>
        <translation>Для функций ИИ нужен сервис входа, но он не настроен.</translation>
    </message>
    <message>
        <source>Tessary Files (*.%1)</source>
        <translation>Файлы Tessary (*.%1)</translation>
    </message>
    <message>
        <source>Board Packages (*.%1)</source>
        <translation>Пакеты досок (*.%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>«%1» уже существует. Заменить?</translation>
    </message>
    <message>
        <source>This board is not kept in a project folder, so it has no files of its own to look through.</source>
        <translation>Эта доска не хранится в папке проекта, поэтому у неё нет собственных файлов для проверки.</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>The board file was saved by a newer version of %1. Saving over it would lose what this version does not know; save a copy instead.</source>
        <translation>Файл доски сохранён более новой версией %1. При сохранении поверх него пропало бы то, чего эта версия не знает; сохраните копию.</translation>
    </message>
    <message>
        <source>Newer board file</source>
        <translation>Более новый файл доски</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved by a newer version of %2. It opens read-only, since saving it here would lose what this version does not know.</source>
        <translation>«%1» сохранён более новой версией %2. Файл открыт только для чтения: при сохранении здесь пропало бы то, чего эта версия не знает.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) could not be tagged. Open the AI Tagging panel for details.</source>
        <translation>
            <numerusform>Не удалось присвоить теги %n изображению. Подробности — на панели «ИИ-тегирование».</numerusform>
            <numerusform>Не удалось присвоить теги %n изображениям. Подробности — на панели «ИИ-тегирование».</numerusform>
            <numerusform>Не удалось присвоить теги %n изображениям. Подробности — на панели «ИИ-тегирование».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) could not be tagged: %1</source>
        <translation>
            <numerusform>Не удалось присвоить теги %n изображению: %1</numerusform>
            <numerusform>Не удалось присвоить теги %n изображениям: %1</numerusform>
            <numerusform>Не удалось присвоить теги %n изображениям: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be captioned. Open the AI Captioning panel for details.</source>
        <translation>
            <numerusform>Не удалось создать подпись для %n элемента. Подробности — на панели «ИИ-подписи».</numerusform>
            <numerusform>Не удалось создать подписи для %n элементов. Подробности — на панели «ИИ-подписи».</numerusform>
            <numerusform>Не удалось создать подписи для %n элементов. Подробности — на панели «ИИ-подписи».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be captioned: %1</source>
        <translation>
            <numerusform>Не удалось создать подпись для %n элемента: %1</numerusform>
            <numerusform>Не удалось создать подписи для %n элементов: %1</numerusform>
            <numerusform>Не удалось создать подписи для %n элементов: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %n unused file(s) in the project.
Do you want to skip copying them?</source>
        <translation>
            <numerusform>В проекте %n неиспользуемый файл.
Не копировать его?</numerusform>
            <numerusform>В проекте %n неиспользуемых файла.
Не копировать их?</numerusform>
            <numerusform>В проекте %n неиспользуемых файлов.
Не копировать их?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n selected file(s) are stored outside the board folder and will not be deleted. Only files inside the board folder can be deleted.</source>
        <translation>
            <numerusform>%n выбранный файл хранится вне папки доски и не будет удалён. Удалить можно только файлы из папки доски.</numerusform>
            <numerusform>%n выбранных файла хранятся вне папки доски и не будут удалены. Удалить можно только файлы из папки доски.</numerusform>
            <numerusform>%n выбранных файлов хранятся вне папки доски и не будут удалены. Удалить можно только файлы из папки доски.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restored %1 of %n missing file(s) (%2 failed).</source>
        <translation>
            <numerusform>Восстановлено %1 из %n отсутствующего файла (с ошибкой: %2).</numerusform>
            <numerusform>Восстановлено %1 из %n отсутствующих файлов (с ошибкой: %2).</numerusform>
            <numerusform>Восстановлено %1 из %n отсутствующих файлов (с ошибкой: %2).</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: the board of its folder is &quot;%2&quot;, and a folder holds only one board.</source>
        <translation>Не удаётся открыть «%1»: доской этой папки является «%2», а в папке может быть только одна доска.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were kept because a board still uses them.</source>
        <translation>
            <numerusform>Сохранён %n файл: его всё ещё использует доска.</numerusform>
            <numerusform>Сохранено %n файла: их всё ещё использует доска.</numerusform>
            <numerusform>Сохранено %n файлов: их всё ещё использует доска.</numerusform>
        </translation>
    </message>
    <message>
        <source>Items without their transform</source>
        <translation>Элементы без преобразования</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) of &quot;%1&quot; held a transform that cannot be inverted. They keep their place, without their scale, turn or shear.</source>
        <translation>
            <numerusform>%n элемент доски «%1» хранил преобразование, которое нельзя обратить. Он остаётся на своём месте, без масштаба, поворота и наклона.</numerusform>
            <numerusform>%n элемента доски «%1» хранили преобразование, которое нельзя обратить. Они остаются на своём месте, без масштаба, поворота и наклона.</numerusform>
            <numerusform>%n элементов доски «%1» хранили преобразование, которое нельзя обратить. Они остаются на своём месте, без масштаба, поворота и наклона.</numerusform>
        </translation>
    </message>
    <message>
        <source>Preferences not saved</source>
        <translation>Настройки не сохранены</translation>
    </message>
    <message>
        <source>The preferences could not be written to %1: %2. They apply until the program ends.</source>
        <translation>Не удалось записать настройки в %1: %2. Они действуют до закрытия программы.</translation>
    </message>
    <message>
        <source>The board could not be saved, so its files stay where they are.</source>
        <translation>Не удалось сохранить доску, поэтому её файлы остаются на месте.</translation>
    </message>
    <message>
        <source>Signed in for this session only</source>
        <translation>Вход выполнен только до закрытия программы</translation>
    </message>
    <message>
        <source>The system&apos;s credential store did not keep the sign-in: you will be asked to sign in again at the next start.</source>
        <translation>Системное хранилище учётных данных не сохранило вход: при следующем запуске потребуется войти снова.</translation>
    </message>
    <message>
        <source>An item&apos;s picture is not loaded, and its file could not be read as a picture.</source>
        <translation>Изображение элемента не загружено, а его файл не удалось прочитать как изображение.</translation>
    </message>
    <message>
        <source>The selected images have no picture to tag.</source>
        <translation>У выделенных изображений нет картинки, которой можно присвоить теги.</translation>
    </message>
    <message>
        <source>There is no board that can be saved as a project.</source>
        <translation>Нет доски, которую можно сохранить как проект.</translation>
    </message>
    <message>
        <source>An open editor of the board could not be closed.</source>
        <translation>Не удалось закрыть открытый редактор доски.</translation>
    </message>
    <message>
        <source>Saving the project was cancelled.</source>
        <translation>Сохранение проекта отменено.</translation>
    </message>
    <message>
        <source>This board cannot be saved now.</source>
        <translation>Эту доску сейчас нельзя сохранить.</translation>
    </message>
    <message>
        <source>Board is read-only</source>
        <translation>Доска открыта только для чтения</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Arrange Items</source>
        <translation>Упорядочение элементов</translation>
    </message>
    <message>
        <source>Duplicate items</source>
        <translation>Дублирование элементов</translation>
    </message>
    <message>
        <source>Transform Items</source>
        <translation>Трансформирование элементов</translation>
    </message>
    <message>
        <source>Group Items</source>
        <translation>Группировка элементов</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставка</translation>
    </message>
    <message>
        <source>Crop selection</source>
        <translation>Кадрирование выделенного</translation>
    </message>
    <message>
        <source>Reset Items Crop</source>
        <translation>Сброс кадрирования элементов</translation>
    </message>
    <message>
        <source>Reset local pan and zoom</source>
        <translation>Сброс локального панорамирования и масштаба</translation>
    </message>
    <message>
        <source>Group Selection</source>
        <translation>Группировка выделенного</translation>
    </message>
    <message>
        <source>Ungroup Selection</source>
        <translation>Разгруппировка выделенного</translation>
    </message>
    <message>
        <source>Delete selection</source>
        <translation>Удаление выделенного</translation>
    </message>
    <message>
        <source>Apply Composition Overlay</source>
        <translation>Наложение композиционной сетки</translation>
    </message>
    <message>
        <source>Remove Composition Overlays</source>
        <translation>Удаление композиционных сеток</translation>
    </message>
    <message>
        <source>Next Composition Overlay</source>
        <translation>Следующая композиционная сетка</translation>
    </message>
    <message>
        <source>Previous Composition Overlay</source>
        <translation>Предыдущая композиционная сетка</translation>
    </message>
    <message>
        <source>UnRotate Items</source>
        <translation>Сброс поворота элементов</translation>
    </message>
    <message>
        <source>Randomize Rotations</source>
        <translation>Случайный поворот</translation>
    </message>
    <message>
        <source>Normalize Items Size By Area</source>
        <translation>Нормализация размера элементов по площади</translation>
    </message>
    <message>
        <source>Normalize Items Size By Height</source>
        <translation>Нормализация размера элементов по высоте</translation>
    </message>
    <message>
        <source>Normalize Items Size By Width</source>
        <translation>Нормализация размера элементов по ширине</translation>
    </message>
    <message>
        <source>Reset Items Transform</source>
        <translation>Сброс трансформирования элементов</translation>
    </message>
    <message>
        <source>Resize To Source File</source>
        <translation>Возврат к размеру исходного файла</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>Список дел</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Только чтение</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Gif</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Pdf</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Фигура</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Color Swatch</source>
        <translation>Образец цвета</translation>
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
        <translation>Кадров: %1</translation>
    </message>
    <message>
        <source>Set Property</source>
        <translation>Изменение свойства</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Отражение по горизонтали</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Отражение по вертикали</translation>
    </message>
</context>
<context>
    <name>CanvasState</name>
    <message>
        <source>Commit</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Apply changes and exit</source>
        <translation>Применить изменения и выйти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Discard changes and exit</source>
        <translation>Отменить изменения и выйти</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Колесо мыши</translation>
    </message>
    <message>
        <source>%1 drag</source>
        <translation>%1 + перетаскивание</translation>
    </message>
</context>
<context>
    <name>CategoriesManager</name>
    <message>
        <source>The unreadable file %1 could not be moved aside</source>
        <translation>Не удалось отложить нечитаемый файл %1</translation>
    </message>
</context>
<context>
    <name>CategoryListView</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Edit Category</source>
        <translation>Изменить категорию</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation>Удалить категорию</translation>
    </message>
</context>
<context>
    <name>ColorSwatchItemEditor</name>
    <message>
        <source>Hex</source>
        <translation>HEX</translation>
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
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Show Caption</source>
        <translation>Показывать подпись</translation>
    </message>
</context>
<context>
    <name>CompositionOverlays</name>
    <message>
        <source>Basic Drawing Grids</source>
        <translation>Базовые сетки для рисования</translation>
    </message>
    <message>
        <source>Artist Guides</source>
        <translation>Направляющие для художников</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Композиция</translation>
    </message>
    <message>
        <source>Advanced Composition</source>
        <translation>Продвинутая композиция</translation>
    </message>
    <message>
        <source>Dynamic Symmetry</source>
        <translation>Динамическая симметрия</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Перспектива</translation>
    </message>
    <message>
        <source>Specialty Grids</source>
        <translation>Специальные сетки</translation>
    </message>
    <message>
        <source>Sacred Geometry</source>
        <translation>Сакральная геометрия</translation>
    </message>
    <message>
        <source>Typography Grids</source>
        <translation>Типографские сетки</translation>
    </message>
    <message>
        <source>Design Templates</source>
        <translation>Шаблоны дизайна</translation>
    </message>
    <message>
        <source>Architecture Grids</source>
        <translation>Архитектурные сетки</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Structural Grid</source>
        <translation>Конструктивная сетка</translation>
    </message>
    <message>
        <source>Le Corbusier Modulor</source>
        <translation>Модулор Ле Корбюзье</translation>
    </message>
    <message>
        <source>Tartan Grid</source>
        <translation>Тартановая сетка</translation>
    </message>
    <message>
        <source>Armature 14-line</source>
        <translation>Арматура из 14 линий</translation>
    </message>
    <message>
        <source>Rabatment</source>
        <translation>Рабатмент</translation>
    </message>
    <message>
        <source>Baroque Diagonal</source>
        <translation>Барочная диагональ</translation>
    </message>
    <message>
        <source>Sinister Diagonal</source>
        <translation>Нисходящая диагональ</translation>
    </message>
    <message>
        <source>Reciprocal Lines</source>
        <translation>Взаимные линии</translation>
    </message>
    <message>
        <source>Dynamic Symmetry Armature</source>
        <translation>Арматура динамической симметрии</translation>
    </message>
    <message>
        <source>Harmonic Armature</source>
        <translation>Гармоническая арматура</translation>
    </message>
    <message>
        <source>Portrait Face Guide</source>
        <translation>Пропорции лица для портрета</translation>
    </message>
    <message>
        <source>Figure Proportion</source>
        <translation>Пропорции фигуры</translation>
    </message>
    <message>
        <source>Mural Scaling</source>
        <translation>Масштабирование для росписи</translation>
    </message>
    <message>
        <source>Loomis Head</source>
        <translation>Голова по Лумису</translation>
    </message>
    <message>
        <source>Diagonal Cell</source>
        <translation>Диагональная ячейка</translation>
    </message>
    <message>
        <source>Cross-Diagonal</source>
        <translation>Перекрёстные диагонали</translation>
    </message>
    <message>
        <source>Square Grid</source>
        <translation>Квадратная сетка</translation>
    </message>
    <message>
        <source>Square Grid 8x8</source>
        <translation>Квадратная сетка 8x8</translation>
    </message>
    <message>
        <source>Rectangular Grid</source>
        <translation>Прямоугольная сетка</translation>
    </message>
    <message>
        <source>Rule of Thirds</source>
        <translation>Правило третей</translation>
    </message>
    <message>
        <source>Golden Ratio</source>
        <translation>Золотое сечение</translation>
    </message>
    <message>
        <source>Golden Spiral</source>
        <translation>Золотая спираль</translation>
    </message>
    <message>
        <source>Golden Triangle</source>
        <translation>Золотой треугольник</translation>
    </message>
    <message>
        <source>Diagonal Method</source>
        <translation>Метод диагоналей</translation>
    </message>
    <message>
        <source>Centre Cross</source>
        <translation>Центральный крест</translation>
    </message>
    <message>
        <source>Rule of Fifths</source>
        <translation>Правило пятых</translation>
    </message>
    <message>
        <source>Quadrant</source>
        <translation>Квадранты</translation>
    </message>
    <message>
        <source>Comic Panel</source>
        <translation>Панели комикса</translation>
    </message>
    <message>
        <source>Storyboard Frame</source>
        <translation>Кадр раскадровки</translation>
    </message>
    <message>
        <source>Logo Construction</source>
        <translation>Построение логотипа</translation>
    </message>
    <message>
        <source>Icon Grid</source>
        <translation>Сетка значков</translation>
    </message>
    <message>
        <source>Mobile App Layout</source>
        <translation>Макет мобильного приложения</translation>
    </message>
    <message>
        <source>Poster &amp; Editorial</source>
        <translation>Плакатная и журнальная вёрстка</translation>
    </message>
    <message>
        <source>Social Media Safe</source>
        <translation>Безопасная зона соцсетей</translation>
    </message>
    <message>
        <source>Safe Area</source>
        <translation>Безопасная зона</translation>
    </message>
    <message>
        <source>Frame in Frame</source>
        <translation>Кадр в кадре</translation>
    </message>
    <message>
        <source>Root 2 Rectangle</source>
        <translation>Прямоугольник √2</translation>
    </message>
    <message>
        <source>Root 3 Rectangle</source>
        <translation>Прямоугольник √3</translation>
    </message>
    <message>
        <source>Root 4 Rectangle</source>
        <translation>Прямоугольник √4</translation>
    </message>
    <message>
        <source>Root 5 Rectangle</source>
        <translation>Прямоугольник √5</translation>
    </message>
    <message>
        <source>Phi Rectangle</source>
        <translation>Прямоугольник φ</translation>
    </message>
    <message>
        <source>1.5 Rectangle</source>
        <translation>Прямоугольник 1,5</translation>
    </message>
    <message>
        <source>Root Rectangle</source>
        <translation>Корневой прямоугольник</translation>
    </message>
    <message>
        <source>1-Point Perspective</source>
        <translation>Перспектива с 1 точкой схода</translation>
    </message>
    <message>
        <source>2-Point Perspective</source>
        <translation>Перспектива с 2 точками схода</translation>
    </message>
    <message>
        <source>3-Point Perspective</source>
        <translation>Перспектива с 3 точками схода</translation>
    </message>
    <message>
        <source>Isometric</source>
        <translation>Изометрия</translation>
    </message>
    <message>
        <source>Dimetric</source>
        <translation>Диметрия</translation>
    </message>
    <message>
        <source>Trimetric</source>
        <translation>Триметрия</translation>
    </message>
    <message>
        <source>5-Point / Fisheye</source>
        <translation>5 точек схода / рыбий глаз</translation>
    </message>
    <message>
        <source>Flower of Life</source>
        <translation>Цветок жизни</translation>
    </message>
    <message>
        <source>Seed of Life</source>
        <translation>Семя жизни</translation>
    </message>
    <message>
        <source>Metatron&apos;s Cube</source>
        <translation>Куб Метатрона</translation>
    </message>
    <message>
        <source>Vesica Piscis</source>
        <translation>Vesica piscis</translation>
    </message>
    <message>
        <source>Sri Yantra</source>
        <translation>Шри-янтра</translation>
    </message>
    <message>
        <source>Tree of Life</source>
        <translation>Древо жизни</translation>
    </message>
    <message>
        <source>Merkaba</source>
        <translation>Меркаба</translation>
    </message>
    <message>
        <source>Hexagram</source>
        <translation>Гексаграмма</translation>
    </message>
    <message>
        <source>Pentagram</source>
        <translation>Пентаграмма</translation>
    </message>
    <message>
        <source>Egg of Life</source>
        <translation>Яйцо жизни</translation>
    </message>
    <message>
        <source>Fruit of Life</source>
        <translation>Плод жизни</translation>
    </message>
    <message>
        <source>Yin-Yang</source>
        <translation>Инь-ян</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Эннеаграмма</translation>
    </message>
    <message>
        <source>Islamic 8-Point Star</source>
        <translation>Исламская 8-конечная звезда</translation>
    </message>
    <message>
        <source>Islamic 12-Point Star</source>
        <translation>Исламская 12-конечная звезда</translation>
    </message>
    <message>
        <source>Borromean Rings</source>
        <translation>Кольца Борромео</translation>
    </message>
    <message>
        <source>Torus Field</source>
        <translation>Поле тора</translation>
    </message>
    <message>
        <source>Ain Soph</source>
        <translation>Эйн Соф</translation>
    </message>
    <message>
        <source>Celtic Triquetra</source>
        <translation>Кельтский трикветр</translation>
    </message>
    <message>
        <source>Platonic Solids</source>
        <translation>Платоновы тела</translation>
    </message>
    <message>
        <source>Triangular</source>
        <translation>Треугольная</translation>
    </message>
    <message>
        <source>Hexagonal</source>
        <translation>Шестиугольная</translation>
    </message>
    <message>
        <source>Radial / Circular</source>
        <translation>Радиальная / круговая</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Точечная</translation>
    </message>
    <message>
        <source>Diamond / Rhombus</source>
        <translation>Ромбическая</translation>
    </message>
    <message>
        <source>Polar / Spiral</source>
        <translation>Полярная / спиральная</translation>
    </message>
    <message>
        <source>Cross-Hair</source>
        <translation>Перекрестие</translation>
    </message>
    <message>
        <source>Column Grid</source>
        <translation>Колоночная сетка</translation>
    </message>
    <message>
        <source>Modular Grid</source>
        <translation>Модульная сетка</translation>
    </message>
    <message>
        <source>Baseline Grid</source>
        <translation>Сетка базовых линий</translation>
    </message>
    <message>
        <source>Manuscript Grid</source>
        <translation>Манускриптная сетка</translation>
    </message>
    <message>
        <source>Hierarchical Grid</source>
        <translation>Иерархическая сетка</translation>
    </message>
    <message>
        <source>8pt &amp; 4pt Spacing</source>
        <translation>Шаг 8 pt и 4 pt</translation>
    </message>
    <message>
        <source>12-Column Web Grid</source>
        <translation>12-колоночная веб-сетка</translation>
    </message>
</context>
<context>
    <name>CropSelectionState</name>
    <message>
        <source>Crop Images</source>
        <translation>Кадрирование изображений</translation>
    </message>
    <message>
        <source>To zoom</source>
        <translation>Масштабирование</translation>
    </message>
    <message>
        <source>To pan</source>
        <translation>Панорамирование</translation>
    </message>
    <message>
        <source>Click and drag to create crop area</source>
        <translation>Щёлкните и перетащите, чтобы задать область кадрирования</translation>
    </message>
    <message>
        <source>To move crop area</source>
        <translation>Перемещение области кадрирования</translation>
    </message>
</context>
<context>
    <name>DrawingState</name>
    <message>
        <source>Draw</source>
        <translation>Рисование</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Color sampler</source>
        <translation>Пипетка</translation>
    </message>
    <message>
        <source>Brush radius</source>
        <translation>Радиус кисти</translation>
    </message>
    <message>
        <source>Straight line</source>
        <translation>Прямая линия</translation>
    </message>
    <message>
        <source>Continue drawing on the selected SVG</source>
        <translation>Продолжить рисовать на выделенном SVG</translation>
    </message>
    <message>
        <source>Accept color</source>
        <translation>Принять цвет</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Color picker</source>
        <translation>Выбор цвета</translation>
    </message>
</context>
<context>
    <name>EdgeCreationState</name>
    <message>
        <source>Create edge</source>
        <translation>Создание связи</translation>
    </message>
    <message>
        <source>To zoom</source>
        <translation>Масштабирование</translation>
    </message>
    <message>
        <source>To pan</source>
        <translation>Панорамирование</translation>
    </message>
    <message>
        <source>Drag to another item to connect</source>
        <translation>Перетащите на другой элемент, чтобы соединить</translation>
    </message>
    <message>
        <source>Drop on empty space to create a linked item</source>
        <translation>Отпустите на пустом месте, чтобы создать связанный элемент</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Create linked item</source>
        <translation>Создание связанного элемента</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Заметка</translation>
    </message>
</context>
<context>
    <name>EdgeItemsEditor</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>One direction</source>
        <translation>В одну сторону</translation>
    </message>
    <message>
        <source>Both directions</source>
        <translation>В обе стороны</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Line direction</source>
        <translation>Направление линии</translation>
    </message>
</context>
<context>
    <name>EmptyBoardWidget</name>
    <message>
        <source>Drag &amp;&amp; Drop</source>
        <translation>Перетащите сюда</translation>
    </message>
    <message>
        <source>images, videos or urls</source>
        <translation>изображения, видео или ссылки</translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>There is no folder to download into</source>
        <translation>Нет папки для загрузки</translation>
    </message>
    <message>
        <source>The server answered %1 instead of the file</source>
        <translation>Сервер ответил %1 вместо того, чтобы отправить файл</translation>
    </message>
    <message>
        <source>The download did not end in the time allowed</source>
        <translation>Загрузка не завершилась за отведённое время</translation>
    </message>
    <message>
        <source>The file is larger than the %1 MB allowed</source>
        <translation>Файл больше допустимых %1 МБ</translation>
    </message>
</context>
<context>
    <name>Gizmo</name>
    <message>
        <source>Transform Items</source>
        <translation>Трансформирование элементов</translation>
    </message>
</context>
<context>
    <name>GroupLabel</name>
    <message>
        <source>Change group label</source>
        <translation>Изменение метки группы</translation>
    </message>
</context>
<context>
    <name>IdleState</name>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Cancel Re-encoding</source>
        <translation>Отменить перекодирование</translation>
    </message>
    <message>
        <source>Cancel all Re-encoding</source>
        <translation>Отменить всё перекодирование</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>Перекодировать</translation>
    </message>
    <message>
        <source>Re-encode all to H.264</source>
        <translation>Перекодировать всё в H.264</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Трансформирование</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Композиция</translation>
    </message>
    <message>
        <source>Portal</source>
        <translation>Портал</translation>
    </message>
</context>
<context>
    <name>ImageCaptioningSubsystem</name>
    <message>
        <source>Captioning timed out.</source>
        <translation>Истекло время ожидания подписи.</translation>
    </message>
    <message>
        <source>Could not generate a caption for the image.</source>
        <translation>Не удалось создать подпись к изображению.</translation>
    </message>
    <message>
        <source>AI captioning complete</source>
        <translation>ИИ-подписи готовы</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) captioned</source>
        <translation>
            <numerusform>Подпись создана для %n элемента</numerusform>
            <numerusform>Подписи созданы для %n элементов</numerusform>
            <numerusform>Подписи созданы для %n элементов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageCaptioningView</name>
    <message>
        <source>AI Captioning</source>
        <translation>ИИ-подписи</translation>
    </message>
    <message>
        <source>Captioning…</source>
        <translation>Создание подписей…</translation>
    </message>
    <message numerus="yes">
        <source>%n item remaining</source>
        <comment>%n items remaining</comment>
        <translation>
            <numerusform>Остался %n элемент</numerusform>
            <numerusform>Осталось %n элемента</numerusform>
            <numerusform>Осталось %n элементов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageItem</name>
    <message>
        <source>The downloaded file could not be saved</source>
        <translation>Не удалось сохранить загруженный файл</translation>
    </message>
    <message>
        <source>Failed to rename file</source>
        <translation>Не удалось переименовать файл</translation>
    </message>
    <message>
        <source>missed file: %1</source>
        <translation>файл отсутствует: %1</translation>
    </message>
    <message>
        <source>unable to load file: %1</source>
        <translation>не удалось загрузить файл: %1</translation>
    </message>
    <message>
        <source>The address gave something other than the file</source>
        <translation>По адресу пришёл не файл, а что-то другое</translation>
    </message>
</context>
<context>
    <name>ImageQueueView</name>
    <message>
        <source>No active project</source>
        <translation>Нет активного проекта</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Отменить все</translation>
    </message>
</context>
<context>
    <name>ImageTaggingSubsystem</name>
    <message>
        <source>Tagging timed out.</source>
        <translation>Истекло время ожидания тегирования.</translation>
    </message>
    <message>
        <source>AI tagging complete</source>
        <translation>ИИ-тегирование завершено</translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) tagged</source>
        <translation>
            <numerusform>Теги присвоены %n изображению</numerusform>
            <numerusform>Теги присвоены %n изображениям</numerusform>
            <numerusform>Теги присвоены %n изображениям</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not find tags for the image.</source>
        <translation>Не удалось подобрать теги для изображения.</translation>
    </message>
</context>
<context>
    <name>ImageTaggingView</name>
    <message>
        <source>AI Tagging</source>
        <translation>ИИ-тегирование</translation>
    </message>
    <message>
        <source>Tagging…</source>
        <translation>Тегирование…</translation>
    </message>
    <message numerus="yes">
        <source>%n image remaining</source>
        <comment>%n images remaining</comment>
        <translation>
            <numerusform>Осталось %n изображение</numerusform>
            <numerusform>Осталось %n изображения</numerusform>
            <numerusform>Осталось %n изображений</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemCreationState</name>
    <message>
        <source>Create Item</source>
        <translation>Создание элемента</translation>
    </message>
</context>
<context>
    <name>LineItem</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>Circle Filled</source>
        <translation>Круг (заливка)</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Ромб</translation>
    </message>
    <message>
        <source>Diamond Filled</source>
        <translation>Ромб (заливка)</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>Arrow Opened</source>
        <translation>Стрелка (открытая)</translation>
    </message>
    <message>
        <source>Arrow Filled</source>
        <translation>Стрелка (заливка)</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Черта</translation>
    </message>
    <message>
        <source>Crows Foot (One)</source>
        <translation>Воронья лапка (один)</translation>
    </message>
    <message>
        <source>Crows Foot (Many)</source>
        <translation>Воронья лапка (много)</translation>
    </message>
    <message>
        <source>Crows Foot (One+Many)</source>
        <translation>Воронья лапка (один+много)</translation>
    </message>
</context>
<context>
    <name>LinkPreviewFetcher</name>
    <message>
        <source>Unsupported URL</source>
        <translation>Неподдерживаемый URL</translation>
    </message>
    <message>
        <source>The page did not answer in the time allowed</source>
        <translation>Страница не ответила за отведённое время</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Invalid language code: %1</source>
        <translation>Недопустимый код языка: %1</translation>
    </message>
    <message>
        <source>Failed to load translation file: %1</source>
        <translation>Не удалось загрузить файл перевода: %1</translation>
    </message>
    <message>
        <source>Failed to install translator for language: %1</source>
        <translation>Не удалось установить перевод для языка: %1</translation>
    </message>
    <message>
        <source>Failed to switch language</source>
        <translation>Не удалось сменить язык</translation>
    </message>
</context>
<context>
    <name>NoteEditorWindow</name>
    <message>
        <source>%1 (Read-only)</source>
        <translation>%1 (только чтение)</translation>
    </message>
    <message>
        <source>Untitled Note</source>
        <translation>Заметка без названия</translation>
    </message>
    <message>
        <source>Note not saved</source>
        <translation>Заметка не сохранена</translation>
    </message>
    <message>
        <source>The note could not be saved: %1</source>
        <translation>Не удалось сохранить заметку: %1</translation>
    </message>
    <message>
        <source>The note could not be saved: %1

Close it and lose the changes?</source>
        <translation>Не удалось сохранить заметку: %1

Закрыть её и потерять изменения?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied, so the note shows it from where it is.</source>
        <translation>Не удалось скопировать «%1», поэтому заметка показывает файл из его прежнего места.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied (%2), so the note shows it from where it is.</source>
        <translation>Не удалось скопировать «%1» (%2), поэтому заметка показывает файл из его прежнего места.</translation>
    </message>
    <message>
        <source>File not copied into the project</source>
        <translation>Файл не скопирован в проект</translation>
    </message>
</context>
<context>
    <name>NoteItem</name>
    <message>
        <source>Untitled Note</source>
        <translation>Заметка без названия</translation>
    </message>
</context>
<context>
    <name>NoteItemEditor</name>
    <message>
        <source>Edit note</source>
        <translation>Изменить заметку</translation>
    </message>
</context>
<context>
    <name>PortalPairCreationState</name>
    <message>
        <source>Place portal pair</source>
        <translation>Размещение пары порталов</translation>
    </message>
    <message>
        <source>To zoom</source>
        <translation>Масштабирование</translation>
    </message>
    <message>
        <source>To pan</source>
        <translation>Панорамирование</translation>
    </message>
    <message>
        <source>Place the second portal</source>
        <translation>Разместите второй портал</translation>
    </message>
    <message>
        <source>Place the first portal</source>
        <translation>Разместите первый портал</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Create portal pair</source>
        <translation>Создание пары порталов</translation>
    </message>
</context>
<context>
    <name>ProgressItem</name>
    <message>
        <source>Working...</source>
        <translation>Выполняется...</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>Invalid folder for new project</source>
        <translation>Недопустимая папка для нового проекта</translation>
    </message>
    <message>
        <source>Cannot create project inside another project</source>
        <translation>Нельзя создать проект внутри другого проекта</translation>
    </message>
    <message>
        <source>Select New Project Location</source>
        <translation>Выберите расположение нового проекта</translation>
    </message>
</context>
<context>
    <name>ProjectsPage</name>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Доски</translation>
    </message>
    <message>
        <source>Toggle sidebar</source>
        <translation>Показать или скрыть боковую панель</translation>
    </message>
    <message>
        <source>Search Boards...</source>
        <translation>Поиск досок...</translation>
    </message>
    <message>
        <source>Reload boards</source>
        <translation>Обновить список досок</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>Добавить категорию</translation>
    </message>
    <message>
        <source>Open existing board</source>
        <translation>Открыть существующую доску</translation>
    </message>
    <message>
        <source>Open selected boards</source>
        <translation>Открыть выбранные доски</translation>
    </message>
    <message>
        <source>Right click to pick an image</source>
        <translation>Щёлкните правой кнопкой, чтобы выбрать изображение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Rename Project</source>
        <translation>Переименовать проект</translation>
    </message>
    <message>
        <source>Type new project name</source>
        <translation>Введите новое имя проекта</translation>
    </message>
    <message>
        <source>Failed to parse project file: %1</source>
        <translation>Не удалось разобрать файл проекта: %1</translation>
    </message>
    <message>
        <source>Failed to save the thumbnail.</source>
        <translation>Не удалось сохранить миниатюру.</translation>
    </message>
    <message>
        <source>Delete Projects</source>
        <translation>Удалить проекты</translation>
    </message>
    <message>
        <source>Are you sure you want to move the selected projects to trash?</source>
        <translation>Переместить выбранные проекты в корзину?</translation>
    </message>
    <message>
        <source>Your system does not support trash. Delete project permanently?</source>
        <translation>Ваша система не поддерживает корзину. Удалить проект безвозвратно?</translation>
    </message>
    <message>
        <source>Delete Project Permanently</source>
        <translation>Удалить проект безвозвратно</translation>
    </message>
    <message>
        <source>Failed to move project to trash</source>
        <translation>Не удалось переместить проект в корзину</translation>
    </message>
    <message>
        <source>Failed to delete project</source>
        <translation>Не удалось удалить проект</translation>
    </message>
    <message>
        <source>Failed to create project folder: %1</source>
        <translation>Не удалось создать папку проекта: %1</translation>
    </message>
    <message>
        <source>Select projects folder</source>
        <translation>Выберите папку проектов</translation>
    </message>
    <message>
        <source>Invalid Projects Folder</source>
        <translation>Недопустимая папка проектов</translation>
    </message>
    <message>
        <source>Selected folder is a project. Choose another one</source>
        <translation>Выбранная папка является проектом. Выберите другую</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Delete and don&apos;t ask again</source>
        <translation>Удалить и больше не спрашивать</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation>Удалить категорию</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the category &apos;%1&apos;?
Projects in this category will become uncategorized.</source>
        <translation>Удалить категорию «%1»?
Проекты из этой категории останутся без категории.</translation>
    </message>
    <message>
        <source>No categories available</source>
        <translation>Нет доступных категорий</translation>
    </message>
    <message>
        <source>Add board</source>
        <translation>Добавить доску</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Открыть проект</translation>
    </message>
    <message>
        <source>Open (Read Only)</source>
        <translation>Открыть (только чтение)</translation>
    </message>
    <message>
        <source>Pack board...</source>
        <translation>Упаковать доску...</translation>
    </message>
    <message>
        <source>Import board...</source>
        <translation>Импортировать доску...</translation>
    </message>
    <message>
        <source>Rename project</source>
        <translation>Переименовать проект</translation>
    </message>
    <message>
        <source>Edit thumbnail</source>
        <translation>Изменить миниатюру</translation>
    </message>
    <message>
        <source>Reveal in File Explorer</source>
        <translation>Показать в файловом менеджере</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Assign to Category</source>
        <translation>Назначить категорию</translation>
    </message>
    <message>
        <source>Remove from Category</source>
        <translation>Убрать из категории</translation>
    </message>
    <message>
        <source>Remove from Tessary</source>
        <translation>Убрать из Tessary</translation>
    </message>
    <message>
        <source>Delete selected projects</source>
        <translation>Удалить выбранные проекты</translation>
    </message>
    <message>
        <source>A project name cannot contain a slash.</source>
        <translation>Имя проекта не может содержать косую черту.</translation>
    </message>
    <message>
        <source>Failed to rename project: %1</source>
        <translation>Не удалось переименовать проект: %1</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Открыть %1</translation>
    </message>
    <message>
        <source>The categories could not be read from %1, so none are shown. The file will be kept as %2 when the categories next change.</source>
        <translation>Не удалось прочитать категории из %1, поэтому они не показаны. При следующем изменении категорий файл будет сохранён как %2.</translation>
    </message>
    <message>
        <source>The change to the categories was taken back, because %1 could not be written: %2</source>
        <translation>Изменение категорий отменено, так как не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in a tab. Close its tab first.</source>
        <translation>«%1» открыт во вкладке. Сначала закройте его вкладку.</translation>
    </message>
</context>
<context>
    <name>PropertiesWidget</name>
    <message>
        <source>Rating</source>
        <translation>Рейтинг</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Теги</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Выровнять</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Упорядочить</translation>
    </message>
    <message>
        <source>Merge drawings</source>
        <translation>Объединить рисунки</translation>
    </message>
    <message>
        <source>Trim video</source>
        <translation>Обрезать видео</translation>
    </message>
    <message>
        <source>AI edit</source>
        <translation>ИИ-правка</translation>
    </message>
    <message>
        <source>Relink missing file</source>
        <translation>Заново связать отсутствующий файл</translation>
    </message>
    <message>
        <source>Redownload</source>
        <translation>Загрузить заново</translation>
    </message>
    <message>
        <source>Redownload the missing file from the web</source>
        <translation>Заново загрузить отсутствующий файл из интернета</translation>
    </message>
    <message>
        <source>Teleport to connected portal</source>
        <translation>Перейти к связанному порталу</translation>
    </message>
    <message>
        <source>Update portal zoom (uses current canvas zoom for teleporting)</source>
        <translation>Обновить масштаб портала (при переходе используется текущий масштаб холста)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Lock item transform</source>
        <translation>Заблокировать трансформирование элемента</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Изменить метку</translation>
    </message>
    <message>
        <source>Playback range</source>
        <translation>Диапазон воспроизведения</translation>
    </message>
    <message>
        <source>Generate caption</source>
        <translation>Создать подпись</translation>
    </message>
    <message>
        <source>Generating…</source>
        <translation>Создание…</translation>
    </message>
    <message>
        <source>Edit link</source>
        <translation>Изменить ссылку</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Choose preview image</source>
        <translation>Выберите изображение для предпросмотра</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</source>
        <translation>Изображения (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</translation>
    </message>
    <message>
        <source>Toggle Footer</source>
        <translation>Показ нижней строки</translation>
    </message>
    <message>
        <source>Redownload Missing File</source>
        <translation>Повторная загрузка отсутствующего файла</translation>
    </message>
    <message>
        <source>Failed to redownload the file.</source>
        <translation>Не удалось повторно загрузить файл.</translation>
    </message>
    <message>
        <source>Toggle Lock</source>
        <translation>Блокировка</translation>
    </message>
    <message>
        <source>Change arrows left head</source>
        <translation>Изменение левого наконечника стрелки</translation>
    </message>
    <message>
        <source>Change arrows right head</source>
        <translation>Изменение правого наконечника стрелки</translation>
    </message>
    <message>
        <source>Set Images Opacity</source>
        <translation>Изменение непрозрачности изображений</translation>
    </message>
    <message>
        <source>Set Images Color</source>
        <translation>Изменение цвета изображений</translation>
    </message>
    <message>
        <source>Set Group Opacity</source>
        <translation>Изменение непрозрачности группы</translation>
    </message>
    <message>
        <source>Set Group Color</source>
        <translation>Изменение цвета группы</translation>
    </message>
    <message>
        <source>Set Gif Opacity</source>
        <translation>Изменение непрозрачности GIF</translation>
    </message>
    <message>
        <source>Set Gif Color</source>
        <translation>Изменение цвета GIF</translation>
    </message>
    <message>
        <source>Set Video Opacity</source>
        <translation>Изменение непрозрачности видео</translation>
    </message>
    <message>
        <source>Set Videos Color</source>
        <translation>Изменение цвета видео</translation>
    </message>
    <message>
        <source>Set Items Opacity</source>
        <translation>Изменение непрозрачности элементов</translation>
    </message>
    <message>
        <source>Set Items Color</source>
        <translation>Изменение цвета элементов</translation>
    </message>
    <message>
        <source>Set Drawing Color</source>
        <translation>Изменение цвета рисунка</translation>
    </message>
    <message>
        <source>Set Corner Radius</source>
        <translation>Изменение радиуса скругления</translation>
    </message>
    <message>
        <source>Set Border Width</source>
        <translation>Изменение толщины рамки</translation>
    </message>
    <message>
        <source>Set Color</source>
        <translation>Изменение цвета</translation>
    </message>
    <message>
        <source>Set Border Style</source>
        <translation>Изменение стиля рамки</translation>
    </message>
    <message>
        <source>Reset Item Border</source>
        <translation>Сброс рамки элемента</translation>
    </message>
    <message>
        <source>Set Color Swatch Color</source>
        <translation>Изменение цвета образца</translation>
    </message>
    <message>
        <source>Set Color Swatch Format</source>
        <translation>Изменение формата образца цвета</translation>
    </message>
    <message>
        <source>Toggle Color Swatch Caption</source>
        <translation>Показ подписи образца цвета</translation>
    </message>
    <message>
        <source>Set Note Color</source>
        <translation>Изменение цвета заметки</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>type text...</source>
        <translation>введите текст...</translation>
    </message>
    <message>
        <source>Set Label</source>
        <translation>Изменение метки</translation>
    </message>
    <message>
        <source>AI Captioning</source>
        <translation>ИИ-подписи</translation>
    </message>
    <message>
        <source>This item has no image to caption.</source>
        <translation>У этого элемента нет изображения для подписи.</translation>
    </message>
    <message>
        <source>Rename Audio</source>
        <translation>Переименовать аудио</translation>
    </message>
    <message>
        <source>Enter a display name for the audio file:</source>
        <translation>Введите отображаемое имя аудиофайла:</translation>
    </message>
    <message>
        <source>Edit tags</source>
        <translation>Изменить теги</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Type tags below. Double click to add new tag, or use context menu</source>
        <translation>Введите теги ниже. Чтобы добавить тег, дважды щёлкните или воспользуйтесь контекстным меню</translation>
    </message>
    <message>
        <source>Set tags</source>
        <translation>Изменение тегов</translation>
    </message>
    <message>
        <source>AI Tagging</source>
        <translation>ИИ-тегирование</translation>
    </message>
</context>
<context>
    <name>QKeySequenceEdit</name>
    <message>
        <source>Press shortcut</source>
        <translation>Нажмите сочетание клавиш</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Resizing large images...</source>
        <translation>Уменьшение больших изображений...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Audio extracted</source>
        <translation>Аудио извлечено</translation>
    </message>
    <message>
        <source>Audio saved to %1</source>
        <translation>Аудио сохранено в %1</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>Извлечь аудио</translation>
    </message>
    <message>
        <source>Failed to extract audio: %1</source>
        <translation>Не удалось извлечь аудио: %1</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Снять все отметки</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Отметить все</translation>
    </message>
    <message>
        <source>Keep: %1  (%2)</source>
        <translation>Оставить: %1  (%2)</translation>
    </message>
    <message>
        <source>%1  (%2, referenced by %3)</source>
        <translation>%1  (%2, ссылок: %3)</translation>
    </message>
    <message>
        <source>Shortcut &apos;%1&apos; is used by %2</source>
        <translation>Сочетание «%1» используется: %2</translation>
    </message>
    <message>
        <source>Keyboard shortcut conflicts</source>
        <translation>Конфликты сочетаний клавиш</translation>
    </message>
    <message>
        <source>Open shortcut settings</source>
        <translation>Открыть настройки сочетаний клавиш</translation>
    </message>
    <message>
        <source>Download cancelled</source>
        <translation>Загрузка отменена</translation>
    </message>
    <message>
        <source>Only http and https links can be downloaded</source>
        <translation>Загружать можно только ссылки http и https</translation>
    </message>
    <message>
        <source>Resource not found in board content: %1</source>
        <translation>Ресурс не найден в содержимом доски: %1</translation>
    </message>
    <message>
        <source>External resource is missing: %1</source>
        <translation>Внешний ресурс отсутствует: %1</translation>
    </message>
    <message>
        <source>Could not resolve a unique name for %1</source>
        <translation>Не удалось подобрать уникальное имя для %1</translation>
    </message>
    <message>
        <source>Failed to copy resource %1</source>
        <translation>Не удалось скопировать ресурс %1</translation>
    </message>
    <message>
        <source>Failed to parse note file, copying as is: %1</source>
        <translation>Не удалось разобрать файл заметки, он копируется как есть: %1</translation>
    </message>
    <message>
        <source>Failed to read note file: %1</source>
        <translation>Не удалось прочитать файл заметки: %1</translation>
    </message>
    <message>
        <source>Failed to write note file: %1</source>
        <translation>Не удалось записать файл заметки: %1</translation>
    </message>
    <message>
        <source>Packing %1...</source>
        <translation>Упаковка %1...</translation>
    </message>
    <message>
        <source>Writing manifest...</source>
        <translation>Запись манифеста...</translation>
    </message>
    <message>
        <source>Failed to write the package manifest: %1</source>
        <translation>Не удалось записать манифест пакета: %1</translation>
    </message>
    <message>
        <source>Writing board file...</source>
        <translation>Запись файла доски...</translation>
    </message>
    <message>
        <source>Failed to write the board file: %1</source>
        <translation>Не удалось записать файл доски: %1</translation>
    </message>
    <message>
        <source>Failed to write note data: %1</source>
        <translation>Не удалось записать данные заметки: %1</translation>
    </message>
    <message>
        <source>Failed to create the board package: %1</source>
        <translation>Не удалось создать пакет доски: %1</translation>
    </message>
    <message>
        <source>Packing was canceled</source>
        <translation>Упаковка отменена</translation>
    </message>
    <message>
        <source>Failed to pack file %1: %2</source>
        <translation>Не удалось упаковать файл %1: %2</translation>
    </message>
    <message>
        <source>Failed to finalize the board package: %1</source>
        <translation>Не удалось завершить создание пакета доски: %1</translation>
    </message>
    <message>
        <source>Board folder does not exist: %1</source>
        <translation>Папка доски не существует: %1</translation>
    </message>
    <message>
        <source>No destination file was specified</source>
        <translation>Не указан файл назначения</translation>
    </message>
    <message>
        <source>The selected folder is not a valid board (no board file)</source>
        <translation>Выбранная папка не является допустимой доской (нет файла доски)</translation>
    </message>
    <message>
        <source>The selected folder is not a valid board (no content folder)</source>
        <translation>Выбранная папка не является допустимой доской (нет папки содержимого)</translation>
    </message>
    <message>
        <source>Failed to read the board file: %1</source>
        <translation>Не удалось прочитать файл доски: %1</translation>
    </message>
    <message>
        <source>Board package not found: %1</source>
        <translation>Пакет доски не найден: %1</translation>
    </message>
    <message>
        <source>Failed to open the board package: %1</source>
        <translation>Не удалось открыть пакет доски: %1</translation>
    </message>
    <message>
        <source>The file is not a Tessary board package</source>
        <translation>Файл не является пакетом доски Tessary</translation>
    </message>
    <message>
        <source>Failed to read the package manifest: %1</source>
        <translation>Не удалось прочитать манифест пакета: %1</translation>
    </message>
    <message>
        <source>The manifest is unexpectedly large</source>
        <translation>Манифест неожиданно велик</translation>
    </message>
    <message>
        <source>The package manifest is corrupted</source>
        <translation>Манифест пакета повреждён</translation>
    </message>
    <message>
        <source>The board package contains too many files</source>
        <translation>Пакет доски содержит слишком много файлов</translation>
    </message>
    <message>
        <source>The board package contains an invalid entry</source>
        <translation>Пакет доски содержит недопустимую запись</translation>
    </message>
    <message>
        <source>The board package contains an unsafe path: %1</source>
        <translation>Пакет доски содержит небезопасный путь: %1</translation>
    </message>
    <message>
        <source>The board package contains a symbolic link, which is not allowed</source>
        <translation>Пакет доски содержит символическую ссылку, что не допускается</translation>
    </message>
    <message>
        <source>Failed to inspect the board package: %1</source>
        <translation>Не удалось проверить пакет доски: %1</translation>
    </message>
    <message>
        <source>The board package is unexpectedly large</source>
        <translation>Пакет доски неожиданно велик</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <source>Failed to write %1</source>
        <translation>Не удалось записать %1</translation>
    </message>
    <message>
        <source>Import was canceled</source>
        <translation>Импорт отменён</translation>
    </message>
    <message>
        <source>The board package has no board file</source>
        <translation>В пакете доски нет файла доски</translation>
    </message>
    <message>
        <source>The board package has no content folder</source>
        <translation>В пакете доски нет папки содержимого</translation>
    </message>
    <message>
        <source>The destination folder is not empty: %1</source>
        <translation>Папка назначения не пуста: %1</translation>
    </message>
    <message>
        <source>Failed to create the destination folder: %1</source>
        <translation>Не удалось создать папку назначения: %1</translation>
    </message>
    <message>
        <source>Failed to finalize the import: %1</source>
        <translation>Не удалось завершить импорт: %1</translation>
    </message>
    <message>
        <source>The part of Tessary that reads and writes zip archives is missing</source>
        <translation>Отсутствует компонент Tessary для чтения и записи ZIP-архивов</translation>
    </message>
    <message>
        <source>The entry is larger than it claims to be</source>
        <translation>Запись больше заявленного размера</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>Значок:</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Новая категория</translation>
    </message>
    <message>
        <source>Untitled Note</source>
        <translation>Заметка без названия</translation>
    </message>
    <message>
        <source>Set Visibility</source>
        <translation>Изменение видимости</translation>
    </message>
    <message>
        <source>Failed to finalize the board package %1: %2</source>
        <translation>Не удалось завершить создание пакета доски %1: %2</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>Failed to create the destination folder %1: %2</source>
        <translation>Не удалось создать папку назначения %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate file(s) (%1) found. Selected files will be moved to trash and all board references updated to the kept file. File removal is not undoable! Only files inside this board&apos;s content folder are scanned; files referenced outside it are never modified or removed.</source>
        <translation>
            <numerusform>Найден %n файл-дубликат (%1). Выбранные файлы будут перемещены в корзину, а все ссылки на доске будут указывать на оставленный файл. Удаление файлов нельзя отменить! Проверяются только файлы в папке содержимого этой доски; файлы вне её никогда не изменяются и не удаляются.</numerusform>
            <numerusform>Найдено %n файла-дубликата (%1). Выбранные файлы будут перемещены в корзину, а все ссылки на доске будут указывать на оставленный файл. Удаление файлов нельзя отменить! Проверяются только файлы в папке содержимого этой доски; файлы вне её никогда не изменяются и не удаляются.</numerusform>
            <numerusform>Найдено %n файлов-дубликатов (%1). Выбранные файлы будут перемещены в корзину, а все ссылки на доске будут указывать на оставленный файл. Удаление файлов нельзя отменить! Проверяются только файлы в папке содержимого этой доски; файлы вне её никогда не изменяются и не удаляются.</numerusform>
        </translation>
    </message>
    <message>
        <source>The download did not end in the time allowed</source>
        <translation>Загрузка не завершилась за отведённое время</translation>
    </message>
    <message>
        <source>References are counted on the open boards only: a board that is not open may use these files too.</source>
        <translation>Ссылки подсчитываются только на открытых досках: доска, которая не открыта, тоже может использовать эти файлы.</translation>
    </message>
    <message>
        <source>Resource in board content is not a regular file: %1</source>
        <translation>Ресурс в содержимом доски не является обычным файлом: %1</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>(empty)</source>
        <translation>(пусто)</translation>
    </message>
</context>
<context>
    <name>ScriptCompletion</name>
    <message>
        <source>local variable</source>
        <translation>локальная переменная</translation>
    </message>
    <message>
        <source>Optional filter table: uid, type, labelContains, tag or tags.</source>
        <translation>Необязательная таблица фильтра: uid, type, labelContains, tag или tags.</translation>
    </message>
    <message>
        <source>File paths, or a single path.</source>
        <translation>Пути к файлам или один путь.</translation>
    </message>
    <message>
        <source>Arrangement mode: bfdw, bfdh, mer, added_date, file_creation_date, file_modification_date or file_name.</source>
        <translation>Режим упорядочения: bfdw, bfdh, mer, added_date, file_creation_date, file_modification_date или file_name.</translation>
    </message>
    <message>
        <source>Items or UIDs. An empty list clears the selection.</source>
        <translation>Элементы или UID. Пустой список снимает выделение.</translation>
    </message>
    <message>
        <source>Board id from boards.list().</source>
        <translation>Идентификатор доски из boards.list().</translation>
    </message>
    <message>
        <source>Stable action id from actions.list().</source>
        <translation>Постоянный идентификатор действия из actions.list().</translation>
    </message>
    <message>
        <source>Form description table: title, text and fields.</source>
        <translation>Таблица описания формы: title, text и fields.</translation>
    </message>
    <message>
        <source>Text to search for.</source>
        <translation>Искомый текст.</translation>
    </message>
    <message>
        <source>Horizontal scene offset or position.</source>
        <translation>Горизонтальное смещение или позиция в сцене.</translation>
    </message>
    <message>
        <source>Vertical scene offset or position.</source>
        <translation>Вертикальное смещение или позиция в сцене.</translation>
    </message>
    <message>
        <source>Scene point table or another item handle.</source>
        <translation>Таблица с точкой сцены или дескриптор другого элемента.</translation>
    </message>
    <message>
        <source>Capture options: maxSize and format.</source>
        <translation>Параметры снимка: maxSize и format.</translation>
    </message>
    <message>
        <source>Luau builtin.</source>
        <translation>Встроено в Luau.</translation>
    </message>
    <message>
        <source>Shows a form built from a data table and returns a Future that resolves to a table keyed by field key, or nil when cancelled.</source>
        <translation>Показывает форму, построенную по таблице данных, и возвращает Future, который разрешается в таблицу с ключами полей или в nil, если форму отменили.</translation>
    </message>
    <message>
        <source>Field types: string, int, float, bool and choice. Optional keys: placeholder (string), min/max (numbers), values (string list for choice) and a 1-based default index for choice fields.</source>
        <translation>Типы полей: string, int, float, bool и choice. Необязательные ключи: placeholder (строка), min/max (числа), values (список строк для choice) и индекс значения по умолчанию (с 1) для полей choice.</translation>
    </message>
    <message>
        <source>builtin</source>
        <translation>встроенная функция</translation>
    </message>
    <message>
        <source>Tessary API</source>
        <translation>API Tessary</translation>
    </message>
    <message>
        <source>Entry point of the Tessary scripting API. All application access goes through this table.</source>
        <translation>Точка входа в API скриптов Tessary. Весь доступ к приложению идёт через эту таблицу.</translation>
    </message>
    <message>
        <source>Open boards</source>
        <translation>Открытые доски</translation>
    </message>
    <message>
        <source>Open boards. Use boards.active() for the focused board and boards.list() for all.</source>
        <translation>Открытые доски. boards.active() возвращает активную доску, boards.list() — все.</translation>
    </message>
    <message>
        <source>Current selection</source>
        <translation>Текущее выделение</translation>
    </message>
    <message>
        <source>The current board selection. Changes are reflected on the canvas immediately.</source>
        <translation>Текущее выделение на доске. Изменения сразу отображаются на холсте.</translation>
    </message>
    <message>
        <source>Canvas items</source>
        <translation>Элементы холста</translation>
    </message>
    <message>
        <source>Canvas items: query, import, create, delete, group, duplicate and arrange.</source>
        <translation>Элементы холста: поиск, импорт, создание, удаление, группировка, дублирование и упорядочение.</translation>
    </message>
    <message>
        <source>Application actions</source>
        <translation>Действия приложения</translation>
    </message>
    <message>
        <source>Application actions. run() triggers an action by its stable id.</source>
        <translation>Действия приложения. run() запускает действие по его постоянному идентификатору.</translation>
    </message>
    <message>
        <source>Undo stack</source>
        <translation>Стек отмены</translation>
    </message>
    <message>
        <source>Undo access. A whole script run is already one undo step; begin()/commit() group explicitly.</source>
        <translation>Доступ к отмене. Весь запуск скрипта уже является одним шагом отмены; begin()/commit() группируют изменения явно.</translation>
    </message>
    <message>
        <source>Event subscriptions</source>
        <translation>Подписки на события</translation>
    </message>
    <message>
        <source>Board events for plugins. Events are only available to installed plugins, not to transient console scripts.</source>
        <translation>События доски для плагинов. События доступны только установленным плагинам, а не временным скриптам консоли.</translation>
    </message>
    <message>
        <source>Deferred callbacks</source>
        <translation>Отложенные вызовы</translation>
    </message>
    <message>
        <source>Deferred callbacks. Only available to installed plugins.</source>
        <translation>Отложенные вызовы. Доступны только установленным плагинам.</translation>
    </message>
    <message>
        <source>Plugin storage</source>
        <translation>Хранилище плагина</translation>
    </message>
    <message>
        <source>Per-plugin JSON storage. Only available to installed plugins.</source>
        <translation>Хранилище JSON для каждого плагина. Доступно только установленным плагинам.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Read and write allowlisted preferences.</source>
        <translation>Чтение и запись разрешённых настроек.</translation>
    </message>
    <message>
        <source>Current project</source>
        <translation>Текущий проект</translation>
    </message>
    <message>
        <source>The current project folder and save operations.</source>
        <translation>Папка текущего проекта и операции сохранения.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Буфер обмена</translation>
    </message>
    <message>
        <source>Copy, cut and paste the current selection.</source>
        <translation>Копирование, вырезание и вставка текущего выделения.</translation>
    </message>
    <message>
        <source>Image helper</source>
        <translation>Работа с изображениями</translation>
    </message>
    <message>
        <source>Render item thumbnails to base64 images for reports or external tools.</source>
        <translation>Отрисовка миниатюр элементов в изображения base64 для отчётов и внешних инструментов.</translation>
    </message>
    <message>
        <source>Tessary application version.</source>
        <translation>Версия приложения Tessary.</translation>
    </message>
    <message>
        <source>Scripting API version.</source>
        <translation>Версия API скриптов.</translation>
    </message>
    <message>
        <source>Search the active board and return matching items and actions.</source>
        <translation>Ищет на активной доске и возвращает подходящие элементы и действия.</translation>
    </message>
    <message>
        <source>Write a message to the script output.</source>
        <translation>Записывает сообщение в вывод скрипта.</translation>
    </message>
    <message>
        <source>Show a transient notification in Tessary.</source>
        <translation>Показывает в Tessary временное уведомление.</translation>
    </message>
    <message>
        <source>Returns the focused board, or nil when no board is open.</source>
        <translation>Возвращает активную доску или nil, если ни одна доска не открыта.</translation>
    </message>
    <message>
        <source>Returns every open board.</source>
        <translation>Возвращает все открытые доски.</translation>
    </message>
    <message>
        <source>Switches to the open board with the given id. Use boards.list() to enumerate ids.</source>
        <translation>Переключается на открытую доску с указанным идентификатором. Идентификаторы можно получить через boards.list().</translation>
    </message>
    <message>
        <source>User input</source>
        <translation>Ввод пользователя</translation>
    </message>
    <message>
        <source>Asks the user for primitive values. form() shows a modal form and returns a Future; call :await() to get the values.</source>
        <translation>Запрашивает у пользователя простые значения. form() показывает модальную форму и возвращает Future; вызовите :await(), чтобы получить значения.</translation>
    </message>
    <message>
        <source>Returns the selected items as handles.</source>
        <translation>Возвращает выделенные элементы как дескрипторы.</translation>
    </message>
    <message>
        <source>Returns the UIDs of the selected items.</source>
        <translation>Возвращает UID выделенных элементов.</translation>
    </message>
    <message>
        <source>Replaces the selection with the given items or UIDs. An empty list clears it.</source>
        <translation>Заменяет выделение указанными элементами или UID. Пустой список снимает выделение.</translation>
    </message>
    <message>
        <source>Deselects every item on the active board.</source>
        <translation>Снимает выделение со всех элементов активной доски.</translation>
    </message>
    <message>
        <source>Adds items to the current selection.</source>
        <translation>Добавляет элементы к текущему выделению.</translation>
    </message>
    <message>
        <source>Removes items from the current selection.</source>
        <translation>Исключает элементы из текущего выделения.</translation>
    </message>
    <message>
        <source>Items API.</source>
        <translation>API элементов.</translation>
    </message>
    <message>
        <source>Filters items by uid, type, labelContains and tag(s).</source>
        <translation>Фильтрует элементы по uid, type, labelContains и tag или tags.</translation>
    </message>
    <message>
        <source>Imports files from disk. Options: x, y and spread.</source>
        <translation>Импортирует файлы с диска. Параметры: x, y и spread.</translation>
    </message>
    <message>
        <source>Groups items into a new group item.</source>
        <translation>Объединяет элементы в новую группу.</translation>
    </message>
    <message>
        <source>Actions API.</source>
        <translation>API действий.</translation>
    </message>
    <message>
        <source>Triggers an application action by id.</source>
        <translation>Запускает действие приложения по идентификатору.</translation>
    </message>
    <message>
        <source>Assigns a shortcut to an action and stores it in preferences.</source>
        <translation>Назначает действию сочетание клавиш и сохраняет его в настройках.</translation>
    </message>
    <message>
        <source>Undo stack operation.</source>
        <translation>Операция со стеком отмены.</translation>
    </message>
    <message>
        <source>Subscribes to a board event (plugins only).</source>
        <translation>Подписывается на событие доски (только для плагинов).</translation>
    </message>
    <message>
        <source>Runs a callback later (plugins only).</source>
        <translation>Выполняет функцию обратного вызова позже (только для плагинов).</translation>
    </message>
    <message>
        <source>Per-plugin JSON storage (plugins only).</source>
        <translation>Хранилище JSON для каждого плагина (только для плагинов).</translation>
    </message>
    <message>
        <source>Reads an allowlisted preference.</source>
        <translation>Читает разрешённую настройку.</translation>
    </message>
    <message>
        <source>Writes an allowlisted preference.</source>
        <translation>Записывает разрешённую настройку.</translation>
    </message>
    <message>
        <source>Project information and save.</source>
        <translation>Сведения о проекте и сохранение.</translation>
    </message>
    <message>
        <source>Clipboard operation.</source>
        <translation>Операция с буфером обмена.</translation>
    </message>
    <message>
        <source>Renders an item to a base64 JPEG or PNG. Options: maxSize and format.</source>
        <translation>Отрисовывает элемент в JPEG или PNG в кодировке base64. Параметры: maxSize и format.</translation>
    </message>
    <message>
        <source>Clockwise rotation in degrees, in scene space. Assigning it rotates around the item&apos;s visual center.</source>
        <translation>Поворот по часовой стрелке в градусах в пространстве сцены. При присваивании элемент поворачивается вокруг своего визуального центра.</translation>
    </message>
    <message>
        <source>Uniform scale in scene space. Assigning it scales around the item&apos;s visual center. Text items resize through width/height instead of keeping a scale.</source>
        <translation>Равномерный масштаб в пространстве сцены. При присваивании элемент масштабируется вокруг своего визуального центра. Текстовые элементы вместо масштаба меняют размер через width/height.</translation>
    </message>
    <message>
        <source>Moves the item by a scene-space offset.</source>
        <translation>Сдвигает элемент на смещение в пространстве сцены.</translation>
    </message>
    <message>
        <source>Moves the item&apos;s scene origin to x, y.</source>
        <translation>Перемещает начало координат элемента в сцене в точку x, y.</translation>
    </message>
    <message>
        <source>Rotates the item clockwise around its center.</source>
        <translation>Поворачивает элемент по часовой стрелке вокруг его центра.</translation>
    </message>
    <message>
        <source>Rotates around a scene point or another item&apos;s visual center. The rotation is relative.</source>
        <translation>Поворачивает вокруг точки сцены или визуального центра другого элемента. Поворот относительный.</translation>
    </message>
    <message>
        <source>Scales the item uniformly around its center.</source>
        <translation>Равномерно масштабирует элемент вокруг его центра.</translation>
    </message>
    <message>
        <source>Scales around a scene point or another item&apos;s visual center. The factor is relative.</source>
        <translation>Масштабирует вокруг точки сцены или визуального центра другого элемента. Коэффициент относительный.</translation>
    </message>
    <message>
        <source>handle property</source>
        <translation>свойство дескриптора</translation>
    </message>
    <message>
        <source>Item or board property.</source>
        <translation>Свойство элемента или доски.</translation>
    </message>
    <message>
        <source>handle method</source>
        <translation>метод дескриптора</translation>
    </message>
    <message>
        <source>Item or board method.</source>
        <translation>Метод элемента или доски.</translation>
    </message>
    <message>
        <source>Items or UIDs to add. An empty list leaves the selection as it is.</source>
        <translation>Элементы или UID для добавления. Пустой список оставляет выделение как есть.</translation>
    </message>
    <message>
        <source>Items or UIDs to remove. An empty list leaves the selection as it is.</source>
        <translation>Элементы или UID для удаления из выделения. Пустой список оставляет выделение как есть.</translation>
    </message>
</context>
<context>
    <name>ScriptConsoleWindow</name>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>необязательный</translation>
    </message>
    <message>
        <source>Returns</source>
        <translation>Возвращает</translation>
    </message>
    <message>
        <source>Tag selection</source>
        <translation>Теги для выделенного</translation>
    </message>
    <message>
        <source>Find by tag</source>
        <translation>Поиск по тегу</translation>
    </message>
    <message>
        <source>Arrange selection</source>
        <translation>Упорядочение выделенного</translation>
    </message>
    <message>
        <source>Group selection</source>
        <translation>Группировка выделенного</translation>
    </message>
    <message>
        <source>Import media</source>
        <translation>Импорт медиафайлов</translation>
    </message>
    <message>
        <source>Board report</source>
        <translation>Отчёт о доске</translation>
    </message>
    <message>
        <source>Capture thumbnails</source>
        <translation>Создание миниатюр</translation>
    </message>
    <message>
        <source>Wait for media</source>
        <translation>Ожидание медиафайлов</translation>
    </message>
    <message>
        <source>Ask for input</source>
        <translation>Запрос ввода</translation>
    </message>
    <message>
        <source>Transform selection</source>
        <translation>Трансформирование выделенного</translation>
    </message>
    <message>
        <source>Transform around a point</source>
        <translation>Трансформирование вокруг точки</translation>
    </message>
    <message>
        <source>Duplicate grid</source>
        <translation>Дублирование сеткой</translation>
    </message>
    <message>
        <source>Align and distribute</source>
        <translation>Выравнивание и распределение</translation>
    </message>
    <message>
        <source>Batch edit labels</source>
        <translation>Пакетное изменение меток</translation>
    </message>
    <message>
        <source>Layer order</source>
        <translation>Порядок слоёв</translation>
    </message>
    <message>
        <source>Create items</source>
        <translation>Создание элементов</translation>
    </message>
    <message>
        <source>Boards and projects</source>
        <translation>Доски и проекты</translation>
    </message>
    <message>
        <source>Search and filter</source>
        <translation>Поиск и фильтрация</translation>
    </message>
    <message>
        <source>Clipboard workflow</source>
        <translation>Работа с буфером обмена</translation>
    </message>
    <message>
        <source>Plugin events and storage</source>
        <translation>События и хранилище плагина</translation>
    </message>
    <message>
        <source>Safe script errors</source>
        <translation>Безопасная обработка ошибок</translation>
    </message>
    <message>
        <source>Ungroup selection</source>
        <translation>Разгруппировка выделенного</translation>
    </message>
    <message>
        <source>One undo step</source>
        <translation>Один шаг отмены</translation>
    </message>
    <message>
        <source>Actions and settings</source>
        <translation>Действия и настройки</translation>
    </message>
</context>
<context>
    <name>ScriptDocument</name>
    <message>
        <source>Could not open %1</source>
        <translation>Не удалось открыть %1</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Не удалось записать %1</translation>
    </message>
    <message>
        <source>It is not UTF-8 text, the only kind the console reads and writes.</source>
        <translation>Это не текст в UTF-8, а консоль читает и записывает только такой текст.</translation>
    </message>
    <message>
        <source>It is larger than the %1 MB that the console opens.</source>
        <translation>Он больше %1 МБ — это предел для файлов, открываемых консолью.</translation>
    </message>
</context>
<context>
    <name>ScriptingApi</name>
    <message>
        <source>Input field &apos;%1&apos; must have a non-empty &apos;values&apos; list.</source>
        <translation>Поле ввода &apos;%1&apos; должно иметь непустой список &apos;values&apos;.</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; has too many values (maximum 256).</source>
        <translation>У поля ввода &apos;%1&apos; слишком много значений (не более 256).</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; values must be strings.</source>
        <translation>Значения поля ввода &apos;%1&apos; должны быть строками.</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; default index %2 is out of range.</source>
        <translation>Индекс по умолчанию %2 поля ввода &apos;%1&apos; вне допустимого диапазона.</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; default &apos;%2&apos; is not in its values.</source>
        <translation>Значение по умолчанию &apos;%2&apos; поля ввода &apos;%1&apos; отсутствует среди его значений.</translation>
    </message>
    <message>
        <source>An input field is missing its key.</source>
        <translation>У поля ввода отсутствует ключ.</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; has an unsupported type &apos;%2&apos;. Use string, int, float, bool or choice.</source>
        <translation>Поле ввода &apos;%1&apos; имеет неподдерживаемый тип &apos;%2&apos;. Используйте string, int, float, bool или choice.</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; is duplicated.</source>
        <translation>Поле ввода &apos;%1&apos; повторяется.</translation>
    </message>
    <message>
        <source>An input form cannot have more than 64 fields.</source>
        <translation>Форма ввода не может содержать более 64 полей.</translation>
    </message>
    <message>
        <source>Input form field #%1 must be a table.</source>
        <translation>Поле формы ввода #%1 должно быть таблицей.</translation>
    </message>
    <message>
        <source>Input form &apos;fields&apos; must contain tables keyed by field name.</source>
        <translation>&apos;fields&apos; формы ввода должно содержать таблицы с именами полей в качестве ключей.</translation>
    </message>
    <message>
        <source>tessary.input.form expects a table with title, text and fields.</source>
        <translation>tessary.input.form ожидает таблицу с title, text и fields.</translation>
    </message>
    <message>
        <source>Input form &apos;fields&apos; must be a table.</source>
        <translation>&apos;fields&apos; формы ввода должно быть таблицей.</translation>
    </message>
    <message>
        <source>Move distance must be finite.</source>
        <translation>Расстояние перемещения должно быть конечным числом.</translation>
    </message>
    <message>
        <source>Target position must be finite.</source>
        <translation>Координаты целевой позиции должны быть конечными числами.</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; must be a finite number.</source>
        <translation>Свойство &apos;%1&apos; должно быть конечным числом.</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; must hold finite numbers.</source>
        <translation>Свойство &apos;%1&apos; должно содержать конечные числа.</translation>
    </message>
    <message>
        <source>Item has an invalid scale.</source>
        <translation>У элемента недопустимый масштаб.</translation>
    </message>
    <message>
        <source>Rotation must be a finite number.</source>
        <translation>Поворот должен быть конечным числом.</translation>
    </message>
    <message>
        <source>Scale factor must be a finite number greater than zero.</source>
        <translation>Коэффициент масштаба должен быть конечным числом больше нуля.</translation>
    </message>
    <message>
        <source>Point must be finite.</source>
        <translation>Координаты точки должны быть конечными числами.</translation>
    </message>
    <message>
        <source>Point must be a table with numeric x and y, or an item.</source>
        <translation>Точка должна быть таблицей с числовыми x и y или элементом.</translation>
    </message>
    <message>
        <source>Unknown arrangement mode &apos;%1&apos;; use %2.</source>
        <translation>Неизвестный режим упорядочения &apos;%1&apos;; используйте %2.</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; is out of range.</source>
        <translation>Свойство &apos;%1&apos; вне допустимого диапазона.</translation>
    </message>
    <message>
        <source>The item would be moved or scaled out of the range a board can hold.</source>
        <translation>Элемент был бы перемещён или масштабирован за пределы диапазона, допустимого для доски.</translation>
    </message>
    <message>
        <source>Colour channels r, g, b and a must be numbers from 0 to 255.</source>
        <translation>Каналы цвета r, g, b и a должны быть числами от 0 до 255.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour.</source>
        <translation>&apos;%1&apos; — это не цвет.</translation>
    </message>
    <message>
        <source>Spacing must be a number from %1 to %2.</source>
        <translation>Интервал должен быть числом от %1 до %2.</translation>
    </message>
    <message>
        <source>%1 is a folder: import the files in it instead.</source>
        <translation>%1 — это папка: вместо неё импортируйте файлы из неё.</translation>
    </message>
    <message>
        <source>Unknown alignment &apos;%1&apos;; use %2.</source>
        <translation>Неизвестное выравнивание &apos;%1&apos;; используйте %2.</translation>
    </message>
    <message>
        <source>Unknown orientation &apos;%1&apos;; use %2.</source>
        <translation>Неизвестная ориентация &apos;%1&apos;; используйте %2.</translation>
    </message>
    <message>
        <source>%1 was not imported: a board does not take this kind of file.</source>
        <translation>%1 не импортирован: доска не принимает файлы такого типа.</translation>
    </message>
    <message>
        <source>%1 was not imported: it does not exist.</source>
        <translation>%1 не импортирован: его не существует.</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; must name a file of a kind this item shows.</source>
        <translation>Свойство &apos;%1&apos; должно указывать на файл того типа, который показывает этот элемент.</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Start searching...</source>
        <translation>Начните поиск...</translation>
    </message>
</context>
<context>
    <name>SearchLineEdit</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>SvgItem</name>
    <message>
        <source>The drawing could not be saved</source>
        <translation>Не удалось сохранить рисунок</translation>
    </message>
</context>
<context>
    <name>TabSwitcherPopup</name>
    <message>
        <source>Open boards</source>
        <translation>Открытые доски</translation>
    </message>
</context>
<context>
    <name>TessaryApplication</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Checker</source>
        <translation>Шахматный узор</translation>
    </message>
    <message>
        <source>Canvas background type</source>
        <translation>Тип фона холста</translation>
    </message>
    <message>
        <source>Use with caution, as this setting affects canvas performance. None is fastest</source>
        <translation>Используйте с осторожностью: этот параметр влияет на производительность холста. Быстрее всего — «Нет»</translation>
    </message>
    <message>
        <source>Draw borders</source>
        <translation>Рисовать рамки</translation>
    </message>
    <message>
        <source>Draw borders around images, pdfs, videos and gifs</source>
        <translation>Рисовать рамки вокруг изображений, PDF, видео и GIF</translation>
    </message>
    <message>
        <source>Image border color</source>
        <translation>Цвет рамки изображений</translation>
    </message>
    <message>
        <source>Border color for image items</source>
        <translation>Цвет рамки элементов-изображений</translation>
    </message>
    <message>
        <source>GIF border color</source>
        <translation>Цвет рамки GIF</translation>
    </message>
    <message>
        <source>Border color for GIF items</source>
        <translation>Цвет рамки элементов GIF</translation>
    </message>
    <message>
        <source>Video border color</source>
        <translation>Цвет рамки видео</translation>
    </message>
    <message>
        <source>Border color for video items</source>
        <translation>Цвет рамки видеоэлементов</translation>
    </message>
    <message>
        <source>PDF border color</source>
        <translation>Цвет рамки PDF</translation>
    </message>
    <message>
        <source>Border color for PDF items</source>
        <translation>Цвет рамки элементов PDF</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>Толщина рамки</translation>
    </message>
    <message>
        <source>Width of the media item borders in pixels</source>
        <translation>Толщина рамки медиаэлементов в пикселях</translation>
    </message>
    <message>
        <source>Draw group borders</source>
        <translation>Рисовать рамки групп</translation>
    </message>
    <message>
        <source>Draw borders around groups</source>
        <translation>Рисовать рамки вокруг групп</translation>
    </message>
    <message>
        <source>Show icons in menus</source>
        <translation>Значки в меню</translation>
    </message>
    <message>
        <source>Show icons next to menu items. This requires app restart.</source>
        <translation>Показывать значки рядом с пунктами меню. Требуется перезапуск приложения.</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Маленький</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Большой</translation>
    </message>
    <message>
        <source>Seek slider size</source>
        <translation>Размер ползунка перемотки</translation>
    </message>
    <message>
        <source>How wide seek slider is, wider - more accurate scrubbing</source>
        <translation>Ширина ползунка перемотки: чем шире, тем точнее перемотка</translation>
    </message>
    <message>
        <source>Use dedicated panel for playback controls</source>
        <translation>Отдельная панель управления воспроизведением</translation>
    </message>
    <message>
        <source>Show playback controls for videos, gifs, pdfs and audio in a separate panel below the selection instead of inside the properties panel</source>
        <translation>Показывать элементы управления воспроизведением видео, GIF, PDF и аудио на отдельной панели под выделением, а не на панели свойств</translation>
    </message>
    <message>
        <source>Auto-hide properties panel</source>
        <translation>Автоскрытие панели свойств</translation>
    </message>
    <message>
        <source>Hide the properties panel and the playback controls after the mouse is not moved for the configured time.</source>
        <translation>Скрывать панель свойств и элементы управления воспроизведением, если мышь не двигается в течение заданного времени.</translation>
    </message>
    <message>
        <source>Auto-hide delay (in seconds)</source>
        <translation>Задержка автоскрытия (в секундах)</translation>
    </message>
    <message>
        <source>Seconds of stationary mouse before the properties panel is hidden</source>
        <translation>Сколько секунд мышь должна оставаться неподвижной, прежде чем панель свойств скроется</translation>
    </message>
    <message>
        <source>Resize border width</source>
        <translation>Ширина рамки изменения размера</translation>
    </message>
    <message>
        <source>Width of the resize border when window is in frameless mode</source>
        <translation>Ширина рамки для изменения размера окна в режиме без рамки</translation>
    </message>
    <message>
        <source>Move window threshold</source>
        <translation>Порог перемещения окна</translation>
    </message>
    <message>
        <source>Threshold in pixels when to start moving window after click</source>
        <translation>Порог в пикселях, после которого окно начинает перемещаться после щелчка</translation>
    </message>
    <message>
        <source>Keep top bar in frameless mode</source>
        <translation>Верхняя панель в режиме без рамки</translation>
    </message>
    <message>
        <source>Keep top bar visible when window is in frameless mode</source>
        <translation>Не скрывать верхнюю панель, когда окно в режиме без рамки</translation>
    </message>
    <message>
        <source>Title bar auto hide</source>
        <translation>Автоскрытие заголовка окна</translation>
    </message>
    <message>
        <source>Automatically hide title bar when mouse is not near it</source>
        <translation>Автоматически скрывать заголовок окна, когда мышь не рядом</translation>
    </message>
    <message>
        <source>Show board tabs</source>
        <translation>Показывать вкладки досок</translation>
    </message>
    <message>
        <source>To the right of the pointer</source>
        <translation>Справа от указателя</translation>
    </message>
    <message>
        <source>To the left of the pointer</source>
        <translation>Слева от указателя</translation>
    </message>
    <message>
        <source>Context menus position</source>
        <translation>Положение контекстных меню</translation>
    </message>
    <message>
        <source>On which side from the pointer to show context menu</source>
        <translation>С какой стороны от указателя показывать контекстное меню</translation>
    </message>
    <message>
        <source>When enabled, a copy is stored in the board folder so the board is portable. When disabled, the original file is referenced in place.</source>
        <translation>Если включено, копия хранится в папке доски, и доску можно переносить. Если выключено, используется ссылка на исходный файл в его расположении.</translation>
    </message>
    <message>
        <source>Copy images into board folder</source>
        <translation>Копировать изображения в папку доски</translation>
    </message>
    <message>
        <source>Copy GIFs into board folder</source>
        <translation>Копировать GIF в папку доски</translation>
    </message>
    <message>
        <source>Copy videos into board folder</source>
        <translation>Копировать видео в папку доски</translation>
    </message>
    <message>
        <source>Copy audio into board folder</source>
        <translation>Копировать аудио в папку доски</translation>
    </message>
    <message>
        <source>Copy PDFs into board folder</source>
        <translation>Копировать PDF в папку доски</translation>
    </message>
    <message>
        <source>Copy SVG files into board folder</source>
        <translation>Копировать файлы SVG в папку доски</translation>
    </message>
    <message>
        <source>Warn when deleting files outside the board folder</source>
        <translation>Предупреждать об удалении файлов вне папки доски</translation>
    </message>
    <message>
        <source>Show a confirmation when Delete with File would leave files outside the board folder untouched.</source>
        <translation>Запрашивать подтверждение, если команда «Удалить вместе с файлом» не затронет файлы вне папки доски.</translation>
    </message>
    <message>
        <source>Projects location</source>
        <translation>Расположение проектов</translation>
    </message>
    <message>
        <source>Folder where all your projects are saved.</source>
        <translation>Папка, в которой сохраняются все ваши проекты.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Спрашивать</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранять</translation>
    </message>
    <message>
        <source>Unsaved board behavior</source>
        <translation>Действие для несохранённой доски</translation>
    </message>
    <message>
        <source>What to do when closing the board without saving</source>
        <translation>Что делать при закрытии доски без сохранения</translation>
    </message>
    <message>
        <source>Auto open last scene on startup</source>
        <translation>Открывать последнюю доску при запуске</translation>
    </message>
    <message>
        <source>Automatically open the last scene you worked on</source>
        <translation>Автоматически открывать доску, с которой вы работали последней</translation>
    </message>
    <message>
        <source>Number of recent opened files</source>
        <translation>Число недавних файлов</translation>
    </message>
    <message>
        <source>Number of recent opened files to remember</source>
        <translation>Сколько недавно открытых файлов запоминать</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>Автосохранение</translation>
    </message>
    <message>
        <source>Automatically save the current scene</source>
        <translation>Автоматически сохранять текущую доску</translation>
    </message>
    <message>
        <source>Autosave delay</source>
        <translation>Задержка автосохранения</translation>
    </message>
    <message>
        <source>Seconds to wait after first change before autosaving</source>
        <translation>Сколько секунд ждать после первого изменения перед автосохранением</translation>
    </message>
    <message>
        <source>Image LOD cache location</source>
        <translation>Расположение кэша уровней детализации</translation>
    </message>
    <message>
        <source>Folder for image level-of-detail disk cache. Leave empty for default location.</source>
        <translation>Папка дискового кэша уровней детализации изображений. Оставьте пустым для расположения по умолчанию.</translation>
    </message>
    <message>
        <source>Increase brush size</source>
        <translation>Увеличить размер кисти</translation>
    </message>
    <message>
        <source>Increas brush size shortcut</source>
        <translation>Сочетание клавиш для увеличения размера кисти</translation>
    </message>
    <message>
        <source>Decrease brush size</source>
        <translation>Уменьшить размер кисти</translation>
    </message>
    <message>
        <source>Decrease brush size shortcut</source>
        <translation>Сочетание клавиш для уменьшения размера кисти</translation>
    </message>
    <message>
        <source>Brush radius key</source>
        <translation>Клавиша радиуса кисти</translation>
    </message>
    <message>
        <source>Hold this key and move pointer to change brush radius</source>
        <translation>Удерживайте эту клавишу и двигайте указатель, чтобы изменить радиус кисти</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>По горизонтали</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>По вертикали</translation>
    </message>
    <message>
        <source>Brush radius drag direction</source>
        <translation>Направление перетаскивания для радиуса кисти</translation>
    </message>
    <message>
        <source>Move pointer vertically or horizontally to change brush radius</source>
        <translation>Двигайте указатель по вертикали или горизонтали, чтобы изменить радиус кисти</translation>
    </message>
    <message>
        <source>Invert brush size drag direction</source>
        <translation>Инвертировать направление изменения размера кисти</translation>
    </message>
    <message>
        <source>When changing brush radius with mouse drag, swap drag direction</source>
        <translation>Менять направление перетаскивания на обратное при изменении радиуса кисти мышью</translation>
    </message>
    <message>
        <source>Invert trackpad pan</source>
        <translation>Инвертировать панорамирование тачпадом</translation>
    </message>
    <message>
        <source>Invert panning direction when using touch</source>
        <translation>Инвертировать направление панорамирования при сенсорном вводе</translation>
    </message>
    <message>
        <source>Invert slider scroll direction</source>
        <translation>Инвертировать прокрутку ползунков</translation>
    </message>
    <message>
        <source>Scroll up decreases the value and scroll down increases it on sliders.</source>
        <translation>Прокрутка вверх уменьшает значение ползунка, а вниз — увеличивает.</translation>
    </message>
    <message>
        <source>Snapping grid size</source>
        <translation>Шаг сетки привязки</translation>
    </message>
    <message>
        <source>Distance for snapping (in scene space)</source>
        <translation>Расстояние привязки (в координатах сцены)</translation>
    </message>
    <message>
        <source>Gizmo drag threshold</source>
        <translation>Порог перетаскивания манипулятора</translation>
    </message>
    <message>
        <source>Drag distance after which, items translation starts</source>
        <translation>Расстояние перетаскивания, после которого начинается перемещение элементов</translation>
    </message>
    <message>
        <source>Alternative pan shortcut</source>
        <translation>Альтернативное сочетание для панорамирования</translation>
    </message>
    <message>
        <source>Another shortcut for panning, useful when working with graphics and display tablets</source>
        <translation>Дополнительное сочетание для панорамирования, удобно при работе с графическими планшетами и планшетными мониторами</translation>
    </message>
    <message>
        <source>Alternative zoom shortcut</source>
        <translation>Альтернативное сочетание для масштабирования</translation>
    </message>
    <message>
        <source>Another shortcut for zooming, useful when working with graphics and display tablets</source>
        <translation>Дополнительное сочетание для масштабирования, удобно при работе с графическими планшетами и планшетными мониторами</translation>
    </message>
    <message>
        <source>Alternative zoom axis</source>
        <translation>Ось альтернативного масштабирования</translation>
    </message>
    <message>
        <source>Direction for zoom axis when using alternative zoom</source>
        <translation>Направление оси масштабирования при альтернативном масштабировании</translation>
    </message>
    <message>
        <source>Drag duplicate</source>
        <translation>Дублирование перетаскиванием</translation>
    </message>
    <message>
        <source>A shortcut to quickly duplicate items under mouse by dragging them</source>
        <translation>Сочетание для быстрого дублирования элементов под указателем перетаскиванием</translation>
    </message>
    <message>
        <source>Focus on item</source>
        <translation>Фокус на элементе</translation>
    </message>
    <message>
        <source>Right mouse click</source>
        <translation>Щелчок правой кнопкой</translation>
    </message>
    <message>
        <source>Double click action</source>
        <translation>Действие по двойному щелчку</translation>
    </message>
    <message>
        <source>What to do on double click</source>
        <translation>Что делать при двойном щелчке</translation>
    </message>
    <message>
        <source>Bring images to front when clicked</source>
        <translation>Выводить изображения на передний план при щелчке</translation>
    </message>
    <message>
        <source>Bring videos to front when clicked</source>
        <translation>Выводить видео на передний план при щелчке</translation>
    </message>
    <message>
        <source>Bring text to front when clicked</source>
        <translation>Выводить текст на передний план при щелчке</translation>
    </message>
    <message>
        <source>Bring GIFs to front when clicked</source>
        <translation>Выводить GIF на передний план при щелчке</translation>
    </message>
    <message>
        <source>Bring lines to front when clicked</source>
        <translation>Выводить линии на передний план при щелчке</translation>
    </message>
    <message>
        <source>Bring SVG items to front when clicked</source>
        <translation>Выводить элементы SVG на передний план при щелчке</translation>
    </message>
    <message>
        <source>Bring groups to front when clicked</source>
        <translation>Выводить группы на передний план при щелчке</translation>
    </message>
    <message>
        <source>Bring shapes to front when clicked</source>
        <translation>Выводить фигуры на передний план при щелчке</translation>
    </message>
    <message>
        <source>Bring PDF items to front when clicked</source>
        <translation>Выводить элементы PDF на передний план при щелчке</translation>
    </message>
    <message>
        <source>Automatically reencode unsupported codecs</source>
        <translation>Автоматически перекодировать неподдерживаемые кодеки</translation>
    </message>
    <message>
        <source>Automatically reencode videos with unsupported codecs (e.g. AV1, VP9) to H.264 for smooth playback</source>
        <translation>Автоматически перекодировать видео с неподдерживаемыми кодеками (например, AV1, VP9) в H.264 для плавного воспроизведения</translation>
    </message>
    <message>
        <source>Auto arrange added images</source>
        <translation>Автоупорядочение добавленных изображений</translation>
    </message>
    <message>
        <source>Best Fit Decreasing Width</source>
        <translation>Лучшее размещение по убыванию ширины</translation>
    </message>
    <message>
        <source>Best Fit Decreasing Height</source>
        <translation>Лучшее размещение по убыванию высоты</translation>
    </message>
    <message>
        <source>Maximal Empty Rectangles</source>
        <translation>Максимальные пустые прямоугольники</translation>
    </message>
    <message>
        <source>Addition date</source>
        <translation>Дата добавления</translation>
    </message>
    <message>
        <source>File creation date</source>
        <translation>Дата создания файла</translation>
    </message>
    <message>
        <source>File modification date</source>
        <translation>Дата изменения файла</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Arrange items algorithm</source>
        <translation>Алгоритм упорядочения элементов</translation>
    </message>
    <message>
        <source>Arrange items spacing</source>
        <translation>Интервал при упорядочении</translation>
    </message>
    <message>
        <source>Spacing between arranged items</source>
        <translation>Интервал между упорядоченными элементами</translation>
    </message>
    <message>
        <source>Randomize rotation angle</source>
        <translation>Угол случайного поворота</translation>
    </message>
    <message>
        <source>Angle to use for &apos;Randomize Rotation&apos; command</source>
        <translation>Угол для команды «Случайный поворот»</translation>
    </message>
    <message>
        <source>Select note text on edit</source>
        <translation>Выделять текст заметки при редактировании</translation>
    </message>
    <message>
        <source>Select all text when start editing text item</source>
        <translation>Выделять весь текст в начале редактирования текстового элемента</translation>
    </message>
    <message>
        <source>Video long jump duration (seconds)</source>
        <translation>Длинный переход по видео (секунды)</translation>
    </message>
    <message>
        <source>How many seconds to jump when using frame jump on videos</source>
        <translation>На сколько секунд переходить при прыжке по кадрам в видео</translation>
    </message>
    <message>
        <source>Video wheel jump duration (seconds)</source>
        <translation>Переход по видео колёсиком (секунды)</translation>
    </message>
    <message>
        <source>How many seconds to jump when scrolling the mouse wheel over a video seek slider</source>
        <translation>На сколько секунд переходить при прокрутке колёсика мыши над ползунком перемотки видео</translation>
    </message>
    <message>
        <source>GIF long jump frames</source>
        <translation>Длинный переход по GIF (кадры)</translation>
    </message>
    <message>
        <source>How many frames to jump when using frame jump on GIFs</source>
        <translation>На сколько кадров переходить при прыжке по кадрам в GIF</translation>
    </message>
    <message>
        <source>GIF wheel jump frames</source>
        <translation>Переход по GIF колёсиком (кадры)</translation>
    </message>
    <message>
        <source>How many frames to jump when scrolling the mouse wheel over a GIF seek slider</source>
        <translation>На сколько кадров переходить при прокрутке колёсика мыши над ползунком перемотки GIF</translation>
    </message>
    <message>
        <source>PDF long jump pages</source>
        <translation>Длинный переход по PDF (страницы)</translation>
    </message>
    <message>
        <source>How many pages to jump when using frame jump on PDFs</source>
        <translation>На сколько страниц переходить при прыжке по кадрам в PDF</translation>
    </message>
    <message>
        <source>PDF wheel jump pages</source>
        <translation>Переход по PDF колёсиком (страницы)</translation>
    </message>
    <message>
        <source>How many pages to jump when scrolling the mouse wheel over a PDF seek slider</source>
        <translation>На сколько страниц переходить при прокрутке колёсика мыши над ползунком перемотки PDF</translation>
    </message>
    <message>
        <source>Audio long jump duration (seconds)</source>
        <translation>Длинный переход по аудио (секунды)</translation>
    </message>
    <message>
        <source>How many seconds to jump when using frame jump on audio items</source>
        <translation>На сколько секунд переходить при прыжке по кадрам в аудиоэлементах</translation>
    </message>
    <message>
        <source>Audio wheel jump duration (seconds)</source>
        <translation>Переход по аудио колёсиком (секунды)</translation>
    </message>
    <message>
        <source>How many seconds to jump when scrolling the mouse wheel over an audio seek slider</source>
        <translation>На сколько секунд переходить при прокрутке колёсика мыши над ползунком перемотки аудио</translation>
    </message>
    <message>
        <source>Auto downscale large images</source>
        <translation>Автоуменьшение больших изображений</translation>
    </message>
    <message>
        <source>Max dimension</source>
        <translation>Максимальный размер</translation>
    </message>
    <message>
        <source>If image width or height is larger than this value, it will be resized down. Aspect ratio will be preserved</source>
        <translation>Если ширина или высота изображения больше этого значения, оно будет уменьшено с сохранением пропорций</translation>
    </message>
    <message>
        <source>Suggest to trim long videos</source>
        <translation>Предлагать обрезку длинных видео</translation>
    </message>
    <message>
        <source>Suggest to trim videos by duration</source>
        <translation>Предлагать обрезку видео в зависимости от длительности</translation>
    </message>
    <message>
        <source>Trim video max duration (in minutes)</source>
        <translation>Макс. длительность видео без обрезки (минуты)</translation>
    </message>
    <message>
        <source>Open trim editor when videos longer than given number of minutes dragged onto canvas</source>
        <translation>Открывать редактор обрезки, если на холст перетащено видео длиннее заданного числа минут</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Билинейная</translation>
    </message>
    <message>
        <source>NearestNeighbor</source>
        <translation>Ближайший сосед</translation>
    </message>
    <message>
        <source>Image sampling type</source>
        <translation>Тип интерполяции изображений</translation>
    </message>
    <message>
        <source>Default image sampling type</source>
        <translation>Тип интерполяции изображений по умолчанию</translation>
    </message>
    <message>
        <source>Play one video at a time</source>
        <translation>Воспроизводить только одно видео</translation>
    </message>
    <message>
        <source>Stop other videos when a new one starts playing. To keep canvas performance smooth. And lower video memory usage</source>
        <translation>Останавливать другие видео, когда начинается воспроизведение нового. Это сохраняет плавность работы холста и снижает расход видеопамяти</translation>
    </message>
    <message>
        <source>Play one audio at a time</source>
        <translation>Воспроизводить только одно аудио</translation>
    </message>
    <message>
        <source>Stop other audio items when a new one starts playing. Lower canvas memory usage</source>
        <translation>Останавливать другие аудиоэлементы, когда начинается воспроизведение нового. Снижает расход памяти холстом</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Рисование</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Элементы</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Аннотации</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Производительность</translation>
    </message>
    <message>
        <source>Saving / Loading</source>
        <translation>Сохранение и загрузка</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Scripting</source>
        <translation>Скрипты</translation>
    </message>
    <message>
        <source>Script Editor</source>
        <translation>Редактор скриптов</translation>
    </message>
    <message>
        <source>Enable scripting</source>
        <translation>Включить скрипты</translation>
    </message>
    <message>
        <source>Allow Luau scripts and script plugins to run.</source>
        <translation>Разрешить запуск скриптов Luau и скриптовых плагинов.</translation>
    </message>
    <message>
        <source>Script search paths</source>
        <translation>Пути поиска скриптов</translation>
    </message>
    <message>
        <source>Folders scanned for plugin.json manifests. The user scripts folder is always included.</source>
        <translation>Папки, в которых ищутся манифесты plugin.json. Папка пользовательских скриптов включена всегда.</translation>
    </message>
    <message>
        <source>Load trusted plugins on startup</source>
        <translation>Загружать доверенные плагины при запуске</translation>
    </message>
    <message>
        <source>Load plugins that were already approved. New plugins ask for permission the first time they are seen.</source>
        <translation>Загружать уже одобренные плагины. Новые плагины запрашивают разрешение при первом обнаружении.</translation>
    </message>
    <message>
        <source>Script timeout (ms)</source>
        <translation>Тайм-аут скрипта (мс)</translation>
    </message>
    <message>
        <source>Maximum time a script may run before it is interrupted.</source>
        <translation>Максимальное время выполнения скрипта до его прерывания.</translation>
    </message>
    <message>
        <source>Show console on script error</source>
        <translation>Показывать консоль при ошибке скрипта</translation>
    </message>
    <message>
        <source>Open the Script Console when a script fails.</source>
        <translation>Открывать консоль скриптов, если скрипт завершился с ошибкой.</translation>
    </message>
    <message>
        <source>Enable automation server</source>
        <translation>Включить сервер автоматизации</translation>
    </message>
    <message>
        <source>Listen on 127.0.0.1 for editor and LLM automation clients. Disabled by default.</source>
        <translation>Принимать подключения клиентов автоматизации (редакторов и LLM) на 127.0.0.1. По умолчанию выключено.</translation>
    </message>
    <message>
        <source>Automation server port</source>
        <translation>Порт сервера автоматизации</translation>
    </message>
    <message>
        <source>0 chooses a random loopback port at startup.</source>
        <translation>0 — выбрать случайный локальный порт при запуске.</translation>
    </message>
    <message>
        <source>Allow remote scripts to edit the board</source>
        <translation>Разрешить удалённым скриптам изменять доску</translation>
    </message>
    <message>
        <source>When disabled, remote scripts can inspect the board but cannot change it.</source>
        <translation>Если выключено, удалённые скрипты могут просматривать доску, но не изменять её.</translation>
    </message>
    <message>
        <source>New Script</source>
        <translation>Новый скрипт</translation>
    </message>
    <message>
        <source>Create a new script tab.</source>
        <translation>Создать вкладку нового скрипта.</translation>
    </message>
    <message>
        <source>Open Script</source>
        <translation>Открыть скрипт</translation>
    </message>
    <message>
        <source>Open a script in a new tab.</source>
        <translation>Открыть скрипт в новой вкладке.</translation>
    </message>
    <message>
        <source>Save Script</source>
        <translation>Сохранить скрипт</translation>
    </message>
    <message>
        <source>Save the active script.</source>
        <translation>Сохранить активный скрипт.</translation>
    </message>
    <message>
        <source>Save Script As</source>
        <translation>Сохранить скрипт как</translation>
    </message>
    <message>
        <source>Save the active script as...</source>
        <translation>Сохранить активный скрипт как...</translation>
    </message>
    <message>
        <source>Close Script Tab</source>
        <translation>Закрыть вкладку скрипта</translation>
    </message>
    <message>
        <source>Close the active script tab.</source>
        <translation>Закрыть активную вкладку скрипта.</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Запустить скрипт</translation>
    </message>
    <message>
        <source>Run the selection or the whole script.</source>
        <translation>Запустить выделенный фрагмент или весь скрипт.</translation>
    </message>
    <message>
        <source>Run Selection</source>
        <translation>Запустить выделенное</translation>
    </message>
    <message>
        <source>Run the selected text.</source>
        <translation>Запустить выделенный текст.</translation>
    </message>
    <message>
        <source>Clear Output</source>
        <translation>Очистить вывод</translation>
    </message>
    <message>
        <source>Clear the output pane.</source>
        <translation>Очистить панель вывода.</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>Быстрая справка</translation>
    </message>
    <message>
        <source>Show or hide the Quick Help panel.</source>
        <translation>Показать или скрыть панель быстрой справки.</translation>
    </message>
    <message>
        <source>Toggle Output Panel</source>
        <translation>Панель вывода</translation>
    </message>
    <message>
        <source>Show or hide the script output panel.</source>
        <translation>Показать или скрыть панель вывода скрипта.</translation>
    </message>
    <message>
        <source>Color sampler key</source>
        <translation>Клавиша пипетки</translation>
    </message>
    <message>
        <source>Hold this key and left click, to start sample color on canvas</source>
        <translation>Удерживайте эту клавишу и щёлкните левой кнопкой, чтобы взять цвет с холста</translation>
    </message>
    <message>
        <source>Item type hint key</source>
        <translation>Клавиша подсказки типа элемента</translation>
    </message>
    <message>
        <source>Hold this key to temporarily show item type hints</source>
        <translation>Удерживайте эту клавишу, чтобы временно показать типы элементов</translation>
    </message>
    <message>
        <source>Auto check for updates</source>
        <translation>Автопроверка обновлений</translation>
    </message>
    <message>
        <source>Automatically check for updates on startup</source>
        <translation>Автоматически проверять обновления при запуске</translation>
    </message>
    <message>
        <source>Check interval (days)</source>
        <translation>Интервал проверки (дни)</translation>
    </message>
    <message>
        <source>How often to check for updates</source>
        <translation>Как часто проверять обновления</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>User interface language</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <source>Confirm project category deletion</source>
        <translation>Подтверждать удаление категории проектов</translation>
    </message>
    <message>
        <source>Show confirmation dialog when project projects category is being deleted</source>
        <translation>Запрашивать подтверждение при удалении категории проектов</translation>
    </message>
    <message>
        <source>Media Editing</source>
        <translation>Редактирование медиа</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Загрузки</translation>
    </message>
    <message>
        <source> e.g. </source>
        <translation> например, </translation>
    </message>
    <message>
        <source>Warning: Using cookies may risk your account being blocked.</source>
        <translation>Внимание: использование файлов cookie может привести к блокировке вашего аккаунта.</translation>
    </message>
    <message>
        <source>Only pass cookies if you know what you are doing.</source>
        <translation>Передавайте файлы cookie, только если понимаете, что делаете.</translation>
    </message>
    <message>
        <source>Social media downloader proxy</source>
        <translation>Прокси для загрузчика из соцсетей</translation>
    </message>
    <message>
        <source>Proxy server for </source>
        <translation>Прокси-сервер для </translation>
    </message>
    <message>
        <source>Social media downloader extra arguments</source>
        <translation>Доп. аргументы загрузчика из соцсетей</translation>
    </message>
    <message>
        <source>Extra arguments for </source>
        <translation>Дополнительные аргументы для </translation>
    </message>
    <message>
        <source>Social media downloader format selection arguments</source>
        <translation>Аргументы выбора формата загрузчика из соцсетей</translation>
    </message>
    <message>
        <source>Format selection arguments for </source>
        <translation>Аргументы выбора формата для </translation>
    </message>
    <message>
        <source>Social media downloader format sorting arguments</source>
        <translation>Аргументы сортировки форматов загрузчика из соцсетей</translation>
    </message>
    <message>
        <source>Format sorting arguments for </source>
        <translation>Аргументы сортировки форматов для </translation>
    </message>
    <message>
        <source>Download media (yt-dlp)</source>
        <translation>Загрузить медиафайл (yt-dlp)</translation>
    </message>
    <message>
        <source>Create link card</source>
        <translation>Создать карточку ссылки</translation>
    </message>
    <message>
        <source>Default action for dropped web links</source>
        <translation>Действие для перетащенных веб-ссылок</translation>
    </message>
    <message>
        <source>What happens when a web URL is dropped or pasted onto the board. Hold Ctrl while dropping to choose per drop.</source>
        <translation>Что происходит, когда веб-адрес перетаскивается или вставляется на доску. Чтобы выбирать каждый раз, удерживайте Ctrl при перетаскивании.</translation>
    </message>
    <message>
        <source>Loading workspace...</source>
        <translation>Загрузка рабочей среды...</translation>
    </message>
    <message>
        <source>Show tabs for open boards when more than one board is open. Next Tab still switches boards when tabs are hidden.</source>
        <translation>Показывать вкладки открытых досок, если открыто больше одной доски. «Следующая вкладка» переключает доски и при скрытых вкладках.</translation>
    </message>
    <message>
        <source>Downscale large images that are stored in the project&apos;s folder (pasted, downloaded or copied in) to save disk space; linked files are left as they are</source>
        <translation>Уменьшать большие изображения, которые хранятся в папке проекта (вставленные, скачанные или скопированные), чтобы сэкономить место на диске; связанные файлы остаются как есть</translation>
    </message>
</context>
<context>
    <name>TodoItem</name>
    <message>
        <source>Edit To Do</source>
        <translation>Изменение списка дел</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>Список дел</translation>
    </message>
</context>
<context>
    <name>UndoCommand</name>
    <message>
        <source>Add Item</source>
        <translation>Добавить элемент</translation>
    </message>
    <message>
        <source>Continue Drawing</source>
        <translation>Продолжить рисунок</translation>
    </message>
    <message>
        <source>Merge Drawings</source>
        <translation>Объединить рисунки</translation>
    </message>
    <message>
        <source>Group Items</source>
        <translation>Сгруппировать элементы</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Разгруппировать</translation>
    </message>
    <message>
        <source>Ungroup Items</source>
        <translation>Разгруппировать элементы</translation>
    </message>
    <message>
        <source>Add Items to Group</source>
        <translation>Добавить элементы в группу</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Удалить элемент</translation>
    </message>
    <message>
        <source>Set HTML</source>
        <translation>Задать HTML</translation>
    </message>
    <message>
        <source>Set Current Frame</source>
        <translation>Задать текущий кадр</translation>
    </message>
    <message>
        <source>Set Properties</source>
        <translation>Задать свойства</translation>
    </message>
    <message>
        <source>Move Edge Endpoint</source>
        <translation>Переместить конец связи</translation>
    </message>
    <message>
        <source>Move Line Point</source>
        <translation>Переместить точку линии</translation>
    </message>
    <message>
        <source>Crop Item</source>
        <translation>Обрезать элемент</translation>
    </message>
    <message>
        <source>Set local pan and zoom</source>
        <translation>Задать локальное смещение и масштаб</translation>
    </message>
    <message>
        <source>Set Property</source>
        <translation>Задать свойство</translation>
    </message>
    <message>
        <source>Set Size</source>
        <translation>Задать размер</translation>
    </message>
    <message>
        <source>Transform Items</source>
        <translation>Преобразовать элементы</translation>
    </message>
    <message>
        <source>Set Z Value</source>
        <translation>Задать порядок по Z</translation>
    </message>
    <message>
        <source>Delete items</source>
        <translation>Удалить элементы</translation>
    </message>
    <message>
        <source>Script: %1</source>
        <translation>Скрипт: %1</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Стереть</translation>
    </message>
    <message>
        <source>Add Stroke</source>
        <translation>Добавить штрих</translation>
    </message>
    <message>
        <source>Erase stroke</source>
        <translation>Стереть штрих</translation>
    </message>
</context>
<context>
    <name>UndoView</name>
    <message>
        <source>Undo History</source>
        <translation>История изменений</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;пусто&gt;</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>The update service is not configured.</source>
        <translation>Служба обновлений не настроена.</translation>
    </message>
    <message>
        <source>Failed to check for updates</source>
        <translation>Не удалось проверить обновления</translation>
    </message>
    <message>
        <source>Invalid response format</source>
        <translation>Недопустимый формат ответа</translation>
    </message>
    <message>
        <source>Received invalid response from update server</source>
        <translation>Сервер обновлений вернул недопустимый ответ</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>Проверка обновлений</translation>
    </message>
    <message>
        <source>You have the latest version!</source>
        <translation>У вас последняя версия!</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Ошибка проверки обновлений</translation>
    </message>
    <message>
        <source>No update URL available</source>
        <translation>Нет адреса для загрузки обновления</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Загрузка обновления</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>Failed to download update</source>
        <translation>Не удалось загрузить обновление</translation>
    </message>
    <message>
        <source>Could not save downloaded file</source>
        <translation>Не удалось сохранить загруженный файл</translation>
    </message>
    <message>
        <source>Download verification failed. The file may be corrupted.</source>
        <translation>Не удалось проверить загруженный файл. Возможно, он повреждён.</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>Ошибка проверки</translation>
    </message>
    <message>
        <source>The update has been downloaded successfully. Would you like to install it now?</source>
        <translation>Обновление успешно загружено. Установить его сейчас?</translation>
    </message>
    <message>
        <source>The application will close to complete the installation.</source>
        <translation>Для завершения установки приложение будет закрыто.</translation>
    </message>
    <message>
        <source>Update Ready</source>
        <translation>Обновление готово</translation>
    </message>
    <message>
        <source>Update Postponed</source>
        <translation>Обновление отложено</translation>
    </message>
    <message>
        <source>You can install the update later by running</source>
        <translation>Установить обновление можно позже, запустив</translation>
    </message>
    <message>
        <source>Installation Failed</source>
        <translation>Ошибка установки</translation>
    </message>
    <message>
        <source>Failed to launch installer. Please run it manually from</source>
        <translation>Не удалось запустить установщик. Запустите его вручную</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>Дата выпуска</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Critical Update</source>
        <translation>Критическое обновление</translation>
    </message>
    <message>
        <source>New Features</source>
        <translation>Новые функции</translation>
    </message>
    <message>
        <source>Improvements</source>
        <translation>Улучшения</translation>
    </message>
    <message>
        <source>Bug Fixes</source>
        <translation>Исправления ошибок</translation>
    </message>
    <message>
        <source>New Version %1 is Available!</source>
        <translation>Доступна новая версия %1!</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Что нового</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Доступно обновление</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Пропустить эту версию</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Напомнить позже</translation>
    </message>
    <message>
        <source>The update server did not answer.</source>
        <translation>Сервер обновлений не ответил.</translation>
    </message>
    <message>
        <source>Downloading version %1...</source>
        <translation>Загрузка версии %1...</translation>
    </message>
    <message>
        <source>Downloaded %1 of %2</source>
        <translation>Загружено %1 из %2</translation>
    </message>
</context>
<context>
    <name>UrlDownloadItem</name>
    <message>
        <source>Download failed</source>
        <translation>Ошибка загрузки</translation>
    </message>
</context>
<context>
    <name>VideoItem</name>
    <message>
        <source>Re-encoding to H.264...</source>
        <translation>Перекодирование в H.264...</translation>
    </message>
    <message>
        <source>Loading frame...</source>
        <translation>Загрузка кадра...</translation>
    </message>
    <message>
        <source>Unsupported codec - Re-encode required</source>
        <translation>Неподдерживаемый кодек — требуется перекодирование</translation>
    </message>
    <message>
        <source>This video cannot be read</source>
        <translation>Это видео не удаётся прочитать</translation>
    </message>
    <message>
        <source>Cancel Re-encoding</source>
        <translation>Отменить перекодирование</translation>
    </message>
    <message>
        <source>The video could not be re-encoded</source>
        <translation>Не удалось перекодировать видео</translation>
    </message>
    <message>
        <source>Re-encode Video</source>
        <translation>Перекодировать видео</translation>
    </message>
</context>
<context>
    <name>VideoTrimEditor</name>
    <message>
        <source>Trim video</source>
        <translation>Обрезка видео</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Target width:</source>
        <translation>Целевая ширина:</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Исходная</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Половина</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Четверть</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Кадры</translation>
    </message>
    <message>
        <source>Set start trim time to playback position</source>
        <translation>Установить начало обрезки в позицию воспроизведения</translation>
    </message>
    <message>
        <source>Set end trim time to playback position</source>
        <translation>Установить конец обрезки в позицию воспроизведения</translation>
    </message>
    <message>
        <source>Jump to:</source>
        <translation>Перейти к:</translation>
    </message>
    <message>
        <source>The length of this video cannot be read, so it cannot be trimmed.</source>
        <translation>Не удаётся прочитать длительность этого видео, поэтому его нельзя обрезать.</translation>
    </message>
</context>
<context>
    <name>VideoUtils</name>
    <message>
        <source>Process failed to start: %1</source>
        <translation>Не удалось запустить процесс: %1</translation>
    </message>
    <message>
        <source>ffmpeg failed with exit code %1</source>
        <translation>ffmpeg завершился с кодом %1</translation>
    </message>
    <message>
        <source>Could not write &apos;%1&apos;: %2</source>
        <translation>Не удалось записать «%1»: %2</translation>
    </message>
    <message>
        <source>Failed to save frame %1</source>
        <translation>Не удалось сохранить кадр %1</translation>
    </message>
    <message>
        <source>No frames extracted</source>
        <translation>Кадры не извлечены</translation>
    </message>
    <message>
        <source>Could not determine video properties</source>
        <translation>Не удалось определить свойства видео</translation>
    </message>
    <message>
        <source>Palette generation failed: %1</source>
        <translation>Не удалось создать палитру: %1</translation>
    </message>
    <message>
        <source>Could not create temporary file for in-place processing</source>
        <translation>Не удалось создать временный файл для обработки на месте</translation>
    </message>
    <message>
        <source>Could not determine video duration</source>
        <translation>Не удалось определить длительность видео</translation>
    </message>
    <message>
        <source>Failed to get video duration: %1</source>
        <translation>Не удалось получить длительность видео: %1</translation>
    </message>
    <message>
        <source>The video is already being re-encoded</source>
        <translation>Это видео уже перекодируется</translation>
    </message>
    <message>
        <source>Operation cancelled</source>
        <translation>Операция отменена</translation>
    </message>
    <message>
        <source>VideoUtilsSubsystem not available</source>
        <translation>VideoUtilsSubsystem недоступен</translation>
    </message>
    <message>
        <source>The range to trim is empty</source>
        <translation>Диапазон для обрезки пуст</translation>
    </message>
    <message>
        <source>No name is free beside &apos;%1&apos; for the re-encoded video</source>
        <translation>Рядом с «%1» нет свободного имени для перекодированного видео</translation>
    </message>
</context>
<context>
    <name>VideoUtilsSubsystem</name>
    <message>
        <source>Failed to query video info</source>
        <translation>Не удалось получить сведения о видео</translation>
    </message>
    <message>
        <source>Failed to extract first frame</source>
        <translation>Не удалось извлечь первый кадр</translation>
    </message>
    <message>
        <source>Unsupported codec - re-encode to H.264</source>
        <translation>Неподдерживаемый кодек — перекодируйте в H.264</translation>
    </message>
    <message>
        <source>Failed to extract frame</source>
        <translation>Не удалось извлечь кадр</translation>
    </message>
</context>
<context>
    <name>WebLinkItem</name>
    <message>
        <source>Fetching preview...</source>
        <translation>Получение предпросмотра...</translation>
    </message>
    <message>
        <source>Preview unavailable</source>
        <translation>Предпросмотр недоступен</translation>
    </message>
</context>
<context>
    <name>WebLinkItemEditor</name>
    <message>
        <source>Open link in browser</source>
        <translation>Открыть ссылку в браузере</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Копировать ссылку</translation>
    </message>
    <message>
        <source>Refresh preview</source>
        <translation>Обновить предпросмотр</translation>
    </message>
    <message>
        <source>Edit title and description</source>
        <translation>Изменить заголовок и описание</translation>
    </message>
    <message>
        <source>Replace preview image</source>
        <translation>Заменить изображение предпросмотра</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Нижняя строка</translation>
    </message>
    <message>
        <source>Show the site name and favicon strip at the bottom</source>
        <translation>Показывать внизу строку с названием сайта и значком</translation>
    </message>
</context>
<context>
    <name>YtdlpUrlDragAndDropHandler</name>
    <message>
        <source>Download media (yt-dlp)</source>
        <translation>Загрузить медиафайл (yt-dlp)</translation>
    </message>
    <message>
        <source>Create link card</source>
        <translation>Создать карточку ссылки</translation>
    </message>
</context>
<context>
    <name>global</name>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Cycle Audio</source>
        <translation>Аудио по очереди</translation>
    </message>
    <message>
        <source>When enabled, audio items in this group play sequentially by Y position instead of looping</source>
        <translation>Если включено, аудиоэлементы группы воспроизводятся по очереди сверху вниз, а не зацикливаются по отдельности</translation>
    </message>
</context>
<context>
    <name>hx::compare::ComparisonActionSet</name>
    <message>
        <source>Play / Pause</source>
        <translation>Воспроизведение/пауза</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Предыдущий кадр</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Следующий кадр</translation>
    </message>
    <message>
        <source>Go to start</source>
        <translation>В начало</translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation>В конец</translation>
    </message>
    <message>
        <source>Jump back 10 frames</source>
        <translation>Назад на 10 кадров</translation>
    </message>
    <message>
        <source>Jump forward 10 frames</source>
        <translation>Вперёд на 10 кадров</translation>
    </message>
    <message>
        <source>Show A only</source>
        <translation>Только A</translation>
    </message>
    <message>
        <source>Show B only</source>
        <translation>Только B</translation>
    </message>
    <message>
        <source>Wipe</source>
        <translation>Шторка</translation>
    </message>
    <message>
        <source>Vertical divider</source>
        <translation>Вертикальный разделитель</translation>
    </message>
    <message>
        <source>Horizontal divider</source>
        <translation>Горизонтальный разделитель</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>Zoom to 100%</source>
        <translation>Масштаб 100%</translation>
    </message>
    <message>
        <source>Swap A and B</source>
        <translation>Поменять местами A и B</translation>
    </message>
</context>
<context>
    <name>hx::compare::ComparisonViewport</name>
    <message>
        <source>Buffering...</source>
        <translation>Буферизация...</translation>
    </message>
</context>
<context>
    <name>hx::compare::GifFrameSource</name>
    <message>
        <source>No GIF file path was provided.</source>
        <translation>Не указан путь к файлу GIF.</translation>
    </message>
    <message>
        <source>Could not read GIF: %1</source>
        <translation>Не удалось прочитать GIF: %1</translation>
    </message>
    <message>
        <source>GIF contains no frames.</source>
        <translation>В GIF нет кадров.</translation>
    </message>
</context>
<context>
    <name>hx::compare::ImageFrameSource</name>
    <message>
        <source>No image file path was provided.</source>
        <translation>Не указан путь к файлу изображения.</translation>
    </message>
    <message>
        <source>Could not read image: %1</source>
        <translation>Не удалось прочитать изображение: %1</translation>
    </message>
    <message>
        <source>Could not decode image: %1</source>
        <translation>Не удалось декодировать изображение: %1</translation>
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
        <translation>Буферизация...</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Show version A only</source>
        <translation>Показать только версию A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Show version B only</source>
        <translation>Показать только версию B</translation>
    </message>
    <message>
        <source>Wipe</source>
        <translation>Шторка</translation>
    </message>
    <message>
        <source>Wipe comparison</source>
        <translation>Сравнение шторкой</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Вертикально</translation>
    </message>
    <message>
        <source>Vertical divider</source>
        <translation>Вертикальный разделитель</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтально</translation>
    </message>
    <message>
        <source>Horizontal divider</source>
        <translation>Горизонтальный разделитель</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Поменять</translation>
    </message>
    <message>
        <source>Swap A and B</source>
        <translation>Поменять местами A и B</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Вписать</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Zoom to 100%</source>
        <translation>Масштаб 100%</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Dark checker</source>
        <translation>Тёмный шахматный узор</translation>
    </message>
    <message>
        <source>Light checker</source>
        <translation>Светлый шахматный узор</translation>
    </message>
    <message>
        <source>Solid color</source>
        <translation>Сплошной цвет</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Файл не найден.</translation>
    </message>
    <message>
        <source>Unsupported media type.</source>
        <translation>Неподдерживаемый тип медиафайла.</translation>
    </message>
    <message>
        <source>Cannot Compare</source>
        <translation>Невозможно сравнить</translation>
    </message>
    <message>
        <source>Cannot compare &quot;%1&quot;:
%2</source>
        <translation>Невозможно сравнить «%1»:
%2</translation>
    </message>
</context>
<context>
    <name>hx::compare::MediaFrameSource</name>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
</context>
<context>
    <name>hx::compare::VideoFrameSource</name>
    <message>
        <source>No video file path was provided.</source>
        <translation>Не указан путь к видеофайлу.</translation>
    </message>
    <message>
        <source>Could not open video: %1</source>
        <translation>Не удалось открыть видео: %1</translation>
    </message>
</context>
<context>
    <name>hx::drawing</name>
    <message>
        <source>The drawing reaches too far across the board</source>
        <translation>Рисунок слишком далеко простирается по доске</translation>
    </message>
</context>
<context>
    <name>hx::fileutils</name>
    <message>
        <source>The content could not be written</source>
        <translation>Не удалось записать содержимое</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Это папка, а не файл.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
</context>
<context>
    <name>hx::input::PointerBinding</name>
    <message>
        <source>Left MB</source>
        <comment>left mouse button, short</comment>
        <translation>ЛКМ</translation>
    </message>
    <message>
        <source>Right MB</source>
        <comment>right mouse button, short</comment>
        <translation>ПКМ</translation>
    </message>
    <message>
        <source>Middle MB</source>
        <comment>middle mouse button, short</comment>
        <translation>СКМ</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>mouse button</comment>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>mouse button</comment>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Task</source>
        <comment>mouse button</comment>
        <translation>Задача</translation>
    </message>
    <message>
        <source>Button %1</source>
        <comment>mouse button by number</comment>
        <translation>Кнопка %1</translation>
    </message>
    <message>
        <source>Pen tip</source>
        <translation>Кончик пера</translation>
    </message>
    <message>
        <source>Pen barrel %1</source>
        <translation>Боковая кнопка пера %1</translation>
    </message>
    <message>
        <source>Pen button %1</source>
        <translation>Кнопка пера %1</translation>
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
        <translation>В этой установке невозможно воспроизведение аудио и видео</translation>
    </message>
</context>
<context>
    <name>hx::net::NetworkReply</name>
    <message>
        <source>The network is unavailable</source>
        <translation>Сеть недоступна</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Операция отменена</translation>
    </message>
    <message>
        <source>The server did not answer in the time allowed</source>
        <translation>Сервер не ответил за отведённое время</translation>
    </message>
    <message>
        <source>The answer is larger than allowed</source>
        <translation>Ответ больше допустимого</translation>
    </message>
</context>
<context>
    <name>hx::overlay::CompositionOverlayPickerDialog</name>
    <message>
        <source>Composition Overlay</source>
        <translation>Композиционная сетка</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Overlay category</source>
        <translation>Категория сетки</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Flip X</source>
        <translation>Отразить по X</translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation>Отразить по Y</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Заливка</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Цвет заливки</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
</context>
<context>
    <name>hx::paint::CanvasAppearancePanel</name>
    <message>
        <source>Checkerboard</source>
        <translation>Шахматный узор</translation>
    </message>
    <message>
        <source>Show the transparency checkerboard instead of a solid color</source>
        <translation>Показывать шахматный узор прозрачности вместо сплошного цвета</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Граница</translation>
    </message>
    <message>
        <source>Canvas boundary line</source>
        <translation>Линия границы холста</translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>Цвет границы</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Restore the default canvas appearance</source>
        <translation>Восстановить вид холста по умолчанию</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Сплошная</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Пунктирная</translation>
    </message>
</context>
<context>
    <name>hx::paint::ColorPopup</name>
    <message>
        <source>Current</source>
        <translation>Текущий</translation>
    </message>
    <message>
        <source>Pick custom color</source>
        <translation>Выбрать свой цвет</translation>
    </message>
</context>
<context>
    <name>hx::paint::EditorTopBar</name>
    <message>
        <source>Canvas appearance</source>
        <translation>Вид холста</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Шкала времени</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Brush settings</source>
        <translation>Параметры кисти</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Слои</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
</context>
<context>
    <name>hx::paint::KeyPropertiesDialog</name>
    <message>
        <source>Key Properties</source>
        <translation>Свойства ключевого кадра</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Удерживать</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Удержание</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Кадры</translation>
    </message>
    <message>
        <source>Key at frame %1</source>
        <translation>Ключевой кадр: кадр %1</translation>
    </message>
    <message>
        <source>Keep this key&apos;s drawing visible on later frames</source>
        <translation>Оставлять рисунок этого ключевого кадра видимым в следующих кадрах</translation>
    </message>
    <message>
        <source>Extra frames held after this key</source>
        <translation>Дополнительные кадры удержания после этого ключевого кадра</translation>
    </message>
</context>
<context>
    <name>hx::paint::LayerPanel</name>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Умножение</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Перекрытие</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Замена тёмным</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Замена светлым</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>Осветление основы</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>Затемнение основы</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>Жёсткий свет</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>Мягкий свет</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Разница</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>Исключение</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Сложение</translation>
    </message>
    <message>
        <source>Source Atop</source>
        <translation>Поверх основы</translation>
    </message>
    <message>
        <source>Lighter</source>
        <translation>Светлее</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Слой</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Маска</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Закрепить</translation>
    </message>
    <message>
        <source>Lock layer</source>
        <translation>Закрепить слой</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Add White Mask</source>
        <translation>Добавить белую маску</translation>
    </message>
    <message>
        <source>Add Black Mask</source>
        <translation>Добавить чёрную маску</translation>
    </message>
    <message>
        <source>%1 (locked)</source>
        <translation>%1 (закреплён)</translation>
    </message>
    <message>
        <source>Rename layer</source>
        <translation>Переименовать слой</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Edit Text...</source>
        <translation>Изменить текст...</translation>
    </message>
    <message>
        <source>Rasterize Text</source>
        <translation>Растрировать текст</translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation>Удалить слой</translation>
    </message>
    <message>
        <source>The layer &quot;%1&quot; is locked. Remove it all the same?</source>
        <translation>Слой «%1» заблокирован. Всё равно удалить его?</translation>
    </message>
    <message>
        <source>Layer not moved</source>
        <translation>Слой не перемещён</translation>
    </message>
    <message>
        <source>A layer keeps its group: it can be moved among its neighbours only.</source>
        <translation>Слой остаётся в своей группе: его можно перемещать только среди соседних слоёв.</translation>
    </message>
</context>
<context>
    <name>hx::paint::PaintCanvas</name>
    <message>
        <source>Image Layer</source>
        <translation>Слой изображения</translation>
    </message>
</context>
<context>
    <name>hx::paint::PaintCanvasView</name>
    <message>
        <source>Radius: %1 px</source>
        <translation>Радиус: %1 px</translation>
    </message>
    <message>
        <source>Opacity: %1%</source>
        <translation>Непрозрачность: %1%</translation>
    </message>
</context>
<context>
    <name>hx::paint::PaintRegistry</name>
    <message>
        <source>Blur</source>
        <translation>Размытие</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>Тонирование</translation>
    </message>
    <message>
        <source>Round Brush</source>
        <translation>Круглая кисть</translation>
    </message>
    <message>
        <source>Soft Round</source>
        <translation>Мягкая круглая</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Маркер</translation>
    </message>
    <message>
        <source>Airbrush</source>
        <translation>Аэрограф</translation>
    </message>
    <message>
        <source>Ink Pen</source>
        <translation>Тушь</translation>
    </message>
    <message>
        <source>Square Brush</source>
        <translation>Квадратная кисть</translation>
    </message>
</context>
<context>
    <name>hx::paint::PainterActionSet</name>
    <message>
        <source>Brush</source>
        <translation>Кисть</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Линейка</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Заливка</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Rect Select</source>
        <translation>Прямоугольное выделение</translation>
    </message>
    <message>
        <source>Ellipse Select</source>
        <translation>Овальное выделение</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Лассо</translation>
    </message>
    <message>
        <source>Polygon Select</source>
        <translation>Многоугольное лассо</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>Волшебная палочка</translation>
    </message>
    <message>
        <source>Color Range</source>
        <translation>Цветовой диапазон</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>Инвертировать выделение</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation>Добавить слой</translation>
    </message>
    <message>
        <source>Add White Mask</source>
        <translation>Добавить белую маску</translation>
    </message>
    <message>
        <source>Add Black Mask</source>
        <translation>Добавить чёрную маску</translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation>Удалить слой</translation>
    </message>
    <message>
        <source>Edit Text...</source>
        <translation>Изменить текст...</translation>
    </message>
    <message>
        <source>Rasterize Text</source>
        <translation>Растрировать текст</translation>
    </message>
    <message>
        <source>Insert Key</source>
        <translation>Добавить ключевой кадр</translation>
    </message>
    <message>
        <source>Extend Key</source>
        <translation>Продлить ключевой кадр</translation>
    </message>
    <message>
        <source>Extend Key 4 Frames</source>
        <translation>Продлить ключевой кадр на 4 кадра</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>Удалить ключевой кадр</translation>
    </message>
    <message>
        <source>Copy Key</source>
        <translation>Копировать ключевой кадр</translation>
    </message>
    <message>
        <source>Paste Key</source>
        <translation>Вставить ключевой кадр</translation>
    </message>
    <message>
        <source>Delete Keys in Range</source>
        <translation>Удалить ключевые кадры в диапазоне</translation>
    </message>
    <message>
        <source>Previous Key</source>
        <translation>Предыдущий ключевой кадр</translation>
    </message>
    <message>
        <source>Next Key</source>
        <translation>Следующий ключевой кадр</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Pixel Perfect</source>
        <translation>Чёткие пиксели</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Шкала времени</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Цвет...</translation>
    </message>
    <message>
        <source>Brush Settings</source>
        <translation>Параметры кисти</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Слои</translation>
    </message>
    <message>
        <source>Decrease Brush Size</source>
        <translation>Уменьшить размер кисти</translation>
    </message>
    <message>
        <source>Increase Brush Size</source>
        <translation>Увеличить размер кисти</translation>
    </message>
    <message>
        <source>Decrease Brush Opacity</source>
        <translation>Уменьшить непрозрачность кисти</translation>
    </message>
    <message>
        <source>Increase Brush Opacity</source>
        <translation>Увеличить непрозрачность кисти</translation>
    </message>
    <message>
        <source>Non-distraction mode</source>
        <translation>Режим без отвлечений</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Воспроизведение/пауза</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>Предыдущий кадр</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>Следующий кадр</translation>
    </message>
    <message>
        <source>Go to Start</source>
        <translation>В начало</translation>
    </message>
    <message>
        <source>Go to End</source>
        <translation>В конец</translation>
    </message>
    <message>
        <source>Navigation Hints</source>
        <translation>Подсказки по навигации</translation>
    </message>
    <message>
        <source>Hold this key&apos;s drawing up to the next key or the end of the timeline</source>
        <translation>Удерживать рисунок этого ключевого кадра до следующего ключевого кадра или до конца шкалы времени</translation>
    </message>
    <message>
        <source>Hold this key&apos;s drawing for 4 frames</source>
        <translation>Удерживать рисунок этого ключевого кадра 4 кадра</translation>
    </message>
</context>
<context>
    <name>hx::paint::PainterWidget</name>
    <message>
        <source>Document %1</source>
        <translation>Документ %1</translation>
    </message>
    <message>
        <source>%1x%2  |  Frame %3  |  Layer: %4</source>
        <translation>%1x%2  |  Кадр %3  |  Слой: %4</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Маска</translation>
    </message>
    <message>
        <source>Previous key</source>
        <translation>Предыдущий ключевой кадр</translation>
    </message>
    <message>
        <source>Next key</source>
        <translation>Следующий ключевой кадр</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>Воспроизведение/пауза</translation>
    </message>
    <message>
        <source>Insert key</source>
        <translation>Добавить ключевой кадр</translation>
    </message>
    <message>
        <source>Extend key</source>
        <translation>Продлить ключевой кадр</translation>
    </message>
    <message>
        <source>Extend key 4 frames</source>
        <translation>Продлить ключевой кадр на 4 кадра</translation>
    </message>
    <message>
        <source>Delete key</source>
        <translation>Удалить ключевой кадр</translation>
    </message>
    <message>
        <source>Copy key</source>
        <translation>Копировать ключевой кадр</translation>
    </message>
    <message>
        <source>Paste key</source>
        <translation>Вставить ключевой кадр</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Удалить выделенное</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Предыдущий кадр</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Следующий кадр</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Brush size -</source>
        <translation>Размер кисти -</translation>
    </message>
    <message>
        <source>Brush size +</source>
        <translation>Размер кисти +</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Колёсико</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Middle / Right drag</source>
        <translation>Средняя / правая кнопка + перетаскивание</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Панорамирование</translation>
    </message>
    <message>
        <source>F / Shift+F</source>
        <translation>F / Shift+F</translation>
    </message>
    <message>
        <source>Brush radius / opacity</source>
        <translation>Радиус / непрозрачность кисти</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Pick color</source>
        <translation>Взять цвет</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Размер кисти</translation>
    </message>
</context>
<context>
    <name>hx::paint::Stabilizer</name>
    <message>
        <source>Basic</source>
        <translation>Базовый</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Сглаживание</translation>
    </message>
    <message>
        <source>Deferred</source>
        <translation>Отложенный</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>hx::paint::TagPropertiesDialog</name>
    <message>
        <source>New Tag</source>
        <translation>Новый тег</translation>
    </message>
    <message>
        <source>Tag name</source>
        <translation>Имя тега</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Tag color</source>
        <translation>Цвет тега</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Ping-pong</source>
        <translation>Туда и обратно</translation>
    </message>
</context>
<context>
    <name>hx::paint::TextInputDialog</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Type text...</source>
        <translation>Введите текст...</translation>
    </message>
</context>
<context>
    <name>hx::paint::TimelineWidget</name>
    <message>
        <source>Track %1</source>
        <translation>Дорожка %1</translation>
    </message>
    <message>
        <source>%1 Layer</source>
        <translation>Слой «%1»</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>Воспроизведение/пауза</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Воспроизведение/пауза</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Кадр</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Number of frames</source>
        <translation>Число кадров</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Range start</source>
        <translation>Начало диапазона</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Range end</source>
        <translation>Конец диапазона</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Диапазон</translation>
    </message>
    <message>
        <source>Loop between Start and End</source>
        <translation>Зациклить между началом и концом</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Удержание</translation>
    </message>
    <message>
        <source>Keep drawings visible on later frames</source>
        <translation>Оставлять рисунки видимыми в следующих кадрах</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>Удалить ключевой кадр</translation>
    </message>
    <message>
        <source>Delete key at the current frame</source>
        <translation>Удалить ключевой кадр в текущем кадре</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Add Track</source>
        <translation>Добавить дорожку</translation>
    </message>
    <message>
        <source>Add a track with its own layer</source>
        <translation>Добавить дорожку с собственным слоем</translation>
    </message>
    <message>
        <source>Onion skinning</source>
        <translation>Калька</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Тег %1</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>Новый тег</translation>
    </message>
    <message>
        <source>Tag Properties</source>
        <translation>Свойства тега</translation>
    </message>
    <message>
        <source>Paste Keys</source>
        <translation>Вставка ключевых кадров</translation>
    </message>
    <message>
        <source>Key hold</source>
        <translation>Удержание ключевого кадра</translation>
    </message>
    <message>
        <source>New Tag...</source>
        <translation>Новый тег...</translation>
    </message>
    <message>
        <source>Edit Tag...</source>
        <translation>Изменить тег...</translation>
    </message>
    <message>
        <source>Delete Tag</source>
        <translation>Удалить тег</translation>
    </message>
    <message>
        <source>Rename track</source>
        <translation>Переименовать дорожку</translation>
    </message>
    <message>
        <source>Delete track</source>
        <translation>Удалить дорожку</translation>
    </message>
    <message>
        <source>Delete key here</source>
        <translation>Удалить ключевой кадр здесь</translation>
    </message>
    <message>
        <source>Insert key here</source>
        <translation>Добавить ключевой кадр здесь</translation>
    </message>
    <message>
        <source>Key Properties...</source>
        <translation>Свойства ключевого кадра...</translation>
    </message>
    <message>
        <source>Delete selected keys</source>
        <translation>Удалить выделенные ключевые кадры</translation>
    </message>
    <message>
        <source>Select keys in range</source>
        <translation>Выделить ключевые кадры в диапазоне</translation>
    </message>
    <message>
        <source>Select all keys</source>
        <translation>Выделить все ключевые кадры</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Delete keys</source>
        <translation>Удаление ключевых кадров</translation>
    </message>
</context>
<context>
    <name>hx::paint::ToolPropertiesPanel</name>
    <message>
        <source>Brush</source>
        <translation>Кисть</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Жёсткость</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Сглаживание</translation>
    </message>
    <message>
        <source>Smoothing amount</source>
        <translation>Сила сглаживания</translation>
    </message>
    <message>
        <source>Fade in at stroke start</source>
        <translation>Плавное появление в начале штриха</translation>
    </message>
    <message>
        <source>Fade length</source>
        <translation>Длина появления</translation>
    </message>
    <message>
        <source>Start size</source>
        <translation>Начальный размер</translation>
    </message>
    <message>
        <source>Pen pressure</source>
        <translation>Нажим пера</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Квадрат</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Feather</source>
        <translation>Растушёвка</translation>
    </message>
    <message>
        <source>Grow/Shrink</source>
        <translation>Расширить/сжать</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Снять</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Всё</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Инвертировать</translation>
    </message>
    <message>
        <source>Grow</source>
        <translation>Расширить</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Сжать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Drag on canvas to move.</source>
        <translation>Перетащите по холсту, чтобы переместить.</translation>
    </message>
    <message>
        <source>Select a tool to see its properties.</source>
        <translation>Выберите инструмент, чтобы увидеть его свойства.</translation>
    </message>
</context>
<context>
    <name>hx::ui::CurveProfile</name>
    <message>
        <source>Smooth</source>
        <translation>Плавная</translation>
    </message>
    <message>
        <source>Ease In</source>
        <translation>Плавный вход</translation>
    </message>
    <message>
        <source>Ease Out</source>
        <translation>Плавный выход</translation>
    </message>
    <message>
        <source>Ease In-Out</source>
        <translation>Плавный вход и выход</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Постоянная</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Линейная</translation>
    </message>
</context>
<context>
    <name>hx::ui::SettingsFile</name>
    <message>
        <source>Another copy of the program is writing the file</source>
        <translation>Файл записывает другая копия программы</translation>
    </message>
    <message>
        <source>The file could not be written</source>
        <translation>Не удалось записать файл</translation>
    </message>
    <message>
        <source>The settings could not be put together in the temporary folder</source>
        <translation>Не удалось подготовить настройки во временной папке</translation>
    </message>
</context>
<context>
    <name>hx::ui::colorutils</name>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Eerie Black</source>
        <translation>Глубокий чёрный</translation>
    </message>
    <message>
        <source>Jet</source>
        <translation>Гагатовый</translation>
    </message>
    <message>
        <source>Charcoal</source>
        <translation>Угольный</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>Тёмно-серый</translation>
    </message>
    <message>
        <source>Dim Gray</source>
        <translation>Тускло-серый</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Spanish Gray</source>
        <translation>Испанский серый</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Светло-серый</translation>
    </message>
    <message>
        <source>Gainsboro</source>
        <translation>Гейнсборо</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Серебристый</translation>
    </message>
    <message>
        <source>Platinum</source>
        <translation>Платиновый</translation>
    </message>
    <message>
        <source>White Smoke</source>
        <translation>Дымчато-белый</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Blood Red</source>
        <translation>Кроваво-красный</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Тёмно-красный</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Тёмно-бордовый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Багровый</translation>
    </message>
    <message>
        <source>Scarlet</source>
        <translation>Алый</translation>
    </message>
    <message>
        <source>Vermilion</source>
        <translation>Киноварь</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Коралловый</translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation>Лососевый</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Томатный</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Розово-красный</translation>
    </message>
    <message>
        <source>Raspberry</source>
        <translation>Малиновый</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Розовый</translation>
    </message>
    <message>
        <source>Hot Pink</source>
        <translation>Ярко-розовый</translation>
    </message>
    <message>
        <source>Deep Pink</source>
        <translation>Насыщенный розовый</translation>
    </message>
    <message>
        <source>Blush</source>
        <translation>Нежно-розовый</translation>
    </message>
    <message>
        <source>Rust</source>
        <translation>Ржавый</translation>
    </message>
    <message>
        <source>Burnt Orange</source>
        <translation>Жжёный оранжевый</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Оранжевый</translation>
    </message>
    <message>
        <source>Tangerine</source>
        <translation>Мандариновый</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Янтарный</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>Персиковый</translation>
    </message>
    <message>
        <source>Apricot</source>
        <translation>Абрикосовый</translation>
    </message>
    <message>
        <source>Dark Brown</source>
        <translation>Тёмно-коричневый</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Коричневый</translation>
    </message>
    <message>
        <source>Sienna</source>
        <translation>Сиена</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Медный</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Бронзовый</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>Светло-коричневый</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Песочный</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Бежевый</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Кремовый</translation>
    </message>
    <message>
        <source>Goldenrod</source>
        <translation>Золотарник</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Золотой</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation>Лимонный</translation>
    </message>
    <message>
        <source>Canary</source>
        <translation>Канареечный</translation>
    </message>
    <message>
        <source>Chartreuse</source>
        <translation>Шартрез</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Лаймовый</translation>
    </message>
    <message>
        <source>Lime Green</source>
        <translation>Лаймово-зелёный</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Оливковый</translation>
    </message>
    <message>
        <source>Mustard</source>
        <translation>Горчичный</translation>
    </message>
    <message>
        <source>Khaki</source>
        <translation>Хаки</translation>
    </message>
    <message>
        <source>Cream Yellow</source>
        <translation>Кремово-жёлтый</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>Слоновая кость</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Тёмно-зелёный</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Лесной зелёный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Изумрудный</translation>
    </message>
    <message>
        <source>Shamrock</source>
        <translation>Клеверный</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Мятный</translation>
    </message>
    <message>
        <source>Seafoam</source>
        <translation>Цвет морской пены</translation>
    </message>
    <message>
        <source>Spring Green</source>
        <translation>Весенне-зелёный</translation>
    </message>
    <message>
        <source>Jade</source>
        <translation>Нефритовый</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Шалфейный</translation>
    </message>
    <message>
        <source>Olive Green</source>
        <translation>Оливково-зелёный</translation>
    </message>
    <message>
        <source>Fern</source>
        <translation>Папоротниковый</translation>
    </message>
    <message>
        <source>Moss</source>
        <translation>Моховой</translation>
    </message>
    <message>
        <source>Dark Teal</source>
        <translation>Тёмный сине-зелёный</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Сине-зелёный</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Циан</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Бирюзовый</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Аква</translation>
    </message>
    <message>
        <source>Mint Teal</source>
        <translation>Мятный сине-зелёный</translation>
    </message>
    <message>
        <source>Light Cyan</source>
        <translation>Светлый циан</translation>
    </message>
    <message>
        <source>Midnight Blue</source>
        <translation>Полуночно-синий</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Военно-морской</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Тёмно-синий</translation>
    </message>
    <message>
        <source>Royal Blue</source>
        <translation>Королевский синий</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Dodger Blue</source>
        <translation>Защитно-синий</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Небесно-голубой</translation>
    </message>
    <message>
        <source>Cornflower</source>
        <translation>Васильковый</translation>
    </message>
    <message>
        <source>Steel Blue</source>
        <translation>Стальной синий</translation>
    </message>
    <message>
        <source>Cadet Blue</source>
        <translation>Кадетский синий</translation>
    </message>
    <message>
        <source>Powder Blue</source>
        <translation>Пудрово-голубой</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Индиго</translation>
    </message>
    <message>
        <source>Periwinkle</source>
        <translation>Барвинковый</translation>
    </message>
    <message>
        <source>Azure</source>
        <translation>Лазурный</translation>
    </message>
    <message>
        <source>Dark Slate</source>
        <translation>Тёмный аспидный</translation>
    </message>
    <message>
        <source>Slate Gray</source>
        <translation>Аспидно-серый</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Аспидный</translation>
    </message>
    <message>
        <source>Light Slate</source>
        <translation>Светлый аспидный</translation>
    </message>
    <message>
        <source>Cool Gray</source>
        <translation>Холодный серый</translation>
    </message>
    <message>
        <source>Blue Gray</source>
        <translation>Серо-голубой</translation>
    </message>
    <message>
        <source>Light Blue Gray</source>
        <translation>Светлый серо-голубой</translation>
    </message>
    <message>
        <source>Cadet Gray</source>
        <translation>Кадетский серый</translation>
    </message>
    <message>
        <source>Ash Gray</source>
        <translation>Пепельно-серый</translation>
    </message>
    <message>
        <source>Deep Purple</source>
        <translation>Тёмно-пурпурный</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Аметистовый</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Лавандовый</translation>
    </message>
    <message>
        <source>Thistle</source>
        <translation>Чертополоховый</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Сливовый</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Орхидея</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Маджента</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Фуксия</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Wisteria</source>
        <translation>Глициния</translation>
    </message>
    <message>
        <source>Lilac</source>
        <translation>Сиреневый</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Туманный</translation>
    </message>
    <message>
        <source>Dusty Rose</source>
        <translation>Пыльная роза</translation>
    </message>
    <message>
        <source>Dusty Blue</source>
        <translation>Пыльно-голубой</translation>
    </message>
    <message>
        <source>Dusty Green</source>
        <translation>Пыльно-зелёный</translation>
    </message>
    <message>
        <source>Dusty Purple</source>
        <translation>Пыльно-фиолетовый</translation>
    </message>
    <message>
        <source>Taupe</source>
        <translation>Тауп</translation>
    </message>
    <message>
        <source>Mauve</source>
        <translation>Розовато-лиловый</translation>
    </message>
    <message>
        <source>Pewter</source>
        <translation>Оловянный</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Недопустимый</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестный</translation>
    </message>
</context>
<context>
    <name>hx::ui::components::AudioButton</name>
    <message>
        <source>Mute/Unmute</source>
        <translation>Выключить/включить звук</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
</context>
<context>
    <name>hx::ui::components::WindowButtons</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::AbstractBlock</name>
    <message>
        <source>Add block</source>
        <translation>Добавить блок</translation>
    </message>
    <message>
        <source>Drag to reorder</source>
        <translation>Перетащите, чтобы изменить порядок</translation>
    </message>
    <message>
        <source>Delete block</source>
        <translation>Удалить блок</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Вниз</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::AlwaysOnTopButton</name>
    <message>
        <source>Toggle always on top</source>
        <translation>Поверх всех окон вкл./выкл.</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::AudioBlock</name>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::BlockRegistry</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Чек-лист</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::BorderEditor</name>
    <message>
        <source>No border</source>
        <translation>Без рамки</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Тонкая</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Толстая</translation>
    </message>
    <message>
        <source>Extra Thick</source>
        <translation>Очень толстая</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Цвет рамки</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Толщина рамки</translation>
    </message>
    <message>
        <source>Border Style</source>
        <translation>Стиль рамки</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>Радиус скругления</translation>
    </message>
    <message>
        <source>Reset Border</source>
        <translation>Сбросить рамку</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::CheckListBlock</name>
    <message>
        <source>Checklist</source>
        <translation>Чек-лист</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ColorButton</name>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ColorPicker</name>
    <message>
        <source>Pick Color</source>
        <translation>Выбрать цвет</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::CurveEditor</name>
    <message>
        <source>Apply %1 profile</source>
        <translation>Применить профиль «%1»</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::EdgeOverlayToolbar</name>
    <message>
        <source>Pin (stays visible in non-distraction mode)</source>
        <translation>Закрепить (панель остаётся видимой в режиме без отвлечений)</translation>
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
        <translation>Настройка панели быстрого доступа</translation>
    </message>
    <message>
        <source>Drag and drop actions to and from the hotbar</source>
        <translation>Перетаскивайте действия на панель быстрого доступа и с неё</translation>
    </message>
    <message>
        <source>Search actions...</source>
        <translation>Поиск действий...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>The hotbar could not be saved: %1</source>
        <translation>Не удалось сохранить панель быстрого доступа: %1</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ImageBlock</name>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ImagePreviewWidget</name>
    <message>
        <source>Reset View</source>
        <translation>Сбросить вид</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::LoadingPage</name>
    <message>
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Подготовка...</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::MarkdownBlock</name>
    <message>
        <source>Start typing or press &apos;+&apos; to create a new block... Or Drag and drop images, gifs or audio from the board</source>
        <translation>Начните печатать или нажмите «+», чтобы создать блок... Или перетащите с доски изображения, GIF или аудио</translation>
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
        <translation>ОК</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Не сохранять</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::NoteEditorWidget</name>
    <message>
        <source>Untitled</source>
        <translation>Без названия</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::NotificationBellButton</name>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::NotificationTrayPopup</name>
    <message>
        <source>No notifications</source>
        <translation>Нет уведомлений</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PathListEditor</name>
    <message>
        <source>Choose scripts folder</source>
        <translation>Выберите папку скриптов</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Добавить...</translation>
    </message>
    <message>
        <source>Add a scripts search folder</source>
        <translation>Добавить папку для поиска скриптов</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Remove the selected scripts folder</source>
        <translation>Удалить выбранную папку скриптов</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PdfPageModel</name>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Страница %1</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PdfPageSelectorDialog</name>
    <message>
        <source>Select Page</source>
        <translation>Выбор страницы</translation>
    </message>
    <message>
        <source>The pages cannot be shown: this installation lacks its PDF support.</source>
        <translation>Невозможно показать страницы: в этой установке нет поддержки PDF.</translation>
    </message>
    <message>
        <source>This document has no pages to show. It may be damaged or protected with a password.</source>
        <translation>В этом документе нет страниц, которые можно показать. Возможно, он повреждён или защищён паролем.</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PlaybackControls</name>
    <message>
        <source>Go to start</source>
        <translation>В начало</translation>
    </message>
    <message>
        <source>Jump backward 10 frames</source>
        <translation>Назад на 10 кадров</translation>
    </message>
    <message>
        <source>Go to previous frame</source>
        <translation>Предыдущий кадр</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Воспроизведение/пауза</translation>
    </message>
    <message>
        <source>Go to next frame</source>
        <translation>Следующий кадр</translation>
    </message>
    <message>
        <source>Jump forward 10 frames</source>
        <translation>Вперёд на 10 кадров</translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation>В конец</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Перемотка</translation>
    </message>
    <message>
        <source>Select page</source>
        <translation>Выбрать страницу</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Скорость воспроизведения</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PointerInputButton</name>
    <message>
        <source>Click to capture...</source>
        <translation>Щёлкните, чтобы задать...</translation>
    </message>
    <message>
        <source>Press mouse/stylus button to capture...</source>
        <translation>Нажмите кнопку мыши или пера...</translation>
    </message>
    <message>
        <source>Click to capture mouse/stylus button
Double-click to clear</source>
        <translation>Щёлкните, чтобы задать кнопку мыши или пера
Дважды щёлкните, чтобы очистить</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Click to hide history</source>
        <translation>Щёлкните, чтобы скрыть историю</translation>
    </message>
    <message>
        <source> (%1 more)</source>
        <translation> (ещё %1)</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::SettingsEditor</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Search settings...</source>
        <translation>Поиск настроек...</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Сохранить настройки</translation>
    </message>
    <message>
        <source>Conflicts: %1</source>
        <translation>Конфликты: %1</translation>
    </message>
    <message>
        <source>Every setting of every category goes back to its default, shortcuts included. This cannot be undone.</source>
        <translation>Все настройки всех категорий вернутся к значениям по умолчанию, включая сочетания клавиш. Это нельзя отменить.</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ShortcutConflictPopup</name>
    <message>
        <source>Rebind the conflicting shortcuts, then press Apply.</source>
        <translation>Переназначьте конфликтующие сочетания клавиш и нажмите «Применить».</translation>
    </message>
    <message>
        <source>Shortcut conflict</source>
        <translation>Конфликт сочетаний клавиш</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already assigned to &apos;%2&apos;.</source>
        <translation>«%1» уже назначено действию «%2».</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::TagsEditor</name>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Add new tag</source>
        <translation>Добавить тег</translation>
    </message>
    <message>
        <source>Auto-tag image</source>
        <translation>Автотегирование изображения</translation>
    </message>
    <message>
        <source>Tagging…</source>
        <translation>Тегирование…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::TextFormatEditor</name>
    <message>
        <source>Text color</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Text highlight</source>
        <translation>Цвет выделения текста</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подчёркнутый</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>Clear formatting</source>
        <translation>Очистить форматирование</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ThumbnailEdit</name>
    <message>
        <source>Pick image...</source>
        <translation>Выбрать изображение...</translation>
    </message>
    <message>
        <source>Reset pan and zoom</source>
        <translation>Сбросить панорамирование и масштаб</translation>
    </message>
    <message>
        <source>Images </source>
        <translation>Изображения </translation>
    </message>
    <message>
        <source>All files </source>
        <translation>Все файлы </translation>
    </message>
    <message>
        <source>Pick image</source>
        <translation>Выбор изображения</translation>
    </message>
    <message>
        <source>Drop an image or right click to browse</source>
        <translation>Перетащите изображение или щёлкните правой кнопкой для выбора</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture that can be read.</source>
        <translation>«%1» — не изображение, которое можно прочитать.</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::TimecodeEdit</name>
    <message>
        <source>Supported formats: HH:MM:SS.mmm and 1h 34m 25s</source>
        <translation>Поддерживаемые форматы: HH:MM:SS.mmm и 1h 34m 25s</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ToastWidget</name>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::VideoTrimTimeline</name>
    <message>
        <source>Set start trim time here</source>
        <translation>Начало обрезки здесь</translation>
    </message>
    <message>
        <source>Set end trim time here</source>
        <translation>Конец обрезки здесь</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::VoiceMemoRecorderWidget</name>
    <message>
        <source>type file name...</source>
        <translation>введите имя файла...</translation>
    </message>
    <message>
        <source>Name for this voice memo</source>
        <translation>Имя этой голосовой заметки</translation>
    </message>
    <message>
        <source>Microphone input device</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Голосовая заметка</translation>
    </message>
    <message>
        <source>Play / stop preview</source>
        <translation>Прослушать / остановить</translation>
    </message>
    <message>
        <source>Delete recording</source>
        <translation>Удалить запись</translation>
    </message>
    <message>
        <source>Recording gain (%)</source>
        <translation>Усиление записи (%)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Record / stop</source>
        <translation>Запись / стоп</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>Нет устройства ввода</translation>
    </message>
    <message>
        <source>Microphone could not be opened</source>
        <translation>Не удалось открыть микрофон</translation>
    </message>
    <message>
        <source>The microphone could not be opened. Check System Settings &gt; Privacy &amp; Security &gt; Microphone, then try again.</source>
        <translation>Не удалось открыть микрофон. Проверьте «Системные настройки &gt; Конфиденциальность и безопасность &gt; Микрофон» и повторите попытку.</translation>
    </message>
    <message>
        <source>No audio input device available</source>
        <translation>Нет доступного устройства ввода звука</translation>
    </message>
    <message>
        <source>Microphone access needed</source>
        <translation>Нужен доступ к микрофону</translation>
    </message>
    <message>
        <source>Enable microphone access in System Settings &gt; Privacy &amp; Security &gt; Microphone, then try again.</source>
        <translation>Разрешите доступ к микрофону в разделе «Системные настройки &gt; Конфиденциальность и безопасность &gt; Микрофон» и повторите попытку.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Открыть настройки</translation>
    </message>
    <message>
        <source>Could not open the selected audio file.</source>
        <translation>Не удалось открыть выбранный аудиофайл.</translation>
    </message>
    <message>
        <source>The microphone could not be opened. Check that it is plugged in and that no other program is using it, then try again.</source>
        <translation>Не удалось открыть микрофон. Проверьте, что он подключён и не используется другой программой, и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>missingfile::BulkRedownloader</name>
    <message>
        <source>The item was removed</source>
        <translation>Элемент был удалён</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::McpIntegrationDialog</name>
    <message>
        <source>MCP Integration</source>
        <translation>Интеграция MCP</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Копировать URL</translation>
    </message>
    <message>
        <source>Copy mcp.json</source>
        <translation>Копировать mcp.json</translation>
    </message>
    <message>
        <source>Copy system prompt</source>
        <translation>Копировать системный промпт</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Connect a client</source>
        <translation>Подключение клиента</translation>
    </message>
    <message>
        <source>Local vision</source>
        <translation>Локальное распознавание изображений</translation>
    </message>
    <message>
        <source>AI system prompt</source>
        <translation>Системный промпт ИИ</translation>
    </message>
    <message>
        <source>Connect Unsloth Desktop (recommended), LM Studio, or another MCP client to this running Tessary instance.</source>
        <translation>Подключите Unsloth Desktop (рекомендуется), LM Studio или другой клиент MCP к этому запущенному экземпляру Tessary.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Unsloth Desktop</source>
        <translation>Unsloth Desktop</translation>
    </message>
    <message>
        <source>1. Open the MCP dialog in Unsloth Desktop and choose Add custom MCP.</source>
        <translation>1. Откройте диалог MCP в Unsloth Desktop и выберите Add custom MCP.</translation>
    </message>
    <message>
        <source>2. Paste the server URL above and leave authentication and headers empty; the token is already in the URL.</source>
        <translation>2. Вставьте указанный выше URL сервера, а поля аутентификации и заголовков оставьте пустыми: токен уже содержится в URL.</translation>
    </message>
    <message>
        <source>3. Save and refresh the tools. A board must be open in Tessary for the board tools to appear.</source>
        <translation>3. Сохраните и обновите список инструментов. Чтобы появились инструменты доски, в Tessary должна быть открыта доска.</translation>
    </message>
    <message>
        <source>If Remote/LAN access is enabled, the loopback URL still works on this machine.</source>
        <translation>Если включён удалённый доступ или доступ по локальной сети, loopback-URL на этом компьютере продолжает работать.</translation>
    </message>
    <message>
        <source>LM Studio</source>
        <translation>LM Studio</translation>
    </message>
    <message>
        <source>Add this entry to mcp.json, then enable it in LM Studio&apos;s MCP panel:</source>
        <translation>Добавьте эту запись в mcp.json, затем включите её на панели MCP в LM Studio:</translation>
    </message>
    <message>
        <source>Any MCP client that accepts a streamable HTTP URL can use the same URL.</source>
        <translation>Этот же URL может использовать любой клиент MCP, поддерживающий streamable HTTP.</translation>
    </message>
    <message>
        <source>Local vision endpoint (used by analyze_images):</source>
        <translation>Локальная конечная точка распознавания изображений (используется analyze_images):</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>Конечная точка</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Ключ API</translation>
    </message>
    <message>
        <source>Copy this system prompt into your AI client for better results with small local models:</source>
        <translation>Скопируйте этот системный промпт в свой ИИ-клиент, чтобы улучшить результаты небольших локальных моделей:</translation>
    </message>
    <message>
        <source>Changes apply immediately. Restart your AI client after adding or changing the server.</source>
        <translation>Изменения применяются сразу. Перезапустите ИИ-клиент после добавления или изменения сервера.</translation>
    </message>
    <message>
        <source>Enable MCP server</source>
        <translation>Включить сервер MCP</translation>
    </message>
    <message>
        <source>Allow MCP clients to edit boards</source>
        <translation>Разрешить клиентам MCP изменять доски</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Рекомендуется</translation>
    </message>
    <message>
        <source>Auto (first loaded model)</source>
        <translation>Авто (первая загруженная модель)</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Необязательно</translation>
    </message>
    <message>
        <source>Endpoint unavailable: %1</source>
        <translation>Конечная точка недоступна: %1</translation>
    </message>
    <message>
        <source>Endpoint responded.</source>
        <translation>Конечная точка ответила.</translation>
    </message>
    <message>
        <source>Endpoint responded at %1. Models: %2</source>
        <translation>Конечная точка ответила по адресу %1. Модели: %2</translation>
    </message>
    <message>
        <source>MCP server is running.</source>
        <translation>Сервер MCP запущен.</translation>
    </message>
    <message>
        <source>MCP server is stopped.</source>
        <translation>Сервер MCP остановлен.</translation>
    </message>
    <message>
        <source>MCP server is stopped: %1</source>
        <translation>Сервер MCP остановлен: %1</translation>
    </message>
    <message>
        <source>MCP server is disabled.</source>
        <translation>Сервер MCP выключен.</translation>
    </message>
    <message>
        <source>Enable the server to get the URL.</source>
        <translation>Включите сервер, чтобы получить URL.</translation>
    </message>
    <message>
        <source>Images will be sent to this server. Use a trusted local endpoint.</source>
        <translation>Изображения будут отправляться на этот сервер. Используйте доверенную локальную конечную точку.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>The credential store refused the API key, so it is kept only until the program ends.</source>
        <translation>Хранилище учётных данных отклонило ключ API, поэтому он сохранится только до закрытия программы.</translation>
    </message>
    <message>
        <source>The credential store refused the token of this URL, so the URL works only until the program ends.</source>
        <translation>Хранилище учётных данных отклонило токен этого URL, поэтому URL будет работать только до закрытия программы.</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptConsoleWindow</name>
    <message>
        <source>Open Script</source>
        <translation>Открыть скрипт</translation>
    </message>
    <message>
        <source>Luau scripts (*.luau *.lua)</source>
        <translation>Скрипты Luau (*.luau *.lua)</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Файл не найден: %1</translation>
    </message>
    <message>
        <source>Save Script</source>
        <translation>Сохранить скрипт</translation>
    </message>
    <message>
        <source>Luau scripts (*.luau)</source>
        <translation>Скрипты Luau (*.luau)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>«%1» уже существует. Заменить?</translation>
    </message>
    <message>
        <source>Recent Scripts</source>
        <translation>Недавние скрипты</translation>
    </message>
    <message>
        <source>No recent scripts</source>
        <translation>Нет недавних скриптов</translation>
    </message>
    <message>
        <source>Clear Recent Scripts</source>
        <translation>Очистить список недавних скриптов</translation>
    </message>
    <message>
        <source>New Script</source>
        <translation>Новый скрипт</translation>
    </message>
    <message>
        <source>Create a new script tab</source>
        <translation>Создать вкладку нового скрипта</translation>
    </message>
    <message>
        <source>Open Script...</source>
        <translation>Открыть скрипт...</translation>
    </message>
    <message>
        <source>Open a Luau script in a new tab</source>
        <translation>Открыть скрипт Luau в новой вкладке</translation>
    </message>
    <message>
        <source>Save the active script</source>
        <translation>Сохранить активный скрипт</translation>
    </message>
    <message>
        <source>Save Script As...</source>
        <translation>Сохранить скрипт как...</translation>
    </message>
    <message>
        <source>Save the active script under a new name</source>
        <translation>Сохранить активный скрипт под новым именем</translation>
    </message>
    <message>
        <source>Register as Action...</source>
        <translation>Зарегистрировать как действие...</translation>
    </message>
    <message>
        <source>Add the script to the Scripts menu as a plugin action</source>
        <translation>Добавить скрипт в меню «Скрипты» как действие плагина</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Закрыть вкладку</translation>
    </message>
    <message>
        <source>Close the active script tab</source>
        <translation>Закрыть активную вкладку скрипта</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Запустить скрипт</translation>
    </message>
    <message>
        <source>Run the selection, or the whole script when nothing is selected</source>
        <translation>Запустить выделенный фрагмент или, если ничего не выделено, весь скрипт</translation>
    </message>
    <message>
        <source>Run Selection</source>
        <translation>Запустить выделенное</translation>
    </message>
    <message>
        <source>Run the selected text (Ctrl+Enter in the editor)</source>
        <translation>Запустить выделенный текст (Ctrl+Enter в редакторе)</translation>
    </message>
    <message>
        <source>Reload Scripts</source>
        <translation>Перезагрузить скрипты</translation>
    </message>
    <message>
        <source>Reload all script plugins</source>
        <translation>Перезагрузить все скриптовые плагины</translation>
    </message>
    <message>
        <source>Clear Output</source>
        <translation>Очистить вывод</translation>
    </message>
    <message>
        <source>Clear the output pane</source>
        <translation>Очистить панель вывода</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>Show or hide the script output panel</source>
        <translation>Показать или скрыть панель вывода скрипта</translation>
    </message>
    <message>
        <source>Wrap Text</source>
        <translation>Перенос строк</translation>
    </message>
    <message>
        <source>Toggle line wrapping in the output pane</source>
        <translation>Включить или выключить перенос строк в панели вывода</translation>
    </message>
    <message>
        <source>Show Whitespace</source>
        <translation>Показывать пробелы</translation>
    </message>
    <message>
        <source>Show tabs and spaces as visible characters</source>
        <translation>Показывать табуляции и пробелы видимыми символами</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>Быстрая справка</translation>
    </message>
    <message>
        <source>Show the documentation panel for the symbol under the caret</source>
        <translation>Показать панель документации для символа под курсором</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Шаблоны</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Enter Luau code. Press Ctrl+Enter to run the selection or the whole script.</source>
        <translation>Введите код Luau. Нажмите Ctrl+Enter, чтобы запустить выделенный фрагмент или весь скрипт.</translation>
    </message>
    <message>
        <source>Script output</source>
        <translation>Вывод скрипта</translation>
    </message>
    <message>
        <source>Place the caret over an API member to see its documentation. Press Ctrl+Space to list completions.</source>
        <translation>Поместите курсор на элемент API, чтобы увидеть его документацию. Нажмите Ctrl+Space, чтобы показать варианты автодополнения.</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <translation>ОШИБКА: %1</translation>
    </message>
    <message>
        <source>At %1:%2</source>
        <translation>В %1:%2</translation>
    </message>
    <message>
        <source>Finished in %1 ms</source>
        <translation>Выполнено за %1 мс</translation>
    </message>
    <message>
        <source>Register as Action</source>
        <translation>Регистрация действия</translation>
    </message>
    <message>
        <source>The script is empty. Write or select some code first.</source>
        <translation>Скрипт пуст. Сначала напишите или выделите код.</translation>
    </message>
    <message>
        <source>Action name</source>
        <translation>Имя действия</translation>
    </message>
    <message>
        <source>Enter a name for the action.</source>
        <translation>Введите имя действия.</translation>
    </message>
    <message>
        <source>Script action registered</source>
        <translation>Действие скрипта зарегистрировано</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is available in the Scripts menu.</source>
        <translation>«%1» теперь доступно в меню «Скрипты».</translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <translation>Без названия %1</translation>
    </message>
    <message>
        <source>Script Console</source>
        <translation>Консоль скриптов</translation>
    </message>
    <message>
        <source>Close Script</source>
        <translation>Закрыть скрипт</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has unsaved changes. Save before closing?</source>
        <translation>В «%1» есть несохранённые изменения. Сохранить перед закрытием?</translation>
    </message>
    <message>
        <source>A script of the console is still running and may be waiting for you in a dialog: run this once it has ended.</source>
        <translation>Скрипт консоли всё ещё выполняется и, возможно, ждёт вас в диалоговом окне: запустите этот, когда он завершится.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in another tab. Close that tab first, or save under another name.</source>
        <translation>«%1» открыт в другой вкладке. Сначала закройте ту вкладку или сохраните под другим именем.</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptInputDialog</name>
    <message>
        <source>Input</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>This form has no fields.</source>
        <translation>В этой форме нет полей.</translation>
    </message>
    <message>
        <source>Asked by an MCP client:</source>
        <translation>Запрос от клиента MCP:</translation>
    </message>
    <message>
        <source>Asked by an automation client:</source>
        <translation>Запрос от клиента автоматизации:</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptPluginManager</name>
    <message>
        <source>Plugins</source>
        <translation>Плагины</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptingService</name>
    <message>
        <source>Script Console</source>
        <translation>Консоль скриптов</translation>
    </message>
    <message>
        <source>Open the Tessary script console</source>
        <translation>Открыть консоль скриптов Tessary</translation>
    </message>
    <message>
        <source>Run Script File...</source>
        <translation>Запустить файл скрипта...</translation>
    </message>
    <message>
        <source>Run a .luau script file</source>
        <translation>Запустить файл скрипта .luau</translation>
    </message>
    <message>
        <source>Reload Scripts</source>
        <translation>Перезагрузить скрипты</translation>
    </message>
    <message>
        <source>Reload all script plugins</source>
        <translation>Перезагрузить все скриптовые плагины</translation>
    </message>
    <message>
        <source>Open Scripts Folder</source>
        <translation>Открыть папку скриптов</translation>
    </message>
    <message>
        <source>Open the user scripts folder</source>
        <translation>Открыть папку пользовательских скриптов</translation>
    </message>
    <message>
        <source>Export Scripting Stubs...</source>
        <translation>Экспортировать заглушки API скриптов...</translation>
    </message>
    <message>
        <source>Write tessary.d.luau for editor autocompletion</source>
        <translation>Записать tessary.d.luau для автодополнения в редакторе</translation>
    </message>
    <message>
        <source>MCP Integration...</source>
        <translation>Интеграция MCP...</translation>
    </message>
    <message>
        <source>Connect Unsloth Desktop (recommended), LM Studio, or another MCP client</source>
        <translation>Подключить Unsloth Desktop (рекомендуется), LM Studio или другой клиент MCP</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Скрипты</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Запустить скрипт</translation>
    </message>
    <message>
        <source>Luau scripts (*.luau *.lua)</source>
        <translation>Скрипты Luau (*.luau *.lua)</translation>
    </message>
    <message>
        <source>Export Scripting Stubs</source>
        <translation>Экспорт заглушек API скриптов</translation>
    </message>
    <message>
        <source>Scripting stubs exported</source>
        <translation>Заглушки API скриптов экспортированы</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Не удалось записать %1</translation>
    </message>
    <message>
        <source>Script action failed</source>
        <translation>Ошибка действия скрипта</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No additional permissions</source>
        <translation>Без дополнительных разрешений</translation>
    </message>
    <message>
        <source>Allow the script plugin &quot;%1&quot; to run?

Requested permissions:
%2

Only trust scripts you understand. Scripts can modify the current board, but their changes are undoable.</source>
        <translation>Разрешить запуск скриптового плагина «%1»?

Запрошенные разрешения:
%2

Доверяйте только тем скриптам, которые понимаете. Скрипты могут изменять текущую доску, но их изменения можно отменить.</translation>
    </message>
    <message>
        <source>Trust Script Plugin</source>
        <translation>Доверие скриптовому плагину</translation>
    </message>
    <message>
        <source>Preferences are not available.</source>
        <translation>Настройки недоступны.</translation>
    </message>
    <message>
        <source>Scripting is disabled.</source>
        <translation>Скрипты выключены.</translation>
    </message>
    <message>
        <source>The script could not be loaded as an action: %1</source>
        <translation>Не удалось загрузить скрипт как действие: %1</translation>
    </message>
    <message>
        <source>The action is saved, but plugins are not loaded because loading them is turned off in the preferences.</source>
        <translation>Действие сохранено, но плагины не загружаются: их загрузка отключена в настройках.</translation>
    </message>
    <message>
        <source>The automation server is off</source>
        <translation>Сервер автоматизации выключен</translation>
    </message>
    <message>
        <source>It is larger than the %1 MB that a script file may be.</source>
        <translation>Он больше %1 МБ — это предел для файла скрипта.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2</source>
        <translation>Невозможно открыть «%1»:
%2</translation>
    </message>
</context>
</TS>
