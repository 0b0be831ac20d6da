<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AiAttachmentsWidget</name>
    <message>
        <source>Add media...</source>
        <translation>Añadir multimedia...</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot; — %2 exceeds the %3 MB media limit.</source>
        <translation>Se omitió &quot;%1&quot; — %2 supera el límite de %3 MB para archivos multimedia.</translation>
    </message>
    <message>
        <source>Add media</source>
        <translation>Añadir multimedia</translation>
    </message>
    <message>
        <source>Media (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.tif *.tiff *.mp4 *.webm *.mov *.mkv *.avi *.m4v)</source>
        <translation>Multimedia (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.tif *.tiff *.mp4 *.webm *.mov *.mkv *.avi *.m4v)</translation>
    </message>
    <message>
        <source>video</source>
        <translation>vídeo</translation>
    </message>
    <message>
        <source>img</source>
        <translation>img</translation>
    </message>
    <message>
        <source>✕</source>
        <translation>✕</translation>
    </message>
    <message>
        <source>Remove media</source>
        <translation>Quitar archivo multimedia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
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
        <translation>Edición con IA</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Additional parameters</source>
        <translation>Parámetros adicionales</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>type your prompt here...</source>
        <translation>escriba aquí su prompt...</translation>
    </message>
    <message>
        <source>Reset all</source>
        <translation>Restablecer todo</translation>
    </message>
    <message>
        <source>Media limit</source>
        <translation>Límite de archivos multimedia</translation>
    </message>
</context>
<context>
    <name>AiImageEditor</name>
    <message>
        <source>AI Edit</source>
        <translation>Edición con IA</translation>
    </message>
    <message>
        <source>No AI model supports the current selection.</source>
        <translation>Ningún modelo de IA admite la selección actual.</translation>
    </message>
    <message>
        <source>The selected AI model is no longer available.</source>
        <translation>El modelo de IA seleccionado ya no está disponible.</translation>
    </message>
    <message>
        <source>AI service returned no usable job.</source>
        <translation>El servicio de IA no devolvió ningún trabajo utilizable.</translation>
    </message>
    <message>
        <source>AI service returned no output.</source>
        <translation>El servicio de IA no devolvió ningún resultado.</translation>
    </message>
    <message>
        <source>AI service returned a result address that is not a web address.</source>
        <translation>El servicio de IA devolvió una dirección de resultado que no es una dirección web.</translation>
    </message>
    <message>
        <source>AI service did not return a usable job.</source>
        <translation>El servicio de IA no devolvió un trabajo utilizable.</translation>
    </message>
    <message>
        <source>AI edit timed out.</source>
        <translation>Se agotó el tiempo de espera de la edición con IA.</translation>
    </message>
    <message>
        <source>Failed to download the result.</source>
        <translation>No se pudo descargar el resultado.</translation>
    </message>
    <message>
        <source>Running AI edit...</source>
        <translation>Ejecutando la edición con IA...</translation>
    </message>
    <message>
        <source>AI edit complete</source>
        <translation>Edición con IA completada</translation>
    </message>
    <message>
        <source>The generated video was added to your board.</source>
        <translation>El vídeo generado se ha añadido al tablero.</translation>
    </message>
    <message>
        <source>The generated image was added to your board.</source>
        <translation>La imagen generada se ha añadido al tablero.</translation>
    </message>
    <message>
        <source>Show result</source>
        <translation>Mostrar resultado</translation>
    </message>
    <message>
        <source>Insufficient credits</source>
        <translation>Créditos insuficientes</translation>
    </message>
    <message>
        <source>This model costs %1 per run.
You do not have enough credits. Top up your balance to continue?</source>
        <translation>Este modelo cuesta %1 por ejecución.
No tiene suficientes créditos. ¿Desea recargar su saldo para continuar?</translation>
    </message>
    <message>
        <source>Top up</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Credits dashboard URL is not configured.</source>
        <translation>No se ha configurado la URL del panel de créditos.</translation>
    </message>
    <message>
        <source>Could not open the credits dashboard.</source>
        <translation>No se pudo abrir el panel de créditos.</translation>
    </message>
    <message>
        <source>Credits dashboard opened</source>
        <translation>Panel de créditos abierto</translation>
    </message>
    <message>
        <source>Top up your credits in the browser, then retry the AI edit.</source>
        <translation>Recargue sus créditos en el navegador y vuelva a intentar la edición con IA.</translation>
    </message>
    <message>
        <source>AI edit failed</source>
        <translation>Error en la edición con IA</translation>
    </message>
    <message>
        <source>The board was closed before the AI edit finished.</source>
        <translation>El tablero se cerró antes de que terminara la edición con IA.</translation>
    </message>
    <message>
        <source>The board is read-only.</source>
        <translation>El tablero es de solo lectura.</translation>
    </message>
    <message>
        <source>The result could not be added to the board.</source>
        <translation>No se pudo añadir el resultado al tablero.</translation>
    </message>
</context>
<context>
    <name>AiImageRequestSubsystem</name>
    <message>
        <source>AI %1 timed out.</source>
        <translation>Se agotó el tiempo de espera de la IA (%1).</translation>
    </message>
    <message>
        <source>Could not prepare the image.</source>
        <translation>No se pudo preparar la imagen.</translation>
    </message>
    <message>
        <source>Sign in required to use AI %1.</source>
        <translation>Inicie sesión para usar la IA (%1).</translation>
    </message>
    <message>
        <source>Not enough credits for AI %1.</source>
        <translation>No tiene suficientes créditos para la IA (%1).</translation>
    </message>
    <message>
        <source>AI %1 failed.</source>
        <translation>Error de la IA (%1).</translation>
    </message>
</context>
<context>
    <name>AiInferenceClient</name>
    <message>
        <source>Request payload is %1 — max allowed is %2 MB.</source>
        <translation>La solicitud ocupa %1; el máximo permitido es %2 MB.</translation>
    </message>
    <message>
        <source>The AI platform is not configured.</source>
        <translation>La plataforma de IA no está configurada.</translation>
    </message>
    <message>
        <source>Authentication is not configured.</source>
        <translation>La autenticación no está configurada.</translation>
    </message>
    <message>
        <source>Sign in to use AI features.</source>
        <translation>Inicie sesión para usar las funciones de IA.</translation>
    </message>
</context>
<context>
    <name>AnimationTagDropdown</name>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
</context>
<context>
    <name>AnnotationEditorWindow</name>
    <message>
        <source>Annotation</source>
        <translation>Anotación</translation>
    </message>
    <message>
        <source>Media Frame</source>
        <translation>Fotograma de origen</translation>
    </message>
    <message>
        <source>The project content folder is not available.</source>
        <translation>La carpeta de contenido del proyecto no está disponible.</translation>
    </message>
    <message>
        <source>Rendering annotation...</source>
        <translation>Renderizando la anotación...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Anotar</translation>
    </message>
    <message>
        <source>Preparing frames...</source>
        <translation>Preparando fotogramas...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Annotate - %1</source>
        <translation>Anotar - %1</translation>
    </message>
    <message>
        <source>Save changes to this annotation before closing?</source>
        <translation>¿Desea guardar los cambios de esta anotación antes de cerrar?</translation>
    </message>
    <message>
        <source>Could not determine the media properties for this item.</source>
        <translation>No se pudieron determinar las propiedades multimedia de este elemento.</translation>
    </message>
    <message>
        <source>The annotation file of this item cannot be read: a newer version of the program may have written it, or it is damaged. Saving replaces it with this drawing. Save anyway?</source>
        <translation>No se puede leer el archivo de anotación de este elemento: quizá lo escribió una versión más reciente del programa, o está dañado. Al guardar se reemplaza por este dibujo. ¿Guardar de todos modos?</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2</source>
        <translation>No se puede abrir &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>The annotation of this item was changed on the board since the editor read it. Saving replaces that with this drawing. Save anyway?</source>
        <translation>La anotación de este elemento se cambió en el tablero después de que el editor la leyera. Al guardar, se sustituirá por este dibujo. ¿Guardar de todos modos?</translation>
    </message>
    <message>
        <source>The board is read-only, so the annotation cannot be saved. It stays here until the board can take it.</source>
        <translation>El tablero es de solo lectura, así que la anotación no se puede guardar. Se queda aquí hasta que el tablero pueda recibirla.</translation>
    </message>
    <message>
        <source>Could not remove &apos;%1&apos;.</source>
        <translation>No se pudo eliminar &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The item was removed before its annotation was saved, and its drawing could not be kept.</source>
        <translation>El elemento se quitó antes de que se guardara su anotación, y no se pudo conservar su dibujo.</translation>
    </message>
</context>
<context>
    <name>AnnotationFileWriter</name>
    <message>
        <source>Failed to encode annotation frame %1.</source>
        <translation>No se pudo codificar el fotograma %1 de la anotación.</translation>
    </message>
    <message>
        <source>Annotation manifest is too large.</source>
        <translation>El manifiesto de la anotación es demasiado grande.</translation>
    </message>
    <message>
        <source>Could not write &apos;%1&apos;.</source>
        <translation>No se pudo escribir &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>AnnotationFrameCache</name>
    <message>
        <source>Could not start the frame extraction thread.</source>
        <translation>No se pudo iniciar el proceso de extracción de fotogramas.</translation>
    </message>
    <message>
        <source>Frame extraction was cancelled.</source>
        <translation>Se canceló la extracción de fotogramas.</translation>
    </message>
    <message>
        <source>No frames could be extracted.</source>
        <translation>No se pudo extraer ningún fotograma.</translation>
    </message>
    <message>
        <source>Could not read the GIF file.</source>
        <translation>No se pudo leer el archivo GIF.</translation>
    </message>
    <message>
        <source>Could not read the image file.</source>
        <translation>No se pudo leer el archivo de imagen.</translation>
    </message>
    <message>
        <source>Could not create a temporary folder.</source>
        <translation>No se pudo crear una carpeta temporal.</translation>
    </message>
    <message>
        <source>Could not write extracted frame %1.</source>
        <translation>No se pudo escribir el fotograma extraído %1.</translation>
    </message>
    <message>
        <source>Could not start ffmpeg: %1</source>
        <translation>No se pudo iniciar ffmpeg: %1</translation>
    </message>
    <message>
        <source>ffmpeg failed to extract frames: %1</source>
        <translation>ffmpeg no pudo extraer los fotogramas: %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>ffmpeg did not produce any frames.</source>
        <translation>ffmpeg no generó ningún fotograma.</translation>
    </message>
    <message>
        <source>Could not open the video file.</source>
        <translation>No se pudo abrir el archivo de vídeo.</translation>
    </message>
</context>
<context>
    <name>ArrowItemsEditor</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>AudioUtilsSubsystem</name>
    <message>
        <source>Invalid file path or duration</source>
        <translation>Ruta de archivo o duración no válida</translation>
    </message>
    <message>
        <source>Failed to decode waveform</source>
        <translation>No se pudo decodificar la forma de onda</translation>
    </message>
</context>
<context>
    <name>AuthManager</name>
    <message>
        <source>Sign-in is not configured.</source>
        <translation>El inicio de sesión no está configurado.</translation>
    </message>
    <message>
        <source>Unable to start local callback server</source>
        <translation>No se pudo iniciar el servidor local de retorno</translation>
    </message>
    <message>
        <source>The browser&apos;s answer was not a sign-in callback.</source>
        <translation>La respuesta del navegador no era una respuesta de inicio de sesión.</translation>
    </message>
    <message>
        <source>OAuth state mismatch</source>
        <translation>El estado de OAuth no coincide</translation>
    </message>
    <message>
        <source>Authorization code missing</source>
        <translation>Falta el código de autorización</translation>
    </message>
    <message>
        <source>Token exchange failed</source>
        <translation>Error en el intercambio del token</translation>
    </message>
    <message>
        <source>No refresh token available</source>
        <translation>No hay ningún token de actualización disponible</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>La sesión ha caducado</translation>
    </message>
    <message>
        <source>Refresh response missing token</source>
        <translation>Falta el token en la respuesta de actualización</translation>
    </message>
</context>
<context>
    <name>BaseRectItem</name>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Set Z Value</source>
        <translation>Establecer valor Z</translation>
    </message>
</context>
<context>
    <name>BoardCanvas</name>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Customize hotbar</source>
        <translation>Personalizar barra rápida</translation>
    </message>
    <message>
        <source>Downloading complete</source>
        <translation>Descarga completada</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Drop items</source>
        <translation>Soltar elementos</translation>
    </message>
    <message>
        <source>Add items from folder</source>
        <translation>Añadir elementos desde una carpeta</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>Extraer audio</translation>
    </message>
    <message>
        <source>Cannot extract audio: no active project.</source>
        <translation>No se puede extraer el audio: no hay ningún proyecto activo.</translation>
    </message>
    <message>
        <source>Invalid selection</source>
        <translation>Selección no válida</translation>
    </message>
    <message>
        <source>Select exactly one image, video, pdf or gif item</source>
        <translation>Seleccione exactamente un elemento de imagen, vídeo, PDF o GIF</translation>
    </message>
    <message>
        <source>Select desired number of colors</source>
        <translation>Seleccione el número de colores</translation>
    </message>
    <message>
        <source>Create palette</source>
        <translation>Crear paleta</translation>
    </message>
    <message>
        <source>Go to time</source>
        <translation>Saltar a un tiempo</translation>
    </message>
    <message>
        <source>Select export folder</source>
        <translation>Seleccione la carpeta de exportación</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to get video info: %1</source>
        <translation>No se pudo obtener la información del vídeo: %1</translation>
    </message>
    <message>
        <source>Resizing video...</source>
        <translation>Cambiando el tamaño del vídeo...</translation>
    </message>
    <message>
        <source>Video resize error</source>
        <translation>Error al cambiar el tamaño del vídeo</translation>
    </message>
    <message>
        <source>Resize Video</source>
        <translation>Cambiar tamaño del vídeo</translation>
    </message>
    <message>
        <source>Enter target width (px):</source>
        <translation>Escriba el ancho de destino (px):</translation>
    </message>
    <message>
        <source>Exporting selection...</source>
        <translation>Exportando la selección...</translation>
    </message>
    <message>
        <source>Preparing high-res frames...</source>
        <translation>Preparando fotogramas en alta resolución...</translation>
    </message>
    <message>
        <source>Rendering frames...</source>
        <translation>Renderizando fotogramas...</translation>
    </message>
    <message>
        <source>Extract frames</source>
        <translation>Extraer fotogramas</translation>
    </message>
    <message>
        <source>Rendering selection...</source>
        <translation>Renderizando la selección...</translation>
    </message>
    <message>
        <source>Rendering selection (high-res)...</source>
        <translation>Renderizando la selección (alta resolución)...</translation>
    </message>
    <message>
        <source>Saving image to disk...</source>
        <translation>Guardando la imagen en el disco...</translation>
    </message>
    <message>
        <source>Extract Selection</source>
        <translation>Extraer selección</translation>
    </message>
    <message>
        <source>Copying image to clipboard...</source>
        <translation>Copiando la imagen al portapapeles...</translation>
    </message>
    <message>
        <source>Trimming...</source>
        <translation>Acortando...</translation>
    </message>
    <message>
        <source>Trim complete</source>
        <translation>Vídeo acortado</translation>
    </message>
    <message>
        <source>Show result</source>
        <translation>Mostrar resultado</translation>
    </message>
    <message>
        <source>Extracting frames...</source>
        <translation>Extrayendo fotogramas...</translation>
    </message>
    <message>
        <source>Frames extracted</source>
        <translation>Fotogramas extraídos</translation>
    </message>
    <message>
        <source>Could not convert audio</source>
        <translation>No se pudo convertir el audio</translation>
    </message>
    <message>
        <source>The selected audio file could not be loaded into the recorder.</source>
        <translation>El archivo de audio seleccionado no se pudo cargar en la grabadora.</translation>
    </message>
    <message>
        <source>Could not load audio</source>
        <translation>No se pudo cargar el audio</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Error en la descarga</translation>
    </message>
    <message>
        <source>Nothing could be downloaded from the dropped address</source>
        <translation>No se pudo descargar nada de la dirección soltada</translation>
    </message>
    <message>
        <source>Could not save the voice memo</source>
        <translation>No se pudo guardar la nota de voz</translation>
    </message>
    <message>
        <source>The memo could not be written to the project&apos;s content folder.</source>
        <translation>No se pudo escribir la nota en la carpeta de contenido del proyecto.</translation>
    </message>
    <message>
        <source>Edit Voice Memo</source>
        <translation>Editar nota de voz</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) downloaded</source>
        <translation>
            <numerusform>%n elemento descargado</numerusform>
            <numerusform>%n elementos descargados</numerusform>
        </translation>
    </message>
    <message>
        <source>Trim failed</source>
        <translation>No se pudo recortar</translation>
    </message>
    <message>
        <source>Nothing could be exported from &quot;%1&quot;.</source>
        <translation>No se pudo exportar nada de &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied, so the board shows it from where it is.</source>
        <translation>No se pudo copiar &quot;%1&quot;, así que el tablero lo muestra desde donde está.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied (%2), so the board shows it from where it is.</source>
        <translation>No se pudo copiar &quot;%1&quot; (%2), así que el tablero lo muestra desde donde está.</translation>
    </message>
    <message>
        <source>File not copied into the project</source>
        <translation>Archivo no copiado al proyecto</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) extracted</source>
        <translation>
            <numerusform>%n fotograma extraído</numerusform>
            <numerusform>%n fotogramas extraídos</numerusform>
        </translation>
    </message>
    <message>
        <source>No colors found</source>
        <translation>No se encontraron colores</translation>
    </message>
    <message>
        <source>The image could not be read.</source>
        <translation>No se pudo leer la imagen.</translation>
    </message>
    <message>
        <source>The image has no visible pixels.</source>
        <translation>La imagen no tiene píxeles visibles.</translation>
    </message>
    <message>
        <source>Export incomplete</source>
        <translation>Exportación incompleta</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be written to &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n elemento no se pudo escribir en &quot;%1&quot;.</numerusform>
            <numerusform>%n elementos no se pudieron escribir en &quot;%1&quot;.</numerusform>
        </translation>
    </message>
    <message>
        <source>The picture could not be saved in the board&apos;s folder.</source>
        <translation>No se pudo guardar la imagen en la carpeta del tablero.</translation>
    </message>
    <message>
        <source>Nothing could be downloaded from the pasted address</source>
        <translation>No se pudo descargar nada de la dirección pegada</translation>
    </message>
    <message>
        <source>The board is read-only.</source>
        <translation>El tablero es de solo lectura.</translation>
    </message>
    <message>
        <source>Trim result not added</source>
        <translation>El recorte no se añadió</translation>
    </message>
    <message>
        <source>The board is read-only, so the result of the trim could not be added to it.</source>
        <translation>El tablero es de solo lectura, así que no se pudo añadir el resultado del recorte.</translation>
    </message>
    <message>
        <source>The board is read-only, so the result could not be added to it.</source>
        <translation>El tablero es de solo lectura, así que no se pudo añadir el resultado.</translation>
    </message>
    <message>
        <source>The board could not take the result of the trim.</source>
        <translation>El tablero no pudo admitir el resultado del recorte.</translation>
    </message>
    <message>
        <source>The memo could not be written to the project&apos;s content folder (%1).</source>
        <translation>No se pudo escribir la nota en la carpeta de contenido del proyecto (%1).</translation>
    </message>
    <message>
        <source>The board did not take the memo.</source>
        <translation>El tablero no admitió la nota.</translation>
    </message>
    <message>
        <source>Copy Selection as Image</source>
        <translation>Copiar selección como imagen</translation>
    </message>
    <message>
        <source>The selection is too large for one picture. Select fewer items, or items that lie closer together.</source>
        <translation>La selección es demasiado grande para una sola imagen. Seleccione menos elementos, o elementos más cercanos entre sí.</translation>
    </message>
    <message>
        <source>The video has no sound track.</source>
        <translation>El vídeo no tiene pista de audio.</translation>
    </message>
    <message>
        <source>Adding %1 of %2 files...</source>
        <translation>Añadiendo %1 de %2 archivos...</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>Comprobando archivos...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>BoardLoader</name>
    <message>
        <source>Could not open the board file.</source>
        <translation>No se pudo abrir el archivo del tablero.</translation>
    </message>
    <message>
        <source>Could not parse the board file: %1</source>
        <translation>No se pudo analizar el archivo del tablero: %1</translation>
    </message>
    <message>
        <source>The board file does not contain an object.</source>
        <translation>El archivo del tablero no contiene un objeto.</translation>
    </message>
    <message>
        <source>The board file does not contain a board.</source>
        <translation>El archivo del tablero no contiene un tablero.</translation>
    </message>
    <message>
        <source>The board file is too large to open.</source>
        <translation>El archivo del tablero es demasiado grande para abrirlo.</translation>
    </message>
</context>
<context>
    <name>BoardPackManifest</name>
    <message>
        <source>missing container manifest</source>
        <translation>falta el manifiesto del contenedor</translation>
    </message>
    <message>
        <source>the board package was created by a newer Tessary version</source>
        <translation>el paquete de tablero se creó con una versión más reciente de Tessary</translation>
    </message>
</context>
<context>
    <name>BoardTab</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Unsaved board</source>
        <translation>Tablero sin guardar</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Solo lectura</translation>
    </message>
</context>
<context>
    <name>BoardTabBar</name>
    <message>
        <source>Close tab</source>
        <translation>Cerrar pestaña</translation>
    </message>
    <message>
        <source>All tabs</source>
        <translation>Todas las pestañas</translation>
    </message>
</context>
<context>
    <name>BoardTabButton</name>
    <message>
        <source>Close tab</source>
        <translation>Cerrar pestaña</translation>
    </message>
</context>
<context>
    <name>BoardWindow</name>
    <message>
        <source>Open AI editor</source>
        <translation>Abrir editor de IA</translation>
    </message>
    <message>
        <source>Open the AI editor for the selected items</source>
        <translation>Abrir el editor de IA para los elementos seleccionados</translation>
    </message>
    <message>
        <source>Tag selected images</source>
        <translation>Etiquetar imágenes seleccionadas</translation>
    </message>
    <message>
        <source>Tag the selected images with AI</source>
        <translation>Etiquetar con IA las imágenes seleccionadas</translation>
    </message>
    <message>
        <source>Caption selected items</source>
        <translation>Añadir leyenda a la selección</translation>
    </message>
    <message>
        <source>Write an AI caption on the selected items</source>
        <translation>Escribir con IA una leyenda en los elementos seleccionados</translation>
    </message>
    <message>
        <source>AI Login</source>
        <translation>Iniciar sesión en IA</translation>
    </message>
    <message>
        <source>Check Balance</source>
        <translation>Consultar saldo</translation>
    </message>
    <message>
        <source>Check your AI credit balance</source>
        <translation>Consultar el saldo de créditos de IA</translation>
    </message>
    <message>
        <source>Add Funds</source>
        <translation>Añadir fondos</translation>
    </message>
    <message>
        <source>Add funds to your AI credits in the browser</source>
        <translation>Añadir fondos a sus créditos de IA en el navegador</translation>
    </message>
    <message>
        <source>Go to account</source>
        <translation>Ir a la cuenta</translation>
    </message>
    <message>
        <source>Open the dashboard in your browser</source>
        <translation>Abrir el panel de su cuenta en el navegador</translation>
    </message>
    <message>
        <source>AI Login...</source>
        <translation>Iniciar sesión en IA...</translation>
    </message>
    <message>
        <source>Sign in to the AI service</source>
        <translation>Iniciar sesión en el servicio de IA</translation>
    </message>
    <message>
        <source>AI Log Out</source>
        <translation>Cerrar sesión en IA</translation>
    </message>
    <message>
        <source>Sign out of the AI service</source>
        <translation>Cerrar sesión en el servicio de IA</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>IA</translation>
    </message>
    <message>
        <source>AI API base URL is not configured.</source>
        <translation>No se ha configurado la URL base de la API de IA.</translation>
    </message>
    <message>
        <source>Sign in to check your AI credit balance.</source>
        <translation>Inicie sesión para consultar su saldo de créditos de IA.</translation>
    </message>
    <message>
        <source>Failed to check balance: %1</source>
        <translation>No se pudo consultar el saldo: %1</translation>
    </message>
    <message>
        <source>the answer holds no balance.</source>
        <translation>la respuesta no contiene ningún saldo.</translation>
    </message>
    <message>
        <source>Your AI credit balance is $%1</source>
        <translation>Su saldo de créditos de IA es de $%1</translation>
    </message>
    <message>
        <source>Frontend base URL is not configured.</source>
        <translation>No se ha configurado la URL base del frontend.</translation>
    </message>
    <message>
        <source>Select one or more images to tag.</source>
        <translation>Seleccione una o más imágenes para etiquetar.</translation>
    </message>
    <message>
        <source>Sign in to use AI tagging.</source>
        <translation>Inicie sesión para usar el etiquetado con IA.</translation>
    </message>
    <message>
        <source>AI tagging is available after you open a project.</source>
        <translation>El etiquetado con IA está disponible después de abrir un proyecto.</translation>
    </message>
    <message>
        <source>Auto-tag image</source>
        <translation>Etiquetar imagen automáticamente</translation>
    </message>
    <message>
        <source>Select one or more images, videos, PDFs or link cards to caption.</source>
        <translation>Seleccione una o más imágenes, vídeos, PDF o tarjetas de enlace para añadirles leyenda.</translation>
    </message>
    <message>
        <source>Sign in to use AI captioning.</source>
        <translation>Inicie sesión para usar las leyendas con IA.</translation>
    </message>
    <message>
        <source>AI captioning is available after you open a project.</source>
        <translation>Las leyendas con IA están disponibles después de abrir un proyecto.</translation>
    </message>
    <message>
        <source>Auto-caption item</source>
        <translation>Añadir leyenda automáticamente</translation>
    </message>
    <message>
        <source>The selected items have no image to caption.</source>
        <translation>Los elementos seleccionados no tienen ninguna imagen a la que añadir leyenda.</translation>
    </message>
    <message>
        <source>Go To Homepage</source>
        <translation>Ir a la página de inicio</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>Ir a la página de inicio</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Open application preferences</source>
        <translation>Abrir las preferencias de la aplicación</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Exit application</source>
        <translation>Salir de la aplicación</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformar</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Read-only mode</source>
        <translation>Modo de solo lectura</translation>
    </message>
    <message>
        <source>The board has unsaved changes. Save them before entering read-only mode?

Changes made while in read-only mode are never saved.</source>
        <translation>El tablero tiene cambios sin guardar. ¿Desea guardarlos antes de entrar en el modo de solo lectura?

Los cambios realizados en el modo de solo lectura nunca se guardan.</translation>
    </message>
    <message>
        <source>Hold Shift to open a board in a new tab</source>
        <translation>Mantenga pulsada la tecla Shift para abrir un tablero en una pestaña nueva</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Create a line</source>
        <translation>Crear una línea</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Create text</source>
        <translation>Crear texto</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Start drawing</source>
        <translation>Empezar a dibujar</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formas</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Create rectangle shape</source>
        <translation>Crear una forma rectangular</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Create circle shape</source>
        <translation>Crear una forma circular</translation>
    </message>
    <message>
        <source>Color Swatch</source>
        <translation>Muestra de color</translation>
    </message>
    <message>
        <source>Create a color swatch</source>
        <translation>Crear una muestra de color</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Create a note</source>
        <translation>Crear una nota</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>Lista de tareas</translation>
    </message>
    <message>
        <source>Create a to-do list</source>
        <translation>Crear una lista de tareas</translation>
    </message>
    <message>
        <source>Portal</source>
        <translation>Portal</translation>
    </message>
    <message>
        <source>Spawn two connected portals</source>
        <translation>Crear dos portales conectados</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Add a web link</source>
        <translation>Añadir un enlace web</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Añadir enlace</translation>
    </message>
    <message>
        <source>Paste a URL</source>
        <translation>Pegue una URL</translation>
    </message>
    <message>
        <source>Download from social media</source>
        <translation>Descargar de redes sociales</translation>
    </message>
    <message>
        <source>Paste url here</source>
        <translation>Pegue la URL aquí</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Descargando...</translation>
    </message>
    <message>
        <source>Download error</source>
        <translation>Error de descarga</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>Deshacer la última acción</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Redo last undone action</source>
        <translation>Rehacer la última acción deshecha</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy selected items</source>
        <translation>Copiar los elementos seleccionados</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Cut selected items</source>
        <translation>Cortar los elementos seleccionados</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Paste items from clipboard</source>
        <translation>Pegar elementos desde el portapapeles</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete selected items</source>
        <translation>Eliminar los elementos seleccionados</translation>
    </message>
    <message>
        <source>Delete with File</source>
        <translation>Eliminar con el archivo</translation>
    </message>
    <message>
        <source>Delete selected items and their source files</source>
        <translation>Eliminar los elementos seleccionados y sus archivos de origen</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nuevo...</translation>
    </message>
    <message>
        <source>Create a new board</source>
        <translation>Crear un tablero nuevo</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Open an existing board</source>
        <translation>Abrir un tablero existente</translation>
    </message>
    <message>
        <source>Open (Read Only)...</source>
        <translation>Abrir (solo lectura)...</translation>
    </message>
    <message>
        <source>Open an existing board in browse-only mode</source>
        <translation>Abrir un tablero existente en modo de solo lectura</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save current board</source>
        <translation>Guardar el tablero actual</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Save board with new name</source>
        <translation>Guardar el tablero con otro nombre</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Cerrar pestaña</translation>
    </message>
    <message>
        <source>Close the current tab</source>
        <translation>Cerrar la pestaña actual</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Cerrar todo</translation>
    </message>
    <message>
        <source>Close all open tabs</source>
        <translation>Cerrar todas las pestañas abiertas</translation>
    </message>
    <message>
        <source>Open Board Folder...</source>
        <translation>Abrir carpeta del tablero...</translation>
    </message>
    <message>
        <source>Opens board directory in explorer</source>
        <translation>Abrir la carpeta del tablero en el explorador de archivos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Show application information</source>
        <translation>Mostrar información de la aplicación</translation>
    </message>
    <message>
        <source>Open Documentation</source>
        <translation>Abrir documentación</translation>
    </message>
    <message>
        <source>Open the online documentation in your browser</source>
        <translation>Abrir la documentación en línea en el navegador</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>Unirse a Discord</translation>
    </message>
    <message>
        <source>Join our discord for support and feature suggestions!</source>
        <translation>¡Únase a nuestro Discord para obtener ayuda y proponer funciones!</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Check for new version</source>
        <translation>Buscar una versión nueva</translation>
    </message>
    <message>
        <source>A reference board application for creative work</source>
        <translation>Una aplicación de tableros de referencias para el trabajo creativo</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Anotar</translation>
    </message>
    <message>
        <source>Select an image, GIF, or video item to annotate.</source>
        <translation>Seleccione un elemento de imagen, GIF o vídeo para anotar.</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anotación</translation>
    </message>
    <message>
        <source>The selected items have no annotation.</source>
        <translation>Los elementos seleccionados no tienen ninguna anotación.</translation>
    </message>
    <message>
        <source>Compare Media</source>
        <translation>Comparar multimedia</translation>
    </message>
    <message>
        <source>Select exactly two images, GIFs, or videos to compare.</source>
        <translation>Seleccione exactamente dos imágenes, GIF o vídeos para comparar.</translation>
    </message>
    <message>
        <source>Go to next frame</source>
        <translation>Ir al fotograma siguiente</translation>
    </message>
    <message>
        <source>Go to the next frame of the selected item</source>
        <translation>Ir al fotograma siguiente del elemento seleccionado</translation>
    </message>
    <message>
        <source>Go to previous frame</source>
        <translation>Ir al fotograma anterior</translation>
    </message>
    <message>
        <source>Go to the previous frame of the selected item</source>
        <translation>Ir al fotograma anterior del elemento seleccionado</translation>
    </message>
    <message>
        <source>Go to time</source>
        <translation>Saltar a un tiempo</translation>
    </message>
    <message>
        <source>Go to a specific time in the selected video</source>
        <translation>Saltar a un tiempo concreto del vídeo seleccionado</translation>
    </message>
    <message>
        <source>Toggle play/pause</source>
        <translation>Reproducir/pausar</translation>
    </message>
    <message>
        <source>Toggle play/pause for the selected item</source>
        <translation>Reproducir o pausar el elemento seleccionado</translation>
    </message>
    <message>
        <source>Go to start</source>
        <translation>Ir al inicio</translation>
    </message>
    <message>
        <source>Go to the start of the selected item</source>
        <translation>Ir al inicio del elemento seleccionado</translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation>Ir al final</translation>
    </message>
    <message>
        <source>Go to the end of the selected item</source>
        <translation>Ir al final del elemento seleccionado</translation>
    </message>
    <message>
        <source>Toggle muted</source>
        <translation>Silenciar/activar sonido</translation>
    </message>
    <message>
        <source>Toggle mute for the selected item</source>
        <translation>Silenciar o activar el sonido del elemento seleccionado</translation>
    </message>
    <message>
        <source>Add volume</source>
        <translation>Subir volumen</translation>
    </message>
    <message>
        <source>Increase the volume of the selected item</source>
        <translation>Subir el volumen del elemento seleccionado</translation>
    </message>
    <message>
        <source>Reduce volume</source>
        <translation>Bajar volumen</translation>
    </message>
    <message>
        <source>Decrease the volume of the selected item</source>
        <translation>Bajar el volumen del elemento seleccionado</translation>
    </message>
    <message>
        <source>Jump back 10 frames</source>
        <translation>Retroceder 10 fotogramas</translation>
    </message>
    <message>
        <source>Jump forward 10 frames</source>
        <translation>Avanzar 10 fotogramas</translation>
    </message>
    <message>
        <source>Examples: 00:05:30.250 or 5m 30s</source>
        <translation>Ejemplos: 00:05:30.250 o 5m 30s</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Select all items on canvas</source>
        <translation>Seleccionar todos los elementos del lienzo</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Clear current selection</source>
        <translation>Borrar la selección actual</translation>
    </message>
    <message>
        <source>Frame Selection</source>
        <translation>Encuadrar selección</translation>
    </message>
    <message>
        <source>Center view on selected items</source>
        <translation>Centrar la vista en los elementos seleccionados</translation>
    </message>
    <message>
        <source>Group Selection</source>
        <translation>Agrupar selección</translation>
    </message>
    <message>
        <source>Group selected items together</source>
        <translation>Agrupar los elementos seleccionados</translation>
    </message>
    <message>
        <source>Ungroup Selection</source>
        <translation>Desagrupar selección</translation>
    </message>
    <message>
        <source>Ungroup selected items</source>
        <translation>Desagrupar los elementos seleccionados</translation>
    </message>
    <message>
        <source>Bring to front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Move selected items to front</source>
        <translation>Mover los elementos seleccionados al frente</translation>
    </message>
    <message>
        <source>Put to back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Move selected items to back</source>
        <translation>Mover los elementos seleccionados al fondo</translation>
    </message>
    <message>
        <source>Toggle grayscale</source>
        <translation>Alternar escala de grises</translation>
    </message>
    <message>
        <source>Toggle grayscale on selected items</source>
        <translation>Activar o desactivar la escala de grises en los elementos seleccionados</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Align items to left</source>
        <translation>Alinear los elementos a la izquierda</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Align items to right</source>
        <translation>Alinear los elementos a la derecha</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Alinear arriba</translation>
    </message>
    <message>
        <source>Align items to top</source>
        <translation>Alinear los elementos arriba</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Alinear abajo</translation>
    </message>
    <message>
        <source>Align items to bottom</source>
        <translation>Alinear los elementos abajo</translation>
    </message>
    <message>
        <source>Align vertical center</source>
        <translation>Centrar verticalmente</translation>
    </message>
    <message>
        <source>Align items to vertical center</source>
        <translation>Centrar los elementos verticalmente</translation>
    </message>
    <message>
        <source>Align horizontal center</source>
        <translation>Centrar horizontalmente</translation>
    </message>
    <message>
        <source>Align items to horizontal center</source>
        <translation>Centrar los elementos horizontalmente</translation>
    </message>
    <message>
        <source>Distribute vertical</source>
        <translation>Distribuir verticalmente</translation>
    </message>
    <message>
        <source>Distribute items vertically</source>
        <translation>Distribuir los elementos verticalmente</translation>
    </message>
    <message>
        <source>Distribute horizontally</source>
        <translation>Distribuir horizontalmente</translation>
    </message>
    <message>
        <source>Distribute items horizontally</source>
        <translation>Distribuir los elementos horizontalmente</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Organización</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Organizar</translation>
    </message>
    <message>
        <source>Arrange selected items using default algorithm selected in preferences</source>
        <translation>Organizar los elementos seleccionados con el algoritmo predeterminado elegido en las preferencias</translation>
    </message>
    <message>
        <source>Arrange Best Fit Decreasing Height</source>
        <translation>Organizar por mejor ajuste (altura decreciente)</translation>
    </message>
    <message>
        <source>Arrange by height, tallest first</source>
        <translation>Organizar por altura, de mayor a menor</translation>
    </message>
    <message>
        <source>Arrange Best Fit Decreasing Width</source>
        <translation>Organizar por mejor ajuste (ancho decreciente)</translation>
    </message>
    <message>
        <source>Arrange by width, widest first</source>
        <translation>Organizar por ancho, de mayor a menor</translation>
    </message>
    <message>
        <source>Arrange Maximal Empty Rectangles</source>
        <translation>Organizar por rectángulos vacíos máximos</translation>
    </message>
    <message>
        <source>Arrange using empty space algorithm</source>
        <translation>Organizar con el algoritmo de espacios vacíos</translation>
    </message>
    <message>
        <source>Arrange by Added Date</source>
        <translation>Organizar por fecha de adición</translation>
    </message>
    <message>
        <source>Arrange by when items were added</source>
        <translation>Organizar según cuándo se añadieron los elementos</translation>
    </message>
    <message>
        <source>Arrange by File Creation Date</source>
        <translation>Organizar por fecha de creación del archivo</translation>
    </message>
    <message>
        <source>Arrange by file creation date</source>
        <translation>Organizar por fecha de creación del archivo</translation>
    </message>
    <message>
        <source>Arrange by File Modification Date</source>
        <translation>Organizar por fecha de modificación del archivo</translation>
    </message>
    <message>
        <source>Arrange by file modification date</source>
        <translation>Organizar por fecha de modificación del archivo</translation>
    </message>
    <message>
        <source>Arrange by File Name</source>
        <translation>Organizar por nombre de archivo</translation>
    </message>
    <message>
        <source>Arrange alphabetically by filename</source>
        <translation>Organizar alfabéticamente por nombre de archivo</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find anything</source>
        <translation>Buscar cualquier cosa</translation>
    </message>
    <message>
        <source>Try to download video from social media (YouTube, X, Twitch, and more)</source>
        <translation>Intentar descargar un vídeo de redes sociales (YouTube, X, Twitch y más)</translation>
    </message>
    <message>
        <source>Open Source File</source>
        <translation>Abrir archivo de origen</translation>
    </message>
    <message>
        <source>Open file associated with this item</source>
        <translation>Abrir el archivo asociado a este elemento</translation>
    </message>
    <message>
        <source>Open Source Folder</source>
        <translation>Abrir carpeta de origen</translation>
    </message>
    <message>
        <source>Open the folder where the file associated with this item is located</source>
        <translation>Abrir la carpeta donde se encuentra el archivo asociado a este elemento</translation>
    </message>
    <message>
        <source>Relink Missing File...</source>
        <translation>Volver a vincular el archivo que falta...</translation>
    </message>
    <message>
        <source>Choose a new source file for the selected item</source>
        <translation>Elegir un nuevo archivo de origen para el elemento seleccionado</translation>
    </message>
    <message>
        <source>Redownload Missing Files...</source>
        <translation>Volver a descargar los archivos que faltan...</translation>
    </message>
    <message>
        <source>Download all missing files from their source URLs</source>
        <translation>Descargar todos los archivos que faltan desde sus URL de origen</translation>
    </message>
    <message>
        <source>Open Item Web URL</source>
        <translation>Abrir URL web del elemento</translation>
    </message>
    <message>
        <source>Open the web URL associated with this item</source>
        <translation>Abrir la URL web asociada a este elemento</translation>
    </message>
    <message>
        <source>Copy Item Web URL</source>
        <translation>Copiar URL web del elemento</translation>
    </message>
    <message>
        <source>Copy the web URL associated with this item</source>
        <translation>Copiar la URL web asociada a este elemento</translation>
    </message>
    <message>
        <source>Refresh Link Preview</source>
        <translation>Actualizar vista previa del enlace</translation>
    </message>
    <message>
        <source>Re-fetch the preview for the selected link</source>
        <translation>Volver a obtener la vista previa del enlace seleccionado</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Crop the active canvas selection</source>
        <translation>Recortar la selección activa del lienzo</translation>
    </message>
    <message>
        <source>Reset Crop</source>
        <translation>Restablecer recorte</translation>
    </message>
    <message>
        <source>Reset the selected items cropping</source>
        <translation>Restablecer el recorte de los elementos seleccionados</translation>
    </message>
    <message>
        <source>Extract Frame</source>
        <translation>Extraer fotograma</translation>
    </message>
    <message>
        <source>For each selected item, save current frame as image</source>
        <translation>Guardar el fotograma actual de cada elemento seleccionado como imagen</translation>
    </message>
    <message>
        <source>Annotate...</source>
        <translation>Anotar...</translation>
    </message>
    <message>
        <source>Draw on each frame of the selected image, GIF, or video</source>
        <translation>Dibujar en cada fotograma de la imagen, el GIF o el vídeo seleccionado</translation>
    </message>
    <message>
        <source>Remove Annotation</source>
        <translation>Quitar anotación</translation>
    </message>
    <message>
        <source>Delete the annotations attached to the selected items</source>
        <translation>Eliminar las anotaciones de los elementos seleccionados</translation>
    </message>
    <message>
        <source>Compare...</source>
        <translation>Comparar...</translation>
    </message>
    <message>
        <source>Compare two selected images, GIFs, or videos with a wipe slider</source>
        <translation>Comparar dos imágenes, GIF o vídeos seleccionados con un control de barrido</translation>
    </message>
    <message>
        <source>Apply Composition Overlay...</source>
        <translation>Aplicar guía de composición...</translation>
    </message>
    <message>
        <source>Attach a geometric composition armature to the selected items</source>
        <translation>Añadir una armadura geométrica de composición a los elementos seleccionados</translation>
    </message>
    <message>
        <source>Cycle Composition Overlays</source>
        <translation>Recorrer guías de composición</translation>
    </message>
    <message>
        <source>Advance the selected items to the next composition overlay</source>
        <translation>Pasar los elementos seleccionados a la siguiente guía de composición</translation>
    </message>
    <message>
        <source>Cycle Composition Overlays Backward</source>
        <translation>Recorrer guías de composición hacia atrás</translation>
    </message>
    <message>
        <source>Advance the selected items to the previous composition overlay</source>
        <translation>Pasar los elementos seleccionados a la guía de composición anterior</translation>
    </message>
    <message>
        <source>Remove Composition Overlays</source>
        <translation>Quitar guías de composición</translation>
    </message>
    <message>
        <source>Detach all composition overlays from the selected items</source>
        <translation>Quitar todas las guías de composición de los elementos seleccionados</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>Extraer audio</translation>
    </message>
    <message>
        <source>Extract audio track from the selected video as MP3</source>
        <translation>Extraer la pista de audio del vídeo seleccionado como MP3</translation>
    </message>
    <message>
        <source>Extract Selection as Image</source>
        <translation>Extraer selección como imagen</translation>
    </message>
    <message>
        <source>Save the selected items as a single image</source>
        <translation>Guardar los elementos seleccionados como una sola imagen</translation>
    </message>
    <message>
        <source>Copy Selection as Image</source>
        <translation>Copiar selección como imagen</translation>
    </message>
    <message>
        <source>Render the selected items and copy the image to the clipboard</source>
        <translation>Renderizar los elementos seleccionados y copiar la imagen al portapapeles</translation>
    </message>
    <message>
        <source>Export Selection to Folder</source>
        <translation>Exportar selección a carpeta</translation>
    </message>
    <message>
        <source>Export the selected items to an external folder</source>
        <translation>Exportar los elementos seleccionados a una carpeta externa</translation>
    </message>
    <message>
        <source>Reload Modified Images</source>
        <translation>Recargar imágenes modificadas</translation>
    </message>
    <message>
        <source>Reload modified images from their original sources</source>
        <translation>Recargar las imágenes modificadas desde sus orígenes</translation>
    </message>
    <message>
        <source>Toggle Antialiasing</source>
        <translation>Alternar suavizado</translation>
    </message>
    <message>
        <source>Toggle antialiasing for the selected items</source>
        <translation>Activar o desactivar el suavizado de los elementos seleccionados</translation>
    </message>
    <message>
        <source>Select PDF Page</source>
        <translation>Seleccionar página del PDF</translation>
    </message>
    <message>
        <source>Select a specific page from the selected PDF item</source>
        <translation>Seleccionar una página concreta del elemento PDF seleccionado</translation>
    </message>
    <message>
        <source>Trim selected item</source>
        <translation>Acortar elemento seleccionado</translation>
    </message>
    <message>
        <source>Open trim editor for selected item</source>
        <translation>Abrir el editor para acortar el elemento seleccionado</translation>
    </message>
    <message>
        <source>Record Voice Memo</source>
        <translation>Grabar nota de voz</translation>
    </message>
    <message>
        <source>Record a voice memo and add it to the board</source>
        <translation>Grabar una nota de voz y añadirla al tablero</translation>
    </message>
    <message>
        <source>Resize selected video</source>
        <translation>Cambiar tamaño del vídeo seleccionado</translation>
    </message>
    <message>
        <source>Change dimentions of source video file</source>
        <translation>Cambiar las dimensiones del archivo de vídeo de origen</translation>
    </message>
    <message>
        <source>Extract Palette</source>
        <translation>Extraer paleta</translation>
    </message>
    <message>
        <source>Copy Swatch Color</source>
        <translation>Copiar color de la muestra</translation>
    </message>
    <message>
        <source>Copy the color of the selected swatch</source>
        <translation>Copiar el color de la muestra seleccionada</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>Copiar ruta del archivo</translation>
    </message>
    <message>
        <source>Copy the file path of the selected item</source>
        <translation>Copiar la ruta del archivo del elemento seleccionado</translation>
    </message>
    <message>
        <source>Copy File URLs</source>
        <translation>Copiar URL de archivos</translation>
    </message>
    <message>
        <source>Copy the file URLs of selected items</source>
        <translation>Copiar las URL de archivo de los elementos seleccionados</translation>
    </message>
    <message>
        <source>Copy Image Data</source>
        <translation>Copiar datos de imagen</translation>
    </message>
    <message>
        <source>Copy the image data of the selected item. For videos/gifs/pdfs current frame/page will be taken</source>
        <translation>Copiar los datos de imagen del elemento seleccionado. En vídeos, GIF y PDF se toma el fotograma o la página actual</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>Limpiar...</translation>
    </message>
    <message>
        <source>Remove unused files from the board</source>
        <translation>Quitar del tablero los archivos no utilizados</translation>
    </message>
    <message>
        <source>Remove Duplicate Files...</source>
        <translation>Quitar archivos duplicados...</translation>
    </message>
    <message>
        <source>Find and remove files with identical content</source>
        <translation>Buscar y quitar archivos con contenido idéntico</translation>
    </message>
    <message>
        <source>Pack Board...</source>
        <translation>Empaquetar tablero...</translation>
    </message>
    <message>
        <source>Create a shareable .tspack package of the current board</source>
        <translation>Crear un paquete .tspack del tablero actual para compartir</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip the selected items horizontally</source>
        <translation>Voltear horizontalmente los elementos seleccionados</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Flip the selected items vertically</source>
        <translation>Voltear verticalmente los elementos seleccionados</translation>
    </message>
    <message>
        <source>Reset Local Pan Zoom</source>
        <translation>Restablecer desplazamiento y zoom locales</translation>
    </message>
    <message>
        <source>Reset the selected items local pan and zoom</source>
        <translation>Restablecer el desplazamiento y el zoom locales de los elementos seleccionados</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Restablecer rotación</translation>
    </message>
    <message>
        <source>Reset the selected items rotation</source>
        <translation>Restablecer la rotación de los elementos seleccionados</translation>
    </message>
    <message>
        <source>Reset Transform</source>
        <translation>Restablecer transformación</translation>
    </message>
    <message>
        <source>Reset the selected items transforms</source>
        <translation>Restablecer las transformaciones de los elementos seleccionados</translation>
    </message>
    <message>
        <source>Resize to Source</source>
        <translation>Ajustar al tamaño de origen</translation>
    </message>
    <message>
        <source>Resize the selected items to the source file dimensions</source>
        <translation>Ajustar los elementos seleccionados a las dimensiones del archivo de origen</translation>
    </message>
    <message>
        <source>Randomize Rotation</source>
        <translation>Rotación aleatoria</translation>
    </message>
    <message>
        <source>Randomize the rotation of the selected items</source>
        <translation>Aplicar una rotación aleatoria a los elementos seleccionados</translation>
    </message>
    <message>
        <source>Normalize Size</source>
        <translation>Normalizar tamaño</translation>
    </message>
    <message>
        <source>Normalize the size of the selected items by area</source>
        <translation>Normalizar el tamaño de los elementos seleccionados según su área</translation>
    </message>
    <message>
        <source>Normalize by Height</source>
        <translation>Normalizar por altura</translation>
    </message>
    <message>
        <source>Normalize the height of the selected items</source>
        <translation>Normalizar la altura de los elementos seleccionados</translation>
    </message>
    <message>
        <source>Normalize by Width</source>
        <translation>Normalizar por ancho</translation>
    </message>
    <message>
        <source>Normalize the width of the selected items</source>
        <translation>Normalizar el ancho de los elementos seleccionados</translation>
    </message>
    <message>
        <source>Teleport to Connected Portal</source>
        <translation>Teletransportarse al portal conectado</translation>
    </message>
    <message>
        <source>Jump view to the portal connected to the selected portal</source>
        <translation>Llevar la vista al portal conectado al portal seleccionado</translation>
    </message>
    <message>
        <source>Next Tab</source>
        <translation>Pestaña siguiente</translation>
    </message>
    <message>
        <source>Switch to the next open board</source>
        <translation>Cambiar al siguiente tablero abierto</translation>
    </message>
    <message>
        <source>Previous Tab</source>
        <translation>Pestaña anterior</translation>
    </message>
    <message>
        <source>Switch to the previous open board</source>
        <translation>Cambiar al tablero abierto anterior</translation>
    </message>
    <message>
        <source>Undo History</source>
        <translation>Historial de deshacer</translation>
    </message>
    <message>
        <source>Show undo history</source>
        <translation>Mostrar el historial de deshacer</translation>
    </message>
    <message>
        <source>AI Tagging</source>
        <translation>Etiquetado con IA</translation>
    </message>
    <message>
        <source>Show AI tagging queue</source>
        <translation>Mostrar la cola de etiquetado con IA</translation>
    </message>
    <message>
        <source>AI Captioning</source>
        <translation>Leyendas con IA</translation>
    </message>
    <message>
        <source>Show AI captioning queue</source>
        <translation>Mostrar la cola de leyendas con IA</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>Toggle always on top</source>
        <translation>Alternar siempre visible</translation>
    </message>
    <message>
        <source>Toggle Frameless</source>
        <translation>Alternar sin marco</translation>
    </message>
    <message>
        <source>Toggle window frameless mode</source>
        <translation>Activar o desactivar el modo de ventana sin marco</translation>
    </message>
    <message>
        <source>Toggle Top Bar</source>
        <translation>Alternar barra superior</translation>
    </message>
    <message>
        <source>Toggle canvas top bar</source>
        <translation>Mostrar u ocultar la barra superior del lienzo</translation>
    </message>
    <message>
        <source>Increase Opacity</source>
        <translation>Aumentar opacidad</translation>
    </message>
    <message>
        <source>Increase window opacity</source>
        <translation>Aumentar la opacidad de la ventana</translation>
    </message>
    <message>
        <source>Decrease Opacity</source>
        <translation>Reducir opacidad</translation>
    </message>
    <message>
        <source>Decrease window opacity</source>
        <translation>Reducir la opacidad de la ventana</translation>
    </message>
    <message>
        <source>Browse the board without being able to modify it</source>
        <translation>Explorar el tablero sin poder modificarlo</translation>
    </message>
    <message>
        <source>Hotbar slot %1</source>
        <translation>Casilla %1 de la barra rápida</translation>
    </message>
    <message>
        <source>Key that triggers the action assigned to hotbar slot %1</source>
        <translation>Tecla que activa la acción asignada a la casilla %1 de la barra rápida</translation>
    </message>
    <message>
        <source>Loading workspace...</source>
        <translation>Cargando el espacio de trabajo...</translation>
    </message>
    <message>
        <source>Wait for the current AI edit to finish before switching boards.</source>
        <translation>Espere a que termine la edición con IA actual antes de cambiar de tablero.</translation>
    </message>
    <message>
        <source>Sign-in confirmed. Finishing up...</source>
        <translation>Inicio de sesión confirmado. Finalizando...</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Sesión iniciada como %1</translation>
    </message>
    <message>
        <source>Sign-in complete. Welcome, %1.</source>
        <translation>Sesión iniciada. Le damos la bienvenida, %1.</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Iniciando sesión...</translation>
    </message>
    <message>
        <source>Signed in.</source>
        <translation>Sesión iniciada.</translation>
    </message>
    <message>
        <source>Opening browser for sign-in...</source>
        <translation>Abriendo el navegador para iniciar sesión...</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>Error al iniciar sesión</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Reading board...</source>
        <translation>Leyendo el tablero...</translation>
    </message>
    <message>
        <source>Creating items...</source>
        <translation>Creando elementos...</translation>
    </message>
    <message>
        <source>Creating items %1/%2...</source>
        <translation>Creando elementos %1/%2...</translation>
    </message>
    <message>
        <source>Loading failed.</source>
        <translation>Error de carga.</translation>
    </message>
    <message>
        <source>Startup Error</source>
        <translation>Error de inicio</translation>
    </message>
    <message>
        <source>Failed to open the board.

Error: %1</source>
        <translation>No se pudo abrir el tablero.

Error: %1</translation>
    </message>
    <message>
        <source>Tessary Board Package (*.%1)</source>
        <translation>Paquete de tablero de Tessary (*.%1)</translation>
    </message>
    <message>
        <source>Missing or unresolved resources (%1):</source>
        <translation>Recursos que faltan o sin resolver (%1):</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pack Board</source>
        <translation>Empaquetar tablero</translation>
    </message>
    <message>
        <source>Open a board before packing it.</source>
        <translation>Abra un tablero antes de empaquetarlo.</translation>
    </message>
    <message>
        <source>The board has unsaved changes. Save them before packing?</source>
        <translation>El tablero tiene cambios sin guardar. ¿Desea guardarlos antes de empaquetar?</translation>
    </message>
    <message>
        <source>The selected folder is not a valid board.</source>
        <translation>La carpeta seleccionada no es un tablero válido.</translation>
    </message>
    <message>
        <source>Packing board...</source>
        <translation>Empaquetando el tablero...</translation>
    </message>
    <message>
        <source>Board packed successfully:
%1</source>
        <translation>Tablero empaquetado correctamente:
%1</translation>
    </message>
    <message>
        <source>Import Board</source>
        <translation>Importar tablero</translation>
    </message>
    <message>
        <source>Cannot import into the selected folder: %1</source>
        <translation>No se puede importar en la carpeta seleccionada: %1</translation>
    </message>
    <message>
        <source>Importing board...</source>
        <translation>Importando el tablero...</translation>
    </message>
    <message>
        <source>Extract the board package to a folder:</source>
        <translation>Extraiga el paquete del tablero en una carpeta:</translation>
    </message>
    <message>
        <source>Open in read-only mode</source>
        <translation>Abrir en modo de solo lectura</translation>
    </message>
    <message>
        <source>Open (Read Only)</source>
        <translation>Abrir (solo lectura)</translation>
    </message>
    <message>
        <source>The selected file is not part of a valid board.</source>
        <translation>El archivo seleccionado no forma parte de un tablero válido.</translation>
    </message>
    <message>
        <source>Failed to create project folder: %1</source>
        <translation>No se pudo crear la carpeta del proyecto: %1</translation>
    </message>
    <message>
        <source>Failed to copy file: %1</source>
        <translation>No se pudo copiar el archivo: %1</translation>
    </message>
    <message>
        <source>Copying %1...</source>
        <translation>Copiando %1...</translation>
    </message>
    <message>
        <source>Failed to read note file: %1</source>
        <translation>No se pudo leer el archivo de nota: %1</translation>
    </message>
    <message>
        <source>Failed to save board file: %1</source>
        <translation>No se pudo guardar el archivo del tablero: %1</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Guardar proyecto como</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Cannot save to a non-empty directory!</source>
        <translation>¡No se puede guardar en una carpeta que no está vacía!</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Saving project...</source>
        <translation>Guardando el proyecto...</translation>
    </message>
    <message>
        <source>Failed to save board file</source>
        <translation>No se pudo guardar el archivo del tablero</translation>
    </message>
    <message>
        <source>Failed to save file!</source>
        <translation>¡No se pudo guardar el archivo!</translation>
    </message>
    <message>
        <source>%1

Error: %2</source>
        <translation>%1

Error: %2</translation>
    </message>
    <message>
        <source>Cannot save under another project!</source>
        <translation>¡No se puede guardar dentro de otro proyecto!</translation>
    </message>
    <message>
        <source>Opening board...</source>
        <translation>Abriendo el tablero...</translation>
    </message>
    <message>
        <source>Failed to open the last board.

Error: %1</source>
        <translation>No se pudo abrir el último tablero.

Error: %1</translation>
    </message>
    <message>
        <source>An unexpected error occurred while opening the last board.</source>
        <translation>Se produjo un error inesperado al abrir el último tablero.</translation>
    </message>
    <message>
        <source>Scanning for duplicate files...</source>
        <translation>Buscando archivos duplicados...</translation>
    </message>
    <message>
        <source>Remove Duplicate Files</source>
        <translation>Quitar archivos duplicados</translation>
    </message>
    <message>
        <source>No duplicate files were found.</source>
        <translation>No se encontraron archivos duplicados.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were skipped because they changed while the dialog was open.</source>
        <translation>
            <numerusform>Se omitió %n archivo porque cambió mientras el cuadro de diálogo estaba abierto.</numerusform>
            <numerusform>Se omitieron %n archivos porque cambiaron mientras el cuadro de diálogo estaba abierto.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>No volver a mostrar esta advertencia</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Archivos compatibles (%1)</translation>
    </message>
    <message>
        <source>Relink Missing File</source>
        <translation>Volver a vincular el archivo que falta</translation>
    </message>
    <message>
        <source>The selected file type is not supported by this item.</source>
        <translation>Este elemento no admite el tipo de archivo seleccionado.</translation>
    </message>
    <message>
        <source>Failed to import the selected file into the project folder.</source>
        <translation>No se pudo importar el archivo seleccionado a la carpeta del proyecto.</translation>
    </message>
    <message>
        <source>Failed to relink the selected file.</source>
        <translation>No se pudo volver a vincular el archivo seleccionado.</translation>
    </message>
    <message>
        <source>Redownload Missing File</source>
        <translation>Volver a descargar el archivo que falta</translation>
    </message>
    <message>
        <source>No missing files with a redownload URL.</source>
        <translation>No hay archivos que falten con una URL para volver a descargarlos.</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>remove duplicate files</comment>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Commit</source>
        <comment>delete unused files</comment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Following files are not used in project. Move to trash? This operation is not undoable!</source>
        <translation>Los siguientes archivos no se usan en el proyecto. ¿Desea moverlos a la papelera? ¡Esta operación no se puede deshacer!</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Do you want to save changes to the current file?</source>
        <translation>¿Desea guardar los cambios del archivo actual?</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Proyectos</translation>
    </message>
    <message>
        <source>%1 (Read-only)</source>
        <translation>%1 (solo lectura)</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Redownload missing files</source>
        <translation>Volver a descargar los archivos que faltan</translation>
    </message>
    <message>
        <source>AI features need a sign-in service, and none is configured.</source>
        <translation>Las funciones de IA necesitan un servicio de inicio de sesión, y no hay ninguno configurado.</translation>
    </message>
    <message>
        <source>Tessary Files (*.%1)</source>
        <translation>Archivos de Tessary (*.%1)</translation>
    </message>
    <message>
        <source>Board Packages (*.%1)</source>
        <translation>Paquetes de tablero (*.%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>&quot;%1&quot; ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>This board is not kept in a project folder, so it has no files of its own to look through.</source>
        <translation>Este tablero no está guardado en una carpeta de proyecto, por lo que no tiene archivos propios que revisar.</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>The board file was saved by a newer version of %1. Saving over it would lose what this version does not know; save a copy instead.</source>
        <translation>El archivo del tablero se guardó con una versión más reciente de %1. Guardar encima perdería lo que esta versión no conoce; guarde una copia en su lugar.</translation>
    </message>
    <message>
        <source>Newer board file</source>
        <translation>Archivo de tablero más reciente</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved by a newer version of %2. It opens read-only, since saving it here would lose what this version does not know.</source>
        <translation>«%1» se guardó con una versión más reciente de %2. Se abre en modo de solo lectura, porque al guardarlo aquí se perdería lo que esta versión no conoce.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) could not be tagged. Open the AI Tagging panel for details.</source>
        <translation>
            <numerusform>No se pudo etiquetar %n imagen. Abra el panel Etiquetado con IA para ver los detalles.</numerusform>
            <numerusform>No se pudieron etiquetar %n imágenes. Abra el panel Etiquetado con IA para ver los detalles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) could not be tagged: %1</source>
        <translation>
            <numerusform>No se pudo etiquetar %n imagen: %1</numerusform>
            <numerusform>No se pudieron etiquetar %n imágenes: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be captioned. Open the AI Captioning panel for details.</source>
        <translation>
            <numerusform>No se pudo añadir leyenda a %n elemento. Abra el panel Leyendas con IA para ver los detalles.</numerusform>
            <numerusform>No se pudo añadir leyenda a %n elementos. Abra el panel Leyendas con IA para ver los detalles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be captioned: %1</source>
        <translation>
            <numerusform>No se pudo añadir leyenda a %n elemento: %1</numerusform>
            <numerusform>No se pudo añadir leyenda a %n elementos: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %n unused file(s) in the project.
Do you want to skip copying them?</source>
        <translation>
            <numerusform>Hay %n archivo sin usar en el proyecto.
¿Desea omitir su copia?</numerusform>
            <numerusform>Hay %n archivos sin usar en el proyecto.
¿Desea omitir su copia?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n selected file(s) are stored outside the board folder and will not be deleted. Only files inside the board folder can be deleted.</source>
        <translation>
            <numerusform>%n archivo seleccionado está guardado fuera de la carpeta del tablero y no se eliminará. Solo se pueden eliminar archivos de dentro de la carpeta del tablero.</numerusform>
            <numerusform>%n archivos seleccionados están guardados fuera de la carpeta del tablero y no se eliminarán. Solo se pueden eliminar archivos de dentro de la carpeta del tablero.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restored %1 of %n missing file(s) (%2 failed).</source>
        <translation>
            <numerusform>Restaurado: %1 de %n archivo que faltaba (%2 con errores).</numerusform>
            <numerusform>Restaurados: %1 de %n archivos que faltaban (%2 con errores).</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: the board of its folder is &quot;%2&quot;, and a folder holds only one board.</source>
        <translation>No se puede abrir &quot;%1&quot;: el tablero de su carpeta es &quot;%2&quot; y una carpeta contiene un solo tablero.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were kept because a board still uses them.</source>
        <translation>
            <numerusform>Se conservó %n archivo porque un tablero todavía lo usa.</numerusform>
            <numerusform>Se conservaron %n archivos porque un tablero todavía los usa.</numerusform>
        </translation>
    </message>
    <message>
        <source>Items without their transform</source>
        <translation>Elementos sin su transformación</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) of &quot;%1&quot; held a transform that cannot be inverted. They keep their place, without their scale, turn or shear.</source>
        <translation>
            <numerusform>%n elemento de &quot;%1&quot; tenía una transformación que no se puede invertir. Conserva su lugar, sin su escala, giro ni inclinación.</numerusform>
            <numerusform>%n elementos de &quot;%1&quot; tenían una transformación que no se puede invertir. Conservan su lugar, sin su escala, giro ni inclinación.</numerusform>
        </translation>
    </message>
    <message>
        <source>Preferences not saved</source>
        <translation>Preferencias no guardadas</translation>
    </message>
    <message>
        <source>The preferences could not be written to %1: %2. They apply until the program ends.</source>
        <translation>No se pudieron escribir las preferencias en %1: %2. Se aplican hasta que se cierre el programa.</translation>
    </message>
    <message>
        <source>The board could not be saved, so its files stay where they are.</source>
        <translation>No se pudo guardar el tablero, así que sus archivos se quedan donde están.</translation>
    </message>
    <message>
        <source>Signed in for this session only</source>
        <translation>Sesión iniciada solo hasta cerrar la aplicación</translation>
    </message>
    <message>
        <source>The system&apos;s credential store did not keep the sign-in: you will be asked to sign in again at the next start.</source>
        <translation>El almacén de credenciales del sistema no guardó el inicio de sesión: deberá volver a iniciar sesión la próxima vez que abra la aplicación.</translation>
    </message>
    <message>
        <source>An item&apos;s picture is not loaded, and its file could not be read as a picture.</source>
        <translation>La imagen de un elemento no está cargada y su archivo no se pudo leer como imagen.</translation>
    </message>
    <message>
        <source>The selected images have no picture to tag.</source>
        <translation>Las imágenes seleccionadas no tienen ninguna imagen que etiquetar.</translation>
    </message>
    <message>
        <source>There is no board that can be saved as a project.</source>
        <translation>No hay ningún tablero que se pueda guardar como proyecto.</translation>
    </message>
    <message>
        <source>An open editor of the board could not be closed.</source>
        <translation>No se pudo cerrar un editor abierto del tablero.</translation>
    </message>
    <message>
        <source>Saving the project was cancelled.</source>
        <translation>Se canceló el guardado del proyecto.</translation>
    </message>
    <message>
        <source>This board cannot be saved now.</source>
        <translation>Este tablero no se puede guardar ahora.</translation>
    </message>
    <message>
        <source>Board is read-only</source>
        <translation>El tablero es de solo lectura</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Arrange Items</source>
        <translation>Organizar elementos</translation>
    </message>
    <message>
        <source>Duplicate items</source>
        <translation>Duplicar elementos</translation>
    </message>
    <message>
        <source>Transform Items</source>
        <translation>Transformar elementos</translation>
    </message>
    <message>
        <source>Group Items</source>
        <translation>Agrupar elementos</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Crop selection</source>
        <translation>Recortar selección</translation>
    </message>
    <message>
        <source>Reset Items Crop</source>
        <translation>Restablecer recorte de los elementos</translation>
    </message>
    <message>
        <source>Reset local pan and zoom</source>
        <translation>Restablecer desplazamiento y zoom locales</translation>
    </message>
    <message>
        <source>Group Selection</source>
        <translation>Agrupar selección</translation>
    </message>
    <message>
        <source>Ungroup Selection</source>
        <translation>Desagrupar selección</translation>
    </message>
    <message>
        <source>Delete selection</source>
        <translation>Eliminar selección</translation>
    </message>
    <message>
        <source>Apply Composition Overlay</source>
        <translation>Aplicar guía de composición</translation>
    </message>
    <message>
        <source>Remove Composition Overlays</source>
        <translation>Quitar guías de composición</translation>
    </message>
    <message>
        <source>Next Composition Overlay</source>
        <translation>Siguiente guía de composición</translation>
    </message>
    <message>
        <source>Previous Composition Overlay</source>
        <translation>Guía de composición anterior</translation>
    </message>
    <message>
        <source>UnRotate Items</source>
        <translation>Quitar rotación de los elementos</translation>
    </message>
    <message>
        <source>Randomize Rotations</source>
        <translation>Rotaciones aleatorias</translation>
    </message>
    <message>
        <source>Normalize Items Size By Area</source>
        <translation>Normalizar tamaño de los elementos por área</translation>
    </message>
    <message>
        <source>Normalize Items Size By Height</source>
        <translation>Normalizar tamaño de los elementos por altura</translation>
    </message>
    <message>
        <source>Normalize Items Size By Width</source>
        <translation>Normalizar tamaño de los elementos por ancho</translation>
    </message>
    <message>
        <source>Reset Items Transform</source>
        <translation>Restablecer transformación de los elementos</translation>
    </message>
    <message>
        <source>Resize To Source File</source>
        <translation>Ajustar al tamaño del archivo de origen</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>Lista de tareas</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Gif</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Pdf</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Color Swatch</source>
        <translation>Muestra de color</translation>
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
        <translation>%1 fotogramas</translation>
    </message>
    <message>
        <source>Set Property</source>
        <translation>Establecer propiedad</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Voltear verticalmente</translation>
    </message>
</context>
<context>
    <name>CanvasState</name>
    <message>
        <source>Commit</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Apply changes and exit</source>
        <translation>Aplicar los cambios y salir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Discard changes and exit</source>
        <translation>Descartar los cambios y salir</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Rueda del ratón</translation>
    </message>
    <message>
        <source>%1 drag</source>
        <translation>%1 + arrastrar</translation>
    </message>
</context>
<context>
    <name>CategoriesManager</name>
    <message>
        <source>The unreadable file %1 could not be moved aside</source>
        <translation>No se pudo apartar el archivo ilegible %1</translation>
    </message>
</context>
<context>
    <name>CategoryListView</name>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Edit Category</source>
        <translation>Editar categoría</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation>Eliminar categoría</translation>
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
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Show Caption</source>
        <translation>Mostrar leyenda</translation>
    </message>
</context>
<context>
    <name>CompositionOverlays</name>
    <message>
        <source>Basic Drawing Grids</source>
        <translation>Cuadrículas básicas de dibujo</translation>
    </message>
    <message>
        <source>Artist Guides</source>
        <translation>Guías de artista</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Composición</translation>
    </message>
    <message>
        <source>Advanced Composition</source>
        <translation>Composición avanzada</translation>
    </message>
    <message>
        <source>Dynamic Symmetry</source>
        <translation>Simetría dinámica</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspectiva</translation>
    </message>
    <message>
        <source>Specialty Grids</source>
        <translation>Cuadrículas especiales</translation>
    </message>
    <message>
        <source>Sacred Geometry</source>
        <translation>Geometría sagrada</translation>
    </message>
    <message>
        <source>Typography Grids</source>
        <translation>Retículas tipográficas</translation>
    </message>
    <message>
        <source>Design Templates</source>
        <translation>Plantillas de diseño</translation>
    </message>
    <message>
        <source>Architecture Grids</source>
        <translation>Retículas de arquitectura</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Structural Grid</source>
        <translation>Retícula estructural</translation>
    </message>
    <message>
        <source>Le Corbusier Modulor</source>
        <translation>Modulor de Le Corbusier</translation>
    </message>
    <message>
        <source>Tartan Grid</source>
        <translation>Retícula tartán</translation>
    </message>
    <message>
        <source>Armature 14-line</source>
        <translation>Armadura de 14 líneas</translation>
    </message>
    <message>
        <source>Rabatment</source>
        <translation>Rebatimiento</translation>
    </message>
    <message>
        <source>Baroque Diagonal</source>
        <translation>Diagonal barroca</translation>
    </message>
    <message>
        <source>Sinister Diagonal</source>
        <translation>Diagonal siniestra</translation>
    </message>
    <message>
        <source>Reciprocal Lines</source>
        <translation>Líneas recíprocas</translation>
    </message>
    <message>
        <source>Dynamic Symmetry Armature</source>
        <translation>Armadura de simetría dinámica</translation>
    </message>
    <message>
        <source>Harmonic Armature</source>
        <translation>Armadura armónica</translation>
    </message>
    <message>
        <source>Portrait Face Guide</source>
        <translation>Guía de rostro para retrato</translation>
    </message>
    <message>
        <source>Figure Proportion</source>
        <translation>Proporciones de la figura</translation>
    </message>
    <message>
        <source>Mural Scaling</source>
        <translation>Escalado de mural</translation>
    </message>
    <message>
        <source>Loomis Head</source>
        <translation>Cabeza de Loomis</translation>
    </message>
    <message>
        <source>Diagonal Cell</source>
        <translation>Celda diagonal</translation>
    </message>
    <message>
        <source>Cross-Diagonal</source>
        <translation>Diagonales cruzadas</translation>
    </message>
    <message>
        <source>Square Grid</source>
        <translation>Cuadrícula cuadrada</translation>
    </message>
    <message>
        <source>Square Grid 8x8</source>
        <translation>Cuadrícula cuadrada 8x8</translation>
    </message>
    <message>
        <source>Rectangular Grid</source>
        <translation>Cuadrícula rectangular</translation>
    </message>
    <message>
        <source>Rule of Thirds</source>
        <translation>Regla de los tercios</translation>
    </message>
    <message>
        <source>Golden Ratio</source>
        <translation>Proporción áurea</translation>
    </message>
    <message>
        <source>Golden Spiral</source>
        <translation>Espiral áurea</translation>
    </message>
    <message>
        <source>Golden Triangle</source>
        <translation>Triángulo áureo</translation>
    </message>
    <message>
        <source>Diagonal Method</source>
        <translation>Método diagonal</translation>
    </message>
    <message>
        <source>Centre Cross</source>
        <translation>Cruz central</translation>
    </message>
    <message>
        <source>Rule of Fifths</source>
        <translation>Regla de los quintos</translation>
    </message>
    <message>
        <source>Quadrant</source>
        <translation>Cuadrantes</translation>
    </message>
    <message>
        <source>Comic Panel</source>
        <translation>Viñeta de cómic</translation>
    </message>
    <message>
        <source>Storyboard Frame</source>
        <translation>Cuadro de storyboard</translation>
    </message>
    <message>
        <source>Logo Construction</source>
        <translation>Construcción de logotipo</translation>
    </message>
    <message>
        <source>Icon Grid</source>
        <translation>Retícula de iconos</translation>
    </message>
    <message>
        <source>Mobile App Layout</source>
        <translation>Diseño de app móvil</translation>
    </message>
    <message>
        <source>Poster &amp; Editorial</source>
        <translation>Póster y editorial</translation>
    </message>
    <message>
        <source>Social Media Safe</source>
        <translation>Zona segura para redes sociales</translation>
    </message>
    <message>
        <source>Safe Area</source>
        <translation>Área segura</translation>
    </message>
    <message>
        <source>Frame in Frame</source>
        <translation>Marco dentro del marco</translation>
    </message>
    <message>
        <source>Root 2 Rectangle</source>
        <translation>Rectángulo raíz de 2</translation>
    </message>
    <message>
        <source>Root 3 Rectangle</source>
        <translation>Rectángulo raíz de 3</translation>
    </message>
    <message>
        <source>Root 4 Rectangle</source>
        <translation>Rectángulo raíz de 4</translation>
    </message>
    <message>
        <source>Root 5 Rectangle</source>
        <translation>Rectángulo raíz de 5</translation>
    </message>
    <message>
        <source>Phi Rectangle</source>
        <translation>Rectángulo phi</translation>
    </message>
    <message>
        <source>1.5 Rectangle</source>
        <translation>Rectángulo 1,5</translation>
    </message>
    <message>
        <source>Root Rectangle</source>
        <translation>Rectángulo raíz</translation>
    </message>
    <message>
        <source>1-Point Perspective</source>
        <translation>Perspectiva de 1 punto</translation>
    </message>
    <message>
        <source>2-Point Perspective</source>
        <translation>Perspectiva de 2 puntos</translation>
    </message>
    <message>
        <source>3-Point Perspective</source>
        <translation>Perspectiva de 3 puntos</translation>
    </message>
    <message>
        <source>Isometric</source>
        <translation>Isométrica</translation>
    </message>
    <message>
        <source>Dimetric</source>
        <translation>Dimétrica</translation>
    </message>
    <message>
        <source>Trimetric</source>
        <translation>Trimétrica</translation>
    </message>
    <message>
        <source>5-Point / Fisheye</source>
        <translation>5 puntos / ojo de pez</translation>
    </message>
    <message>
        <source>Flower of Life</source>
        <translation>Flor de la vida</translation>
    </message>
    <message>
        <source>Seed of Life</source>
        <translation>Semilla de la vida</translation>
    </message>
    <message>
        <source>Metatron&apos;s Cube</source>
        <translation>Cubo de Metatrón</translation>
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
        <translation>Árbol de la vida</translation>
    </message>
    <message>
        <source>Merkaba</source>
        <translation>Merkaba</translation>
    </message>
    <message>
        <source>Hexagram</source>
        <translation>Hexagrama</translation>
    </message>
    <message>
        <source>Pentagram</source>
        <translation>Pentagrama</translation>
    </message>
    <message>
        <source>Egg of Life</source>
        <translation>Huevo de la vida</translation>
    </message>
    <message>
        <source>Fruit of Life</source>
        <translation>Fruto de la vida</translation>
    </message>
    <message>
        <source>Yin-Yang</source>
        <translation>Yin-yang</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Eneagrama</translation>
    </message>
    <message>
        <source>Islamic 8-Point Star</source>
        <translation>Estrella islámica de 8 puntas</translation>
    </message>
    <message>
        <source>Islamic 12-Point Star</source>
        <translation>Estrella islámica de 12 puntas</translation>
    </message>
    <message>
        <source>Borromean Rings</source>
        <translation>Anillos borromeos</translation>
    </message>
    <message>
        <source>Torus Field</source>
        <translation>Campo toroidal</translation>
    </message>
    <message>
        <source>Ain Soph</source>
        <translation>Ain Soph</translation>
    </message>
    <message>
        <source>Celtic Triquetra</source>
        <translation>Triqueta celta</translation>
    </message>
    <message>
        <source>Platonic Solids</source>
        <translation>Sólidos platónicos</translation>
    </message>
    <message>
        <source>Triangular</source>
        <translation>Triangular</translation>
    </message>
    <message>
        <source>Hexagonal</source>
        <translation>Hexagonal</translation>
    </message>
    <message>
        <source>Radial / Circular</source>
        <translation>Radial / circular</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Diamond / Rhombus</source>
        <translation>Diamante / rombo</translation>
    </message>
    <message>
        <source>Polar / Spiral</source>
        <translation>Polar / espiral</translation>
    </message>
    <message>
        <source>Cross-Hair</source>
        <translation>Mira</translation>
    </message>
    <message>
        <source>Column Grid</source>
        <translation>Retícula de columnas</translation>
    </message>
    <message>
        <source>Modular Grid</source>
        <translation>Retícula modular</translation>
    </message>
    <message>
        <source>Baseline Grid</source>
        <translation>Retícula de línea base</translation>
    </message>
    <message>
        <source>Manuscript Grid</source>
        <translation>Retícula de manuscrito</translation>
    </message>
    <message>
        <source>Hierarchical Grid</source>
        <translation>Retícula jerárquica</translation>
    </message>
    <message>
        <source>8pt &amp; 4pt Spacing</source>
        <translation>Espaciado de 8 pt y 4 pt</translation>
    </message>
    <message>
        <source>12-Column Web Grid</source>
        <translation>Retícula web de 12 columnas</translation>
    </message>
</context>
<context>
    <name>CropSelectionState</name>
    <message>
        <source>Crop Images</source>
        <translation>Recortar imágenes</translation>
    </message>
    <message>
        <source>To zoom</source>
        <translation>Para hacer zoom</translation>
    </message>
    <message>
        <source>To pan</source>
        <translation>Para desplazar</translation>
    </message>
    <message>
        <source>Click and drag to create crop area</source>
        <translation>Haga clic y arrastre para crear el área de recorte</translation>
    </message>
    <message>
        <source>To move crop area</source>
        <translation>Para mover el área de recorte</translation>
    </message>
</context>
<context>
    <name>DrawingState</name>
    <message>
        <source>Draw</source>
        <translation>Dibujar</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Color sampler</source>
        <translation>Cuentagotas</translation>
    </message>
    <message>
        <source>Brush radius</source>
        <translation>Radio del pincel</translation>
    </message>
    <message>
        <source>Straight line</source>
        <translation>Línea recta</translation>
    </message>
    <message>
        <source>Continue drawing on the selected SVG</source>
        <translation>Seguir dibujando en el SVG seleccionado</translation>
    </message>
    <message>
        <source>Accept color</source>
        <translation>Aceptar color</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pluma</translation>
    </message>
    <message>
        <source>Color picker</source>
        <translation>Selector de color</translation>
    </message>
</context>
<context>
    <name>EdgeCreationState</name>
    <message>
        <source>Create edge</source>
        <translation>Crear conector</translation>
    </message>
    <message>
        <source>To zoom</source>
        <translation>Para hacer zoom</translation>
    </message>
    <message>
        <source>To pan</source>
        <translation>Para desplazar</translation>
    </message>
    <message>
        <source>Drag to another item to connect</source>
        <translation>Arrastre hasta otro elemento para conectarlo</translation>
    </message>
    <message>
        <source>Drop on empty space to create a linked item</source>
        <translation>Suelte en un espacio vacío para crear un elemento vinculado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create linked item</source>
        <translation>Crear elemento vinculado</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>EdgeItemsEditor</name>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>One direction</source>
        <translation>Una dirección</translation>
    </message>
    <message>
        <source>Both directions</source>
        <translation>Ambas direcciones</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Line direction</source>
        <translation>Dirección de la línea</translation>
    </message>
</context>
<context>
    <name>EmptyBoardWidget</name>
    <message>
        <source>Drag &amp;&amp; Drop</source>
        <translation>Arrastre y suelte</translation>
    </message>
    <message>
        <source>images, videos or urls</source>
        <translation>imágenes, vídeos o URL</translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>There is no folder to download into</source>
        <translation>No hay ninguna carpeta en la que descargar</translation>
    </message>
    <message>
        <source>The server answered %1 instead of the file</source>
        <translation>El servidor respondió %1 en lugar de enviar el archivo</translation>
    </message>
    <message>
        <source>The download did not end in the time allowed</source>
        <translation>La descarga no terminó en el tiempo permitido</translation>
    </message>
    <message>
        <source>The file is larger than the %1 MB allowed</source>
        <translation>El archivo supera los %1 MB permitidos</translation>
    </message>
</context>
<context>
    <name>Gizmo</name>
    <message>
        <source>Transform Items</source>
        <translation>Transformar elementos</translation>
    </message>
</context>
<context>
    <name>GroupLabel</name>
    <message>
        <source>Change group label</source>
        <translation>Cambiar rótulo del grupo</translation>
    </message>
</context>
<context>
    <name>IdleState</name>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Cancel Re-encoding</source>
        <translation>Cancelar recodificación</translation>
    </message>
    <message>
        <source>Cancel all Re-encoding</source>
        <translation>Cancelar todas las recodificaciones</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>Recodificar</translation>
    </message>
    <message>
        <source>Re-encode all to H.264</source>
        <translation>Recodificar todo a H.264</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformar</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Composición</translation>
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
        <translation>Se agotó el tiempo de espera al generar la leyenda.</translation>
    </message>
    <message>
        <source>Could not generate a caption for the image.</source>
        <translation>No se pudo generar una leyenda para la imagen.</translation>
    </message>
    <message>
        <source>AI captioning complete</source>
        <translation>Leyendas con IA completadas</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) captioned</source>
        <translation>
            <numerusform>%n elemento con leyenda</numerusform>
            <numerusform>%n elementos con leyenda</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageCaptioningView</name>
    <message>
        <source>AI Captioning</source>
        <translation>Leyendas con IA</translation>
    </message>
    <message>
        <source>Captioning…</source>
        <translation>Generando leyendas…</translation>
    </message>
    <message numerus="yes">
        <source>%n item remaining</source>
        <comment>%n items remaining</comment>
        <translation>
            <numerusform>Queda %n elemento</numerusform>
            <numerusform>Quedan %n elementos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageItem</name>
    <message>
        <source>The downloaded file could not be saved</source>
        <translation>No se pudo guardar el archivo descargado</translation>
    </message>
    <message>
        <source>Failed to rename file</source>
        <translation>No se pudo cambiar el nombre del archivo</translation>
    </message>
    <message>
        <source>missed file: %1</source>
        <translation>archivo que falta: %1</translation>
    </message>
    <message>
        <source>unable to load file: %1</source>
        <translation>no se puede cargar el archivo: %1</translation>
    </message>
    <message>
        <source>The address gave something other than the file</source>
        <translation>La dirección devolvió otra cosa en lugar del archivo</translation>
    </message>
</context>
<context>
    <name>ImageQueueView</name>
    <message>
        <source>No active project</source>
        <translation>No hay ningún proyecto activo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Cancelar todo</translation>
    </message>
</context>
<context>
    <name>ImageTaggingSubsystem</name>
    <message>
        <source>Tagging timed out.</source>
        <translation>Se agotó el tiempo de espera del etiquetado.</translation>
    </message>
    <message>
        <source>AI tagging complete</source>
        <translation>Etiquetado con IA completado</translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) tagged</source>
        <translation>
            <numerusform>%n imagen etiquetada</numerusform>
            <numerusform>%n imágenes etiquetadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not find tags for the image.</source>
        <translation>No se encontraron etiquetas para la imagen.</translation>
    </message>
</context>
<context>
    <name>ImageTaggingView</name>
    <message>
        <source>AI Tagging</source>
        <translation>Etiquetado con IA</translation>
    </message>
    <message>
        <source>Tagging…</source>
        <translation>Etiquetando…</translation>
    </message>
    <message numerus="yes">
        <source>%n image remaining</source>
        <comment>%n images remaining</comment>
        <translation>
            <numerusform>Queda %n imagen</numerusform>
            <numerusform>Quedan %n imágenes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemCreationState</name>
    <message>
        <source>Create Item</source>
        <translation>Crear elemento</translation>
    </message>
</context>
<context>
    <name>LineItem</name>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Circle Filled</source>
        <translation>Círculo relleno</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Diamond Filled</source>
        <translation>Rombo relleno</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Arrow Opened</source>
        <translation>Flecha abierta</translation>
    </message>
    <message>
        <source>Arrow Filled</source>
        <translation>Flecha rellena</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Barra</translation>
    </message>
    <message>
        <source>Crows Foot (One)</source>
        <translation>Pata de gallo (uno)</translation>
    </message>
    <message>
        <source>Crows Foot (Many)</source>
        <translation>Pata de gallo (muchos)</translation>
    </message>
    <message>
        <source>Crows Foot (One+Many)</source>
        <translation>Pata de gallo (uno+muchos)</translation>
    </message>
</context>
<context>
    <name>LinkPreviewFetcher</name>
    <message>
        <source>Unsupported URL</source>
        <translation>URL no compatible</translation>
    </message>
    <message>
        <source>The page did not answer in the time allowed</source>
        <translation>La página no respondió en el tiempo permitido</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Invalid language code: %1</source>
        <translation>Código de idioma no válido: %1</translation>
    </message>
    <message>
        <source>Failed to load translation file: %1</source>
        <translation>No se pudo cargar el archivo de traducción: %1</translation>
    </message>
    <message>
        <source>Failed to install translator for language: %1</source>
        <translation>No se pudo instalar el traductor para el idioma: %1</translation>
    </message>
    <message>
        <source>Failed to switch language</source>
        <translation>No se pudo cambiar el idioma</translation>
    </message>
</context>
<context>
    <name>NoteEditorWindow</name>
    <message>
        <source>%1 (Read-only)</source>
        <translation>%1 (solo lectura)</translation>
    </message>
    <message>
        <source>Untitled Note</source>
        <translation>Nota sin título</translation>
    </message>
    <message>
        <source>Note not saved</source>
        <translation>Nota no guardada</translation>
    </message>
    <message>
        <source>The note could not be saved: %1</source>
        <translation>No se pudo guardar la nota: %1</translation>
    </message>
    <message>
        <source>The note could not be saved: %1

Close it and lose the changes?</source>
        <translation>No se pudo guardar la nota: %1

¿Desea cerrarla y perder los cambios?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied, so the note shows it from where it is.</source>
        <translation>No se pudo copiar &quot;%1&quot;, así que la nota lo muestra desde donde está.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied (%2), so the note shows it from where it is.</source>
        <translation>No se pudo copiar &quot;%1&quot; (%2), así que la nota lo muestra desde donde está.</translation>
    </message>
    <message>
        <source>File not copied into the project</source>
        <translation>Archivo no copiado al proyecto</translation>
    </message>
</context>
<context>
    <name>NoteItem</name>
    <message>
        <source>Untitled Note</source>
        <translation>Nota sin título</translation>
    </message>
</context>
<context>
    <name>NoteItemEditor</name>
    <message>
        <source>Edit note</source>
        <translation>Editar nota</translation>
    </message>
</context>
<context>
    <name>PortalPairCreationState</name>
    <message>
        <source>Place portal pair</source>
        <translation>Colocar par de portales</translation>
    </message>
    <message>
        <source>To zoom</source>
        <translation>Para hacer zoom</translation>
    </message>
    <message>
        <source>To pan</source>
        <translation>Para desplazar</translation>
    </message>
    <message>
        <source>Place the second portal</source>
        <translation>Coloque el segundo portal</translation>
    </message>
    <message>
        <source>Place the first portal</source>
        <translation>Coloque el primer portal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create portal pair</source>
        <translation>Crear par de portales</translation>
    </message>
</context>
<context>
    <name>ProgressItem</name>
    <message>
        <source>Working...</source>
        <translation>Procesando...</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>Invalid folder for new project</source>
        <translation>Carpeta no válida para el proyecto nuevo</translation>
    </message>
    <message>
        <source>Cannot create project inside another project</source>
        <translation>No se puede crear un proyecto dentro de otro proyecto</translation>
    </message>
    <message>
        <source>Select New Project Location</source>
        <translation>Seleccione la ubicación del proyecto nuevo</translation>
    </message>
</context>
<context>
    <name>ProjectsPage</name>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Tableros</translation>
    </message>
    <message>
        <source>Toggle sidebar</source>
        <translation>Mostrar u ocultar la barra lateral</translation>
    </message>
    <message>
        <source>Search Boards...</source>
        <translation>Buscar tableros...</translation>
    </message>
    <message>
        <source>Reload boards</source>
        <translation>Recargar tableros</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>Añadir categoría</translation>
    </message>
    <message>
        <source>Open existing board</source>
        <translation>Abrir tablero existente</translation>
    </message>
    <message>
        <source>Open selected boards</source>
        <translation>Abrir tableros seleccionados</translation>
    </message>
    <message>
        <source>Right click to pick an image</source>
        <translation>Haga clic derecho para elegir una imagen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Rename Project</source>
        <translation>Cambiar nombre del proyecto</translation>
    </message>
    <message>
        <source>Type new project name</source>
        <translation>Escriba el nuevo nombre del proyecto</translation>
    </message>
    <message>
        <source>Failed to parse project file: %1</source>
        <translation>No se pudo analizar el archivo del proyecto: %1</translation>
    </message>
    <message>
        <source>Failed to save the thumbnail.</source>
        <translation>No se pudo guardar la miniatura.</translation>
    </message>
    <message>
        <source>Delete Projects</source>
        <translation>Eliminar proyectos</translation>
    </message>
    <message>
        <source>Are you sure you want to move the selected projects to trash?</source>
        <translation>¿Seguro que desea mover los proyectos seleccionados a la papelera?</translation>
    </message>
    <message>
        <source>Your system does not support trash. Delete project permanently?</source>
        <translation>Su sistema no admite la papelera. ¿Desea eliminar el proyecto de forma permanente?</translation>
    </message>
    <message>
        <source>Delete Project Permanently</source>
        <translation>Eliminar proyecto de forma permanente</translation>
    </message>
    <message>
        <source>Failed to move project to trash</source>
        <translation>No se pudo mover el proyecto a la papelera</translation>
    </message>
    <message>
        <source>Failed to delete project</source>
        <translation>No se pudo eliminar el proyecto</translation>
    </message>
    <message>
        <source>Failed to create project folder: %1</source>
        <translation>No se pudo crear la carpeta del proyecto: %1</translation>
    </message>
    <message>
        <source>Select projects folder</source>
        <translation>Seleccione la carpeta de proyectos</translation>
    </message>
    <message>
        <source>Invalid Projects Folder</source>
        <translation>Carpeta de proyectos no válida</translation>
    </message>
    <message>
        <source>Selected folder is a project. Choose another one</source>
        <translation>La carpeta seleccionada es un proyecto. Elija otra.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete and don&apos;t ask again</source>
        <translation>Eliminar y no volver a preguntar</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation>Eliminar categoría</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the category &apos;%1&apos;?
Projects in this category will become uncategorized.</source>
        <translation>¿Seguro que desea eliminar la categoría &apos;%1&apos;?
Los proyectos de esta categoría quedarán sin categoría.</translation>
    </message>
    <message>
        <source>No categories available</source>
        <translation>No hay categorías disponibles</translation>
    </message>
    <message>
        <source>Add board</source>
        <translation>Añadir tablero</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message>
        <source>Open (Read Only)</source>
        <translation>Abrir (solo lectura)</translation>
    </message>
    <message>
        <source>Pack board...</source>
        <translation>Empaquetar tablero...</translation>
    </message>
    <message>
        <source>Import board...</source>
        <translation>Importar tablero...</translation>
    </message>
    <message>
        <source>Rename project</source>
        <translation>Cambiar nombre del proyecto</translation>
    </message>
    <message>
        <source>Edit thumbnail</source>
        <translation>Editar miniatura</translation>
    </message>
    <message>
        <source>Reveal in File Explorer</source>
        <translation>Mostrar en el explorador de archivos</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Assign to Category</source>
        <translation>Asignar a una categoría</translation>
    </message>
    <message>
        <source>Remove from Category</source>
        <translation>Quitar de la categoría</translation>
    </message>
    <message>
        <source>Remove from Tessary</source>
        <translation>Quitar de Tessary</translation>
    </message>
    <message>
        <source>Delete selected projects</source>
        <translation>Eliminar los proyectos seleccionados</translation>
    </message>
    <message>
        <source>A project name cannot contain a slash.</source>
        <translation>El nombre de un proyecto no puede contener una barra.</translation>
    </message>
    <message>
        <source>Failed to rename project: %1</source>
        <translation>No se pudo cambiar el nombre del proyecto: %1</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
    <message>
        <source>The categories could not be read from %1, so none are shown. The file will be kept as %2 when the categories next change.</source>
        <translation>No se pudieron leer las categorías de %1, así que no se muestra ninguna. El archivo se conservará como %2 la próxima vez que cambien las categorías.</translation>
    </message>
    <message>
        <source>The change to the categories was taken back, because %1 could not be written: %2</source>
        <translation>Se deshizo el cambio de las categorías porque no se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in a tab. Close its tab first.</source>
        <translation>&quot;%1&quot; está abierto en una pestaña. Cierre antes su pestaña.</translation>
    </message>
</context>
<context>
    <name>PropertiesWidget</name>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Alinear</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Organizar</translation>
    </message>
    <message>
        <source>Merge drawings</source>
        <translation>Combinar dibujos</translation>
    </message>
    <message>
        <source>Trim video</source>
        <translation>Acortar vídeo</translation>
    </message>
    <message>
        <source>AI edit</source>
        <translation>Editar con IA</translation>
    </message>
    <message>
        <source>Relink missing file</source>
        <translation>Volver a vincular el archivo que falta</translation>
    </message>
    <message>
        <source>Redownload</source>
        <translation>Volver a descargar</translation>
    </message>
    <message>
        <source>Redownload the missing file from the web</source>
        <translation>Volver a descargar de la web el archivo que falta</translation>
    </message>
    <message>
        <source>Teleport to connected portal</source>
        <translation>Teletransportarse al portal conectado</translation>
    </message>
    <message>
        <source>Update portal zoom (uses current canvas zoom for teleporting)</source>
        <translation>Actualizar el zoom del portal (usa el zoom actual del lienzo al teletransportarse)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Lock item transform</source>
        <translation>Bloquear transformación del elemento</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Editar rótulo</translation>
    </message>
    <message>
        <source>Playback range</source>
        <translation>Intervalo de reproducción</translation>
    </message>
    <message>
        <source>Generate caption</source>
        <translation>Generar leyenda</translation>
    </message>
    <message>
        <source>Generating…</source>
        <translation>Generando…</translation>
    </message>
    <message>
        <source>Edit link</source>
        <translation>Editar enlace</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Choose preview image</source>
        <translation>Elegir imagen de vista previa</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</translation>
    </message>
    <message>
        <source>Toggle Footer</source>
        <translation>Alternar pie de página</translation>
    </message>
    <message>
        <source>Redownload Missing File</source>
        <translation>Volver a descargar el archivo que falta</translation>
    </message>
    <message>
        <source>Failed to redownload the file.</source>
        <translation>No se pudo volver a descargar el archivo.</translation>
    </message>
    <message>
        <source>Toggle Lock</source>
        <translation>Alternar bloqueo</translation>
    </message>
    <message>
        <source>Change arrows left head</source>
        <translation>Cambiar punta izquierda de la flecha</translation>
    </message>
    <message>
        <source>Change arrows right head</source>
        <translation>Cambiar punta derecha de la flecha</translation>
    </message>
    <message>
        <source>Set Images Opacity</source>
        <translation>Establecer opacidad de las imágenes</translation>
    </message>
    <message>
        <source>Set Images Color</source>
        <translation>Establecer color de las imágenes</translation>
    </message>
    <message>
        <source>Set Group Opacity</source>
        <translation>Establecer opacidad del grupo</translation>
    </message>
    <message>
        <source>Set Group Color</source>
        <translation>Establecer color del grupo</translation>
    </message>
    <message>
        <source>Set Gif Opacity</source>
        <translation>Establecer opacidad del GIF</translation>
    </message>
    <message>
        <source>Set Gif Color</source>
        <translation>Establecer color del GIF</translation>
    </message>
    <message>
        <source>Set Video Opacity</source>
        <translation>Establecer opacidad del vídeo</translation>
    </message>
    <message>
        <source>Set Videos Color</source>
        <translation>Establecer color de los vídeos</translation>
    </message>
    <message>
        <source>Set Items Opacity</source>
        <translation>Establecer opacidad de los elementos</translation>
    </message>
    <message>
        <source>Set Items Color</source>
        <translation>Establecer color de los elementos</translation>
    </message>
    <message>
        <source>Set Drawing Color</source>
        <translation>Establecer color del dibujo</translation>
    </message>
    <message>
        <source>Set Corner Radius</source>
        <translation>Establecer radio de las esquinas</translation>
    </message>
    <message>
        <source>Set Border Width</source>
        <translation>Establecer grosor del borde</translation>
    </message>
    <message>
        <source>Set Color</source>
        <translation>Establecer color</translation>
    </message>
    <message>
        <source>Set Border Style</source>
        <translation>Establecer estilo del borde</translation>
    </message>
    <message>
        <source>Reset Item Border</source>
        <translation>Restablecer borde del elemento</translation>
    </message>
    <message>
        <source>Set Color Swatch Color</source>
        <translation>Establecer color de la muestra</translation>
    </message>
    <message>
        <source>Set Color Swatch Format</source>
        <translation>Establecer formato de la muestra</translation>
    </message>
    <message>
        <source>Toggle Color Swatch Caption</source>
        <translation>Alternar leyenda de la muestra</translation>
    </message>
    <message>
        <source>Set Note Color</source>
        <translation>Establecer color de la nota</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>type text...</source>
        <translation>escriba un texto...</translation>
    </message>
    <message>
        <source>Set Label</source>
        <translation>Establecer rótulo</translation>
    </message>
    <message>
        <source>AI Captioning</source>
        <translation>Leyendas con IA</translation>
    </message>
    <message>
        <source>This item has no image to caption.</source>
        <translation>Este elemento no tiene ninguna imagen a la que añadir leyenda.</translation>
    </message>
    <message>
        <source>Rename Audio</source>
        <translation>Cambiar nombre del audio</translation>
    </message>
    <message>
        <source>Enter a display name for the audio file:</source>
        <translation>Escriba un nombre visible para el archivo de audio:</translation>
    </message>
    <message>
        <source>Edit tags</source>
        <translation>Editar etiquetas</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Type tags below. Double click to add new tag, or use context menu</source>
        <translation>Escriba las etiquetas debajo. Haga doble clic para añadir una etiqueta nueva o use el menú contextual</translation>
    </message>
    <message>
        <source>Set tags</source>
        <translation>Establecer etiquetas</translation>
    </message>
    <message>
        <source>AI Tagging</source>
        <translation>Etiquetado con IA</translation>
    </message>
</context>
<context>
    <name>QKeySequenceEdit</name>
    <message>
        <source>Press shortcut</source>
        <translation>Pulse un atajo</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Resizing large images...</source>
        <translation>Cambiando el tamaño de las imágenes grandes...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Audio extracted</source>
        <translation>Audio extraído</translation>
    </message>
    <message>
        <source>Audio saved to %1</source>
        <translation>Audio guardado en %1</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>Extraer audio</translation>
    </message>
    <message>
        <source>Failed to extract audio: %1</source>
        <translation>No se pudo extraer el audio: %1</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Marcar todo</translation>
    </message>
    <message>
        <source>Keep: %1  (%2)</source>
        <translation>Conservar: %1  (%2)</translation>
    </message>
    <message>
        <source>%1  (%2, referenced by %3)</source>
        <translation>%1  (%2, referencias: %3)</translation>
    </message>
    <message>
        <source>Shortcut &apos;%1&apos; is used by %2</source>
        <translation>El atajo &apos;%1&apos; lo usa %2</translation>
    </message>
    <message>
        <source>Keyboard shortcut conflicts</source>
        <translation>Conflictos de atajos de teclado</translation>
    </message>
    <message>
        <source>Open shortcut settings</source>
        <translation>Abrir ajustes de atajos</translation>
    </message>
    <message>
        <source>Download cancelled</source>
        <translation>Descarga cancelada</translation>
    </message>
    <message>
        <source>Only http and https links can be downloaded</source>
        <translation>Solo se pueden descargar enlaces http y https</translation>
    </message>
    <message>
        <source>Resource not found in board content: %1</source>
        <translation>No se encontró el recurso en el contenido del tablero: %1</translation>
    </message>
    <message>
        <source>External resource is missing: %1</source>
        <translation>Falta un recurso externo: %1</translation>
    </message>
    <message>
        <source>Could not resolve a unique name for %1</source>
        <translation>No se pudo obtener un nombre único para %1</translation>
    </message>
    <message>
        <source>Failed to copy resource %1</source>
        <translation>No se pudo copiar el recurso %1</translation>
    </message>
    <message>
        <source>Failed to parse note file, copying as is: %1</source>
        <translation>No se pudo analizar el archivo de nota; se copiará tal cual: %1</translation>
    </message>
    <message>
        <source>Failed to read note file: %1</source>
        <translation>No se pudo leer el archivo de nota: %1</translation>
    </message>
    <message>
        <source>Failed to write note file: %1</source>
        <translation>No se pudo escribir el archivo de nota: %1</translation>
    </message>
    <message>
        <source>Packing %1...</source>
        <translation>Empaquetando %1...</translation>
    </message>
    <message>
        <source>Writing manifest...</source>
        <translation>Escribiendo el manifiesto...</translation>
    </message>
    <message>
        <source>Failed to write the package manifest: %1</source>
        <translation>No se pudo escribir el manifiesto del paquete: %1</translation>
    </message>
    <message>
        <source>Writing board file...</source>
        <translation>Escribiendo el archivo del tablero...</translation>
    </message>
    <message>
        <source>Failed to write the board file: %1</source>
        <translation>No se pudo escribir el archivo del tablero: %1</translation>
    </message>
    <message>
        <source>Failed to write note data: %1</source>
        <translation>No se pudieron escribir los datos de la nota: %1</translation>
    </message>
    <message>
        <source>Failed to create the board package: %1</source>
        <translation>No se pudo crear el paquete del tablero: %1</translation>
    </message>
    <message>
        <source>Packing was canceled</source>
        <translation>Se canceló el empaquetado</translation>
    </message>
    <message>
        <source>Failed to pack file %1: %2</source>
        <translation>No se pudo empaquetar el archivo %1: %2</translation>
    </message>
    <message>
        <source>Failed to finalize the board package: %1</source>
        <translation>No se pudo finalizar el paquete del tablero: %1</translation>
    </message>
    <message>
        <source>Board folder does not exist: %1</source>
        <translation>La carpeta del tablero no existe: %1</translation>
    </message>
    <message>
        <source>No destination file was specified</source>
        <translation>No se especificó ningún archivo de destino</translation>
    </message>
    <message>
        <source>The selected folder is not a valid board (no board file)</source>
        <translation>La carpeta seleccionada no es un tablero válido (no hay archivo de tablero)</translation>
    </message>
    <message>
        <source>The selected folder is not a valid board (no content folder)</source>
        <translation>La carpeta seleccionada no es un tablero válido (no hay carpeta de contenido)</translation>
    </message>
    <message>
        <source>Failed to read the board file: %1</source>
        <translation>No se pudo leer el archivo del tablero: %1</translation>
    </message>
    <message>
        <source>Board package not found: %1</source>
        <translation>No se encontró el paquete del tablero: %1</translation>
    </message>
    <message>
        <source>Failed to open the board package: %1</source>
        <translation>No se pudo abrir el paquete del tablero: %1</translation>
    </message>
    <message>
        <source>The file is not a Tessary board package</source>
        <translation>El archivo no es un paquete de tablero de Tessary</translation>
    </message>
    <message>
        <source>Failed to read the package manifest: %1</source>
        <translation>No se pudo leer el manifiesto del paquete: %1</translation>
    </message>
    <message>
        <source>The manifest is unexpectedly large</source>
        <translation>El manifiesto es inesperadamente grande</translation>
    </message>
    <message>
        <source>The package manifest is corrupted</source>
        <translation>El manifiesto del paquete está dañado</translation>
    </message>
    <message>
        <source>The board package contains too many files</source>
        <translation>El paquete del tablero contiene demasiados archivos</translation>
    </message>
    <message>
        <source>The board package contains an invalid entry</source>
        <translation>El paquete del tablero contiene una entrada no válida</translation>
    </message>
    <message>
        <source>The board package contains an unsafe path: %1</source>
        <translation>El paquete del tablero contiene una ruta no segura: %1</translation>
    </message>
    <message>
        <source>The board package contains a symbolic link, which is not allowed</source>
        <translation>El paquete del tablero contiene un enlace simbólico, lo cual no está permitido</translation>
    </message>
    <message>
        <source>Failed to inspect the board package: %1</source>
        <translation>No se pudo inspeccionar el paquete del tablero: %1</translation>
    </message>
    <message>
        <source>The board package is unexpectedly large</source>
        <translation>El paquete del tablero es inesperadamente grande</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>Failed to write %1</source>
        <translation>No se pudo escribir %1</translation>
    </message>
    <message>
        <source>Import was canceled</source>
        <translation>Se canceló la importación</translation>
    </message>
    <message>
        <source>The board package has no board file</source>
        <translation>El paquete del tablero no tiene archivo de tablero</translation>
    </message>
    <message>
        <source>The board package has no content folder</source>
        <translation>El paquete del tablero no tiene carpeta de contenido</translation>
    </message>
    <message>
        <source>The destination folder is not empty: %1</source>
        <translation>La carpeta de destino no está vacía: %1</translation>
    </message>
    <message>
        <source>Failed to create the destination folder: %1</source>
        <translation>No se pudo crear la carpeta de destino: %1</translation>
    </message>
    <message>
        <source>Failed to finalize the import: %1</source>
        <translation>No se pudo finalizar la importación: %1</translation>
    </message>
    <message>
        <source>The part of Tessary that reads and writes zip archives is missing</source>
        <translation>Falta el componente de Tessary que lee y escribe archivos zip</translation>
    </message>
    <message>
        <source>The entry is larger than it claims to be</source>
        <translation>La entrada es más grande de lo que indica</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>Icono:</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Nueva categoría</translation>
    </message>
    <message>
        <source>Untitled Note</source>
        <translation>Nota sin título</translation>
    </message>
    <message>
        <source>Set Visibility</source>
        <translation>Establecer visibilidad</translation>
    </message>
    <message>
        <source>Failed to finalize the board package %1: %2</source>
        <translation>No se pudo finalizar el paquete del tablero %1: %2</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Failed to create the destination folder %1: %2</source>
        <translation>No se pudo crear la carpeta de destino %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate file(s) (%1) found. Selected files will be moved to trash and all board references updated to the kept file. File removal is not undoable! Only files inside this board&apos;s content folder are scanned; files referenced outside it are never modified or removed.</source>
        <translation>
            <numerusform>Se encontró %n archivo duplicado (%1). Los archivos seleccionados se moverán a la papelera y todas las referencias del tablero se actualizarán al archivo conservado. ¡La eliminación de archivos no se puede deshacer! Solo se examinan los archivos de la carpeta de contenido de este tablero; los archivos a los que se hace referencia fuera de ella nunca se modifican ni se eliminan.</numerusform>
            <numerusform>Se encontraron %n archivos duplicados (%1). Los archivos seleccionados se moverán a la papelera y todas las referencias del tablero se actualizarán al archivo conservado. ¡La eliminación de archivos no se puede deshacer! Solo se examinan los archivos de la carpeta de contenido de este tablero; los archivos a los que se hace referencia fuera de ella nunca se modifican ni se eliminan.</numerusform>
        </translation>
    </message>
    <message>
        <source>The download did not end in the time allowed</source>
        <translation>La descarga no terminó en el tiempo permitido</translation>
    </message>
    <message>
        <source>References are counted on the open boards only: a board that is not open may use these files too.</source>
        <translation>Las referencias se cuentan solo en los tableros abiertos: un tablero que no está abierto también puede usar estos archivos.</translation>
    </message>
    <message>
        <source>Resource in board content is not a regular file: %1</source>
        <translation>El recurso del contenido del tablero no es un archivo normal: %1</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
</context>
<context>
    <name>ScriptCompletion</name>
    <message>
        <source>local variable</source>
        <translation>variable local</translation>
    </message>
    <message>
        <source>Optional filter table: uid, type, labelContains, tag or tags.</source>
        <translation>Tabla de filtro opcional: uid, type, labelContains, tag o tags.</translation>
    </message>
    <message>
        <source>File paths, or a single path.</source>
        <translation>Rutas de archivo o una sola ruta.</translation>
    </message>
    <message>
        <source>Arrangement mode: bfdw, bfdh, mer, added_date, file_creation_date, file_modification_date or file_name.</source>
        <translation>Modo de organización: bfdw, bfdh, mer, added_date, file_creation_date, file_modification_date o file_name.</translation>
    </message>
    <message>
        <source>Items or UIDs. An empty list clears the selection.</source>
        <translation>Elementos o UID. Una lista vacía borra la selección.</translation>
    </message>
    <message>
        <source>Board id from boards.list().</source>
        <translation>Id. del tablero devuelto por boards.list().</translation>
    </message>
    <message>
        <source>Stable action id from actions.list().</source>
        <translation>Id. estable de la acción devuelto por actions.list().</translation>
    </message>
    <message>
        <source>Form description table: title, text and fields.</source>
        <translation>Tabla de descripción del formulario: title, text y fields.</translation>
    </message>
    <message>
        <source>Text to search for.</source>
        <translation>Texto que se buscará.</translation>
    </message>
    <message>
        <source>Horizontal scene offset or position.</source>
        <translation>Desplazamiento o posición horizontal en la escena.</translation>
    </message>
    <message>
        <source>Vertical scene offset or position.</source>
        <translation>Desplazamiento o posición vertical en la escena.</translation>
    </message>
    <message>
        <source>Scene point table or another item handle.</source>
        <translation>Tabla de punto de escena u otra referencia de elemento.</translation>
    </message>
    <message>
        <source>Capture options: maxSize and format.</source>
        <translation>Opciones de captura: maxSize y format.</translation>
    </message>
    <message>
        <source>Luau builtin.</source>
        <translation>Integrado en Luau.</translation>
    </message>
    <message>
        <source>Shows a form built from a data table and returns a Future that resolves to a table keyed by field key, or nil when cancelled.</source>
        <translation>Muestra un formulario creado a partir de una tabla de datos y devuelve un Future que se resuelve en una tabla indexada por la clave de cada campo, o en nil si se cancela.</translation>
    </message>
    <message>
        <source>Field types: string, int, float, bool and choice. Optional keys: placeholder (string), min/max (numbers), values (string list for choice) and a 1-based default index for choice fields.</source>
        <translation>Tipos de campo: string, int, float, bool y choice. Claves opcionales: placeholder (cadena), min/max (números), values (lista de cadenas para choice) y un índice predeterminado, empezando por 1, para los campos choice.</translation>
    </message>
    <message>
        <source>builtin</source>
        <translation>función integrada</translation>
    </message>
    <message>
        <source>Tessary API</source>
        <translation>API de Tessary</translation>
    </message>
    <message>
        <source>Entry point of the Tessary scripting API. All application access goes through this table.</source>
        <translation>Punto de entrada de la API de scripts de Tessary. Todo el acceso a la aplicación pasa por esta tabla.</translation>
    </message>
    <message>
        <source>Open boards</source>
        <translation>Tableros abiertos</translation>
    </message>
    <message>
        <source>Open boards. Use boards.active() for the focused board and boards.list() for all.</source>
        <translation>Tableros abiertos. Use boards.active() para el tablero activo y boards.list() para todos.</translation>
    </message>
    <message>
        <source>Current selection</source>
        <translation>Selección actual</translation>
    </message>
    <message>
        <source>The current board selection. Changes are reflected on the canvas immediately.</source>
        <translation>La selección actual del tablero. Los cambios se reflejan en el lienzo de inmediato.</translation>
    </message>
    <message>
        <source>Canvas items</source>
        <translation>Elementos del lienzo</translation>
    </message>
    <message>
        <source>Canvas items: query, import, create, delete, group, duplicate and arrange.</source>
        <translation>Elementos del lienzo: consultar, importar, crear, eliminar, agrupar, duplicar y organizar.</translation>
    </message>
    <message>
        <source>Application actions</source>
        <translation>Acciones de la aplicación</translation>
    </message>
    <message>
        <source>Application actions. run() triggers an action by its stable id.</source>
        <translation>Acciones de la aplicación. run() ejecuta una acción por su identificador estable.</translation>
    </message>
    <message>
        <source>Undo stack</source>
        <translation>Pila de deshacer</translation>
    </message>
    <message>
        <source>Undo access. A whole script run is already one undo step; begin()/commit() group explicitly.</source>
        <translation>Acceso a deshacer. Una ejecución completa del script ya es un solo paso de deshacer; begin()/commit() agrupan de forma explícita.</translation>
    </message>
    <message>
        <source>Event subscriptions</source>
        <translation>Suscripciones a eventos</translation>
    </message>
    <message>
        <source>Board events for plugins. Events are only available to installed plugins, not to transient console scripts.</source>
        <translation>Eventos del tablero para complementos. Los eventos solo están disponibles para los complementos instalados, no para los scripts temporales de la consola.</translation>
    </message>
    <message>
        <source>Deferred callbacks</source>
        <translation>Llamadas diferidas</translation>
    </message>
    <message>
        <source>Deferred callbacks. Only available to installed plugins.</source>
        <translation>Llamadas diferidas. Solo disponible para los complementos instalados.</translation>
    </message>
    <message>
        <source>Plugin storage</source>
        <translation>Almacenamiento del complemento</translation>
    </message>
    <message>
        <source>Per-plugin JSON storage. Only available to installed plugins.</source>
        <translation>Almacenamiento JSON por complemento. Solo disponible para los complementos instalados.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Read and write allowlisted preferences.</source>
        <translation>Leer y escribir las preferencias permitidas.</translation>
    </message>
    <message>
        <source>Current project</source>
        <translation>Proyecto actual</translation>
    </message>
    <message>
        <source>The current project folder and save operations.</source>
        <translation>La carpeta del proyecto actual y las operaciones de guardado.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Portapapeles</translation>
    </message>
    <message>
        <source>Copy, cut and paste the current selection.</source>
        <translation>Copiar, cortar y pegar la selección actual.</translation>
    </message>
    <message>
        <source>Image helper</source>
        <translation>Utilidad de imágenes</translation>
    </message>
    <message>
        <source>Render item thumbnails to base64 images for reports or external tools.</source>
        <translation>Renderizar miniaturas de elementos como imágenes base64 para informes o herramientas externas.</translation>
    </message>
    <message>
        <source>Tessary application version.</source>
        <translation>Versión de la aplicación Tessary.</translation>
    </message>
    <message>
        <source>Scripting API version.</source>
        <translation>Versión de la API de scripts.</translation>
    </message>
    <message>
        <source>Search the active board and return matching items and actions.</source>
        <translation>Buscar en el tablero activo y devolver los elementos y acciones que coincidan.</translation>
    </message>
    <message>
        <source>Write a message to the script output.</source>
        <translation>Escribir un mensaje en la salida del script.</translation>
    </message>
    <message>
        <source>Show a transient notification in Tessary.</source>
        <translation>Mostrar una notificación temporal en Tessary.</translation>
    </message>
    <message>
        <source>Returns the focused board, or nil when no board is open.</source>
        <translation>Devuelve el tablero activo, o nil si no hay ningún tablero abierto.</translation>
    </message>
    <message>
        <source>Returns every open board.</source>
        <translation>Devuelve todos los tableros abiertos.</translation>
    </message>
    <message>
        <source>Switches to the open board with the given id. Use boards.list() to enumerate ids.</source>
        <translation>Cambia al tablero abierto con el identificador indicado. Use boards.list() para obtener los identificadores.</translation>
    </message>
    <message>
        <source>User input</source>
        <translation>Entrada del usuario</translation>
    </message>
    <message>
        <source>Asks the user for primitive values. form() shows a modal form and returns a Future; call :await() to get the values.</source>
        <translation>Pide al usuario valores simples. form() muestra un formulario modal y devuelve un Future; llame a :await() para obtener los valores.</translation>
    </message>
    <message>
        <source>Returns the selected items as handles.</source>
        <translation>Devuelve los elementos seleccionados como referencias.</translation>
    </message>
    <message>
        <source>Returns the UIDs of the selected items.</source>
        <translation>Devuelve los UID de los elementos seleccionados.</translation>
    </message>
    <message>
        <source>Replaces the selection with the given items or UIDs. An empty list clears it.</source>
        <translation>Sustituye la selección por los elementos o UID indicados. Una lista vacía la borra.</translation>
    </message>
    <message>
        <source>Deselects every item on the active board.</source>
        <translation>Deselecciona todos los elementos del tablero activo.</translation>
    </message>
    <message>
        <source>Adds items to the current selection.</source>
        <translation>Añade elementos a la selección actual.</translation>
    </message>
    <message>
        <source>Removes items from the current selection.</source>
        <translation>Quita elementos de la selección actual.</translation>
    </message>
    <message>
        <source>Items API.</source>
        <translation>API de elementos.</translation>
    </message>
    <message>
        <source>Filters items by uid, type, labelContains and tag(s).</source>
        <translation>Filtra elementos por uid, type, labelContains y tag o tags.</translation>
    </message>
    <message>
        <source>Imports files from disk. Options: x, y and spread.</source>
        <translation>Importa archivos del disco. Opciones: x, y, spread.</translation>
    </message>
    <message>
        <source>Groups items into a new group item.</source>
        <translation>Agrupa elementos en un nuevo elemento de grupo.</translation>
    </message>
    <message>
        <source>Actions API.</source>
        <translation>API de acciones.</translation>
    </message>
    <message>
        <source>Triggers an application action by id.</source>
        <translation>Ejecuta una acción de la aplicación por su identificador.</translation>
    </message>
    <message>
        <source>Assigns a shortcut to an action and stores it in preferences.</source>
        <translation>Asigna un atajo a una acción y lo guarda en las preferencias.</translation>
    </message>
    <message>
        <source>Undo stack operation.</source>
        <translation>Operación de la pila de deshacer.</translation>
    </message>
    <message>
        <source>Subscribes to a board event (plugins only).</source>
        <translation>Se suscribe a un evento del tablero (solo complementos).</translation>
    </message>
    <message>
        <source>Runs a callback later (plugins only).</source>
        <translation>Ejecuta una función más tarde (solo complementos).</translation>
    </message>
    <message>
        <source>Per-plugin JSON storage (plugins only).</source>
        <translation>Almacenamiento JSON por complemento (solo complementos).</translation>
    </message>
    <message>
        <source>Reads an allowlisted preference.</source>
        <translation>Lee una preferencia permitida.</translation>
    </message>
    <message>
        <source>Writes an allowlisted preference.</source>
        <translation>Escribe una preferencia permitida.</translation>
    </message>
    <message>
        <source>Project information and save.</source>
        <translation>Información del proyecto y guardado.</translation>
    </message>
    <message>
        <source>Clipboard operation.</source>
        <translation>Operación del portapapeles.</translation>
    </message>
    <message>
        <source>Renders an item to a base64 JPEG or PNG. Options: maxSize and format.</source>
        <translation>Renderiza un elemento como JPEG o PNG en base64. Opciones: maxSize y format.</translation>
    </message>
    <message>
        <source>Clockwise rotation in degrees, in scene space. Assigning it rotates around the item&apos;s visual center.</source>
        <translation>Rotación en sentido horario, en grados, en el espacio de la escena. Al asignarla, el elemento gira alrededor de su centro visual.</translation>
    </message>
    <message>
        <source>Uniform scale in scene space. Assigning it scales around the item&apos;s visual center. Text items resize through width/height instead of keeping a scale.</source>
        <translation>Escala uniforme en el espacio de la escena. Al asignarla, el elemento se escala alrededor de su centro visual. Los elementos de texto cambian de tamaño mediante width/height en lugar de conservar una escala.</translation>
    </message>
    <message>
        <source>Moves the item by a scene-space offset.</source>
        <translation>Mueve el elemento según un desplazamiento en el espacio de la escena.</translation>
    </message>
    <message>
        <source>Moves the item&apos;s scene origin to x, y.</source>
        <translation>Mueve el origen del elemento en la escena a x, y.</translation>
    </message>
    <message>
        <source>Rotates the item clockwise around its center.</source>
        <translation>Gira el elemento en sentido horario alrededor de su centro.</translation>
    </message>
    <message>
        <source>Rotates around a scene point or another item&apos;s visual center. The rotation is relative.</source>
        <translation>Gira alrededor de un punto de la escena o del centro visual de otro elemento. La rotación es relativa.</translation>
    </message>
    <message>
        <source>Scales the item uniformly around its center.</source>
        <translation>Escala el elemento de forma uniforme alrededor de su centro.</translation>
    </message>
    <message>
        <source>Scales around a scene point or another item&apos;s visual center. The factor is relative.</source>
        <translation>Escala alrededor de un punto de la escena o del centro visual de otro elemento. El factor es relativo.</translation>
    </message>
    <message>
        <source>handle property</source>
        <translation>propiedad de referencia</translation>
    </message>
    <message>
        <source>Item or board property.</source>
        <translation>Propiedad de elemento o tablero.</translation>
    </message>
    <message>
        <source>handle method</source>
        <translation>método de referencia</translation>
    </message>
    <message>
        <source>Item or board method.</source>
        <translation>Método de elemento o tablero.</translation>
    </message>
    <message>
        <source>Items or UIDs to add. An empty list leaves the selection as it is.</source>
        <translation>Elementos o UID que añadir. Una lista vacía deja la selección como está.</translation>
    </message>
    <message>
        <source>Items or UIDs to remove. An empty list leaves the selection as it is.</source>
        <translation>Elementos o UID que quitar. Una lista vacía deja la selección como está.</translation>
    </message>
</context>
<context>
    <name>ScriptConsoleWindow</name>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opcional</translation>
    </message>
    <message>
        <source>Returns</source>
        <translation>Devuelve</translation>
    </message>
    <message>
        <source>Tag selection</source>
        <translation>Etiquetar selección</translation>
    </message>
    <message>
        <source>Find by tag</source>
        <translation>Buscar por etiqueta</translation>
    </message>
    <message>
        <source>Arrange selection</source>
        <translation>Organizar selección</translation>
    </message>
    <message>
        <source>Group selection</source>
        <translation>Agrupar selección</translation>
    </message>
    <message>
        <source>Import media</source>
        <translation>Importar multimedia</translation>
    </message>
    <message>
        <source>Board report</source>
        <translation>Informe del tablero</translation>
    </message>
    <message>
        <source>Capture thumbnails</source>
        <translation>Capturar miniaturas</translation>
    </message>
    <message>
        <source>Wait for media</source>
        <translation>Esperar a los archivos multimedia</translation>
    </message>
    <message>
        <source>Ask for input</source>
        <translation>Pedir datos</translation>
    </message>
    <message>
        <source>Transform selection</source>
        <translation>Transformar selección</translation>
    </message>
    <message>
        <source>Transform around a point</source>
        <translation>Transformar alrededor de un punto</translation>
    </message>
    <message>
        <source>Duplicate grid</source>
        <translation>Duplicar en cuadrícula</translation>
    </message>
    <message>
        <source>Align and distribute</source>
        <translation>Alinear y distribuir</translation>
    </message>
    <message>
        <source>Batch edit labels</source>
        <translation>Editar rótulos en lote</translation>
    </message>
    <message>
        <source>Layer order</source>
        <translation>Orden de capas</translation>
    </message>
    <message>
        <source>Create items</source>
        <translation>Crear elementos</translation>
    </message>
    <message>
        <source>Boards and projects</source>
        <translation>Tableros y proyectos</translation>
    </message>
    <message>
        <source>Search and filter</source>
        <translation>Buscar y filtrar</translation>
    </message>
    <message>
        <source>Clipboard workflow</source>
        <translation>Flujo con el portapapeles</translation>
    </message>
    <message>
        <source>Plugin events and storage</source>
        <translation>Eventos y almacenamiento de complementos</translation>
    </message>
    <message>
        <source>Safe script errors</source>
        <translation>Errores de script controlados</translation>
    </message>
    <message>
        <source>Ungroup selection</source>
        <translation>Desagrupar selección</translation>
    </message>
    <message>
        <source>One undo step</source>
        <translation>Un solo paso de deshacer</translation>
    </message>
    <message>
        <source>Actions and settings</source>
        <translation>Acciones y ajustes</translation>
    </message>
</context>
<context>
    <name>ScriptDocument</name>
    <message>
        <source>Could not open %1</source>
        <translation>No se pudo abrir %1</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>No se pudo escribir %1</translation>
    </message>
    <message>
        <source>It is not UTF-8 text, the only kind the console reads and writes.</source>
        <translation>No es texto UTF-8, el único tipo que la consola lee y escribe.</translation>
    </message>
    <message>
        <source>It is larger than the %1 MB that the console opens.</source>
        <translation>Es más grande que los %1 MB que abre la consola.</translation>
    </message>
</context>
<context>
    <name>ScriptingApi</name>
    <message>
        <source>Input field &apos;%1&apos; must have a non-empty &apos;values&apos; list.</source>
        <translation>El campo de entrada &apos;%1&apos; debe tener una lista &apos;values&apos; que no esté vacía.</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; has too many values (maximum 256).</source>
        <translation>El campo de entrada &apos;%1&apos; tiene demasiados valores (máximo 256).</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; values must be strings.</source>
        <translation>Los valores del campo de entrada &apos;%1&apos; deben ser cadenas.</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; default index %2 is out of range.</source>
        <translation>El índice predeterminado %2 del campo de entrada &apos;%1&apos; está fuera del intervalo.</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; default &apos;%2&apos; is not in its values.</source>
        <translation>El valor predeterminado &apos;%2&apos; del campo de entrada &apos;%1&apos; no figura entre sus valores.</translation>
    </message>
    <message>
        <source>An input field is missing its key.</source>
        <translation>A un campo de entrada le falta la clave.</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; has an unsupported type &apos;%2&apos;. Use string, int, float, bool or choice.</source>
        <translation>El campo de entrada &apos;%1&apos; tiene un tipo no compatible &apos;%2&apos;. Use string, int, float, bool o choice.</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; is duplicated.</source>
        <translation>El campo de entrada &apos;%1&apos; está duplicado.</translation>
    </message>
    <message>
        <source>An input form cannot have more than 64 fields.</source>
        <translation>Un formulario de entrada no puede tener más de 64 campos.</translation>
    </message>
    <message>
        <source>Input form field #%1 must be a table.</source>
        <translation>El campo #%1 del formulario de entrada debe ser una tabla.</translation>
    </message>
    <message>
        <source>Input form &apos;fields&apos; must contain tables keyed by field name.</source>
        <translation>El valor &apos;fields&apos; del formulario de entrada debe contener tablas indexadas por nombre de campo.</translation>
    </message>
    <message>
        <source>tessary.input.form expects a table with title, text and fields.</source>
        <translation>tessary.input.form espera una tabla con title, text y fields.</translation>
    </message>
    <message>
        <source>Input form &apos;fields&apos; must be a table.</source>
        <translation>El valor &apos;fields&apos; del formulario de entrada debe ser una tabla.</translation>
    </message>
    <message>
        <source>Move distance must be finite.</source>
        <translation>La distancia de desplazamiento debe ser finita.</translation>
    </message>
    <message>
        <source>Target position must be finite.</source>
        <translation>La posición de destino debe ser finita.</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; must be a finite number.</source>
        <translation>La propiedad &apos;%1&apos; debe ser un número finito.</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; must hold finite numbers.</source>
        <translation>La propiedad &apos;%1&apos; debe contener números finitos.</translation>
    </message>
    <message>
        <source>Item has an invalid scale.</source>
        <translation>El elemento tiene una escala no válida.</translation>
    </message>
    <message>
        <source>Rotation must be a finite number.</source>
        <translation>La rotación debe ser un número finito.</translation>
    </message>
    <message>
        <source>Scale factor must be a finite number greater than zero.</source>
        <translation>El factor de escala debe ser un número finito mayor que cero.</translation>
    </message>
    <message>
        <source>Point must be finite.</source>
        <translation>El punto debe ser finito.</translation>
    </message>
    <message>
        <source>Point must be a table with numeric x and y, or an item.</source>
        <translation>El punto debe ser una tabla con x e y numéricos, o un elemento.</translation>
    </message>
    <message>
        <source>Unknown arrangement mode &apos;%1&apos;; use %2.</source>
        <translation>Modo de organización desconocido &apos;%1&apos;; use %2.</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; is out of range.</source>
        <translation>La propiedad &apos;%1&apos; está fuera del intervalo.</translation>
    </message>
    <message>
        <source>The item would be moved or scaled out of the range a board can hold.</source>
        <translation>El elemento se movería o escalaría fuera del intervalo que admite un tablero.</translation>
    </message>
    <message>
        <source>Colour channels r, g, b and a must be numbers from 0 to 255.</source>
        <translation>Los canales de color r, g, b y a deben ser números de 0 a 255.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour.</source>
        <translation>&apos;%1&apos; no es un color.</translation>
    </message>
    <message>
        <source>Spacing must be a number from %1 to %2.</source>
        <translation>El espaciado debe ser un número de %1 a %2.</translation>
    </message>
    <message>
        <source>%1 is a folder: import the files in it instead.</source>
        <translation>%1 es una carpeta: importe en su lugar los archivos que contiene.</translation>
    </message>
    <message>
        <source>Unknown alignment &apos;%1&apos;; use %2.</source>
        <translation>Alineación desconocida &apos;%1&apos;; use %2.</translation>
    </message>
    <message>
        <source>Unknown orientation &apos;%1&apos;; use %2.</source>
        <translation>Orientación desconocida &apos;%1&apos;; use %2.</translation>
    </message>
    <message>
        <source>%1 was not imported: a board does not take this kind of file.</source>
        <translation>%1 no se importó: un tablero no admite este tipo de archivo.</translation>
    </message>
    <message>
        <source>%1 was not imported: it does not exist.</source>
        <translation>%1 no se importó: no existe.</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; must name a file of a kind this item shows.</source>
        <translation>La propiedad &apos;%1&apos; debe nombrar un archivo de un tipo que este elemento muestre.</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Start searching...</source>
        <translation>Empiece a buscar...</translation>
    </message>
</context>
<context>
    <name>SearchLineEdit</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>SvgItem</name>
    <message>
        <source>The drawing could not be saved</source>
        <translation>No se pudo guardar el dibujo</translation>
    </message>
</context>
<context>
    <name>TabSwitcherPopup</name>
    <message>
        <source>Open boards</source>
        <translation>Tableros abiertos</translation>
    </message>
</context>
<context>
    <name>TessaryApplication</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Checker</source>
        <translation>Damero</translation>
    </message>
    <message>
        <source>Canvas background type</source>
        <translation>Tipo de fondo del lienzo</translation>
    </message>
    <message>
        <source>Use with caution, as this setting affects canvas performance. None is fastest</source>
        <translation>Úselo con precaución: este ajuste afecta al rendimiento del lienzo. Ninguno es la opción más rápida</translation>
    </message>
    <message>
        <source>Draw borders</source>
        <translation>Dibujar bordes</translation>
    </message>
    <message>
        <source>Draw borders around images, pdfs, videos and gifs</source>
        <translation>Dibujar bordes alrededor de imágenes, PDF, vídeos y GIF</translation>
    </message>
    <message>
        <source>Image border color</source>
        <translation>Color del borde de las imágenes</translation>
    </message>
    <message>
        <source>Border color for image items</source>
        <translation>Color del borde de los elementos de imagen</translation>
    </message>
    <message>
        <source>GIF border color</source>
        <translation>Color del borde de los GIF</translation>
    </message>
    <message>
        <source>Border color for GIF items</source>
        <translation>Color del borde de los elementos GIF</translation>
    </message>
    <message>
        <source>Video border color</source>
        <translation>Color del borde de los vídeos</translation>
    </message>
    <message>
        <source>Border color for video items</source>
        <translation>Color del borde de los elementos de vídeo</translation>
    </message>
    <message>
        <source>PDF border color</source>
        <translation>Color del borde de los PDF</translation>
    </message>
    <message>
        <source>Border color for PDF items</source>
        <translation>Color del borde de los elementos PDF</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>Grosor del borde</translation>
    </message>
    <message>
        <source>Width of the media item borders in pixels</source>
        <translation>Grosor de los bordes de los elementos multimedia en píxeles</translation>
    </message>
    <message>
        <source>Draw group borders</source>
        <translation>Dibujar bordes de grupo</translation>
    </message>
    <message>
        <source>Draw borders around groups</source>
        <translation>Dibujar bordes alrededor de los grupos</translation>
    </message>
    <message>
        <source>Show icons in menus</source>
        <translation>Mostrar iconos en los menús</translation>
    </message>
    <message>
        <source>Show icons next to menu items. This requires app restart.</source>
        <translation>Mostrar iconos junto a los elementos de menú. Requiere reiniciar la aplicación.</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediano</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Seek slider size</source>
        <translation>Tamaño de la barra de reproducción</translation>
    </message>
    <message>
        <source>How wide seek slider is, wider - more accurate scrubbing</source>
        <translation>Ancho de la barra de reproducción: cuanto más ancha, más preciso es el desplazamiento</translation>
    </message>
    <message>
        <source>Use dedicated panel for playback controls</source>
        <translation>Usar un panel propio para los controles de reproducción</translation>
    </message>
    <message>
        <source>Show playback controls for videos, gifs, pdfs and audio in a separate panel below the selection instead of inside the properties panel</source>
        <translation>Mostrar los controles de reproducción de vídeos, GIF, PDF y audio en un panel aparte debajo de la selección, en lugar de dentro del panel de propiedades</translation>
    </message>
    <message>
        <source>Auto-hide properties panel</source>
        <translation>Ocultar automáticamente el panel de propiedades</translation>
    </message>
    <message>
        <source>Hide the properties panel and the playback controls after the mouse is not moved for the configured time.</source>
        <translation>Ocultar el panel de propiedades y los controles de reproducción cuando el ratón no se mueve durante el tiempo configurado.</translation>
    </message>
    <message>
        <source>Auto-hide delay (in seconds)</source>
        <translation>Retraso de ocultación automática (segundos)</translation>
    </message>
    <message>
        <source>Seconds of stationary mouse before the properties panel is hidden</source>
        <translation>Segundos con el ratón inmóvil antes de ocultar el panel de propiedades</translation>
    </message>
    <message>
        <source>Resize border width</source>
        <translation>Grosor del borde de cambio de tamaño</translation>
    </message>
    <message>
        <source>Width of the resize border when window is in frameless mode</source>
        <translation>Grosor del borde para cambiar el tamaño cuando la ventana está en modo sin marco</translation>
    </message>
    <message>
        <source>Move window threshold</source>
        <translation>Umbral para mover la ventana</translation>
    </message>
    <message>
        <source>Threshold in pixels when to start moving window after click</source>
        <translation>Umbral en píxeles a partir del cual la ventana empieza a moverse tras hacer clic</translation>
    </message>
    <message>
        <source>Keep top bar in frameless mode</source>
        <translation>Mantener la barra superior en modo sin marco</translation>
    </message>
    <message>
        <source>Keep top bar visible when window is in frameless mode</source>
        <translation>Mantener visible la barra superior cuando la ventana está en modo sin marco</translation>
    </message>
    <message>
        <source>Title bar auto hide</source>
        <translation>Ocultar automáticamente la barra de título</translation>
    </message>
    <message>
        <source>Automatically hide title bar when mouse is not near it</source>
        <translation>Ocultar automáticamente la barra de título cuando el ratón no está cerca</translation>
    </message>
    <message>
        <source>Show board tabs</source>
        <translation>Mostrar pestañas de tableros</translation>
    </message>
    <message>
        <source>To the right of the pointer</source>
        <translation>A la derecha del puntero</translation>
    </message>
    <message>
        <source>To the left of the pointer</source>
        <translation>A la izquierda del puntero</translation>
    </message>
    <message>
        <source>Context menus position</source>
        <translation>Posición de los menús contextuales</translation>
    </message>
    <message>
        <source>On which side from the pointer to show context menu</source>
        <translation>A qué lado del puntero se muestra el menú contextual</translation>
    </message>
    <message>
        <source>When enabled, a copy is stored in the board folder so the board is portable. When disabled, the original file is referenced in place.</source>
        <translation>Si se activa, se guarda una copia en la carpeta del tablero para que el tablero sea portátil. Si se desactiva, se hace referencia al archivo original en su ubicación.</translation>
    </message>
    <message>
        <source>Copy images into board folder</source>
        <translation>Copiar imágenes en la carpeta del tablero</translation>
    </message>
    <message>
        <source>Copy GIFs into board folder</source>
        <translation>Copiar GIF en la carpeta del tablero</translation>
    </message>
    <message>
        <source>Copy videos into board folder</source>
        <translation>Copiar vídeos en la carpeta del tablero</translation>
    </message>
    <message>
        <source>Copy audio into board folder</source>
        <translation>Copiar audio en la carpeta del tablero</translation>
    </message>
    <message>
        <source>Copy PDFs into board folder</source>
        <translation>Copiar PDF en la carpeta del tablero</translation>
    </message>
    <message>
        <source>Copy SVG files into board folder</source>
        <translation>Copiar archivos SVG en la carpeta del tablero</translation>
    </message>
    <message>
        <source>Warn when deleting files outside the board folder</source>
        <translation>Avisar al eliminar archivos fuera de la carpeta del tablero</translation>
    </message>
    <message>
        <source>Show a confirmation when Delete with File would leave files outside the board folder untouched.</source>
        <translation>Mostrar una confirmación cuando &quot;Eliminar con el archivo&quot; deje sin tocar archivos situados fuera de la carpeta del tablero.</translation>
    </message>
    <message>
        <source>Projects location</source>
        <translation>Ubicación de los proyectos</translation>
    </message>
    <message>
        <source>Folder where all your projects are saved.</source>
        <translation>Carpeta donde se guardan todos sus proyectos.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Preguntar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Unsaved board behavior</source>
        <translation>Comportamiento con tableros sin guardar</translation>
    </message>
    <message>
        <source>What to do when closing the board without saving</source>
        <translation>Qué hacer al cerrar el tablero sin guardar</translation>
    </message>
    <message>
        <source>Auto open last scene on startup</source>
        <translation>Abrir el último tablero al iniciar</translation>
    </message>
    <message>
        <source>Automatically open the last scene you worked on</source>
        <translation>Abrir automáticamente el último tablero en el que trabajó</translation>
    </message>
    <message>
        <source>Number of recent opened files</source>
        <translation>Número de archivos recientes</translation>
    </message>
    <message>
        <source>Number of recent opened files to remember</source>
        <translation>Número de archivos abiertos recientemente que se recordarán</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>Autoguardado</translation>
    </message>
    <message>
        <source>Automatically save the current scene</source>
        <translation>Guardar automáticamente el tablero actual</translation>
    </message>
    <message>
        <source>Autosave delay</source>
        <translation>Retraso del autoguardado</translation>
    </message>
    <message>
        <source>Seconds to wait after first change before autosaving</source>
        <translation>Segundos de espera tras el primer cambio antes de guardar automáticamente</translation>
    </message>
    <message>
        <source>Image LOD cache location</source>
        <translation>Ubicación de la caché de LOD de imágenes</translation>
    </message>
    <message>
        <source>Folder for image level-of-detail disk cache. Leave empty for default location.</source>
        <translation>Carpeta para la caché en disco de niveles de detalle de las imágenes. Déjela vacía para usar la ubicación predeterminada.</translation>
    </message>
    <message>
        <source>Increase brush size</source>
        <translation>Aumentar tamaño del pincel</translation>
    </message>
    <message>
        <source>Increas brush size shortcut</source>
        <translation>Atajo para aumentar el tamaño del pincel</translation>
    </message>
    <message>
        <source>Decrease brush size</source>
        <translation>Reducir tamaño del pincel</translation>
    </message>
    <message>
        <source>Decrease brush size shortcut</source>
        <translation>Atajo para reducir el tamaño del pincel</translation>
    </message>
    <message>
        <source>Brush radius key</source>
        <translation>Tecla de radio del pincel</translation>
    </message>
    <message>
        <source>Hold this key and move pointer to change brush radius</source>
        <translation>Mantenga pulsada esta tecla y mueva el puntero para cambiar el radio del pincel</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Brush radius drag direction</source>
        <translation>Dirección de arrastre del radio del pincel</translation>
    </message>
    <message>
        <source>Move pointer vertically or horizontally to change brush radius</source>
        <translation>Mover el puntero en vertical u horizontal para cambiar el radio del pincel</translation>
    </message>
    <message>
        <source>Invert brush size drag direction</source>
        <translation>Invertir la dirección de arrastre del tamaño del pincel</translation>
    </message>
    <message>
        <source>When changing brush radius with mouse drag, swap drag direction</source>
        <translation>Al cambiar el radio del pincel arrastrando con el ratón, invertir la dirección de arrastre</translation>
    </message>
    <message>
        <source>Invert trackpad pan</source>
        <translation>Invertir desplazamiento con el panel táctil</translation>
    </message>
    <message>
        <source>Invert panning direction when using touch</source>
        <translation>Invertir la dirección de desplazamiento al usar gestos táctiles</translation>
    </message>
    <message>
        <source>Invert slider scroll direction</source>
        <translation>Invertir la dirección de desplazamiento en los controles deslizantes</translation>
    </message>
    <message>
        <source>Scroll up decreases the value and scroll down increases it on sliders.</source>
        <translation>En los controles deslizantes, desplazar hacia arriba reduce el valor y desplazar hacia abajo lo aumenta.</translation>
    </message>
    <message>
        <source>Snapping grid size</source>
        <translation>Tamaño de la cuadrícula de ajuste</translation>
    </message>
    <message>
        <source>Distance for snapping (in scene space)</source>
        <translation>Distancia de ajuste (en espacio de escena)</translation>
    </message>
    <message>
        <source>Gizmo drag threshold</source>
        <translation>Umbral de arrastre de transformación</translation>
    </message>
    <message>
        <source>Drag distance after which, items translation starts</source>
        <translation>Distancia de arrastre a partir de la cual empiezan a moverse los elementos</translation>
    </message>
    <message>
        <source>Alternative pan shortcut</source>
        <translation>Atajo alternativo de desplazamiento</translation>
    </message>
    <message>
        <source>Another shortcut for panning, useful when working with graphics and display tablets</source>
        <translation>Otro atajo para desplazar la vista, útil al trabajar con tabletas gráficas y de pantalla</translation>
    </message>
    <message>
        <source>Alternative zoom shortcut</source>
        <translation>Atajo alternativo de zoom</translation>
    </message>
    <message>
        <source>Another shortcut for zooming, useful when working with graphics and display tablets</source>
        <translation>Otro atajo para hacer zoom, útil al trabajar con tabletas gráficas y de pantalla</translation>
    </message>
    <message>
        <source>Alternative zoom axis</source>
        <translation>Eje del zoom alternativo</translation>
    </message>
    <message>
        <source>Direction for zoom axis when using alternative zoom</source>
        <translation>Dirección del eje de zoom al usar el zoom alternativo</translation>
    </message>
    <message>
        <source>Drag duplicate</source>
        <translation>Duplicar arrastrando</translation>
    </message>
    <message>
        <source>A shortcut to quickly duplicate items under mouse by dragging them</source>
        <translation>Atajo para duplicar rápidamente los elementos bajo el ratón arrastrándolos</translation>
    </message>
    <message>
        <source>Focus on item</source>
        <translation>Centrar en el elemento</translation>
    </message>
    <message>
        <source>Right mouse click</source>
        <translation>Clic derecho</translation>
    </message>
    <message>
        <source>Double click action</source>
        <translation>Acción de doble clic</translation>
    </message>
    <message>
        <source>What to do on double click</source>
        <translation>Qué hacer al hacer doble clic</translation>
    </message>
    <message>
        <source>Bring images to front when clicked</source>
        <translation>Traer imágenes al frente al hacer clic</translation>
    </message>
    <message>
        <source>Bring videos to front when clicked</source>
        <translation>Traer vídeos al frente al hacer clic</translation>
    </message>
    <message>
        <source>Bring text to front when clicked</source>
        <translation>Traer texto al frente al hacer clic</translation>
    </message>
    <message>
        <source>Bring GIFs to front when clicked</source>
        <translation>Traer GIF al frente al hacer clic</translation>
    </message>
    <message>
        <source>Bring lines to front when clicked</source>
        <translation>Traer líneas al frente al hacer clic</translation>
    </message>
    <message>
        <source>Bring SVG items to front when clicked</source>
        <translation>Traer elementos SVG al frente al hacer clic</translation>
    </message>
    <message>
        <source>Bring groups to front when clicked</source>
        <translation>Traer grupos al frente al hacer clic</translation>
    </message>
    <message>
        <source>Bring shapes to front when clicked</source>
        <translation>Traer formas al frente al hacer clic</translation>
    </message>
    <message>
        <source>Bring PDF items to front when clicked</source>
        <translation>Traer elementos PDF al frente al hacer clic</translation>
    </message>
    <message>
        <source>Automatically reencode unsupported codecs</source>
        <translation>Recodificar automáticamente los códecs no compatibles</translation>
    </message>
    <message>
        <source>Automatically reencode videos with unsupported codecs (e.g. AV1, VP9) to H.264 for smooth playback</source>
        <translation>Recodificar automáticamente a H.264 los vídeos con códecs no compatibles (p. ej., AV1, VP9) para una reproducción fluida</translation>
    </message>
    <message>
        <source>Auto arrange added images</source>
        <translation>Organizar automáticamente las imágenes añadidas</translation>
    </message>
    <message>
        <source>Best Fit Decreasing Width</source>
        <translation>Mejor ajuste (ancho decreciente)</translation>
    </message>
    <message>
        <source>Best Fit Decreasing Height</source>
        <translation>Mejor ajuste (altura decreciente)</translation>
    </message>
    <message>
        <source>Maximal Empty Rectangles</source>
        <translation>Rectángulos vacíos máximos</translation>
    </message>
    <message>
        <source>Addition date</source>
        <translation>Fecha de adición</translation>
    </message>
    <message>
        <source>File creation date</source>
        <translation>Fecha de creación del archivo</translation>
    </message>
    <message>
        <source>File modification date</source>
        <translation>Fecha de modificación del archivo</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Arrange items algorithm</source>
        <translation>Algoritmo de organización</translation>
    </message>
    <message>
        <source>Arrange items spacing</source>
        <translation>Espaciado de organización</translation>
    </message>
    <message>
        <source>Spacing between arranged items</source>
        <translation>Espacio entre los elementos organizados</translation>
    </message>
    <message>
        <source>Randomize rotation angle</source>
        <translation>Ángulo de rotación aleatoria</translation>
    </message>
    <message>
        <source>Angle to use for &apos;Randomize Rotation&apos; command</source>
        <translation>Ángulo que usa el comando &apos;Rotación aleatoria&apos;</translation>
    </message>
    <message>
        <source>Select note text on edit</source>
        <translation>Seleccionar el texto de la nota al editar</translation>
    </message>
    <message>
        <source>Select all text when start editing text item</source>
        <translation>Seleccionar todo el texto al empezar a editar un elemento de texto</translation>
    </message>
    <message>
        <source>Video long jump duration (seconds)</source>
        <translation>Duración del salto largo en vídeos (segundos)</translation>
    </message>
    <message>
        <source>How many seconds to jump when using frame jump on videos</source>
        <translation>Cuántos segundos se salta al usar el salto de fotogramas en vídeos</translation>
    </message>
    <message>
        <source>Video wheel jump duration (seconds)</source>
        <translation>Duración del salto con la rueda en vídeos (segundos)</translation>
    </message>
    <message>
        <source>How many seconds to jump when scrolling the mouse wheel over a video seek slider</source>
        <translation>Cuántos segundos se salta al girar la rueda del ratón sobre la barra de reproducción de un vídeo</translation>
    </message>
    <message>
        <source>GIF long jump frames</source>
        <translation>Fotogramas del salto largo en GIF</translation>
    </message>
    <message>
        <source>How many frames to jump when using frame jump on GIFs</source>
        <translation>Cuántos fotogramas se salta al usar el salto de fotogramas en GIF</translation>
    </message>
    <message>
        <source>GIF wheel jump frames</source>
        <translation>Fotogramas del salto con la rueda en GIF</translation>
    </message>
    <message>
        <source>How many frames to jump when scrolling the mouse wheel over a GIF seek slider</source>
        <translation>Cuántos fotogramas se salta al girar la rueda del ratón sobre la barra de reproducción de un GIF</translation>
    </message>
    <message>
        <source>PDF long jump pages</source>
        <translation>Páginas del salto largo en PDF</translation>
    </message>
    <message>
        <source>How many pages to jump when using frame jump on PDFs</source>
        <translation>Cuántas páginas se salta al usar el salto de fotogramas en PDF</translation>
    </message>
    <message>
        <source>PDF wheel jump pages</source>
        <translation>Páginas del salto con la rueda en PDF</translation>
    </message>
    <message>
        <source>How many pages to jump when scrolling the mouse wheel over a PDF seek slider</source>
        <translation>Cuántas páginas se salta al girar la rueda del ratón sobre la barra de reproducción de un PDF</translation>
    </message>
    <message>
        <source>Audio long jump duration (seconds)</source>
        <translation>Duración del salto largo en audio (segundos)</translation>
    </message>
    <message>
        <source>How many seconds to jump when using frame jump on audio items</source>
        <translation>Cuántos segundos se salta al usar el salto de fotogramas en elementos de audio</translation>
    </message>
    <message>
        <source>Audio wheel jump duration (seconds)</source>
        <translation>Duración del salto con la rueda en audio (segundos)</translation>
    </message>
    <message>
        <source>How many seconds to jump when scrolling the mouse wheel over an audio seek slider</source>
        <translation>Cuántos segundos se salta al girar la rueda del ratón sobre la barra de reproducción de un audio</translation>
    </message>
    <message>
        <source>Auto downscale large images</source>
        <translation>Reducir automáticamente las imágenes grandes</translation>
    </message>
    <message>
        <source>Max dimension</source>
        <translation>Dimensión máxima</translation>
    </message>
    <message>
        <source>If image width or height is larger than this value, it will be resized down. Aspect ratio will be preserved</source>
        <translation>Si el ancho o el alto de la imagen supera este valor, se reducirá. Se conserva la relación de aspecto</translation>
    </message>
    <message>
        <source>Suggest to trim long videos</source>
        <translation>Proponer acortar los vídeos largos</translation>
    </message>
    <message>
        <source>Suggest to trim videos by duration</source>
        <translation>Proponer acortar los vídeos según su duración</translation>
    </message>
    <message>
        <source>Trim video max duration (in minutes)</source>
        <translation>Duración máxima antes de acortar (minutos)</translation>
    </message>
    <message>
        <source>Open trim editor when videos longer than given number of minutes dragged onto canvas</source>
        <translation>Abrir el editor para acortar cuando se arrastren al lienzo vídeos más largos que el número de minutos indicado</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilineal</translation>
    </message>
    <message>
        <source>NearestNeighbor</source>
        <translation>Vecino más próximo</translation>
    </message>
    <message>
        <source>Image sampling type</source>
        <translation>Tipo de muestreo de imagen</translation>
    </message>
    <message>
        <source>Default image sampling type</source>
        <translation>Tipo de muestreo de imagen predeterminado</translation>
    </message>
    <message>
        <source>Play one video at a time</source>
        <translation>Reproducir un vídeo cada vez</translation>
    </message>
    <message>
        <source>Stop other videos when a new one starts playing. To keep canvas performance smooth. And lower video memory usage</source>
        <translation>Detener los demás vídeos cuando empieza a reproducirse uno nuevo, para mantener fluido el lienzo y reducir el uso de memoria de vídeo</translation>
    </message>
    <message>
        <source>Play one audio at a time</source>
        <translation>Reproducir un audio cada vez</translation>
    </message>
    <message>
        <source>Stop other audio items when a new one starts playing. Lower canvas memory usage</source>
        <translation>Detener los demás elementos de audio cuando empieza a reproducirse uno nuevo, para reducir el uso de memoria del lienzo</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anotación</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Comparación</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Saving / Loading</source>
        <translation>Guardado / carga</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Scripting</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Script Editor</source>
        <translation>Editor de scripts</translation>
    </message>
    <message>
        <source>Enable scripting</source>
        <translation>Habilitar scripts</translation>
    </message>
    <message>
        <source>Allow Luau scripts and script plugins to run.</source>
        <translation>Permitir la ejecución de scripts Luau y complementos de script.</translation>
    </message>
    <message>
        <source>Script search paths</source>
        <translation>Rutas de búsqueda de scripts</translation>
    </message>
    <message>
        <source>Folders scanned for plugin.json manifests. The user scripts folder is always included.</source>
        <translation>Carpetas en las que se buscan manifiestos plugin.json. La carpeta de scripts del usuario siempre se incluye.</translation>
    </message>
    <message>
        <source>Load trusted plugins on startup</source>
        <translation>Cargar complementos de confianza al iniciar</translation>
    </message>
    <message>
        <source>Load plugins that were already approved. New plugins ask for permission the first time they are seen.</source>
        <translation>Cargar los complementos ya aprobados. Los complementos nuevos piden permiso la primera vez que se detectan.</translation>
    </message>
    <message>
        <source>Script timeout (ms)</source>
        <translation>Tiempo límite del script (ms)</translation>
    </message>
    <message>
        <source>Maximum time a script may run before it is interrupted.</source>
        <translation>Tiempo máximo que puede ejecutarse un script antes de interrumpirse.</translation>
    </message>
    <message>
        <source>Show console on script error</source>
        <translation>Mostrar la consola si hay un error de script</translation>
    </message>
    <message>
        <source>Open the Script Console when a script fails.</source>
        <translation>Abrir la consola de scripts cuando falla un script.</translation>
    </message>
    <message>
        <source>Enable automation server</source>
        <translation>Habilitar servidor de automatización</translation>
    </message>
    <message>
        <source>Listen on 127.0.0.1 for editor and LLM automation clients. Disabled by default.</source>
        <translation>Escuchar en 127.0.0.1 a editores y clientes de automatización con LLM. Desactivado de forma predeterminada.</translation>
    </message>
    <message>
        <source>Automation server port</source>
        <translation>Puerto del servidor de automatización</translation>
    </message>
    <message>
        <source>0 chooses a random loopback port at startup.</source>
        <translation>0 elige un puerto de bucle invertido aleatorio al iniciar.</translation>
    </message>
    <message>
        <source>Allow remote scripts to edit the board</source>
        <translation>Permitir que los scripts remotos editen el tablero</translation>
    </message>
    <message>
        <source>When disabled, remote scripts can inspect the board but cannot change it.</source>
        <translation>Si se desactiva, los scripts remotos pueden inspeccionar el tablero pero no modificarlo.</translation>
    </message>
    <message>
        <source>New Script</source>
        <translation>Nuevo script</translation>
    </message>
    <message>
        <source>Create a new script tab.</source>
        <translation>Crear una pestaña de script nueva.</translation>
    </message>
    <message>
        <source>Open Script</source>
        <translation>Abrir script</translation>
    </message>
    <message>
        <source>Open a script in a new tab.</source>
        <translation>Abrir un script en una pestaña nueva.</translation>
    </message>
    <message>
        <source>Save Script</source>
        <translation>Guardar script</translation>
    </message>
    <message>
        <source>Save the active script.</source>
        <translation>Guardar el script activo.</translation>
    </message>
    <message>
        <source>Save Script As</source>
        <translation>Guardar script como</translation>
    </message>
    <message>
        <source>Save the active script as...</source>
        <translation>Guardar el script activo como...</translation>
    </message>
    <message>
        <source>Close Script Tab</source>
        <translation>Cerrar pestaña de script</translation>
    </message>
    <message>
        <source>Close the active script tab.</source>
        <translation>Cerrar la pestaña de script activa.</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Ejecutar script</translation>
    </message>
    <message>
        <source>Run the selection or the whole script.</source>
        <translation>Ejecutar la selección o todo el script.</translation>
    </message>
    <message>
        <source>Run Selection</source>
        <translation>Ejecutar selección</translation>
    </message>
    <message>
        <source>Run the selected text.</source>
        <translation>Ejecutar el texto seleccionado.</translation>
    </message>
    <message>
        <source>Clear Output</source>
        <translation>Borrar salida</translation>
    </message>
    <message>
        <source>Clear the output pane.</source>
        <translation>Borrar el panel de salida.</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>Ayuda rápida</translation>
    </message>
    <message>
        <source>Show or hide the Quick Help panel.</source>
        <translation>Mostrar u ocultar el panel de ayuda rápida.</translation>
    </message>
    <message>
        <source>Toggle Output Panel</source>
        <translation>Alternar panel de salida</translation>
    </message>
    <message>
        <source>Show or hide the script output panel.</source>
        <translation>Mostrar u ocultar el panel de salida del script.</translation>
    </message>
    <message>
        <source>Color sampler key</source>
        <translation>Tecla del cuentagotas</translation>
    </message>
    <message>
        <source>Hold this key and left click, to start sample color on canvas</source>
        <translation>Mantenga pulsada esta tecla y haga clic con el botón izquierdo para tomar muestras de color en el lienzo</translation>
    </message>
    <message>
        <source>Item type hint key</source>
        <translation>Tecla de indicaciones de tipo</translation>
    </message>
    <message>
        <source>Hold this key to temporarily show item type hints</source>
        <translation>Mantenga pulsada esta tecla para mostrar temporalmente el tipo de cada elemento</translation>
    </message>
    <message>
        <source>Auto check for updates</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Automatically check for updates on startup</source>
        <translation>Buscar actualizaciones automáticamente al iniciar</translation>
    </message>
    <message>
        <source>Check interval (days)</source>
        <translation>Intervalo de comprobación (días)</translation>
    </message>
    <message>
        <source>How often to check for updates</source>
        <translation>Con qué frecuencia se buscan actualizaciones</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>User interface language</source>
        <translation>Idioma de la interfaz de usuario</translation>
    </message>
    <message>
        <source>Confirm project category deletion</source>
        <translation>Confirmar la eliminación de categorías de proyectos</translation>
    </message>
    <message>
        <source>Show confirmation dialog when project projects category is being deleted</source>
        <translation>Mostrar un cuadro de diálogo de confirmación al eliminar una categoría de proyectos</translation>
    </message>
    <message>
        <source>Media Editing</source>
        <translation>Edición multimedia</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source> e.g. </source>
        <translation>, p. ej., </translation>
    </message>
    <message>
        <source>Warning: Using cookies may risk your account being blocked.</source>
        <translation>Advertencia: usar cookies puede hacer que bloqueen su cuenta.</translation>
    </message>
    <message>
        <source>Only pass cookies if you know what you are doing.</source>
        <translation>Pase cookies solo si sabe lo que hace.</translation>
    </message>
    <message>
        <source>Social media downloader proxy</source>
        <translation>Proxy para descargas de redes sociales</translation>
    </message>
    <message>
        <source>Proxy server for </source>
        <translation>Servidor proxy para </translation>
    </message>
    <message>
        <source>Social media downloader extra arguments</source>
        <translation>Argumentos adicionales para descargas de redes sociales</translation>
    </message>
    <message>
        <source>Extra arguments for </source>
        <translation>Argumentos adicionales para </translation>
    </message>
    <message>
        <source>Social media downloader format selection arguments</source>
        <translation>Argumentos de selección de formato para descargas de redes sociales</translation>
    </message>
    <message>
        <source>Format selection arguments for </source>
        <translation>Argumentos de selección de formato para </translation>
    </message>
    <message>
        <source>Social media downloader format sorting arguments</source>
        <translation>Argumentos de ordenación de formatos para descargas de redes sociales</translation>
    </message>
    <message>
        <source>Format sorting arguments for </source>
        <translation>Argumentos de ordenación de formatos para </translation>
    </message>
    <message>
        <source>Download media (yt-dlp)</source>
        <translation>Descargar multimedia (yt-dlp)</translation>
    </message>
    <message>
        <source>Create link card</source>
        <translation>Crear tarjeta de enlace</translation>
    </message>
    <message>
        <source>Default action for dropped web links</source>
        <translation>Acción predeterminada para los enlaces web soltados</translation>
    </message>
    <message>
        <source>What happens when a web URL is dropped or pasted onto the board. Hold Ctrl while dropping to choose per drop.</source>
        <translation>Qué ocurre cuando se suelta o pega una URL web en el tablero. Mantenga pulsada la tecla Ctrl al soltar para elegir en cada caso.</translation>
    </message>
    <message>
        <source>Loading workspace...</source>
        <translation>Cargando el espacio de trabajo...</translation>
    </message>
    <message>
        <source>Show tabs for open boards when more than one board is open. Next Tab still switches boards when tabs are hidden.</source>
        <translation>Mostrar pestañas para los tableros abiertos cuando hay más de uno abierto. «Pestaña siguiente» sigue cambiando de tablero aunque las pestañas estén ocultas.</translation>
    </message>
    <message>
        <source>Downscale large images that are stored in the project&apos;s folder (pasted, downloaded or copied in) to save disk space; linked files are left as they are</source>
        <translation>Reducir las imágenes grandes que se guardan en la carpeta del proyecto (pegadas, descargadas o copiadas) para ahorrar espacio en disco; los archivos vinculados se dejan como están</translation>
    </message>
</context>
<context>
    <name>TodoItem</name>
    <message>
        <source>Edit To Do</source>
        <translation>Editar lista de tareas</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>Lista de tareas</translation>
    </message>
</context>
<context>
    <name>UndoCommand</name>
    <message>
        <source>Add Item</source>
        <translation>Añadir elemento</translation>
    </message>
    <message>
        <source>Continue Drawing</source>
        <translation>Continuar dibujo</translation>
    </message>
    <message>
        <source>Merge Drawings</source>
        <translation>Combinar dibujos</translation>
    </message>
    <message>
        <source>Group Items</source>
        <translation>Agrupar elementos</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Desagrupar</translation>
    </message>
    <message>
        <source>Ungroup Items</source>
        <translation>Desagrupar elementos</translation>
    </message>
    <message>
        <source>Add Items to Group</source>
        <translation>Añadir elementos al grupo</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Quitar elemento</translation>
    </message>
    <message>
        <source>Set HTML</source>
        <translation>Establecer HTML</translation>
    </message>
    <message>
        <source>Set Current Frame</source>
        <translation>Establecer fotograma actual</translation>
    </message>
    <message>
        <source>Set Properties</source>
        <translation>Establecer propiedades</translation>
    </message>
    <message>
        <source>Move Edge Endpoint</source>
        <translation>Mover extremo del conector</translation>
    </message>
    <message>
        <source>Move Line Point</source>
        <translation>Mover punto de la línea</translation>
    </message>
    <message>
        <source>Crop Item</source>
        <translation>Recortar elemento</translation>
    </message>
    <message>
        <source>Set local pan and zoom</source>
        <translation>Establecer encuadre y zoom locales</translation>
    </message>
    <message>
        <source>Set Property</source>
        <translation>Establecer propiedad</translation>
    </message>
    <message>
        <source>Set Size</source>
        <translation>Establecer tamaño</translation>
    </message>
    <message>
        <source>Transform Items</source>
        <translation>Transformar elementos</translation>
    </message>
    <message>
        <source>Set Z Value</source>
        <translation>Establecer orden Z</translation>
    </message>
    <message>
        <source>Delete items</source>
        <translation>Eliminar elementos</translation>
    </message>
    <message>
        <source>Script: %1</source>
        <translation>Script: %1</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Add Stroke</source>
        <translation>Añadir trazo</translation>
    </message>
    <message>
        <source>Erase stroke</source>
        <translation>Borrar trazo</translation>
    </message>
</context>
<context>
    <name>UndoView</name>
    <message>
        <source>Undo History</source>
        <translation>Historial de deshacer</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;vacío&gt;</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>The update service is not configured.</source>
        <translation>El servicio de actualizaciones no está configurado.</translation>
    </message>
    <message>
        <source>Failed to check for updates</source>
        <translation>No se pudieron buscar actualizaciones</translation>
    </message>
    <message>
        <source>Invalid response format</source>
        <translation>Formato de respuesta no válido</translation>
    </message>
    <message>
        <source>Received invalid response from update server</source>
        <translation>Se recibió una respuesta no válida del servidor de actualizaciones</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>Búsqueda de actualizaciones</translation>
    </message>
    <message>
        <source>You have the latest version!</source>
        <translation>¡Ya tiene la versión más reciente!</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Error al buscar actualizaciones</translation>
    </message>
    <message>
        <source>No update URL available</source>
        <translation>No hay ninguna URL de actualización disponible</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Error de descarga</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Descargando actualización</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Error en la descarga</translation>
    </message>
    <message>
        <source>Failed to download update</source>
        <translation>No se pudo descargar la actualización</translation>
    </message>
    <message>
        <source>Could not save downloaded file</source>
        <translation>No se pudo guardar el archivo descargado</translation>
    </message>
    <message>
        <source>Download verification failed. The file may be corrupted.</source>
        <translation>Error al verificar la descarga. Es posible que el archivo esté dañado.</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>Error de verificación</translation>
    </message>
    <message>
        <source>The update has been downloaded successfully. Would you like to install it now?</source>
        <translation>La actualización se ha descargado correctamente. ¿Desea instalarla ahora?</translation>
    </message>
    <message>
        <source>The application will close to complete the installation.</source>
        <translation>La aplicación se cerrará para completar la instalación.</translation>
    </message>
    <message>
        <source>Update Ready</source>
        <translation>Actualización lista</translation>
    </message>
    <message>
        <source>Update Postponed</source>
        <translation>Actualización pospuesta</translation>
    </message>
    <message>
        <source>You can install the update later by running</source>
        <translation>Puede instalar la actualización más tarde ejecutando</translation>
    </message>
    <message>
        <source>Installation Failed</source>
        <translation>Error de instalación</translation>
    </message>
    <message>
        <source>Failed to launch installer. Please run it manually from</source>
        <translation>No se pudo iniciar el instalador. Ejecútelo manualmente desde</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>Fecha de publicación</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Critical Update</source>
        <translation>Actualización crítica</translation>
    </message>
    <message>
        <source>New Features</source>
        <translation>Nuevas funciones</translation>
    </message>
    <message>
        <source>Improvements</source>
        <translation>Mejoras</translation>
    </message>
    <message>
        <source>Bug Fixes</source>
        <translation>Correcciones de errores</translation>
    </message>
    <message>
        <source>New Version %1 is Available!</source>
        <translation>¡La nueva versión %1 está disponible!</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Omitir esta versión</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Recordármelo más tarde</translation>
    </message>
    <message>
        <source>The update server did not answer.</source>
        <translation>El servidor de actualizaciones no respondió.</translation>
    </message>
    <message>
        <source>Downloading version %1...</source>
        <translation>Descargando la versión %1...</translation>
    </message>
    <message>
        <source>Downloaded %1 of %2</source>
        <translation>Descargado %1 de %2</translation>
    </message>
</context>
<context>
    <name>UrlDownloadItem</name>
    <message>
        <source>Download failed</source>
        <translation>Error en la descarga</translation>
    </message>
</context>
<context>
    <name>VideoItem</name>
    <message>
        <source>Re-encoding to H.264...</source>
        <translation>Recodificando a H.264...</translation>
    </message>
    <message>
        <source>Loading frame...</source>
        <translation>Cargando fotograma...</translation>
    </message>
    <message>
        <source>Unsupported codec - Re-encode required</source>
        <translation>Códec no compatible: es necesario recodificar</translation>
    </message>
    <message>
        <source>This video cannot be read</source>
        <translation>Este vídeo no se puede leer</translation>
    </message>
    <message>
        <source>Cancel Re-encoding</source>
        <translation>Cancelar recodificación</translation>
    </message>
    <message>
        <source>The video could not be re-encoded</source>
        <translation>No se pudo recodificar el vídeo</translation>
    </message>
    <message>
        <source>Re-encode Video</source>
        <translation>Recodificar vídeo</translation>
    </message>
</context>
<context>
    <name>VideoTrimEditor</name>
    <message>
        <source>Trim video</source>
        <translation>Acortar vídeo</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Target width:</source>
        <translation>Ancho de destino:</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Mitad</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Cuarto</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Fotogramas</translation>
    </message>
    <message>
        <source>Set start trim time to playback position</source>
        <translation>Fijar el punto de inicio en la posición de reproducción</translation>
    </message>
    <message>
        <source>Set end trim time to playback position</source>
        <translation>Fijar el punto final en la posición de reproducción</translation>
    </message>
    <message>
        <source>Jump to:</source>
        <translation>Saltar a:</translation>
    </message>
    <message>
        <source>The length of this video cannot be read, so it cannot be trimmed.</source>
        <translation>No se puede leer la duración de este vídeo, así que no se puede acortar.</translation>
    </message>
</context>
<context>
    <name>VideoUtils</name>
    <message>
        <source>Process failed to start: %1</source>
        <translation>No se pudo iniciar el proceso: %1</translation>
    </message>
    <message>
        <source>ffmpeg failed with exit code %1</source>
        <translation>ffmpeg falló con el código de salida %1</translation>
    </message>
    <message>
        <source>Could not write &apos;%1&apos;: %2</source>
        <translation>No se pudo escribir &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Failed to save frame %1</source>
        <translation>No se pudo guardar el fotograma %1</translation>
    </message>
    <message>
        <source>No frames extracted</source>
        <translation>No se extrajo ningún fotograma</translation>
    </message>
    <message>
        <source>Could not determine video properties</source>
        <translation>No se pudieron determinar las propiedades del vídeo</translation>
    </message>
    <message>
        <source>Palette generation failed: %1</source>
        <translation>Error al generar la paleta: %1</translation>
    </message>
    <message>
        <source>Could not create temporary file for in-place processing</source>
        <translation>No se pudo crear un archivo temporal para el procesamiento in situ</translation>
    </message>
    <message>
        <source>Could not determine video duration</source>
        <translation>No se pudo determinar la duración del vídeo</translation>
    </message>
    <message>
        <source>Failed to get video duration: %1</source>
        <translation>No se pudo obtener la duración del vídeo: %1</translation>
    </message>
    <message>
        <source>The video is already being re-encoded</source>
        <translation>El vídeo ya se está recodificando</translation>
    </message>
    <message>
        <source>Operation cancelled</source>
        <translation>Operación cancelada</translation>
    </message>
    <message>
        <source>VideoUtilsSubsystem not available</source>
        <translation>VideoUtilsSubsystem no está disponible</translation>
    </message>
    <message>
        <source>The range to trim is empty</source>
        <translation>El intervalo que acortar está vacío</translation>
    </message>
    <message>
        <source>No name is free beside &apos;%1&apos; for the re-encoded video</source>
        <translation>No queda ningún nombre libre junto a &apos;%1&apos; para el vídeo recodificado</translation>
    </message>
</context>
<context>
    <name>VideoUtilsSubsystem</name>
    <message>
        <source>Failed to query video info</source>
        <translation>No se pudo consultar la información del vídeo</translation>
    </message>
    <message>
        <source>Failed to extract first frame</source>
        <translation>No se pudo extraer el primer fotograma</translation>
    </message>
    <message>
        <source>Unsupported codec - re-encode to H.264</source>
        <translation>Códec no compatible: recodifique a H.264</translation>
    </message>
    <message>
        <source>Failed to extract frame</source>
        <translation>No se pudo extraer el fotograma</translation>
    </message>
</context>
<context>
    <name>WebLinkItem</name>
    <message>
        <source>Fetching preview...</source>
        <translation>Obteniendo vista previa...</translation>
    </message>
    <message>
        <source>Preview unavailable</source>
        <translation>Vista previa no disponible</translation>
    </message>
</context>
<context>
    <name>WebLinkItemEditor</name>
    <message>
        <source>Open link in browser</source>
        <translation>Abrir enlace en el navegador</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Refresh preview</source>
        <translation>Actualizar vista previa</translation>
    </message>
    <message>
        <source>Edit title and description</source>
        <translation>Editar título y descripción</translation>
    </message>
    <message>
        <source>Replace preview image</source>
        <translation>Reemplazar imagen de vista previa</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pie de página</translation>
    </message>
    <message>
        <source>Show the site name and favicon strip at the bottom</source>
        <translation>Mostrar en la parte inferior la franja con el nombre del sitio y el favicon</translation>
    </message>
</context>
<context>
    <name>YtdlpUrlDragAndDropHandler</name>
    <message>
        <source>Download media (yt-dlp)</source>
        <translation>Descargar multimedia (yt-dlp)</translation>
    </message>
    <message>
        <source>Create link card</source>
        <translation>Crear tarjeta de enlace</translation>
    </message>
</context>
<context>
    <name>global</name>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Cycle Audio</source>
        <translation>Audio en secuencia</translation>
    </message>
    <message>
        <source>When enabled, audio items in this group play sequentially by Y position instead of looping</source>
        <translation>Si se activa, los elementos de audio de este grupo se reproducen uno tras otro según su posición Y, en lugar de repetirse</translation>
    </message>
</context>
<context>
    <name>hx::compare::ComparisonActionSet</name>
    <message>
        <source>Play / Pause</source>
        <translation>Reproducir / pausar</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Fotograma anterior</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Fotograma siguiente</translation>
    </message>
    <message>
        <source>Go to start</source>
        <translation>Ir al inicio</translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation>Ir al final</translation>
    </message>
    <message>
        <source>Jump back 10 frames</source>
        <translation>Retroceder 10 fotogramas</translation>
    </message>
    <message>
        <source>Jump forward 10 frames</source>
        <translation>Avanzar 10 fotogramas</translation>
    </message>
    <message>
        <source>Show A only</source>
        <translation>Mostrar solo A</translation>
    </message>
    <message>
        <source>Show B only</source>
        <translation>Mostrar solo B</translation>
    </message>
    <message>
        <source>Wipe</source>
        <translation>Barrido</translation>
    </message>
    <message>
        <source>Vertical divider</source>
        <translation>Divisor vertical</translation>
    </message>
    <message>
        <source>Horizontal divider</source>
        <translation>Divisor horizontal</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Zoom to 100%</source>
        <translation>Zoom al 100%</translation>
    </message>
    <message>
        <source>Swap A and B</source>
        <translation>Intercambiar A y B</translation>
    </message>
</context>
<context>
    <name>hx::compare::ComparisonViewport</name>
    <message>
        <source>Buffering...</source>
        <translation>Almacenando en búfer...</translation>
    </message>
</context>
<context>
    <name>hx::compare::GifFrameSource</name>
    <message>
        <source>No GIF file path was provided.</source>
        <translation>No se proporcionó ninguna ruta de archivo GIF.</translation>
    </message>
    <message>
        <source>Could not read GIF: %1</source>
        <translation>No se pudo leer el GIF: %1</translation>
    </message>
    <message>
        <source>GIF contains no frames.</source>
        <translation>El GIF no contiene fotogramas.</translation>
    </message>
</context>
<context>
    <name>hx::compare::ImageFrameSource</name>
    <message>
        <source>No image file path was provided.</source>
        <translation>No se proporcionó ninguna ruta de archivo de imagen.</translation>
    </message>
    <message>
        <source>Could not read image: %1</source>
        <translation>No se pudo leer la imagen: %1</translation>
    </message>
    <message>
        <source>Could not decode image: %1</source>
        <translation>No se pudo decodificar la imagen: %1</translation>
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
        <translation>Almacenando en búfer...</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Show version A only</source>
        <translation>Mostrar solo la versión A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Show version B only</source>
        <translation>Mostrar solo la versión B</translation>
    </message>
    <message>
        <source>Wipe</source>
        <translation>Barrido</translation>
    </message>
    <message>
        <source>Wipe comparison</source>
        <translation>Comparación con barrido</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Vertical divider</source>
        <translation>Divisor vertical</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Horizontal divider</source>
        <translation>Divisor horizontal</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Intercambiar</translation>
    </message>
    <message>
        <source>Swap A and B</source>
        <translation>Intercambiar A y B</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Zoom to 100%</source>
        <translation>Zoom al 100%</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Dark checker</source>
        <translation>Damero oscuro</translation>
    </message>
    <message>
        <source>Light checker</source>
        <translation>Damero claro</translation>
    </message>
    <message>
        <source>Solid color</source>
        <translation>Color sólido</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>No se encontró el archivo.</translation>
    </message>
    <message>
        <source>Unsupported media type.</source>
        <translation>Tipo de archivo multimedia no compatible.</translation>
    </message>
    <message>
        <source>Cannot Compare</source>
        <translation>No se puede comparar</translation>
    </message>
    <message>
        <source>Cannot compare &quot;%1&quot;:
%2</source>
        <translation>No se puede comparar &quot;%1&quot;:
%2</translation>
    </message>
</context>
<context>
    <name>hx::compare::MediaFrameSource</name>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
</context>
<context>
    <name>hx::compare::VideoFrameSource</name>
    <message>
        <source>No video file path was provided.</source>
        <translation>No se proporcionó ninguna ruta de archivo de vídeo.</translation>
    </message>
    <message>
        <source>Could not open video: %1</source>
        <translation>No se pudo abrir el vídeo: %1</translation>
    </message>
</context>
<context>
    <name>hx::drawing</name>
    <message>
        <source>The drawing reaches too far across the board</source>
        <translation>El dibujo se extiende demasiado por el tablero</translation>
    </message>
</context>
<context>
    <name>hx::fileutils</name>
    <message>
        <source>The content could not be written</source>
        <translation>No se pudo escribir el contenido</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
</context>
<context>
    <name>hx::input::PointerBinding</name>
    <message>
        <source>Left MB</source>
        <comment>left mouse button, short</comment>
        <translation>Botón izq.</translation>
    </message>
    <message>
        <source>Right MB</source>
        <comment>right mouse button, short</comment>
        <translation>Botón der.</translation>
    </message>
    <message>
        <source>Middle MB</source>
        <comment>middle mouse button, short</comment>
        <translation>Botón central</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>mouse button</comment>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>mouse button</comment>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Task</source>
        <comment>mouse button</comment>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>Button %1</source>
        <comment>mouse button by number</comment>
        <translation>Botón %1</translation>
    </message>
    <message>
        <source>Pen tip</source>
        <translation>Punta del lápiz</translation>
    </message>
    <message>
        <source>Pen barrel %1</source>
        <translation>Botón lateral %1</translation>
    </message>
    <message>
        <source>Pen button %1</source>
        <translation>Botón del lápiz %1</translation>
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
        <translation>No se pueden reproducir audio ni vídeo en esta instalación</translation>
    </message>
</context>
<context>
    <name>hx::net::NetworkReply</name>
    <message>
        <source>The network is unavailable</source>
        <translation>La red no está disponible</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Operación cancelada</translation>
    </message>
    <message>
        <source>The server did not answer in the time allowed</source>
        <translation>El servidor no respondió en el tiempo permitido</translation>
    </message>
    <message>
        <source>The answer is larger than allowed</source>
        <translation>La respuesta supera el tamaño permitido</translation>
    </message>
</context>
<context>
    <name>hx::overlay::CompositionOverlayPickerDialog</name>
    <message>
        <source>Composition Overlay</source>
        <translation>Guía de composición</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Overlay category</source>
        <translation>Categoría de guía</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Flip X</source>
        <translation>Voltear X</translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation>Voltear Y</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Color de relleno</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
</context>
<context>
    <name>hx::paint::CanvasAppearancePanel</name>
    <message>
        <source>Checkerboard</source>
        <translation>Damero</translation>
    </message>
    <message>
        <source>Show the transparency checkerboard instead of a solid color</source>
        <translation>Mostrar el damero de transparencia en lugar de un color sólido</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Canvas boundary line</source>
        <translation>Línea del límite del lienzo</translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>Color del borde</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Restore the default canvas appearance</source>
        <translation>Restaurar la apariencia predeterminada del lienzo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Discontinuo</translation>
    </message>
</context>
<context>
    <name>hx::paint::ColorPopup</name>
    <message>
        <source>Current</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Pick custom color</source>
        <translation>Elegir color personalizado</translation>
    </message>
</context>
<context>
    <name>hx::paint::EditorTopBar</name>
    <message>
        <source>Canvas appearance</source>
        <translation>Apariencia del lienzo</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Línea de tiempo</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Brush settings</source>
        <translation>Ajustes del pincel</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Capas</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>hx::paint::KeyPropertiesDialog</name>
    <message>
        <source>Key Properties</source>
        <translation>Propiedades del fotograma clave</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Mantener</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Retención</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Fotogramas</translation>
    </message>
    <message>
        <source>Key at frame %1</source>
        <translation>Fotograma clave en el fotograma %1</translation>
    </message>
    <message>
        <source>Keep this key&apos;s drawing visible on later frames</source>
        <translation>Mantener visible el dibujo de este fotograma clave en los fotogramas siguientes</translation>
    </message>
    <message>
        <source>Extra frames held after this key</source>
        <translation>Fotogramas adicionales durante los que se mantiene este fotograma clave</translation>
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
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Trama</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Superponer</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Oscurecer</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Aclarar</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>Sobreexponer color</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>Subexponer color</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>Luz fuerte</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>Luz suave</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>Exclusión</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Source Atop</source>
        <translation>Origen encima</translation>
    </message>
    <message>
        <source>Lighter</source>
        <translation>Más claro</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Lock layer</source>
        <translation>Bloquear capa</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Add White Mask</source>
        <translation>Añadir máscara blanca</translation>
    </message>
    <message>
        <source>Add Black Mask</source>
        <translation>Añadir máscara negra</translation>
    </message>
    <message>
        <source>%1 (locked)</source>
        <translation>%1 (bloqueada)</translation>
    </message>
    <message>
        <source>Rename layer</source>
        <translation>Cambiar nombre de la capa</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Edit Text...</source>
        <translation>Editar texto...</translation>
    </message>
    <message>
        <source>Rasterize Text</source>
        <translation>Rasterizar texto</translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation>Quitar capa</translation>
    </message>
    <message>
        <source>The layer &quot;%1&quot; is locked. Remove it all the same?</source>
        <translation>La capa &quot;%1&quot; está bloqueada. ¿Quitarla de todos modos?</translation>
    </message>
    <message>
        <source>Layer not moved</source>
        <translation>Capa no movida</translation>
    </message>
    <message>
        <source>A layer keeps its group: it can be moved among its neighbours only.</source>
        <translation>Una capa se queda en su grupo: solo puede moverse entre sus vecinas.</translation>
    </message>
</context>
<context>
    <name>hx::paint::PaintCanvas</name>
    <message>
        <source>Image Layer</source>
        <translation>Capa de imagen</translation>
    </message>
</context>
<context>
    <name>hx::paint::PaintCanvasView</name>
    <message>
        <source>Radius: %1 px</source>
        <translation>Radio: %1 px</translation>
    </message>
    <message>
        <source>Opacity: %1%</source>
        <translation>Opacidad: %1%</translation>
    </message>
</context>
<context>
    <name>hx::paint::PaintRegistry</name>
    <message>
        <source>Blur</source>
        <translation>Desenfocar</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>Colorear</translation>
    </message>
    <message>
        <source>Round Brush</source>
        <translation>Pincel redondo</translation>
    </message>
    <message>
        <source>Soft Round</source>
        <translation>Redondo suave</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Rotulador</translation>
    </message>
    <message>
        <source>Airbrush</source>
        <translation>Aerógrafo</translation>
    </message>
    <message>
        <source>Ink Pen</source>
        <translation>Pluma de tinta</translation>
    </message>
    <message>
        <source>Square Brush</source>
        <translation>Pincel cuadrado</translation>
    </message>
</context>
<context>
    <name>hx::paint::PainterActionSet</name>
    <message>
        <source>Brush</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Rellenar</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Rect Select</source>
        <translation>Selección rectangular</translation>
    </message>
    <message>
        <source>Ellipse Select</source>
        <translation>Selección elíptica</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lazo</translation>
    </message>
    <message>
        <source>Polygon Select</source>
        <translation>Selección poligonal</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>Varita mágica</translation>
    </message>
    <message>
        <source>Color Range</source>
        <translation>Gama de colores</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Borrar selección</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation>Añadir capa</translation>
    </message>
    <message>
        <source>Add White Mask</source>
        <translation>Añadir máscara blanca</translation>
    </message>
    <message>
        <source>Add Black Mask</source>
        <translation>Añadir máscara negra</translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation>Quitar capa</translation>
    </message>
    <message>
        <source>Edit Text...</source>
        <translation>Editar texto...</translation>
    </message>
    <message>
        <source>Rasterize Text</source>
        <translation>Rasterizar texto</translation>
    </message>
    <message>
        <source>Insert Key</source>
        <translation>Insertar fotograma clave</translation>
    </message>
    <message>
        <source>Extend Key</source>
        <translation>Extender fotograma clave</translation>
    </message>
    <message>
        <source>Extend Key 4 Frames</source>
        <translation>Extender fotograma clave 4 fotogramas</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>Eliminar fotograma clave</translation>
    </message>
    <message>
        <source>Copy Key</source>
        <translation>Copiar fotograma clave</translation>
    </message>
    <message>
        <source>Paste Key</source>
        <translation>Pegar fotograma clave</translation>
    </message>
    <message>
        <source>Delete Keys in Range</source>
        <translation>Eliminar fotogramas clave del intervalo</translation>
    </message>
    <message>
        <source>Previous Key</source>
        <translation>Fotograma clave anterior</translation>
    </message>
    <message>
        <source>Next Key</source>
        <translation>Fotograma clave siguiente</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Pixel Perfect</source>
        <translation>Píxel perfecto</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Línea de tiempo</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Color...</translation>
    </message>
    <message>
        <source>Brush Settings</source>
        <translation>Ajustes del pincel</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Capas</translation>
    </message>
    <message>
        <source>Decrease Brush Size</source>
        <translation>Reducir tamaño del pincel</translation>
    </message>
    <message>
        <source>Increase Brush Size</source>
        <translation>Aumentar tamaño del pincel</translation>
    </message>
    <message>
        <source>Decrease Brush Opacity</source>
        <translation>Reducir opacidad del pincel</translation>
    </message>
    <message>
        <source>Increase Brush Opacity</source>
        <translation>Aumentar opacidad del pincel</translation>
    </message>
    <message>
        <source>Non-distraction mode</source>
        <translation>Modo sin distracciones</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproducir/pausar</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>Fotograma anterior</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>Fotograma siguiente</translation>
    </message>
    <message>
        <source>Go to Start</source>
        <translation>Ir al inicio</translation>
    </message>
    <message>
        <source>Go to End</source>
        <translation>Ir al final</translation>
    </message>
    <message>
        <source>Navigation Hints</source>
        <translation>Ayuda de navegación</translation>
    </message>
    <message>
        <source>Hold this key&apos;s drawing up to the next key or the end of the timeline</source>
        <translation>Mantener el dibujo de este fotograma clave hasta el fotograma clave siguiente o el final de la línea de tiempo</translation>
    </message>
    <message>
        <source>Hold this key&apos;s drawing for 4 frames</source>
        <translation>Mantener el dibujo de este fotograma clave durante 4 fotogramas</translation>
    </message>
</context>
<context>
    <name>hx::paint::PainterWidget</name>
    <message>
        <source>Document %1</source>
        <translation>Documento %1</translation>
    </message>
    <message>
        <source>%1x%2  |  Frame %3  |  Layer: %4</source>
        <translation>%1x%2  |  Fotograma %3  |  Capa: %4</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <source>Previous key</source>
        <translation>Fotograma clave anterior</translation>
    </message>
    <message>
        <source>Next key</source>
        <translation>Fotograma clave siguiente</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>Reproducir / pausar</translation>
    </message>
    <message>
        <source>Insert key</source>
        <translation>Insertar fotograma clave</translation>
    </message>
    <message>
        <source>Extend key</source>
        <translation>Extender fotograma clave</translation>
    </message>
    <message>
        <source>Extend key 4 frames</source>
        <translation>Extender fotograma clave 4 fotogramas</translation>
    </message>
    <message>
        <source>Delete key</source>
        <translation>Eliminar fotograma clave</translation>
    </message>
    <message>
        <source>Copy key</source>
        <translation>Copiar fotograma clave</translation>
    </message>
    <message>
        <source>Paste key</source>
        <translation>Pegar fotograma clave</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Eliminar selección</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Fotograma anterior</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Fotograma siguiente</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Brush size -</source>
        <translation>Tamaño del pincel -</translation>
    </message>
    <message>
        <source>Brush size +</source>
        <translation>Tamaño del pincel +</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Rueda</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Middle / Right drag</source>
        <translation>Arrastrar con botón central / derecho</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Desplazar</translation>
    </message>
    <message>
        <source>F / Shift+F</source>
        <translation>F / Shift+F</translation>
    </message>
    <message>
        <source>Brush radius / opacity</source>
        <translation>Radio / opacidad del pincel</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Pick color</source>
        <translation>Tomar color</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Tamaño del pincel</translation>
    </message>
</context>
<context>
    <name>hx::paint::Stabilizer</name>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>Deferred</source>
        <translation>Diferido</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>hx::paint::TagPropertiesDialog</name>
    <message>
        <source>New Tag</source>
        <translation>Nueva etiqueta</translation>
    </message>
    <message>
        <source>Tag name</source>
        <translation>Nombre de la etiqueta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Tag color</source>
        <translation>Color de la etiqueta</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Hacia delante</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Hacia atrás</translation>
    </message>
    <message>
        <source>Ping-pong</source>
        <translation>Ping-pong</translation>
    </message>
</context>
<context>
    <name>hx::paint::TextInputDialog</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Type text...</source>
        <translation>Escriba un texto...</translation>
    </message>
</context>
<context>
    <name>hx::paint::TimelineWidget</name>
    <message>
        <source>Track %1</source>
        <translation>Pista %1</translation>
    </message>
    <message>
        <source>%1 Layer</source>
        <translation>Capa de %1</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>Reproducir / pausar</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproducir/pausar</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Fotograma</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Number of frames</source>
        <translation>Número de fotogramas</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Range start</source>
        <translation>Inicio del intervalo</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Range end</source>
        <translation>Fin del intervalo</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Loop between Start and End</source>
        <translation>Repetir en bucle entre Inicio y Fin</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Keep drawings visible on later frames</source>
        <translation>Mantener visibles los dibujos en los fotogramas siguientes</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>Eliminar fotograma clave</translation>
    </message>
    <message>
        <source>Delete key at the current frame</source>
        <translation>Eliminar el fotograma clave del fotograma actual</translation>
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
        <translation>Añadir pista</translation>
    </message>
    <message>
        <source>Add a track with its own layer</source>
        <translation>Añadir una pista con su propia capa</translation>
    </message>
    <message>
        <source>Onion skinning</source>
        <translation>Papel cebolla</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Etiqueta %1</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>Nueva etiqueta</translation>
    </message>
    <message>
        <source>Tag Properties</source>
        <translation>Propiedades de la etiqueta</translation>
    </message>
    <message>
        <source>Paste Keys</source>
        <translation>Pegar fotogramas clave</translation>
    </message>
    <message>
        <source>Key hold</source>
        <translation>Retención del fotograma clave</translation>
    </message>
    <message>
        <source>New Tag...</source>
        <translation>Nueva etiqueta...</translation>
    </message>
    <message>
        <source>Edit Tag...</source>
        <translation>Editar etiqueta...</translation>
    </message>
    <message>
        <source>Delete Tag</source>
        <translation>Eliminar etiqueta</translation>
    </message>
    <message>
        <source>Rename track</source>
        <translation>Cambiar nombre de la pista</translation>
    </message>
    <message>
        <source>Delete track</source>
        <translation>Eliminar pista</translation>
    </message>
    <message>
        <source>Delete key here</source>
        <translation>Eliminar fotograma clave aquí</translation>
    </message>
    <message>
        <source>Insert key here</source>
        <translation>Insertar fotograma clave aquí</translation>
    </message>
    <message>
        <source>Key Properties...</source>
        <translation>Propiedades del fotograma clave...</translation>
    </message>
    <message>
        <source>Delete selected keys</source>
        <translation>Eliminar los fotogramas clave seleccionados</translation>
    </message>
    <message>
        <source>Select keys in range</source>
        <translation>Seleccionar fotogramas clave del intervalo</translation>
    </message>
    <message>
        <source>Select all keys</source>
        <translation>Seleccionar todos los fotogramas clave</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Delete keys</source>
        <translation>Eliminar fotogramas clave</translation>
    </message>
</context>
<context>
    <name>hx::paint::ToolPropertiesPanel</name>
    <message>
        <source>Brush</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Dureza</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espaciado</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>Smoothing amount</source>
        <translation>Cantidad de suavizado</translation>
    </message>
    <message>
        <source>Fade in at stroke start</source>
        <translation>Aparecer gradualmente al inicio del trazo</translation>
    </message>
    <message>
        <source>Fade length</source>
        <translation>Longitud de la transición</translation>
    </message>
    <message>
        <source>Start size</source>
        <translation>Tamaño inicial</translation>
    </message>
    <message>
        <source>Pen pressure</source>
        <translation>Presión del lápiz</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Feather</source>
        <translation>Calar</translation>
    </message>
    <message>
        <source>Grow/Shrink</source>
        <translation>Expandir/contraer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Grow</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Contraer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Drag on canvas to move.</source>
        <translation>Arrastre en el lienzo para mover.</translation>
    </message>
    <message>
        <source>Select a tool to see its properties.</source>
        <translation>Seleccione una herramienta para ver sus propiedades.</translation>
    </message>
</context>
<context>
    <name>hx::ui::CurveProfile</name>
    <message>
        <source>Smooth</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Ease In</source>
        <translation>Entrada suave</translation>
    </message>
    <message>
        <source>Ease Out</source>
        <translation>Salida suave</translation>
    </message>
    <message>
        <source>Ease In-Out</source>
        <translation>Entrada y salida suaves</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Constante</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
</context>
<context>
    <name>hx::ui::SettingsFile</name>
    <message>
        <source>Another copy of the program is writing the file</source>
        <translation>Otra copia del programa está escribiendo el archivo</translation>
    </message>
    <message>
        <source>The file could not be written</source>
        <translation>No se pudo escribir el archivo</translation>
    </message>
    <message>
        <source>The settings could not be put together in the temporary folder</source>
        <translation>No se pudieron preparar los ajustes en la carpeta temporal</translation>
    </message>
</context>
<context>
    <name>hx::ui::colorutils</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Eerie Black</source>
        <translation>Negro profundo</translation>
    </message>
    <message>
        <source>Jet</source>
        <translation>Azabache</translation>
    </message>
    <message>
        <source>Charcoal</source>
        <translation>Carbón</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>Gris oscuro</translation>
    </message>
    <message>
        <source>Dim Gray</source>
        <translation>Gris tenue</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Spanish Gray</source>
        <translation>Gris español</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Gris claro</translation>
    </message>
    <message>
        <source>Gainsboro</source>
        <translation>Gainsboro</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Platinum</source>
        <translation>Platino</translation>
    </message>
    <message>
        <source>White Smoke</source>
        <translation>Blanco humo</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Blood Red</source>
        <translation>Rojo sangre</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Rojo oscuro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Carmesí</translation>
    </message>
    <message>
        <source>Scarlet</source>
        <translation>Escarlata</translation>
    </message>
    <message>
        <source>Vermilion</source>
        <translation>Bermellón</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Coral</translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation>Salmón</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Tomate</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Raspberry</source>
        <translation>Frambuesa</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosado</translation>
    </message>
    <message>
        <source>Hot Pink</source>
        <translation>Rosa intenso</translation>
    </message>
    <message>
        <source>Deep Pink</source>
        <translation>Rosa profundo</translation>
    </message>
    <message>
        <source>Blush</source>
        <translation>Rubor</translation>
    </message>
    <message>
        <source>Rust</source>
        <translation>Óxido</translation>
    </message>
    <message>
        <source>Burnt Orange</source>
        <translation>Naranja quemado</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Tangerine</source>
        <translation>Mandarina</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Ámbar</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>Melocotón</translation>
    </message>
    <message>
        <source>Apricot</source>
        <translation>Albaricoque</translation>
    </message>
    <message>
        <source>Dark Brown</source>
        <translation>Marrón oscuro</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Sienna</source>
        <translation>Siena</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Cobre</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronce</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>Canela</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Arena</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Crema</translation>
    </message>
    <message>
        <source>Goldenrod</source>
        <translation>Vara de oro</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation>Limón</translation>
    </message>
    <message>
        <source>Canary</source>
        <translation>Canario</translation>
    </message>
    <message>
        <source>Chartreuse</source>
        <translation>Chartreuse</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Lime Green</source>
        <translation>Verde lima</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Mustard</source>
        <translation>Mostaza</translation>
    </message>
    <message>
        <source>Khaki</source>
        <translation>Caqui</translation>
    </message>
    <message>
        <source>Cream Yellow</source>
        <translation>Amarillo crema</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>Marfil</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Verde oscuro</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Bosque</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Esmeralda</translation>
    </message>
    <message>
        <source>Shamrock</source>
        <translation>Trébol</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Menta</translation>
    </message>
    <message>
        <source>Seafoam</source>
        <translation>Espuma de mar</translation>
    </message>
    <message>
        <source>Spring Green</source>
        <translation>Verde primavera</translation>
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
        <translation>Verde oliva</translation>
    </message>
    <message>
        <source>Fern</source>
        <translation>Helecho</translation>
    </message>
    <message>
        <source>Moss</source>
        <translation>Musgo</translation>
    </message>
    <message>
        <source>Dark Teal</source>
        <translation>Verde azulado oscuro</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>Mint Teal</source>
        <translation>Verde menta azulado</translation>
    </message>
    <message>
        <source>Light Cyan</source>
        <translation>Cian claro</translation>
    </message>
    <message>
        <source>Midnight Blue</source>
        <translation>Azul medianoche</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Azul oscuro</translation>
    </message>
    <message>
        <source>Royal Blue</source>
        <translation>Azul real</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Dodger Blue</source>
        <translation>Azul Dodger</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Azul cielo</translation>
    </message>
    <message>
        <source>Cornflower</source>
        <translation>Aciano</translation>
    </message>
    <message>
        <source>Steel Blue</source>
        <translation>Azul acero</translation>
    </message>
    <message>
        <source>Cadet Blue</source>
        <translation>Azul cadete</translation>
    </message>
    <message>
        <source>Powder Blue</source>
        <translation>Azul pálido</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Índigo</translation>
    </message>
    <message>
        <source>Periwinkle</source>
        <translation>Pervinca</translation>
    </message>
    <message>
        <source>Azure</source>
        <translation>Azur</translation>
    </message>
    <message>
        <source>Dark Slate</source>
        <translation>Pizarra oscuro</translation>
    </message>
    <message>
        <source>Slate Gray</source>
        <translation>Gris pizarra</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Pizarra</translation>
    </message>
    <message>
        <source>Light Slate</source>
        <translation>Pizarra claro</translation>
    </message>
    <message>
        <source>Cool Gray</source>
        <translation>Gris frío</translation>
    </message>
    <message>
        <source>Blue Gray</source>
        <translation>Gris azulado</translation>
    </message>
    <message>
        <source>Light Blue Gray</source>
        <translation>Gris azulado claro</translation>
    </message>
    <message>
        <source>Cadet Gray</source>
        <translation>Gris cadete</translation>
    </message>
    <message>
        <source>Ash Gray</source>
        <translation>Gris ceniza</translation>
    </message>
    <message>
        <source>Deep Purple</source>
        <translation>Morado oscuro</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Amatista</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavanda</translation>
    </message>
    <message>
        <source>Thistle</source>
        <translation>Cardo</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Ciruela</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Orquídea</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Wisteria</source>
        <translation>Glicinia</translation>
    </message>
    <message>
        <source>Lilac</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Niebla</translation>
    </message>
    <message>
        <source>Dusty Rose</source>
        <translation>Rosa empolvado</translation>
    </message>
    <message>
        <source>Dusty Blue</source>
        <translation>Azul empolvado</translation>
    </message>
    <message>
        <source>Dusty Green</source>
        <translation>Verde empolvado</translation>
    </message>
    <message>
        <source>Dusty Purple</source>
        <translation>Morado empolvado</translation>
    </message>
    <message>
        <source>Taupe</source>
        <translation>Gris topo</translation>
    </message>
    <message>
        <source>Mauve</source>
        <translation>Malva</translation>
    </message>
    <message>
        <source>Pewter</source>
        <translation>Peltre</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>hx::ui::components::AudioButton</name>
    <message>
        <source>Mute/Unmute</source>
        <translation>Silenciar/activar sonido</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
</context>
<context>
    <name>hx::ui::components::WindowButtons</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::AbstractBlock</name>
    <message>
        <source>Add block</source>
        <translation>Añadir bloque</translation>
    </message>
    <message>
        <source>Drag to reorder</source>
        <translation>Arrastre para reordenar</translation>
    </message>
    <message>
        <source>Delete block</source>
        <translation>Eliminar bloque</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::AlwaysOnTopButton</name>
    <message>
        <source>Toggle always on top</source>
        <translation>Alternar siempre visible</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::AudioBlock</name>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::BlockRegistry</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Lista de verificación</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::BorderEditor</name>
    <message>
        <source>No border</source>
        <translation>Sin borde</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Fino</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Grueso</translation>
    </message>
    <message>
        <source>Extra Thick</source>
        <translation>Extragrueso</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Color del borde</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Grosor del borde</translation>
    </message>
    <message>
        <source>Border Style</source>
        <translation>Estilo del borde</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>Radio de las esquinas</translation>
    </message>
    <message>
        <source>Reset Border</source>
        <translation>Restablecer borde</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::CheckListBlock</name>
    <message>
        <source>Checklist</source>
        <translation>Lista de verificación</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ColorButton</name>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ColorPicker</name>
    <message>
        <source>Pick Color</source>
        <translation>Elegir color</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::CurveEditor</name>
    <message>
        <source>Apply %1 profile</source>
        <translation>Aplicar el perfil %1</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::EdgeOverlayToolbar</name>
    <message>
        <source>Pin (stays visible in non-distraction mode)</source>
        <translation>Fijar (sigue visible en el modo sin distracciones)</translation>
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
        <translation>Personalizar barra rápida</translation>
    </message>
    <message>
        <source>Drag and drop actions to and from the hotbar</source>
        <translation>Arrastre y suelte acciones en la barra rápida o fuera de ella</translation>
    </message>
    <message>
        <source>Search actions...</source>
        <translation>Buscar acciones...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>The hotbar could not be saved: %1</source>
        <translation>No se pudo guardar la barra rápida: %1</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ImageBlock</name>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ImagePreviewWidget</name>
    <message>
        <source>Reset View</source>
        <translation>Restablecer vista</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::LoadingPage</name>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparando...</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::MarkdownBlock</name>
    <message>
        <source>Start typing or press &apos;+&apos; to create a new block... Or Drag and drop images, gifs or audio from the board</source>
        <translation>Empiece a escribir o pulse &apos;+&apos; para crear un bloque nuevo... O arrastre y suelte imágenes, GIF o audio desde el tablero</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::NoteEditorWidget</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::NotificationBellButton</name>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::NotificationTrayPopup</name>
    <message>
        <source>No notifications</source>
        <translation>No hay notificaciones</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PathListEditor</name>
    <message>
        <source>Choose scripts folder</source>
        <translation>Elegir carpeta de scripts</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Add a scripts search folder</source>
        <translation>Añadir una carpeta de búsqueda de scripts</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove the selected scripts folder</source>
        <translation>Quitar la carpeta de scripts seleccionada</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PdfPageModel</name>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PdfPageSelectorDialog</name>
    <message>
        <source>Select Page</source>
        <translation>Seleccionar página</translation>
    </message>
    <message>
        <source>The pages cannot be shown: this installation lacks its PDF support.</source>
        <translation>No se pueden mostrar las páginas: esta instalación no tiene compatibilidad con PDF.</translation>
    </message>
    <message>
        <source>This document has no pages to show. It may be damaged or protected with a password.</source>
        <translation>Este documento no tiene páginas que mostrar. Puede que esté dañado o protegido con contraseña.</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PlaybackControls</name>
    <message>
        <source>Go to start</source>
        <translation>Ir al inicio</translation>
    </message>
    <message>
        <source>Jump backward 10 frames</source>
        <translation>Retroceder 10 fotogramas</translation>
    </message>
    <message>
        <source>Go to previous frame</source>
        <translation>Ir al fotograma anterior</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproducir/pausar</translation>
    </message>
    <message>
        <source>Go to next frame</source>
        <translation>Ir al fotograma siguiente</translation>
    </message>
    <message>
        <source>Jump forward 10 frames</source>
        <translation>Avanzar 10 fotogramas</translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation>Ir al final</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Ir a una posición</translation>
    </message>
    <message>
        <source>Select page</source>
        <translation>Seleccionar página</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocidad de reproducción</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PointerInputButton</name>
    <message>
        <source>Click to capture...</source>
        <translation>Haga clic para capturar...</translation>
    </message>
    <message>
        <source>Press mouse/stylus button to capture...</source>
        <translation>Pulse un botón del ratón o del lápiz para capturarlo...</translation>
    </message>
    <message>
        <source>Click to capture mouse/stylus button
Double-click to clear</source>
        <translation>Haga clic para capturar un botón del ratón o del lápiz
Haga doble clic para borrar</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Click to hide history</source>
        <translation>Haga clic para ocultar el historial</translation>
    </message>
    <message>
        <source> (%1 more)</source>
        <translation> (%1 más)</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::SettingsEditor</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Search settings...</source>
        <translation>Buscar ajustes...</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Guardar ajustes</translation>
    </message>
    <message>
        <source>Conflicts: %1</source>
        <translation>Conflictos: %1</translation>
    </message>
    <message>
        <source>Every setting of every category goes back to its default, shortcuts included. This cannot be undone.</source>
        <translation>Todos los ajustes de todas las categorías vuelven a su valor predeterminado, incluidos los atajos. Esto no se puede deshacer.</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ShortcutConflictPopup</name>
    <message>
        <source>Rebind the conflicting shortcuts, then press Apply.</source>
        <translation>Reasigne los atajos en conflicto y pulse Aplicar.</translation>
    </message>
    <message>
        <source>Shortcut conflict</source>
        <translation>Conflicto de atajos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already assigned to &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; ya está asignado a &apos;%2&apos;.</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::TagsEditor</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Add new tag</source>
        <translation>Añadir etiqueta nueva</translation>
    </message>
    <message>
        <source>Auto-tag image</source>
        <translation>Etiquetar imagen automáticamente</translation>
    </message>
    <message>
        <source>Tagging…</source>
        <translation>Etiquetando…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::TextFormatEditor</name>
    <message>
        <source>Text color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Text highlight</source>
        <translation>Resaltado del texto</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Clear formatting</source>
        <translation>Borrar formato</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ThumbnailEdit</name>
    <message>
        <source>Pick image...</source>
        <translation>Elegir imagen...</translation>
    </message>
    <message>
        <source>Reset pan and zoom</source>
        <translation>Restablecer desplazamiento y zoom</translation>
    </message>
    <message>
        <source>Images </source>
        <translation>Imágenes </translation>
    </message>
    <message>
        <source>All files </source>
        <translation>Todos los archivos </translation>
    </message>
    <message>
        <source>Pick image</source>
        <translation>Elegir imagen</translation>
    </message>
    <message>
        <source>Drop an image or right click to browse</source>
        <translation>Suelte una imagen o haga clic derecho para examinar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture that can be read.</source>
        <translation>&quot;%1&quot; no es una imagen que se pueda leer.</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::TimecodeEdit</name>
    <message>
        <source>Supported formats: HH:MM:SS.mmm and 1h 34m 25s</source>
        <translation>Formatos admitidos: HH:MM:SS.mmm y 1h 34m 25s</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ToastWidget</name>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::VideoTrimTimeline</name>
    <message>
        <source>Set start trim time here</source>
        <translation>Fijar el punto de inicio aquí</translation>
    </message>
    <message>
        <source>Set end trim time here</source>
        <translation>Fijar el punto final aquí</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::VoiceMemoRecorderWidget</name>
    <message>
        <source>type file name...</source>
        <translation>escriba el nombre del archivo...</translation>
    </message>
    <message>
        <source>Name for this voice memo</source>
        <translation>Nombre de esta nota de voz</translation>
    </message>
    <message>
        <source>Microphone input device</source>
        <translation>Dispositivo de entrada del micrófono</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Nota de voz</translation>
    </message>
    <message>
        <source>Play / stop preview</source>
        <translation>Reproducir / detener vista previa</translation>
    </message>
    <message>
        <source>Delete recording</source>
        <translation>Eliminar grabación</translation>
    </message>
    <message>
        <source>Recording gain (%)</source>
        <translation>Ganancia de grabación (%)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Record / stop</source>
        <translation>Grabar / detener</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>No hay dispositivo de entrada</translation>
    </message>
    <message>
        <source>Microphone could not be opened</source>
        <translation>No se pudo abrir el micrófono</translation>
    </message>
    <message>
        <source>The microphone could not be opened. Check System Settings &gt; Privacy &amp; Security &gt; Microphone, then try again.</source>
        <translation>No se pudo abrir el micrófono. Revise Ajustes del Sistema &gt; Privacidad y seguridad &gt; Micrófono y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>No audio input device available</source>
        <translation>No hay ningún dispositivo de entrada de audio disponible</translation>
    </message>
    <message>
        <source>Microphone access needed</source>
        <translation>Se necesita acceso al micrófono</translation>
    </message>
    <message>
        <source>Enable microphone access in System Settings &gt; Privacy &amp; Security &gt; Microphone, then try again.</source>
        <translation>Active el acceso al micrófono en Ajustes del Sistema &gt; Privacidad y seguridad &gt; Micrófono y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Ajustes</translation>
    </message>
    <message>
        <source>Could not open the selected audio file.</source>
        <translation>No se pudo abrir el archivo de audio seleccionado.</translation>
    </message>
    <message>
        <source>The microphone could not be opened. Check that it is plugged in and that no other program is using it, then try again.</source>
        <translation>No se pudo abrir el micrófono. Comprueba que está conectado y que ningún otro programa lo está usando, y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>missingfile::BulkRedownloader</name>
    <message>
        <source>The item was removed</source>
        <translation>Se quitó el elemento</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::McpIntegrationDialog</name>
    <message>
        <source>MCP Integration</source>
        <translation>Integración MCP</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Copiar URL</translation>
    </message>
    <message>
        <source>Copy mcp.json</source>
        <translation>Copiar mcp.json</translation>
    </message>
    <message>
        <source>Copy system prompt</source>
        <translation>Copiar prompt del sistema</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Connect a client</source>
        <translation>Conectar un cliente</translation>
    </message>
    <message>
        <source>Local vision</source>
        <translation>Visión local</translation>
    </message>
    <message>
        <source>AI system prompt</source>
        <translation>Prompt del sistema de IA</translation>
    </message>
    <message>
        <source>Connect Unsloth Desktop (recommended), LM Studio, or another MCP client to this running Tessary instance.</source>
        <translation>Conecte Unsloth Desktop (recomendado), LM Studio u otro cliente MCP a esta instancia de Tessary en ejecución.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Unsloth Desktop</source>
        <translation>Unsloth Desktop</translation>
    </message>
    <message>
        <source>1. Open the MCP dialog in Unsloth Desktop and choose Add custom MCP.</source>
        <translation>1. Abra el cuadro de diálogo MCP en Unsloth Desktop y elija Add custom MCP.</translation>
    </message>
    <message>
        <source>2. Paste the server URL above and leave authentication and headers empty; the token is already in the URL.</source>
        <translation>2. Pegue la URL del servidor indicada arriba y deje vacíos la autenticación y los encabezados; el token ya está en la URL.</translation>
    </message>
    <message>
        <source>3. Save and refresh the tools. A board must be open in Tessary for the board tools to appear.</source>
        <translation>3. Guarde y actualice las herramientas. Debe haber un tablero abierto en Tessary para que aparezcan las herramientas del tablero.</translation>
    </message>
    <message>
        <source>If Remote/LAN access is enabled, the loopback URL still works on this machine.</source>
        <translation>Si el acceso remoto/LAN está activado, la URL de bucle invertido sigue funcionando en este equipo.</translation>
    </message>
    <message>
        <source>LM Studio</source>
        <translation>LM Studio</translation>
    </message>
    <message>
        <source>Add this entry to mcp.json, then enable it in LM Studio&apos;s MCP panel:</source>
        <translation>Añada esta entrada a mcp.json y actívela en el panel MCP de LM Studio:</translation>
    </message>
    <message>
        <source>Any MCP client that accepts a streamable HTTP URL can use the same URL.</source>
        <translation>Cualquier cliente MCP que acepte una URL HTTP de streaming puede usar la misma URL.</translation>
    </message>
    <message>
        <source>Local vision endpoint (used by analyze_images):</source>
        <translation>Punto de conexión de visión local (lo usa analyze_images):</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>Punto de conexión</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Clave de API</translation>
    </message>
    <message>
        <source>Copy this system prompt into your AI client for better results with small local models:</source>
        <translation>Copie este prompt del sistema en su cliente de IA para obtener mejores resultados con modelos locales pequeños:</translation>
    </message>
    <message>
        <source>Changes apply immediately. Restart your AI client after adding or changing the server.</source>
        <translation>Los cambios se aplican de inmediato. Reinicie su cliente de IA después de añadir o cambiar el servidor.</translation>
    </message>
    <message>
        <source>Enable MCP server</source>
        <translation>Habilitar servidor MCP</translation>
    </message>
    <message>
        <source>Allow MCP clients to edit boards</source>
        <translation>Permitir que los clientes MCP editen tableros</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
    <message>
        <source>Auto (first loaded model)</source>
        <translation>Automático (primer modelo cargado)</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Endpoint unavailable: %1</source>
        <translation>Punto de conexión no disponible: %1</translation>
    </message>
    <message>
        <source>Endpoint responded.</source>
        <translation>El punto de conexión respondió.</translation>
    </message>
    <message>
        <source>Endpoint responded at %1. Models: %2</source>
        <translation>El punto de conexión respondió en %1. Modelos: %2</translation>
    </message>
    <message>
        <source>MCP server is running.</source>
        <translation>El servidor MCP está en ejecución.</translation>
    </message>
    <message>
        <source>MCP server is stopped.</source>
        <translation>El servidor MCP está detenido.</translation>
    </message>
    <message>
        <source>MCP server is stopped: %1</source>
        <translation>El servidor MCP está detenido: %1</translation>
    </message>
    <message>
        <source>MCP server is disabled.</source>
        <translation>El servidor MCP está deshabilitado.</translation>
    </message>
    <message>
        <source>Enable the server to get the URL.</source>
        <translation>Habilite el servidor para obtener la URL.</translation>
    </message>
    <message>
        <source>Images will be sent to this server. Use a trusted local endpoint.</source>
        <translation>Las imágenes se enviarán a este servidor. Use un punto de conexión local de confianza.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>The credential store refused the API key, so it is kept only until the program ends.</source>
        <translation>El almacén de credenciales rechazó la clave de API, así que solo se conserva hasta que se cierre el programa.</translation>
    </message>
    <message>
        <source>The credential store refused the token of this URL, so the URL works only until the program ends.</source>
        <translation>El almacén de credenciales rechazó el token de esta URL, así que la URL solo funciona hasta que se cierre el programa.</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptConsoleWindow</name>
    <message>
        <source>Open Script</source>
        <translation>Abrir script</translation>
    </message>
    <message>
        <source>Luau scripts (*.luau *.lua)</source>
        <translation>Scripts de Luau (*.luau *.lua)</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>No se encontró el archivo: %1</translation>
    </message>
    <message>
        <source>Save Script</source>
        <translation>Guardar script</translation>
    </message>
    <message>
        <source>Luau scripts (*.luau)</source>
        <translation>Scripts de Luau (*.luau)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>&quot;%1&quot; ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Recent Scripts</source>
        <translation>Scripts recientes</translation>
    </message>
    <message>
        <source>No recent scripts</source>
        <translation>No hay scripts recientes</translation>
    </message>
    <message>
        <source>Clear Recent Scripts</source>
        <translation>Borrar scripts recientes</translation>
    </message>
    <message>
        <source>New Script</source>
        <translation>Nuevo script</translation>
    </message>
    <message>
        <source>Create a new script tab</source>
        <translation>Crear una pestaña de script nueva</translation>
    </message>
    <message>
        <source>Open Script...</source>
        <translation>Abrir script...</translation>
    </message>
    <message>
        <source>Open a Luau script in a new tab</source>
        <translation>Abrir un script de Luau en una pestaña nueva</translation>
    </message>
    <message>
        <source>Save the active script</source>
        <translation>Guardar el script activo</translation>
    </message>
    <message>
        <source>Save Script As...</source>
        <translation>Guardar script como...</translation>
    </message>
    <message>
        <source>Save the active script under a new name</source>
        <translation>Guardar el script activo con otro nombre</translation>
    </message>
    <message>
        <source>Register as Action...</source>
        <translation>Registrar como acción...</translation>
    </message>
    <message>
        <source>Add the script to the Scripts menu as a plugin action</source>
        <translation>Añadir el script al menú Scripts como acción de complemento</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Cerrar pestaña</translation>
    </message>
    <message>
        <source>Close the active script tab</source>
        <translation>Cerrar la pestaña de script activa</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Ejecutar script</translation>
    </message>
    <message>
        <source>Run the selection, or the whole script when nothing is selected</source>
        <translation>Ejecutar la selección, o todo el script si no hay nada seleccionado</translation>
    </message>
    <message>
        <source>Run Selection</source>
        <translation>Ejecutar selección</translation>
    </message>
    <message>
        <source>Run the selected text (Ctrl+Enter in the editor)</source>
        <translation>Ejecutar el texto seleccionado (Ctrl+Enter en el editor)</translation>
    </message>
    <message>
        <source>Reload Scripts</source>
        <translation>Recargar scripts</translation>
    </message>
    <message>
        <source>Reload all script plugins</source>
        <translation>Recargar todos los complementos de script</translation>
    </message>
    <message>
        <source>Clear Output</source>
        <translation>Borrar salida</translation>
    </message>
    <message>
        <source>Clear the output pane</source>
        <translation>Borrar el panel de salida</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Show or hide the script output panel</source>
        <translation>Mostrar u ocultar el panel de salida del script</translation>
    </message>
    <message>
        <source>Wrap Text</source>
        <translation>Ajustar texto</translation>
    </message>
    <message>
        <source>Toggle line wrapping in the output pane</source>
        <translation>Activar o desactivar el ajuste de líneas en el panel de salida</translation>
    </message>
    <message>
        <source>Show Whitespace</source>
        <translation>Mostrar espacios en blanco</translation>
    </message>
    <message>
        <source>Show tabs and spaces as visible characters</source>
        <translation>Mostrar tabulaciones y espacios como caracteres visibles</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>Ayuda rápida</translation>
    </message>
    <message>
        <source>Show the documentation panel for the symbol under the caret</source>
        <translation>Mostrar el panel de documentación del símbolo bajo el cursor</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Enter Luau code. Press Ctrl+Enter to run the selection or the whole script.</source>
        <translation>Escriba código Luau. Pulse Ctrl+Enter para ejecutar la selección o todo el script.</translation>
    </message>
    <message>
        <source>Script output</source>
        <translation>Salida del script</translation>
    </message>
    <message>
        <source>Place the caret over an API member to see its documentation. Press Ctrl+Space to list completions.</source>
        <translation>Coloque el cursor sobre un miembro de la API para ver su documentación. Pulse Ctrl+Space para ver las sugerencias.</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <translation>ERROR: %1</translation>
    </message>
    <message>
        <source>At %1:%2</source>
        <translation>En %1:%2</translation>
    </message>
    <message>
        <source>Finished in %1 ms</source>
        <translation>Finalizado en %1 ms</translation>
    </message>
    <message>
        <source>Register as Action</source>
        <translation>Registrar como acción</translation>
    </message>
    <message>
        <source>The script is empty. Write or select some code first.</source>
        <translation>El script está vacío. Primero escriba o seleccione código.</translation>
    </message>
    <message>
        <source>Action name</source>
        <translation>Nombre de la acción</translation>
    </message>
    <message>
        <source>Enter a name for the action.</source>
        <translation>Escriba un nombre para la acción.</translation>
    </message>
    <message>
        <source>Script action registered</source>
        <translation>Acción de script registrada</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is available in the Scripts menu.</source>
        <translation>&quot;%1&quot; está disponible en el menú Scripts.</translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <translation>Sin título %1</translation>
    </message>
    <message>
        <source>Script Console</source>
        <translation>Consola de scripts</translation>
    </message>
    <message>
        <source>Close Script</source>
        <translation>Cerrar script</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has unsaved changes. Save before closing?</source>
        <translation>&quot;%1&quot; tiene cambios sin guardar. ¿Desea guardarlos antes de cerrar?</translation>
    </message>
    <message>
        <source>A script of the console is still running and may be waiting for you in a dialog: run this once it has ended.</source>
        <translation>Un script de la consola todavía se está ejecutando y puede que esté esperándote en un diálogo: ejecuta este cuando haya terminado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in another tab. Close that tab first, or save under another name.</source>
        <translation>&quot;%1&quot; está abierto en otra pestaña. Cierre antes esa pestaña o guarde con otro nombre.</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptInputDialog</name>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>This form has no fields.</source>
        <translation>Este formulario no tiene campos.</translation>
    </message>
    <message>
        <source>Asked by an MCP client:</source>
        <translation>Lo pide un cliente MCP:</translation>
    </message>
    <message>
        <source>Asked by an automation client:</source>
        <translation>Lo pide un cliente de automatización:</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptPluginManager</name>
    <message>
        <source>Plugins</source>
        <translation>Complementos</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptingService</name>
    <message>
        <source>Script Console</source>
        <translation>Consola de scripts</translation>
    </message>
    <message>
        <source>Open the Tessary script console</source>
        <translation>Abrir la consola de scripts de Tessary</translation>
    </message>
    <message>
        <source>Run Script File...</source>
        <translation>Ejecutar archivo de script...</translation>
    </message>
    <message>
        <source>Run a .luau script file</source>
        <translation>Ejecutar un archivo de script .luau</translation>
    </message>
    <message>
        <source>Reload Scripts</source>
        <translation>Recargar scripts</translation>
    </message>
    <message>
        <source>Reload all script plugins</source>
        <translation>Recargar todos los complementos de script</translation>
    </message>
    <message>
        <source>Open Scripts Folder</source>
        <translation>Abrir carpeta de scripts</translation>
    </message>
    <message>
        <source>Open the user scripts folder</source>
        <translation>Abrir la carpeta de scripts del usuario</translation>
    </message>
    <message>
        <source>Export Scripting Stubs...</source>
        <translation>Exportar definiciones para scripts...</translation>
    </message>
    <message>
        <source>Write tessary.d.luau for editor autocompletion</source>
        <translation>Escribir tessary.d.luau para el autocompletado del editor</translation>
    </message>
    <message>
        <source>MCP Integration...</source>
        <translation>Integración MCP...</translation>
    </message>
    <message>
        <source>Connect Unsloth Desktop (recommended), LM Studio, or another MCP client</source>
        <translation>Conectar Unsloth Desktop (recomendado), LM Studio u otro cliente MCP</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Ejecutar script</translation>
    </message>
    <message>
        <source>Luau scripts (*.luau *.lua)</source>
        <translation>Scripts de Luau (*.luau *.lua)</translation>
    </message>
    <message>
        <source>Export Scripting Stubs</source>
        <translation>Exportar definiciones para scripts</translation>
    </message>
    <message>
        <source>Scripting stubs exported</source>
        <translation>Definiciones para scripts exportadas</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Error en la exportación</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>No se pudo escribir %1</translation>
    </message>
    <message>
        <source>Script action failed</source>
        <translation>Error en la acción de script</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>No additional permissions</source>
        <translation>Sin permisos adicionales</translation>
    </message>
    <message>
        <source>Allow the script plugin &quot;%1&quot; to run?

Requested permissions:
%2

Only trust scripts you understand. Scripts can modify the current board, but their changes are undoable.</source>
        <translation>¿Desea permitir que se ejecute el complemento de script &quot;%1&quot;?

Permisos solicitados:
%2

Confíe solo en scripts que entienda. Los scripts pueden modificar el tablero actual, pero sus cambios se pueden deshacer.</translation>
    </message>
    <message>
        <source>Trust Script Plugin</source>
        <translation>Confiar en el complemento de script</translation>
    </message>
    <message>
        <source>Preferences are not available.</source>
        <translation>Las preferencias no están disponibles.</translation>
    </message>
    <message>
        <source>Scripting is disabled.</source>
        <translation>Los scripts están deshabilitados.</translation>
    </message>
    <message>
        <source>The script could not be loaded as an action: %1</source>
        <translation>No se pudo cargar el script como acción: %1</translation>
    </message>
    <message>
        <source>The action is saved, but plugins are not loaded because loading them is turned off in the preferences.</source>
        <translation>La acción se ha guardado, pero los complementos no se cargan porque su carga está desactivada en las preferencias.</translation>
    </message>
    <message>
        <source>The automation server is off</source>
        <translation>El servidor de automatización está apagado</translation>
    </message>
    <message>
        <source>It is larger than the %1 MB that a script file may be.</source>
        <translation>Es más grande que los %1 MB que puede tener un archivo de script.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2</source>
        <translation>No se puede abrir &quot;%1&quot;:
%2</translation>
    </message>
</context>
</TS>
