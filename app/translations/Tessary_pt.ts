<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AiAttachmentsWidget</name>
    <message>
        <source>Add media...</source>
        <translation>Adicionar mídia...</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot; — %2 exceeds the %3 MB media limit.</source>
        <translation>&quot;%1&quot; foi ignorado — %2 excede o limite de %3 MB para mídia.</translation>
    </message>
    <message>
        <source>Add media</source>
        <translation>Adicionar mídia</translation>
    </message>
    <message>
        <source>Media (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.tif *.tiff *.mp4 *.webm *.mov *.mkv *.avi *.m4v)</source>
        <translation>Mídia (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.tif *.tiff *.mp4 *.webm *.mov *.mkv *.avi *.m4v)</translation>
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
        <translation>Remover mídia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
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
        <translation>Edição com IA</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>Additional parameters</source>
        <translation>Parâmetros adicionais</translation>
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
        <translation>digite seu prompt aqui...</translation>
    </message>
    <message>
        <source>Reset all</source>
        <translation>Redefinir tudo</translation>
    </message>
    <message>
        <source>Media limit</source>
        <translation>Limite de mídia</translation>
    </message>
</context>
<context>
    <name>AiImageEditor</name>
    <message>
        <source>AI Edit</source>
        <translation>Edição com IA</translation>
    </message>
    <message>
        <source>No AI model supports the current selection.</source>
        <translation>Nenhum modelo de IA é compatível com a seleção atual.</translation>
    </message>
    <message>
        <source>The selected AI model is no longer available.</source>
        <translation>O modelo de IA selecionado não está mais disponível.</translation>
    </message>
    <message>
        <source>AI service returned no usable job.</source>
        <translation>O serviço de IA não retornou nenhum trabalho utilizável.</translation>
    </message>
    <message>
        <source>AI service returned no output.</source>
        <translation>O serviço de IA não retornou nenhum resultado.</translation>
    </message>
    <message>
        <source>AI service returned a result address that is not a web address.</source>
        <translation>O serviço de IA retornou um endereço de resultado que não é um endereço da web.</translation>
    </message>
    <message>
        <source>AI service did not return a usable job.</source>
        <translation>O serviço de IA não retornou um trabalho utilizável.</translation>
    </message>
    <message>
        <source>AI edit timed out.</source>
        <translation>A edição com IA excedeu o tempo limite.</translation>
    </message>
    <message>
        <source>Failed to download the result.</source>
        <translation>Falha ao baixar o resultado.</translation>
    </message>
    <message>
        <source>Running AI edit...</source>
        <translation>Executando a edição com IA...</translation>
    </message>
    <message>
        <source>AI edit complete</source>
        <translation>Edição com IA concluída</translation>
    </message>
    <message>
        <source>The generated video was added to your board.</source>
        <translation>O vídeo gerado foi adicionado ao quadro.</translation>
    </message>
    <message>
        <source>The generated image was added to your board.</source>
        <translation>A imagem gerada foi adicionada ao quadro.</translation>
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
        <translation>Este modelo custa %1 por execução.
Você não tem créditos suficientes. Deseja recarregar seu saldo para continuar?</translation>
    </message>
    <message>
        <source>Top up</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Credits dashboard URL is not configured.</source>
        <translation>A URL do painel de créditos não está configurada.</translation>
    </message>
    <message>
        <source>Could not open the credits dashboard.</source>
        <translation>Não foi possível abrir o painel de créditos.</translation>
    </message>
    <message>
        <source>Credits dashboard opened</source>
        <translation>Painel de créditos aberto</translation>
    </message>
    <message>
        <source>Top up your credits in the browser, then retry the AI edit.</source>
        <translation>Recarregue seus créditos no navegador e tente a edição com IA novamente.</translation>
    </message>
    <message>
        <source>AI edit failed</source>
        <translation>Falha na edição com IA</translation>
    </message>
    <message>
        <source>The board was closed before the AI edit finished.</source>
        <translation>O quadro foi fechado antes de a edição com IA terminar.</translation>
    </message>
    <message>
        <source>The board is read-only.</source>
        <translation>O quadro é somente leitura.</translation>
    </message>
    <message>
        <source>The result could not be added to the board.</source>
        <translation>Não foi possível adicionar o resultado ao quadro.</translation>
    </message>
</context>
<context>
    <name>AiImageRequestSubsystem</name>
    <message>
        <source>AI %1 timed out.</source>
        <translation>A IA (%1) excedeu o tempo limite.</translation>
    </message>
    <message>
        <source>Could not prepare the image.</source>
        <translation>Não foi possível preparar a imagem.</translation>
    </message>
    <message>
        <source>Sign in required to use AI %1.</source>
        <translation>Entre na sua conta para usar a IA (%1).</translation>
    </message>
    <message>
        <source>Not enough credits for AI %1.</source>
        <translation>Créditos insuficientes para a IA (%1).</translation>
    </message>
    <message>
        <source>AI %1 failed.</source>
        <translation>Falha na IA (%1).</translation>
    </message>
</context>
<context>
    <name>AiInferenceClient</name>
    <message>
        <source>Request payload is %1 — max allowed is %2 MB.</source>
        <translation>A solicitação tem %1; o máximo permitido é %2 MB.</translation>
    </message>
    <message>
        <source>The AI platform is not configured.</source>
        <translation>A plataforma de IA não está configurada.</translation>
    </message>
    <message>
        <source>Authentication is not configured.</source>
        <translation>A autenticação não está configurada.</translation>
    </message>
    <message>
        <source>Sign in to use AI features.</source>
        <translation>Entre na sua conta para usar os recursos de IA.</translation>
    </message>
</context>
<context>
    <name>AnimationTagDropdown</name>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
</context>
<context>
    <name>AnnotationEditorWindow</name>
    <message>
        <source>Annotation</source>
        <translation>Anotação</translation>
    </message>
    <message>
        <source>Media Frame</source>
        <translation>Frame de origem</translation>
    </message>
    <message>
        <source>The project content folder is not available.</source>
        <translation>A pasta de conteúdo do projeto não está disponível.</translation>
    </message>
    <message>
        <source>Rendering annotation...</source>
        <translation>Renderizando a anotação...</translation>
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
        <translation>Preparando frames...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegação</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Annotate - %1</source>
        <translation>Anotar - %1</translation>
    </message>
    <message>
        <source>Save changes to this annotation before closing?</source>
        <translation>Deseja salvar as alterações desta anotação antes de fechar?</translation>
    </message>
    <message>
        <source>Could not determine the media properties for this item.</source>
        <translation>Não foi possível determinar as propriedades de mídia deste item.</translation>
    </message>
    <message>
        <source>The annotation file of this item cannot be read: a newer version of the program may have written it, or it is damaged. Saving replaces it with this drawing. Save anyway?</source>
        <translation>Não é possível ler o arquivo de anotação deste item: talvez uma versão mais recente do programa o tenha gravado, ou ele está danificado. Salvar o substitui por este desenho. Salvar mesmo assim?</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2</source>
        <translation>Não é possível abrir &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>The annotation of this item was changed on the board since the editor read it. Saving replaces that with this drawing. Save anyway?</source>
        <translation>A anotação deste item foi alterada no quadro depois de o editor a ler. Guardar substitui-a por este desenho. Guardar mesmo assim?</translation>
    </message>
    <message>
        <source>The board is read-only, so the annotation cannot be saved. It stays here until the board can take it.</source>
        <translation>O quadro é só de leitura, por isso a anotação não pode ser guardada. Fica aqui até o quadro a poder receber.</translation>
    </message>
    <message>
        <source>Could not remove &apos;%1&apos;.</source>
        <translation>Não foi possível remover &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The item was removed before its annotation was saved, and its drawing could not be kept.</source>
        <translation>O item foi removido antes de a sua anotação ser guardada, e não foi possível manter o seu desenho.</translation>
    </message>
</context>
<context>
    <name>AnnotationFileWriter</name>
    <message>
        <source>Failed to encode annotation frame %1.</source>
        <translation>Falha ao codificar o frame %1 da anotação.</translation>
    </message>
    <message>
        <source>Annotation manifest is too large.</source>
        <translation>O manifesto da anotação é grande demais.</translation>
    </message>
    <message>
        <source>Could not write &apos;%1&apos;.</source>
        <translation>Não foi possível gravar &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>AnnotationFrameCache</name>
    <message>
        <source>Could not start the frame extraction thread.</source>
        <translation>Não foi possível iniciar o processo de extração de frames.</translation>
    </message>
    <message>
        <source>Frame extraction was cancelled.</source>
        <translation>A extração de frames foi cancelada.</translation>
    </message>
    <message>
        <source>No frames could be extracted.</source>
        <translation>Nenhum frame pôde ser extraído.</translation>
    </message>
    <message>
        <source>Could not read the GIF file.</source>
        <translation>Não foi possível ler o arquivo GIF.</translation>
    </message>
    <message>
        <source>Could not read the image file.</source>
        <translation>Não foi possível ler o arquivo de imagem.</translation>
    </message>
    <message>
        <source>Could not create a temporary folder.</source>
        <translation>Não foi possível criar uma pasta temporária.</translation>
    </message>
    <message>
        <source>Could not write extracted frame %1.</source>
        <translation>Não foi possível gravar o frame extraído %1.</translation>
    </message>
    <message>
        <source>Could not start ffmpeg: %1</source>
        <translation>Não foi possível iniciar o ffmpeg: %1</translation>
    </message>
    <message>
        <source>ffmpeg failed to extract frames: %1</source>
        <translation>O ffmpeg não conseguiu extrair os frames: %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>ffmpeg did not produce any frames.</source>
        <translation>O ffmpeg não gerou nenhum frame.</translation>
    </message>
    <message>
        <source>Could not open the video file.</source>
        <translation>Não foi possível abrir o arquivo de vídeo.</translation>
    </message>
</context>
<context>
    <name>ArrowItemsEditor</name>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
</context>
<context>
    <name>AudioUtilsSubsystem</name>
    <message>
        <source>Invalid file path or duration</source>
        <translation>Caminho de arquivo ou duração inválidos</translation>
    </message>
    <message>
        <source>Failed to decode waveform</source>
        <translation>Falha ao decodificar a forma de onda</translation>
    </message>
</context>
<context>
    <name>AuthManager</name>
    <message>
        <source>Sign-in is not configured.</source>
        <translation>O login não está configurado.</translation>
    </message>
    <message>
        <source>Unable to start local callback server</source>
        <translation>Não foi possível iniciar o servidor local de retorno</translation>
    </message>
    <message>
        <source>The browser&apos;s answer was not a sign-in callback.</source>
        <translation>A resposta do navegador não era um retorno de login.</translation>
    </message>
    <message>
        <source>OAuth state mismatch</source>
        <translation>O estado do OAuth não confere</translation>
    </message>
    <message>
        <source>Authorization code missing</source>
        <translation>Código de autorização ausente</translation>
    </message>
    <message>
        <source>Token exchange failed</source>
        <translation>Falha na troca do token</translation>
    </message>
    <message>
        <source>No refresh token available</source>
        <translation>Nenhum token de atualização disponível</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>A sessão expirou</translation>
    </message>
    <message>
        <source>Refresh response missing token</source>
        <translation>A resposta de atualização não contém o token</translation>
    </message>
</context>
<context>
    <name>BaseRectItem</name>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Set Z Value</source>
        <translation>Definir valor Z</translation>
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
        <translation>Download concluído</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Drop items</source>
        <translation>Soltar itens</translation>
    </message>
    <message>
        <source>Add items from folder</source>
        <translation>Adicionar itens de uma pasta</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>Extrair áudio</translation>
    </message>
    <message>
        <source>Cannot extract audio: no active project.</source>
        <translation>Não é possível extrair o áudio: nenhum projeto ativo.</translation>
    </message>
    <message>
        <source>Invalid selection</source>
        <translation>Seleção inválida</translation>
    </message>
    <message>
        <source>Select exactly one image, video, pdf or gif item</source>
        <translation>Selecione exatamente um item de imagem, vídeo, PDF ou GIF</translation>
    </message>
    <message>
        <source>Select desired number of colors</source>
        <translation>Selecione o número de cores</translation>
    </message>
    <message>
        <source>Create palette</source>
        <translation>Criar paleta</translation>
    </message>
    <message>
        <source>Go to time</source>
        <translation>Ir para um tempo</translation>
    </message>
    <message>
        <source>Select export folder</source>
        <translation>Selecione a pasta de exportação</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Failed to get video info: %1</source>
        <translation>Falha ao obter as informações do vídeo: %1</translation>
    </message>
    <message>
        <source>Resizing video...</source>
        <translation>Redimensionando o vídeo...</translation>
    </message>
    <message>
        <source>Video resize error</source>
        <translation>Erro ao redimensionar o vídeo</translation>
    </message>
    <message>
        <source>Resize Video</source>
        <translation>Redimensionar vídeo</translation>
    </message>
    <message>
        <source>Enter target width (px):</source>
        <translation>Digite a largura de destino (px):</translation>
    </message>
    <message>
        <source>Exporting selection...</source>
        <translation>Exportando a seleção...</translation>
    </message>
    <message>
        <source>Preparing high-res frames...</source>
        <translation>Preparando frames em alta resolução...</translation>
    </message>
    <message>
        <source>Rendering frames...</source>
        <translation>Renderizando frames...</translation>
    </message>
    <message>
        <source>Extract frames</source>
        <translation>Extrair frames</translation>
    </message>
    <message>
        <source>Rendering selection...</source>
        <translation>Renderizando a seleção...</translation>
    </message>
    <message>
        <source>Rendering selection (high-res)...</source>
        <translation>Renderizando a seleção (alta resolução)...</translation>
    </message>
    <message>
        <source>Saving image to disk...</source>
        <translation>Salvando a imagem no disco...</translation>
    </message>
    <message>
        <source>Extract Selection</source>
        <translation>Extrair seleção</translation>
    </message>
    <message>
        <source>Copying image to clipboard...</source>
        <translation>Copiando a imagem para a área de transferência...</translation>
    </message>
    <message>
        <source>Trimming...</source>
        <translation>Aparando...</translation>
    </message>
    <message>
        <source>Trim complete</source>
        <translation>Vídeo aparado</translation>
    </message>
    <message>
        <source>Show result</source>
        <translation>Mostrar resultado</translation>
    </message>
    <message>
        <source>Extracting frames...</source>
        <translation>Extraindo frames...</translation>
    </message>
    <message>
        <source>Frames extracted</source>
        <translation>Frames extraídos</translation>
    </message>
    <message>
        <source>Could not convert audio</source>
        <translation>Não foi possível converter o áudio</translation>
    </message>
    <message>
        <source>The selected audio file could not be loaded into the recorder.</source>
        <translation>Não foi possível carregar o arquivo de áudio selecionado no gravador.</translation>
    </message>
    <message>
        <source>Could not load audio</source>
        <translation>Não foi possível carregar o áudio</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Falha no download</translation>
    </message>
    <message>
        <source>Nothing could be downloaded from the dropped address</source>
        <translation>Não foi possível baixar nada do endereço solto</translation>
    </message>
    <message>
        <source>Could not save the voice memo</source>
        <translation>Não foi possível salvar a nota de voz</translation>
    </message>
    <message>
        <source>The memo could not be written to the project&apos;s content folder.</source>
        <translation>Não foi possível gravar a nota na pasta de conteúdo do projeto.</translation>
    </message>
    <message>
        <source>Edit Voice Memo</source>
        <translation>Editar nota de voz</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) downloaded</source>
        <translation>
            <numerusform>%n item baixado</numerusform>
            <numerusform>%n itens baixados</numerusform>
        </translation>
    </message>
    <message>
        <source>Trim failed</source>
        <translation>Falha ao recortar</translation>
    </message>
    <message>
        <source>Nothing could be exported from &quot;%1&quot;.</source>
        <translation>Não foi possível exportar nada de &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied, so the board shows it from where it is.</source>
        <translation>Não foi possível copiar &quot;%1&quot;, por isso o quadro o mostra de onde ele está.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied (%2), so the board shows it from where it is.</source>
        <translation>Não foi possível copiar &quot;%1&quot; (%2), por isso o quadro o mostra de onde ele está.</translation>
    </message>
    <message>
        <source>File not copied into the project</source>
        <translation>Arquivo não copiado para o projeto</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) extracted</source>
        <translation>
            <numerusform>%n quadro extraído</numerusform>
            <numerusform>%n quadros extraídos</numerusform>
        </translation>
    </message>
    <message>
        <source>No colors found</source>
        <translation>Nenhuma cor encontrada</translation>
    </message>
    <message>
        <source>The image could not be read.</source>
        <translation>Não foi possível ler a imagem.</translation>
    </message>
    <message>
        <source>The image has no visible pixels.</source>
        <translation>A imagem não tem pixels visíveis.</translation>
    </message>
    <message>
        <source>Export incomplete</source>
        <translation>Exportação incompleta</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be written to &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n item não pôde ser gravado em &quot;%1&quot;.</numerusform>
            <numerusform>%n itens não puderam ser gravados em &quot;%1&quot;.</numerusform>
        </translation>
    </message>
    <message>
        <source>The picture could not be saved in the board&apos;s folder.</source>
        <translation>Não foi possível salvar a imagem na pasta do quadro.</translation>
    </message>
    <message>
        <source>Nothing could be downloaded from the pasted address</source>
        <translation>Não foi possível baixar nada do endereço colado</translation>
    </message>
    <message>
        <source>The board is read-only.</source>
        <translation>O quadro é somente leitura.</translation>
    </message>
    <message>
        <source>Trim result not added</source>
        <translation>O recorte não foi adicionado</translation>
    </message>
    <message>
        <source>The board is read-only, so the result of the trim could not be added to it.</source>
        <translation>O quadro é somente leitura, por isso não foi possível adicionar o resultado do recorte.</translation>
    </message>
    <message>
        <source>The board is read-only, so the result could not be added to it.</source>
        <translation>O quadro é somente leitura, por isso não foi possível adicionar o resultado.</translation>
    </message>
    <message>
        <source>The board could not take the result of the trim.</source>
        <translation>O quadro não pôde receber o resultado do recorte.</translation>
    </message>
    <message>
        <source>The memo could not be written to the project&apos;s content folder (%1).</source>
        <translation>Não foi possível gravar a nota na pasta de conteúdo do projeto (%1).</translation>
    </message>
    <message>
        <source>The board did not take the memo.</source>
        <translation>O quadro não aceitou a nota.</translation>
    </message>
    <message>
        <source>Copy Selection as Image</source>
        <translation>Copiar seleção como imagem</translation>
    </message>
    <message>
        <source>The selection is too large for one picture. Select fewer items, or items that lie closer together.</source>
        <translation>A seleção é grande demais para uma só imagem. Selecione menos itens, ou itens mais próximos entre si.</translation>
    </message>
    <message>
        <source>The video has no sound track.</source>
        <translation>O vídeo não tem faixa de áudio.</translation>
    </message>
    <message>
        <source>Adding %1 of %2 files...</source>
        <translation>Adicionando %1 de %2 arquivos...</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>Verificando arquivos...</translation>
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
        <translation>Não foi possível abrir o arquivo do quadro.</translation>
    </message>
    <message>
        <source>Could not parse the board file: %1</source>
        <translation>Não foi possível analisar o arquivo do quadro: %1</translation>
    </message>
    <message>
        <source>The board file does not contain an object.</source>
        <translation>O arquivo do quadro não contém um objeto.</translation>
    </message>
    <message>
        <source>The board file does not contain a board.</source>
        <translation>O arquivo do quadro não contém um quadro.</translation>
    </message>
    <message>
        <source>The board file is too large to open.</source>
        <translation>O arquivo do quadro é grande demais para ser aberto.</translation>
    </message>
</context>
<context>
    <name>BoardPackManifest</name>
    <message>
        <source>missing container manifest</source>
        <translation>manifesto do contêiner ausente</translation>
    </message>
    <message>
        <source>the board package was created by a newer Tessary version</source>
        <translation>o pacote de quadro foi criado por uma versão mais recente do Tessary</translation>
    </message>
</context>
<context>
    <name>BoardTab</name>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>Unsaved board</source>
        <translation>Quadro não salvo</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Somente leitura</translation>
    </message>
</context>
<context>
    <name>BoardTabBar</name>
    <message>
        <source>Close tab</source>
        <translation>Fechar guia</translation>
    </message>
    <message>
        <source>All tabs</source>
        <translation>Todas as guias</translation>
    </message>
</context>
<context>
    <name>BoardTabButton</name>
    <message>
        <source>Close tab</source>
        <translation>Fechar guia</translation>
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
        <translation>Abrir o editor de IA para os itens selecionados</translation>
    </message>
    <message>
        <source>Tag selected images</source>
        <translation>Etiquetar imagens selecionadas</translation>
    </message>
    <message>
        <source>Tag the selected images with AI</source>
        <translation>Etiquetar com IA as imagens selecionadas</translation>
    </message>
    <message>
        <source>Caption selected items</source>
        <translation>Legendar itens selecionados</translation>
    </message>
    <message>
        <source>Write an AI caption on the selected items</source>
        <translation>Escrever com IA uma legenda nos itens selecionados</translation>
    </message>
    <message>
        <source>AI Login</source>
        <translation>Entrar na conta de IA</translation>
    </message>
    <message>
        <source>Check Balance</source>
        <translation>Consultar saldo</translation>
    </message>
    <message>
        <source>Check your AI credit balance</source>
        <translation>Consultar seu saldo de créditos de IA</translation>
    </message>
    <message>
        <source>Add Funds</source>
        <translation>Adicionar fundos</translation>
    </message>
    <message>
        <source>Add funds to your AI credits in the browser</source>
        <translation>Adicionar fundos aos seus créditos de IA no navegador</translation>
    </message>
    <message>
        <source>Go to account</source>
        <translation>Ir para a conta</translation>
    </message>
    <message>
        <source>Open the dashboard in your browser</source>
        <translation>Abrir o painel da sua conta no navegador</translation>
    </message>
    <message>
        <source>AI Login...</source>
        <translation>Entrar na conta de IA...</translation>
    </message>
    <message>
        <source>Sign in to the AI service</source>
        <translation>Entrar no serviço de IA</translation>
    </message>
    <message>
        <source>AI Log Out</source>
        <translation>Sair da conta de IA</translation>
    </message>
    <message>
        <source>Sign out of the AI service</source>
        <translation>Sair do serviço de IA</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>IA</translation>
    </message>
    <message>
        <source>AI API base URL is not configured.</source>
        <translation>A URL base da API de IA não está configurada.</translation>
    </message>
    <message>
        <source>Sign in to check your AI credit balance.</source>
        <translation>Entre na sua conta para consultar seu saldo de créditos de IA.</translation>
    </message>
    <message>
        <source>Failed to check balance: %1</source>
        <translation>Falha ao consultar o saldo: %1</translation>
    </message>
    <message>
        <source>the answer holds no balance.</source>
        <translation>a resposta não contém nenhum saldo.</translation>
    </message>
    <message>
        <source>Your AI credit balance is $%1</source>
        <translation>Seu saldo de créditos de IA é de $%1</translation>
    </message>
    <message>
        <source>Frontend base URL is not configured.</source>
        <translation>A URL base do front-end não está configurada.</translation>
    </message>
    <message>
        <source>Select one or more images to tag.</source>
        <translation>Selecione uma ou mais imagens para etiquetar.</translation>
    </message>
    <message>
        <source>Sign in to use AI tagging.</source>
        <translation>Entre na sua conta para usar a etiquetagem com IA.</translation>
    </message>
    <message>
        <source>AI tagging is available after you open a project.</source>
        <translation>A etiquetagem com IA fica disponível depois que você abre um projeto.</translation>
    </message>
    <message>
        <source>Auto-tag image</source>
        <translation>Etiquetar imagem automaticamente</translation>
    </message>
    <message>
        <source>Select one or more images, videos, PDFs or link cards to caption.</source>
        <translation>Selecione uma ou mais imagens, vídeos, PDFs ou cartões de link para legendar.</translation>
    </message>
    <message>
        <source>Sign in to use AI captioning.</source>
        <translation>Entre na sua conta para usar as legendas com IA.</translation>
    </message>
    <message>
        <source>AI captioning is available after you open a project.</source>
        <translation>As legendas com IA ficam disponíveis depois que você abre um projeto.</translation>
    </message>
    <message>
        <source>Auto-caption item</source>
        <translation>Legendar item automaticamente</translation>
    </message>
    <message>
        <source>The selected items have no image to caption.</source>
        <translation>Os itens selecionados não têm nenhuma imagem para legendar.</translation>
    </message>
    <message>
        <source>Go To Homepage</source>
        <translation>Ir para a página inicial</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>Ir para a página inicial</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Open application preferences</source>
        <translation>Abrir as preferências do aplicativo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Exit application</source>
        <translation>Sair do aplicativo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Seleção</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformar</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Read-only mode</source>
        <translation>Modo somente leitura</translation>
    </message>
    <message>
        <source>The board has unsaved changes. Save them before entering read-only mode?

Changes made while in read-only mode are never saved.</source>
        <translation>O quadro tem alterações não salvas. Deseja salvá-las antes de entrar no modo somente leitura?

As alterações feitas no modo somente leitura nunca são salvas.</translation>
    </message>
    <message>
        <source>Hold Shift to open a board in a new tab</source>
        <translation>Mantenha a tecla Shift pressionada para abrir um quadro em uma nova guia</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Create a line</source>
        <translation>Criar uma linha</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Create text</source>
        <translation>Criar texto</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Desenho</translation>
    </message>
    <message>
        <source>Start drawing</source>
        <translation>Começar a desenhar</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formas</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Create rectangle shape</source>
        <translation>Criar uma forma retangular</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Create circle shape</source>
        <translation>Criar uma forma circular</translation>
    </message>
    <message>
        <source>Color Swatch</source>
        <translation>Amostra de cor</translation>
    </message>
    <message>
        <source>Create a color swatch</source>
        <translation>Criar uma amostra de cor</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Create a note</source>
        <translation>Criar uma nota</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>Lista de tarefas</translation>
    </message>
    <message>
        <source>Create a to-do list</source>
        <translation>Criar uma lista de tarefas</translation>
    </message>
    <message>
        <source>Portal</source>
        <translation>Portal</translation>
    </message>
    <message>
        <source>Spawn two connected portals</source>
        <translation>Criar dois portais conectados</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Add a web link</source>
        <translation>Adicionar um link da web</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Adicionar link</translation>
    </message>
    <message>
        <source>Paste a URL</source>
        <translation>Cole uma URL</translation>
    </message>
    <message>
        <source>Download from social media</source>
        <translation>Baixar de redes sociais</translation>
    </message>
    <message>
        <source>Paste url here</source>
        <translation>Cole a URL aqui</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Baixando...</translation>
    </message>
    <message>
        <source>Download error</source>
        <translation>Erro de download</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>Desfazer a última ação</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Redo last undone action</source>
        <translation>Refazer a última ação desfeita</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy selected items</source>
        <translation>Copiar os itens selecionados</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Cut selected items</source>
        <translation>Recortar os itens selecionados</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Paste items from clipboard</source>
        <translation>Colar itens da área de transferência</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete selected items</source>
        <translation>Excluir os itens selecionados</translation>
    </message>
    <message>
        <source>Delete with File</source>
        <translation>Excluir com o arquivo</translation>
    </message>
    <message>
        <source>Delete selected items and their source files</source>
        <translation>Excluir os itens selecionados e seus arquivos de origem</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Novo...</translation>
    </message>
    <message>
        <source>Create a new board</source>
        <translation>Criar um novo quadro</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Open an existing board</source>
        <translation>Abrir um quadro existente</translation>
    </message>
    <message>
        <source>Open (Read Only)...</source>
        <translation>Abrir (somente leitura)...</translation>
    </message>
    <message>
        <source>Open an existing board in browse-only mode</source>
        <translation>Abrir um quadro existente no modo somente leitura</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save current board</source>
        <translation>Salvar o quadro atual</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salvar como...</translation>
    </message>
    <message>
        <source>Save board with new name</source>
        <translation>Salvar o quadro com outro nome</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Fechar guia</translation>
    </message>
    <message>
        <source>Close the current tab</source>
        <translation>Fechar a guia atual</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Fechar tudo</translation>
    </message>
    <message>
        <source>Close all open tabs</source>
        <translation>Fechar todas as guias abertas</translation>
    </message>
    <message>
        <source>Open Board Folder...</source>
        <translation>Abrir pasta do quadro...</translation>
    </message>
    <message>
        <source>Opens board directory in explorer</source>
        <translation>Abrir a pasta do quadro no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Show application information</source>
        <translation>Mostrar informações do aplicativo</translation>
    </message>
    <message>
        <source>Open Documentation</source>
        <translation>Abrir documentação</translation>
    </message>
    <message>
        <source>Open the online documentation in your browser</source>
        <translation>Abrir a documentação online no navegador</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>Participar do Discord</translation>
    </message>
    <message>
        <source>Join our discord for support and feature suggestions!</source>
        <translation>Participe do nosso Discord para obter suporte e sugerir recursos!</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Check for new version</source>
        <translation>Verificar se há uma nova versão</translation>
    </message>
    <message>
        <source>A reference board application for creative work</source>
        <translation>Um aplicativo de quadros de referência para o trabalho criativo</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Anotar</translation>
    </message>
    <message>
        <source>Select an image, GIF, or video item to annotate.</source>
        <translation>Selecione um item de imagem, GIF ou vídeo para anotar.</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anotação</translation>
    </message>
    <message>
        <source>The selected items have no annotation.</source>
        <translation>Os itens selecionados não têm nenhuma anotação.</translation>
    </message>
    <message>
        <source>Compare Media</source>
        <translation>Comparar mídia</translation>
    </message>
    <message>
        <source>Select exactly two images, GIFs, or videos to compare.</source>
        <translation>Selecione exatamente duas imagens, GIFs ou vídeos para comparar.</translation>
    </message>
    <message>
        <source>Go to next frame</source>
        <translation>Ir para o próximo frame</translation>
    </message>
    <message>
        <source>Go to the next frame of the selected item</source>
        <translation>Ir para o próximo frame do item selecionado</translation>
    </message>
    <message>
        <source>Go to previous frame</source>
        <translation>Ir para o frame anterior</translation>
    </message>
    <message>
        <source>Go to the previous frame of the selected item</source>
        <translation>Ir para o frame anterior do item selecionado</translation>
    </message>
    <message>
        <source>Go to time</source>
        <translation>Ir para um tempo</translation>
    </message>
    <message>
        <source>Go to a specific time in the selected video</source>
        <translation>Ir para um tempo específico do vídeo selecionado</translation>
    </message>
    <message>
        <source>Toggle play/pause</source>
        <translation>Reproduzir/pausar</translation>
    </message>
    <message>
        <source>Toggle play/pause for the selected item</source>
        <translation>Reproduzir ou pausar o item selecionado</translation>
    </message>
    <message>
        <source>Go to start</source>
        <translation>Ir para o início</translation>
    </message>
    <message>
        <source>Go to the start of the selected item</source>
        <translation>Ir para o início do item selecionado</translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation>Ir para o fim</translation>
    </message>
    <message>
        <source>Go to the end of the selected item</source>
        <translation>Ir para o fim do item selecionado</translation>
    </message>
    <message>
        <source>Toggle muted</source>
        <translation>Ativar/desativar som</translation>
    </message>
    <message>
        <source>Toggle mute for the selected item</source>
        <translation>Ativar ou desativar o som do item selecionado</translation>
    </message>
    <message>
        <source>Add volume</source>
        <translation>Aumentar volume</translation>
    </message>
    <message>
        <source>Increase the volume of the selected item</source>
        <translation>Aumentar o volume do item selecionado</translation>
    </message>
    <message>
        <source>Reduce volume</source>
        <translation>Diminuir volume</translation>
    </message>
    <message>
        <source>Decrease the volume of the selected item</source>
        <translation>Diminuir o volume do item selecionado</translation>
    </message>
    <message>
        <source>Jump back 10 frames</source>
        <translation>Voltar 10 frames</translation>
    </message>
    <message>
        <source>Jump forward 10 frames</source>
        <translation>Avançar 10 frames</translation>
    </message>
    <message>
        <source>Examples: 00:05:30.250 or 5m 30s</source>
        <translation>Exemplos: 00:05:30.250 ou 5m 30s</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Select all items on canvas</source>
        <translation>Selecionar todos os itens da tela</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Clear current selection</source>
        <translation>Limpar a seleção atual</translation>
    </message>
    <message>
        <source>Frame Selection</source>
        <translation>Enquadrar seleção</translation>
    </message>
    <message>
        <source>Center view on selected items</source>
        <translation>Centralizar a visualização nos itens selecionados</translation>
    </message>
    <message>
        <source>Group Selection</source>
        <translation>Agrupar seleção</translation>
    </message>
    <message>
        <source>Group selected items together</source>
        <translation>Agrupar os itens selecionados</translation>
    </message>
    <message>
        <source>Ungroup Selection</source>
        <translation>Desagrupar seleção</translation>
    </message>
    <message>
        <source>Ungroup selected items</source>
        <translation>Desagrupar os itens selecionados</translation>
    </message>
    <message>
        <source>Bring to front</source>
        <translation>Trazer para a frente</translation>
    </message>
    <message>
        <source>Move selected items to front</source>
        <translation>Mover os itens selecionados para a frente</translation>
    </message>
    <message>
        <source>Put to back</source>
        <translation>Enviar para trás</translation>
    </message>
    <message>
        <source>Move selected items to back</source>
        <translation>Mover os itens selecionados para trás</translation>
    </message>
    <message>
        <source>Toggle grayscale</source>
        <translation>Alternar escala de cinza</translation>
    </message>
    <message>
        <source>Toggle grayscale on selected items</source>
        <translation>Ativar ou desativar a escala de cinza nos itens selecionados</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alinhamento</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>Align items to left</source>
        <translation>Alinhar os itens à esquerda</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <source>Align items to right</source>
        <translation>Alinhar os itens à direita</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Alinhar em cima</translation>
    </message>
    <message>
        <source>Align items to top</source>
        <translation>Alinhar os itens em cima</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Alinhar embaixo</translation>
    </message>
    <message>
        <source>Align items to bottom</source>
        <translation>Alinhar os itens embaixo</translation>
    </message>
    <message>
        <source>Align vertical center</source>
        <translation>Centralizar verticalmente</translation>
    </message>
    <message>
        <source>Align items to vertical center</source>
        <translation>Centralizar os itens verticalmente</translation>
    </message>
    <message>
        <source>Align horizontal center</source>
        <translation>Centralizar horizontalmente</translation>
    </message>
    <message>
        <source>Align items to horizontal center</source>
        <translation>Centralizar os itens horizontalmente</translation>
    </message>
    <message>
        <source>Distribute vertical</source>
        <translation>Distribuir verticalmente</translation>
    </message>
    <message>
        <source>Distribute items vertically</source>
        <translation>Distribuir os itens verticalmente</translation>
    </message>
    <message>
        <source>Distribute horizontally</source>
        <translation>Distribuir horizontalmente</translation>
    </message>
    <message>
        <source>Distribute items horizontally</source>
        <translation>Distribuir os itens horizontalmente</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Organização</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Organizar</translation>
    </message>
    <message>
        <source>Arrange selected items using default algorithm selected in preferences</source>
        <translation>Organizar os itens selecionados com o algoritmo padrão escolhido nas preferências</translation>
    </message>
    <message>
        <source>Arrange Best Fit Decreasing Height</source>
        <translation>Organizar por melhor encaixe (altura decrescente)</translation>
    </message>
    <message>
        <source>Arrange by height, tallest first</source>
        <translation>Organizar por altura, do mais alto ao mais baixo</translation>
    </message>
    <message>
        <source>Arrange Best Fit Decreasing Width</source>
        <translation>Organizar por melhor encaixe (largura decrescente)</translation>
    </message>
    <message>
        <source>Arrange by width, widest first</source>
        <translation>Organizar por largura, do mais largo ao mais estreito</translation>
    </message>
    <message>
        <source>Arrange Maximal Empty Rectangles</source>
        <translation>Organizar por retângulos vazios máximos</translation>
    </message>
    <message>
        <source>Arrange using empty space algorithm</source>
        <translation>Organizar com o algoritmo de espaços vazios</translation>
    </message>
    <message>
        <source>Arrange by Added Date</source>
        <translation>Organizar por data de adição</translation>
    </message>
    <message>
        <source>Arrange by when items were added</source>
        <translation>Organizar pela ordem em que os itens foram adicionados</translation>
    </message>
    <message>
        <source>Arrange by File Creation Date</source>
        <translation>Organizar por data de criação do arquivo</translation>
    </message>
    <message>
        <source>Arrange by file creation date</source>
        <translation>Organizar por data de criação do arquivo</translation>
    </message>
    <message>
        <source>Arrange by File Modification Date</source>
        <translation>Organizar por data de modificação do arquivo</translation>
    </message>
    <message>
        <source>Arrange by file modification date</source>
        <translation>Organizar por data de modificação do arquivo</translation>
    </message>
    <message>
        <source>Arrange by File Name</source>
        <translation>Organizar por nome de arquivo</translation>
    </message>
    <message>
        <source>Arrange alphabetically by filename</source>
        <translation>Organizar em ordem alfabética pelo nome do arquivo</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Find anything</source>
        <translation>Localizar qualquer coisa</translation>
    </message>
    <message>
        <source>Try to download video from social media (YouTube, X, Twitch, and more)</source>
        <translation>Tentar baixar um vídeo de redes sociais (YouTube, X, Twitch e mais)</translation>
    </message>
    <message>
        <source>Open Source File</source>
        <translation>Abrir arquivo de origem</translation>
    </message>
    <message>
        <source>Open file associated with this item</source>
        <translation>Abrir o arquivo associado a este item</translation>
    </message>
    <message>
        <source>Open Source Folder</source>
        <translation>Abrir pasta de origem</translation>
    </message>
    <message>
        <source>Open the folder where the file associated with this item is located</source>
        <translation>Abrir a pasta onde está o arquivo associado a este item</translation>
    </message>
    <message>
        <source>Relink Missing File...</source>
        <translation>Revincular arquivo ausente...</translation>
    </message>
    <message>
        <source>Choose a new source file for the selected item</source>
        <translation>Escolher um novo arquivo de origem para o item selecionado</translation>
    </message>
    <message>
        <source>Redownload Missing Files...</source>
        <translation>Baixar novamente arquivos ausentes...</translation>
    </message>
    <message>
        <source>Download all missing files from their source URLs</source>
        <translation>Baixar todos os arquivos ausentes a partir das URLs de origem</translation>
    </message>
    <message>
        <source>Open Item Web URL</source>
        <translation>Abrir URL da web do item</translation>
    </message>
    <message>
        <source>Open the web URL associated with this item</source>
        <translation>Abrir a URL da web associada a este item</translation>
    </message>
    <message>
        <source>Copy Item Web URL</source>
        <translation>Copiar URL da web do item</translation>
    </message>
    <message>
        <source>Copy the web URL associated with this item</source>
        <translation>Copiar a URL da web associada a este item</translation>
    </message>
    <message>
        <source>Refresh Link Preview</source>
        <translation>Atualizar pré-visualização do link</translation>
    </message>
    <message>
        <source>Re-fetch the preview for the selected link</source>
        <translation>Buscar novamente a pré-visualização do link selecionado</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Crop the active canvas selection</source>
        <translation>Cortar a seleção ativa da tela</translation>
    </message>
    <message>
        <source>Reset Crop</source>
        <translation>Redefinir corte</translation>
    </message>
    <message>
        <source>Reset the selected items cropping</source>
        <translation>Redefinir o corte dos itens selecionados</translation>
    </message>
    <message>
        <source>Extract Frame</source>
        <translation>Extrair frame</translation>
    </message>
    <message>
        <source>For each selected item, save current frame as image</source>
        <translation>Salvar o frame atual de cada item selecionado como imagem</translation>
    </message>
    <message>
        <source>Annotate...</source>
        <translation>Anotar...</translation>
    </message>
    <message>
        <source>Draw on each frame of the selected image, GIF, or video</source>
        <translation>Desenhar em cada frame da imagem, do GIF ou do vídeo selecionado</translation>
    </message>
    <message>
        <source>Remove Annotation</source>
        <translation>Remover anotação</translation>
    </message>
    <message>
        <source>Delete the annotations attached to the selected items</source>
        <translation>Excluir as anotações anexadas aos itens selecionados</translation>
    </message>
    <message>
        <source>Compare...</source>
        <translation>Comparar...</translation>
    </message>
    <message>
        <source>Compare two selected images, GIFs, or videos with a wipe slider</source>
        <translation>Comparar duas imagens, GIFs ou vídeos selecionados com um controle de cortina</translation>
    </message>
    <message>
        <source>Apply Composition Overlay...</source>
        <translation>Aplicar guia de composição...</translation>
    </message>
    <message>
        <source>Attach a geometric composition armature to the selected items</source>
        <translation>Anexar uma armadura geométrica de composição aos itens selecionados</translation>
    </message>
    <message>
        <source>Cycle Composition Overlays</source>
        <translation>Percorrer guias de composição</translation>
    </message>
    <message>
        <source>Advance the selected items to the next composition overlay</source>
        <translation>Passar os itens selecionados para a próxima guia de composição</translation>
    </message>
    <message>
        <source>Cycle Composition Overlays Backward</source>
        <translation>Percorrer guias de composição para trás</translation>
    </message>
    <message>
        <source>Advance the selected items to the previous composition overlay</source>
        <translation>Passar os itens selecionados para a guia de composição anterior</translation>
    </message>
    <message>
        <source>Remove Composition Overlays</source>
        <translation>Remover guias de composição</translation>
    </message>
    <message>
        <source>Detach all composition overlays from the selected items</source>
        <translation>Remover todas as guias de composição dos itens selecionados</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>Extrair áudio</translation>
    </message>
    <message>
        <source>Extract audio track from the selected video as MP3</source>
        <translation>Extrair a faixa de áudio do vídeo selecionado como MP3</translation>
    </message>
    <message>
        <source>Extract Selection as Image</source>
        <translation>Extrair seleção como imagem</translation>
    </message>
    <message>
        <source>Save the selected items as a single image</source>
        <translation>Salvar os itens selecionados como uma única imagem</translation>
    </message>
    <message>
        <source>Copy Selection as Image</source>
        <translation>Copiar seleção como imagem</translation>
    </message>
    <message>
        <source>Render the selected items and copy the image to the clipboard</source>
        <translation>Renderizar os itens selecionados e copiar a imagem para a área de transferência</translation>
    </message>
    <message>
        <source>Export Selection to Folder</source>
        <translation>Exportar seleção para pasta</translation>
    </message>
    <message>
        <source>Export the selected items to an external folder</source>
        <translation>Exportar os itens selecionados para uma pasta externa</translation>
    </message>
    <message>
        <source>Reload Modified Images</source>
        <translation>Recarregar imagens modificadas</translation>
    </message>
    <message>
        <source>Reload modified images from their original sources</source>
        <translation>Recarregar as imagens modificadas a partir das origens</translation>
    </message>
    <message>
        <source>Toggle Antialiasing</source>
        <translation>Alternar antisserrilhamento</translation>
    </message>
    <message>
        <source>Toggle antialiasing for the selected items</source>
        <translation>Ativar ou desativar o antisserrilhamento dos itens selecionados</translation>
    </message>
    <message>
        <source>Select PDF Page</source>
        <translation>Selecionar página do PDF</translation>
    </message>
    <message>
        <source>Select a specific page from the selected PDF item</source>
        <translation>Selecionar uma página específica do item PDF selecionado</translation>
    </message>
    <message>
        <source>Trim selected item</source>
        <translation>Aparar item selecionado</translation>
    </message>
    <message>
        <source>Open trim editor for selected item</source>
        <translation>Abrir o editor para aparar o item selecionado</translation>
    </message>
    <message>
        <source>Record Voice Memo</source>
        <translation>Gravar nota de voz</translation>
    </message>
    <message>
        <source>Record a voice memo and add it to the board</source>
        <translation>Gravar uma nota de voz e adicioná-la ao quadro</translation>
    </message>
    <message>
        <source>Resize selected video</source>
        <translation>Redimensionar vídeo selecionado</translation>
    </message>
    <message>
        <source>Change dimentions of source video file</source>
        <translation>Alterar as dimensões do arquivo de vídeo de origem</translation>
    </message>
    <message>
        <source>Extract Palette</source>
        <translation>Extrair paleta</translation>
    </message>
    <message>
        <source>Copy Swatch Color</source>
        <translation>Copiar cor da amostra</translation>
    </message>
    <message>
        <source>Copy the color of the selected swatch</source>
        <translation>Copiar a cor da amostra selecionada</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>Copiar caminho do arquivo</translation>
    </message>
    <message>
        <source>Copy the file path of the selected item</source>
        <translation>Copiar o caminho do arquivo do item selecionado</translation>
    </message>
    <message>
        <source>Copy File URLs</source>
        <translation>Copiar URLs de arquivos</translation>
    </message>
    <message>
        <source>Copy the file URLs of selected items</source>
        <translation>Copiar as URLs de arquivo dos itens selecionados</translation>
    </message>
    <message>
        <source>Copy Image Data</source>
        <translation>Copiar dados da imagem</translation>
    </message>
    <message>
        <source>Copy the image data of the selected item. For videos/gifs/pdfs current frame/page will be taken</source>
        <translation>Copiar os dados da imagem do item selecionado. Para vídeos, GIFs e PDFs, é usado o frame ou a página atual</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>Limpar...</translation>
    </message>
    <message>
        <source>Remove unused files from the board</source>
        <translation>Remover do quadro os arquivos não usados</translation>
    </message>
    <message>
        <source>Remove Duplicate Files...</source>
        <translation>Remover arquivos duplicados...</translation>
    </message>
    <message>
        <source>Find and remove files with identical content</source>
        <translation>Localizar e remover arquivos com conteúdo idêntico</translation>
    </message>
    <message>
        <source>Pack Board...</source>
        <translation>Empacotar quadro...</translation>
    </message>
    <message>
        <source>Create a shareable .tspack package of the current board</source>
        <translation>Criar um pacote .tspack compartilhável do quadro atual</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Inverter horizontalmente</translation>
    </message>
    <message>
        <source>Flip the selected items horizontally</source>
        <translation>Inverter horizontalmente os itens selecionados</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Inverter verticalmente</translation>
    </message>
    <message>
        <source>Flip the selected items vertically</source>
        <translation>Inverter verticalmente os itens selecionados</translation>
    </message>
    <message>
        <source>Reset Local Pan Zoom</source>
        <translation>Redefinir deslocamento e zoom locais</translation>
    </message>
    <message>
        <source>Reset the selected items local pan and zoom</source>
        <translation>Redefinir o deslocamento e o zoom locais dos itens selecionados</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Redefinir rotação</translation>
    </message>
    <message>
        <source>Reset the selected items rotation</source>
        <translation>Redefinir a rotação dos itens selecionados</translation>
    </message>
    <message>
        <source>Reset Transform</source>
        <translation>Redefinir transformação</translation>
    </message>
    <message>
        <source>Reset the selected items transforms</source>
        <translation>Redefinir as transformações dos itens selecionados</translation>
    </message>
    <message>
        <source>Resize to Source</source>
        <translation>Redimensionar para o original</translation>
    </message>
    <message>
        <source>Resize the selected items to the source file dimensions</source>
        <translation>Redimensionar os itens selecionados para as dimensões do arquivo de origem</translation>
    </message>
    <message>
        <source>Randomize Rotation</source>
        <translation>Rotação aleatória</translation>
    </message>
    <message>
        <source>Randomize the rotation of the selected items</source>
        <translation>Aplicar rotação aleatória aos itens selecionados</translation>
    </message>
    <message>
        <source>Normalize Size</source>
        <translation>Normalizar tamanho</translation>
    </message>
    <message>
        <source>Normalize the size of the selected items by area</source>
        <translation>Normalizar o tamanho dos itens selecionados pela área</translation>
    </message>
    <message>
        <source>Normalize by Height</source>
        <translation>Normalizar pela altura</translation>
    </message>
    <message>
        <source>Normalize the height of the selected items</source>
        <translation>Normalizar a altura dos itens selecionados</translation>
    </message>
    <message>
        <source>Normalize by Width</source>
        <translation>Normalizar pela largura</translation>
    </message>
    <message>
        <source>Normalize the width of the selected items</source>
        <translation>Normalizar a largura dos itens selecionados</translation>
    </message>
    <message>
        <source>Teleport to Connected Portal</source>
        <translation>Teletransportar para o portal conectado</translation>
    </message>
    <message>
        <source>Jump view to the portal connected to the selected portal</source>
        <translation>Levar a visualização ao portal conectado ao portal selecionado</translation>
    </message>
    <message>
        <source>Next Tab</source>
        <translation>Próxima guia</translation>
    </message>
    <message>
        <source>Switch to the next open board</source>
        <translation>Alternar para o próximo quadro aberto</translation>
    </message>
    <message>
        <source>Previous Tab</source>
        <translation>Guia anterior</translation>
    </message>
    <message>
        <source>Switch to the previous open board</source>
        <translation>Alternar para o quadro aberto anterior</translation>
    </message>
    <message>
        <source>Undo History</source>
        <translation>Histórico de desfazer</translation>
    </message>
    <message>
        <source>Show undo history</source>
        <translation>Mostrar o histórico de desfazer</translation>
    </message>
    <message>
        <source>AI Tagging</source>
        <translation>Etiquetagem com IA</translation>
    </message>
    <message>
        <source>Show AI tagging queue</source>
        <translation>Mostrar a fila de etiquetagem com IA</translation>
    </message>
    <message>
        <source>AI Captioning</source>
        <translation>Legendas com IA</translation>
    </message>
    <message>
        <source>Show AI captioning queue</source>
        <translation>Mostrar a fila de legendas com IA</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>Toggle always on top</source>
        <translation>Alternar sempre visível</translation>
    </message>
    <message>
        <source>Toggle Frameless</source>
        <translation>Alternar sem moldura</translation>
    </message>
    <message>
        <source>Toggle window frameless mode</source>
        <translation>Ativar ou desativar o modo de janela sem moldura</translation>
    </message>
    <message>
        <source>Toggle Top Bar</source>
        <translation>Alternar barra superior</translation>
    </message>
    <message>
        <source>Toggle canvas top bar</source>
        <translation>Mostrar ou ocultar a barra superior da tela</translation>
    </message>
    <message>
        <source>Increase Opacity</source>
        <translation>Aumentar opacidade</translation>
    </message>
    <message>
        <source>Increase window opacity</source>
        <translation>Aumentar a opacidade da janela</translation>
    </message>
    <message>
        <source>Decrease Opacity</source>
        <translation>Diminuir opacidade</translation>
    </message>
    <message>
        <source>Decrease window opacity</source>
        <translation>Diminuir a opacidade da janela</translation>
    </message>
    <message>
        <source>Browse the board without being able to modify it</source>
        <translation>Navegar pelo quadro sem poder modificá-lo</translation>
    </message>
    <message>
        <source>Hotbar slot %1</source>
        <translation>Espaço %1 da barra rápida</translation>
    </message>
    <message>
        <source>Key that triggers the action assigned to hotbar slot %1</source>
        <translation>Tecla que aciona a ação atribuída ao espaço %1 da barra rápida</translation>
    </message>
    <message>
        <source>Loading workspace...</source>
        <translation>Carregando o espaço de trabalho...</translation>
    </message>
    <message>
        <source>Wait for the current AI edit to finish before switching boards.</source>
        <translation>Aguarde a conclusão da edição com IA atual antes de trocar de quadro.</translation>
    </message>
    <message>
        <source>Sign-in confirmed. Finishing up...</source>
        <translation>Login confirmado. Finalizando...</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Conectado como %1</translation>
    </message>
    <message>
        <source>Sign-in complete. Welcome, %1.</source>
        <translation>Login concluído. Boas-vindas, %1.</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Entrando...</translation>
    </message>
    <message>
        <source>Signed in.</source>
        <translation>Conectado.</translation>
    </message>
    <message>
        <source>Opening browser for sign-in...</source>
        <translation>Abrindo o navegador para entrar...</translation>
    </message>
    <message>
        <source>Sign-in failed</source>
        <translation>Falha no login</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Reading board...</source>
        <translation>Lendo o quadro...</translation>
    </message>
    <message>
        <source>Creating items...</source>
        <translation>Criando itens...</translation>
    </message>
    <message>
        <source>Creating items %1/%2...</source>
        <translation>Criando itens %1/%2...</translation>
    </message>
    <message>
        <source>Loading failed.</source>
        <translation>Falha ao carregar.</translation>
    </message>
    <message>
        <source>Startup Error</source>
        <translation>Erro de inicialização</translation>
    </message>
    <message>
        <source>Failed to open the board.

Error: %1</source>
        <translation>Falha ao abrir o quadro.

Erro: %1</translation>
    </message>
    <message>
        <source>Tessary Board Package (*.%1)</source>
        <translation>Pacote de quadro do Tessary (*.%1)</translation>
    </message>
    <message>
        <source>Missing or unresolved resources (%1):</source>
        <translation>Recursos ausentes ou não resolvidos (%1):</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pack Board</source>
        <translation>Empacotar quadro</translation>
    </message>
    <message>
        <source>Open a board before packing it.</source>
        <translation>Abra um quadro antes de empacotá-lo.</translation>
    </message>
    <message>
        <source>The board has unsaved changes. Save them before packing?</source>
        <translation>O quadro tem alterações não salvas. Deseja salvá-las antes de empacotar?</translation>
    </message>
    <message>
        <source>The selected folder is not a valid board.</source>
        <translation>A pasta selecionada não é um quadro válido.</translation>
    </message>
    <message>
        <source>Packing board...</source>
        <translation>Empacotando o quadro...</translation>
    </message>
    <message>
        <source>Board packed successfully:
%1</source>
        <translation>Quadro empacotado com sucesso:
%1</translation>
    </message>
    <message>
        <source>Import Board</source>
        <translation>Importar quadro</translation>
    </message>
    <message>
        <source>Cannot import into the selected folder: %1</source>
        <translation>Não é possível importar para a pasta selecionada: %1</translation>
    </message>
    <message>
        <source>Importing board...</source>
        <translation>Importando o quadro...</translation>
    </message>
    <message>
        <source>Extract the board package to a folder:</source>
        <translation>Extraia o pacote do quadro para uma pasta:</translation>
    </message>
    <message>
        <source>Open in read-only mode</source>
        <translation>Abrir no modo somente leitura</translation>
    </message>
    <message>
        <source>Open (Read Only)</source>
        <translation>Abrir (somente leitura)</translation>
    </message>
    <message>
        <source>The selected file is not part of a valid board.</source>
        <translation>O arquivo selecionado não faz parte de um quadro válido.</translation>
    </message>
    <message>
        <source>Failed to create project folder: %1</source>
        <translation>Falha ao criar a pasta do projeto: %1</translation>
    </message>
    <message>
        <source>Failed to copy file: %1</source>
        <translation>Falha ao copiar o arquivo: %1</translation>
    </message>
    <message>
        <source>Copying %1...</source>
        <translation>Copiando %1...</translation>
    </message>
    <message>
        <source>Failed to read note file: %1</source>
        <translation>Falha ao ler o arquivo de nota: %1</translation>
    </message>
    <message>
        <source>Failed to save board file: %1</source>
        <translation>Falha ao salvar o arquivo do quadro: %1</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Salvar projeto como</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Cannot save to a non-empty directory!</source>
        <translation>Não é possível salvar em uma pasta que não está vazia!</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Salvar projeto</translation>
    </message>
    <message>
        <source>Saving project...</source>
        <translation>Salvando o projeto...</translation>
    </message>
    <message>
        <source>Failed to save board file</source>
        <translation>Falha ao salvar o arquivo do quadro</translation>
    </message>
    <message>
        <source>Failed to save file!</source>
        <translation>Falha ao salvar o arquivo!</translation>
    </message>
    <message>
        <source>%1

Error: %2</source>
        <translation>%1

Erro: %2</translation>
    </message>
    <message>
        <source>Cannot save under another project!</source>
        <translation>Não é possível salvar dentro de outro projeto!</translation>
    </message>
    <message>
        <source>Opening board...</source>
        <translation>Abrindo o quadro...</translation>
    </message>
    <message>
        <source>Failed to open the last board.

Error: %1</source>
        <translation>Falha ao abrir o último quadro.

Erro: %1</translation>
    </message>
    <message>
        <source>An unexpected error occurred while opening the last board.</source>
        <translation>Ocorreu um erro inesperado ao abrir o último quadro.</translation>
    </message>
    <message>
        <source>Scanning for duplicate files...</source>
        <translation>Procurando arquivos duplicados...</translation>
    </message>
    <message>
        <source>Remove Duplicate Files</source>
        <translation>Remover arquivos duplicados</translation>
    </message>
    <message>
        <source>No duplicate files were found.</source>
        <translation>Nenhum arquivo duplicado foi encontrado.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were skipped because they changed while the dialog was open.</source>
        <translation>
            <numerusform>%n arquivo foi ignorado porque foi alterado enquanto a caixa de diálogo estava aberta.</numerusform>
            <numerusform>%n arquivos foram ignorados porque foram alterados enquanto a caixa de diálogo estava aberta.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>Não mostrar este aviso novamente</translation>
    </message>
    <message>
        <source>Supported Files (%1)</source>
        <translation>Arquivos compatíveis (%1)</translation>
    </message>
    <message>
        <source>Relink Missing File</source>
        <translation>Revincular arquivo ausente</translation>
    </message>
    <message>
        <source>The selected file type is not supported by this item.</source>
        <translation>Este item não é compatível com o tipo de arquivo selecionado.</translation>
    </message>
    <message>
        <source>Failed to import the selected file into the project folder.</source>
        <translation>Falha ao importar o arquivo selecionado para a pasta do projeto.</translation>
    </message>
    <message>
        <source>Failed to relink the selected file.</source>
        <translation>Falha ao revincular o arquivo selecionado.</translation>
    </message>
    <message>
        <source>Redownload Missing File</source>
        <translation>Baixar novamente arquivo ausente</translation>
    </message>
    <message>
        <source>No missing files with a redownload URL.</source>
        <translation>Nenhum arquivo ausente tem URL para ser baixado novamente.</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>remove duplicate files</comment>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Commit</source>
        <comment>delete unused files</comment>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Following files are not used in project. Move to trash? This operation is not undoable!</source>
        <translation>Os arquivos a seguir não são usados no projeto. Deseja movê-los para a lixeira? Esta operação não pode ser desfeita!</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Alterações não salvas</translation>
    </message>
    <message>
        <source>Do you want to save changes to the current file?</source>
        <translation>Deseja salvar as alterações no arquivo atual?</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projetos</translation>
    </message>
    <message>
        <source>%1 (Read-only)</source>
        <translation>%1 (somente leitura)</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Redownload missing files</source>
        <translation>Baixar novamente arquivos ausentes</translation>
    </message>
    <message>
        <source>AI features need a sign-in service, and none is configured.</source>
        <translation>Os recursos de IA precisam de um serviço de login, e nenhum está configurado.</translation>
    </message>
    <message>
        <source>Tessary Files (*.%1)</source>
        <translation>Arquivos do Tessary (*.%1)</translation>
    </message>
    <message>
        <source>Board Packages (*.%1)</source>
        <translation>Pacotes de quadro (*.%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>&quot;%1&quot; já existe. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>This board is not kept in a project folder, so it has no files of its own to look through.</source>
        <translation>Este quadro não está salvo em uma pasta de projeto, por isso não tem arquivos próprios para verificar.</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>The board file was saved by a newer version of %1. Saving over it would lose what this version does not know; save a copy instead.</source>
        <translation>O arquivo do quadro foi salvo por uma versão mais recente do %1. Salvar por cima perderia o que esta versão não conhece; salve uma cópia.</translation>
    </message>
    <message>
        <source>Newer board file</source>
        <translation>Arquivo de quadro mais recente</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved by a newer version of %2. It opens read-only, since saving it here would lose what this version does not know.</source>
        <translation>&quot;%1&quot; foi salvo por uma versão mais recente do %2. Ele abre somente para leitura, pois salvá-lo aqui perderia o que esta versão não conhece.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) could not be tagged. Open the AI Tagging panel for details.</source>
        <translation>
            <numerusform>Não foi possível etiquetar %n imagem. Abra o painel Etiquetagem com IA para ver os detalhes.</numerusform>
            <numerusform>Não foi possível etiquetar %n imagens. Abra o painel Etiquetagem com IA para ver os detalhes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) could not be tagged: %1</source>
        <translation>
            <numerusform>Não foi possível etiquetar %n imagem: %1</numerusform>
            <numerusform>Não foi possível etiquetar %n imagens: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be captioned. Open the AI Captioning panel for details.</source>
        <translation>
            <numerusform>Não foi possível legendar %n item. Abra o painel Legendas com IA para ver os detalhes.</numerusform>
            <numerusform>Não foi possível legendar %n itens. Abra o painel Legendas com IA para ver os detalhes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be captioned: %1</source>
        <translation>
            <numerusform>Não foi possível legendar %n item: %1</numerusform>
            <numerusform>Não foi possível legendar %n itens: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %n unused file(s) in the project.
Do you want to skip copying them?</source>
        <translation>
            <numerusform>Há %n arquivo não utilizado no projeto.
Deseja pular a cópia dele?</numerusform>
            <numerusform>Há %n arquivos não utilizados no projeto.
Deseja pular a cópia deles?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n selected file(s) are stored outside the board folder and will not be deleted. Only files inside the board folder can be deleted.</source>
        <translation>
            <numerusform>%n arquivo selecionado está armazenado fora da pasta do quadro e não será excluído. Só podem ser excluídos arquivos dentro da pasta do quadro.</numerusform>
            <numerusform>%n arquivos selecionados estão armazenados fora da pasta do quadro e não serão excluídos. Só podem ser excluídos arquivos dentro da pasta do quadro.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restored %1 of %n missing file(s) (%2 failed).</source>
        <translation>
            <numerusform>%1 de %n arquivo ausente restaurado (%2 com falha).</numerusform>
            <numerusform>%1 de %n arquivos ausentes restaurados (%2 com falha).</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: the board of its folder is &quot;%2&quot;, and a folder holds only one board.</source>
        <translation>Não é possível abrir &quot;%1&quot;: o quadro da sua pasta é &quot;%2&quot;, e uma pasta contém apenas um quadro.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were kept because a board still uses them.</source>
        <translation>
            <numerusform>%n arquivo foi mantido porque um quadro ainda o usa.</numerusform>
            <numerusform>%n arquivos foram mantidos porque um quadro ainda os usa.</numerusform>
        </translation>
    </message>
    <message>
        <source>Items without their transform</source>
        <translation>Itens sem sua transformação</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) of &quot;%1&quot; held a transform that cannot be inverted. They keep their place, without their scale, turn or shear.</source>
        <translation>
            <numerusform>%n item de &quot;%1&quot; tinha uma transformação que não pode ser invertida. Ele mantém seu lugar, sem escala, giro ou inclinação.</numerusform>
            <numerusform>%n itens de &quot;%1&quot; tinham uma transformação que não pode ser invertida. Eles mantêm seu lugar, sem escala, giro ou inclinação.</numerusform>
        </translation>
    </message>
    <message>
        <source>Preferences not saved</source>
        <translation>Preferências não salvas</translation>
    </message>
    <message>
        <source>The preferences could not be written to %1: %2. They apply until the program ends.</source>
        <translation>Não foi possível gravar as preferências em %1: %2. Elas valem até o programa ser fechado.</translation>
    </message>
    <message>
        <source>The board could not be saved, so its files stay where they are.</source>
        <translation>Não foi possível salvar o quadro, então os arquivos ficam onde estão.</translation>
    </message>
    <message>
        <source>Signed in for this session only</source>
        <translation>Conectado apenas até fechar o aplicativo</translation>
    </message>
    <message>
        <source>The system&apos;s credential store did not keep the sign-in: you will be asked to sign in again at the next start.</source>
        <translation>O armazenamento de credenciais do sistema não guardou a entrada: será preciso entrar de novo na próxima vez que o aplicativo for aberto.</translation>
    </message>
    <message>
        <source>An item&apos;s picture is not loaded, and its file could not be read as a picture.</source>
        <translation>A imagem de um item não está carregada e o seu arquivo não pôde ser lido como imagem.</translation>
    </message>
    <message>
        <source>The selected images have no picture to tag.</source>
        <translation>As imagens selecionadas não têm nenhuma imagem para etiquetar.</translation>
    </message>
    <message>
        <source>There is no board that can be saved as a project.</source>
        <translation>Não há nenhum quadro que possa ser salvo como projeto.</translation>
    </message>
    <message>
        <source>An open editor of the board could not be closed.</source>
        <translation>Não foi possível fechar um editor aberto do quadro.</translation>
    </message>
    <message>
        <source>Saving the project was cancelled.</source>
        <translation>O salvamento do projeto foi cancelado.</translation>
    </message>
    <message>
        <source>This board cannot be saved now.</source>
        <translation>Este quadro não pode ser salvo agora.</translation>
    </message>
    <message>
        <source>Board is read-only</source>
        <translation>O quadro é somente leitura</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Arrange Items</source>
        <translation>Organizar itens</translation>
    </message>
    <message>
        <source>Duplicate items</source>
        <translation>Duplicar itens</translation>
    </message>
    <message>
        <source>Transform Items</source>
        <translation>Transformar itens</translation>
    </message>
    <message>
        <source>Group Items</source>
        <translation>Agrupar itens</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Crop selection</source>
        <translation>Cortar seleção</translation>
    </message>
    <message>
        <source>Reset Items Crop</source>
        <translation>Redefinir corte dos itens</translation>
    </message>
    <message>
        <source>Reset local pan and zoom</source>
        <translation>Redefinir deslocamento e zoom locais</translation>
    </message>
    <message>
        <source>Group Selection</source>
        <translation>Agrupar seleção</translation>
    </message>
    <message>
        <source>Ungroup Selection</source>
        <translation>Desagrupar seleção</translation>
    </message>
    <message>
        <source>Delete selection</source>
        <translation>Excluir seleção</translation>
    </message>
    <message>
        <source>Apply Composition Overlay</source>
        <translation>Aplicar guia de composição</translation>
    </message>
    <message>
        <source>Remove Composition Overlays</source>
        <translation>Remover guias de composição</translation>
    </message>
    <message>
        <source>Next Composition Overlay</source>
        <translation>Próxima guia de composição</translation>
    </message>
    <message>
        <source>Previous Composition Overlay</source>
        <translation>Guia de composição anterior</translation>
    </message>
    <message>
        <source>UnRotate Items</source>
        <translation>Remover rotação dos itens</translation>
    </message>
    <message>
        <source>Randomize Rotations</source>
        <translation>Rotações aleatórias</translation>
    </message>
    <message>
        <source>Normalize Items Size By Area</source>
        <translation>Normalizar tamanho dos itens pela área</translation>
    </message>
    <message>
        <source>Normalize Items Size By Height</source>
        <translation>Normalizar tamanho dos itens pela altura</translation>
    </message>
    <message>
        <source>Normalize Items Size By Width</source>
        <translation>Normalizar tamanho dos itens pela largura</translation>
    </message>
    <message>
        <source>Reset Items Transform</source>
        <translation>Redefinir transformação dos itens</translation>
    </message>
    <message>
        <source>Resize To Source File</source>
        <translation>Redimensionar para o arquivo de origem</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>Lista de tarefas</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Somente leitura</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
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
        <translation>Linha</translation>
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
        <translation>Amostra de cor</translation>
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
        <translation>%1 frames</translation>
    </message>
    <message>
        <source>Set Property</source>
        <translation>Definir propriedade</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Inverter horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Inverter verticalmente</translation>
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
        <translation>Aplicar as alterações e sair</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Discard changes and exit</source>
        <translation>Descartar as alterações e sair</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Roda do mouse</translation>
    </message>
    <message>
        <source>%1 drag</source>
        <translation>%1 + arrastar</translation>
    </message>
</context>
<context>
    <name>CategoriesManager</name>
    <message>
        <source>The unreadable file %1 could not be moved aside</source>
        <translation>Não foi possível pôr de lado o arquivo ilegível %1</translation>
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
        <translation>Editar categoria</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation>Excluir categoria</translation>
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
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Show Caption</source>
        <translation>Mostrar legenda</translation>
    </message>
</context>
<context>
    <name>CompositionOverlays</name>
    <message>
        <source>Basic Drawing Grids</source>
        <translation>Grades básicas de desenho</translation>
    </message>
    <message>
        <source>Artist Guides</source>
        <translation>Guias de artista</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Composição</translation>
    </message>
    <message>
        <source>Advanced Composition</source>
        <translation>Composição avançada</translation>
    </message>
    <message>
        <source>Dynamic Symmetry</source>
        <translation>Simetria dinâmica</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspectiva</translation>
    </message>
    <message>
        <source>Specialty Grids</source>
        <translation>Grades especiais</translation>
    </message>
    <message>
        <source>Sacred Geometry</source>
        <translation>Geometria sagrada</translation>
    </message>
    <message>
        <source>Typography Grids</source>
        <translation>Grades tipográficas</translation>
    </message>
    <message>
        <source>Design Templates</source>
        <translation>Modelos de design</translation>
    </message>
    <message>
        <source>Architecture Grids</source>
        <translation>Grades de arquitetura</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Structural Grid</source>
        <translation>Grade estrutural</translation>
    </message>
    <message>
        <source>Le Corbusier Modulor</source>
        <translation>Modulor de Le Corbusier</translation>
    </message>
    <message>
        <source>Tartan Grid</source>
        <translation>Grade tartan</translation>
    </message>
    <message>
        <source>Armature 14-line</source>
        <translation>Armadura de 14 linhas</translation>
    </message>
    <message>
        <source>Rabatment</source>
        <translation>Rebatimento</translation>
    </message>
    <message>
        <source>Baroque Diagonal</source>
        <translation>Diagonal barroca</translation>
    </message>
    <message>
        <source>Sinister Diagonal</source>
        <translation>Diagonal sinistra</translation>
    </message>
    <message>
        <source>Reciprocal Lines</source>
        <translation>Linhas recíprocas</translation>
    </message>
    <message>
        <source>Dynamic Symmetry Armature</source>
        <translation>Armadura de simetria dinâmica</translation>
    </message>
    <message>
        <source>Harmonic Armature</source>
        <translation>Armadura harmônica</translation>
    </message>
    <message>
        <source>Portrait Face Guide</source>
        <translation>Guia de rosto para retrato</translation>
    </message>
    <message>
        <source>Figure Proportion</source>
        <translation>Proporções da figura</translation>
    </message>
    <message>
        <source>Mural Scaling</source>
        <translation>Ampliação de mural</translation>
    </message>
    <message>
        <source>Loomis Head</source>
        <translation>Cabeça de Loomis</translation>
    </message>
    <message>
        <source>Diagonal Cell</source>
        <translation>Célula diagonal</translation>
    </message>
    <message>
        <source>Cross-Diagonal</source>
        <translation>Diagonais cruzadas</translation>
    </message>
    <message>
        <source>Square Grid</source>
        <translation>Grade quadrada</translation>
    </message>
    <message>
        <source>Square Grid 8x8</source>
        <translation>Grade quadrada 8x8</translation>
    </message>
    <message>
        <source>Rectangular Grid</source>
        <translation>Grade retangular</translation>
    </message>
    <message>
        <source>Rule of Thirds</source>
        <translation>Regra dos terços</translation>
    </message>
    <message>
        <source>Golden Ratio</source>
        <translation>Proporção áurea</translation>
    </message>
    <message>
        <source>Golden Spiral</source>
        <translation>Espiral áurea</translation>
    </message>
    <message>
        <source>Golden Triangle</source>
        <translation>Triângulo áureo</translation>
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
        <translation>Regra dos quintos</translation>
    </message>
    <message>
        <source>Quadrant</source>
        <translation>Quadrantes</translation>
    </message>
    <message>
        <source>Comic Panel</source>
        <translation>Painel de HQ</translation>
    </message>
    <message>
        <source>Storyboard Frame</source>
        <translation>Quadro de storyboard</translation>
    </message>
    <message>
        <source>Logo Construction</source>
        <translation>Construção de logotipo</translation>
    </message>
    <message>
        <source>Icon Grid</source>
        <translation>Grade de ícones</translation>
    </message>
    <message>
        <source>Mobile App Layout</source>
        <translation>Layout de app para celular</translation>
    </message>
    <message>
        <source>Poster &amp; Editorial</source>
        <translation>Pôster e editorial</translation>
    </message>
    <message>
        <source>Social Media Safe</source>
        <translation>Área segura para redes sociais</translation>
    </message>
    <message>
        <source>Safe Area</source>
        <translation>Área segura</translation>
    </message>
    <message>
        <source>Frame in Frame</source>
        <translation>Moldura dentro da moldura</translation>
    </message>
    <message>
        <source>Root 2 Rectangle</source>
        <translation>Retângulo raiz de 2</translation>
    </message>
    <message>
        <source>Root 3 Rectangle</source>
        <translation>Retângulo raiz de 3</translation>
    </message>
    <message>
        <source>Root 4 Rectangle</source>
        <translation>Retângulo raiz de 4</translation>
    </message>
    <message>
        <source>Root 5 Rectangle</source>
        <translation>Retângulo raiz de 5</translation>
    </message>
    <message>
        <source>Phi Rectangle</source>
        <translation>Retângulo phi</translation>
    </message>
    <message>
        <source>1.5 Rectangle</source>
        <translation>Retângulo 1,5</translation>
    </message>
    <message>
        <source>Root Rectangle</source>
        <translation>Retângulo raiz</translation>
    </message>
    <message>
        <source>1-Point Perspective</source>
        <translation>Perspectiva de 1 ponto</translation>
    </message>
    <message>
        <source>2-Point Perspective</source>
        <translation>Perspectiva de 2 pontos</translation>
    </message>
    <message>
        <source>3-Point Perspective</source>
        <translation>Perspectiva de 3 pontos</translation>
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
        <translation>5 pontos / olho de peixe</translation>
    </message>
    <message>
        <source>Flower of Life</source>
        <translation>Flor da vida</translation>
    </message>
    <message>
        <source>Seed of Life</source>
        <translation>Semente da vida</translation>
    </message>
    <message>
        <source>Metatron&apos;s Cube</source>
        <translation>Cubo de Metatron</translation>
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
        <translation>Árvore da vida</translation>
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
        <translation>Ovo da vida</translation>
    </message>
    <message>
        <source>Fruit of Life</source>
        <translation>Fruto da vida</translation>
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
        <translation>Estrela islâmica de 8 pontas</translation>
    </message>
    <message>
        <source>Islamic 12-Point Star</source>
        <translation>Estrela islâmica de 12 pontas</translation>
    </message>
    <message>
        <source>Borromean Rings</source>
        <translation>Anéis borromeanos</translation>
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
        <translation>Triquetra celta</translation>
    </message>
    <message>
        <source>Platonic Solids</source>
        <translation>Sólidos platônicos</translation>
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
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Diamond / Rhombus</source>
        <translation>Diamante / losango</translation>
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
        <translation>Grade de colunas</translation>
    </message>
    <message>
        <source>Modular Grid</source>
        <translation>Grade modular</translation>
    </message>
    <message>
        <source>Baseline Grid</source>
        <translation>Grade de linha de base</translation>
    </message>
    <message>
        <source>Manuscript Grid</source>
        <translation>Grade de manuscrito</translation>
    </message>
    <message>
        <source>Hierarchical Grid</source>
        <translation>Grade hierárquica</translation>
    </message>
    <message>
        <source>8pt &amp; 4pt Spacing</source>
        <translation>Espaçamento de 8 pt e 4 pt</translation>
    </message>
    <message>
        <source>12-Column Web Grid</source>
        <translation>Grade web de 12 colunas</translation>
    </message>
</context>
<context>
    <name>CropSelectionState</name>
    <message>
        <source>Crop Images</source>
        <translation>Cortar imagens</translation>
    </message>
    <message>
        <source>To zoom</source>
        <translation>Para aplicar zoom</translation>
    </message>
    <message>
        <source>To pan</source>
        <translation>Para deslocar</translation>
    </message>
    <message>
        <source>Click and drag to create crop area</source>
        <translation>Clique e arraste para criar a área de corte</translation>
    </message>
    <message>
        <source>To move crop area</source>
        <translation>Para mover a área de corte</translation>
    </message>
</context>
<context>
    <name>DrawingState</name>
    <message>
        <source>Draw</source>
        <translation>Desenhar</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borracha</translation>
    </message>
    <message>
        <source>Color sampler</source>
        <translation>Conta-gotas</translation>
    </message>
    <message>
        <source>Brush radius</source>
        <translation>Raio do pincel</translation>
    </message>
    <message>
        <source>Straight line</source>
        <translation>Linha reta</translation>
    </message>
    <message>
        <source>Continue drawing on the selected SVG</source>
        <translation>Continuar desenhando no SVG selecionado</translation>
    </message>
    <message>
        <source>Accept color</source>
        <translation>Aceitar cor</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Caneta</translation>
    </message>
    <message>
        <source>Color picker</source>
        <translation>Seletor de cores</translation>
    </message>
</context>
<context>
    <name>EdgeCreationState</name>
    <message>
        <source>Create edge</source>
        <translation>Criar conector</translation>
    </message>
    <message>
        <source>To zoom</source>
        <translation>Para aplicar zoom</translation>
    </message>
    <message>
        <source>To pan</source>
        <translation>Para deslocar</translation>
    </message>
    <message>
        <source>Drag to another item to connect</source>
        <translation>Arraste até outro item para conectar</translation>
    </message>
    <message>
        <source>Drop on empty space to create a linked item</source>
        <translation>Solte em um espaço vazio para criar um item vinculado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create linked item</source>
        <translation>Criar item vinculado</translation>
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
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>One direction</source>
        <translation>Uma direção</translation>
    </message>
    <message>
        <source>Both directions</source>
        <translation>Ambas as direções</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Line direction</source>
        <translation>Direção da linha</translation>
    </message>
</context>
<context>
    <name>EmptyBoardWidget</name>
    <message>
        <source>Drag &amp;&amp; Drop</source>
        <translation>Arraste e solte</translation>
    </message>
    <message>
        <source>images, videos or urls</source>
        <translation>imagens, vídeos ou URLs</translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>There is no folder to download into</source>
        <translation>Não há nenhuma pasta para onde baixar</translation>
    </message>
    <message>
        <source>The server answered %1 instead of the file</source>
        <translation>O servidor respondeu %1 em vez de enviar o arquivo</translation>
    </message>
    <message>
        <source>The download did not end in the time allowed</source>
        <translation>O download não terminou no tempo permitido</translation>
    </message>
    <message>
        <source>The file is larger than the %1 MB allowed</source>
        <translation>O arquivo é maior que os %1 MB permitidos</translation>
    </message>
</context>
<context>
    <name>Gizmo</name>
    <message>
        <source>Transform Items</source>
        <translation>Transformar itens</translation>
    </message>
</context>
<context>
    <name>GroupLabel</name>
    <message>
        <source>Change group label</source>
        <translation>Alterar rótulo do grupo</translation>
    </message>
</context>
<context>
    <name>IdleState</name>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Cancel Re-encoding</source>
        <translation>Cancelar recodificação</translation>
    </message>
    <message>
        <source>Cancel all Re-encoding</source>
        <translation>Cancelar todas as recodificações</translation>
    </message>
    <message>
        <source>Re-encode</source>
        <translation>Recodificar</translation>
    </message>
    <message>
        <source>Re-encode all to H.264</source>
        <translation>Recodificar tudo em H.264</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Seleção</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformar</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Composição</translation>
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
        <translation>A geração de legenda excedeu o tempo limite.</translation>
    </message>
    <message>
        <source>Could not generate a caption for the image.</source>
        <translation>Não foi possível gerar uma legenda para a imagem.</translation>
    </message>
    <message>
        <source>AI captioning complete</source>
        <translation>Legendas com IA concluídas</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) captioned</source>
        <translation>
            <numerusform>%n item legendado</numerusform>
            <numerusform>%n itens legendados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageCaptioningView</name>
    <message>
        <source>AI Captioning</source>
        <translation>Legendas com IA</translation>
    </message>
    <message>
        <source>Captioning…</source>
        <translation>Legendando…</translation>
    </message>
    <message numerus="yes">
        <source>%n item remaining</source>
        <comment>%n items remaining</comment>
        <translation>
            <numerusform>Resta %n item</numerusform>
            <numerusform>Restam %n itens</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageItem</name>
    <message>
        <source>The downloaded file could not be saved</source>
        <translation>Não foi possível salvar o arquivo baixado</translation>
    </message>
    <message>
        <source>Failed to rename file</source>
        <translation>Falha ao renomear o arquivo</translation>
    </message>
    <message>
        <source>missed file: %1</source>
        <translation>arquivo ausente: %1</translation>
    </message>
    <message>
        <source>unable to load file: %1</source>
        <translation>não foi possível carregar o arquivo: %1</translation>
    </message>
    <message>
        <source>The address gave something other than the file</source>
        <translation>O endereço devolveu outra coisa em vez do arquivo</translation>
    </message>
</context>
<context>
    <name>ImageQueueView</name>
    <message>
        <source>No active project</source>
        <translation>Nenhum projeto ativo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Ocioso</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Cancelar tudo</translation>
    </message>
</context>
<context>
    <name>ImageTaggingSubsystem</name>
    <message>
        <source>Tagging timed out.</source>
        <translation>A etiquetagem excedeu o tempo limite.</translation>
    </message>
    <message>
        <source>AI tagging complete</source>
        <translation>Etiquetagem com IA concluída</translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) tagged</source>
        <translation>
            <numerusform>%n imagem etiquetada</numerusform>
            <numerusform>%n imagens etiquetadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not find tags for the image.</source>
        <translation>Não foi possível encontrar etiquetas para a imagem.</translation>
    </message>
</context>
<context>
    <name>ImageTaggingView</name>
    <message>
        <source>AI Tagging</source>
        <translation>Etiquetagem com IA</translation>
    </message>
    <message>
        <source>Tagging…</source>
        <translation>Etiquetando…</translation>
    </message>
    <message numerus="yes">
        <source>%n image remaining</source>
        <comment>%n images remaining</comment>
        <translation>
            <numerusform>Resta %n imagem</numerusform>
            <numerusform>Restam %n imagens</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemCreationState</name>
    <message>
        <source>Create Item</source>
        <translation>Criar item</translation>
    </message>
</context>
<context>
    <name>LineItem</name>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Circle Filled</source>
        <translation>Círculo preenchido</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Losango</translation>
    </message>
    <message>
        <source>Diamond Filled</source>
        <translation>Losango preenchido</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>Arrow Opened</source>
        <translation>Seta aberta</translation>
    </message>
    <message>
        <source>Arrow Filled</source>
        <translation>Seta preenchida</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Barra</translation>
    </message>
    <message>
        <source>Crows Foot (One)</source>
        <translation>Pé de galinha (um)</translation>
    </message>
    <message>
        <source>Crows Foot (Many)</source>
        <translation>Pé de galinha (muitos)</translation>
    </message>
    <message>
        <source>Crows Foot (One+Many)</source>
        <translation>Pé de galinha (um+muitos)</translation>
    </message>
</context>
<context>
    <name>LinkPreviewFetcher</name>
    <message>
        <source>Unsupported URL</source>
        <translation>URL não compatível</translation>
    </message>
    <message>
        <source>The page did not answer in the time allowed</source>
        <translation>A página não respondeu no tempo permitido</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Invalid language code: %1</source>
        <translation>Código de idioma inválido: %1</translation>
    </message>
    <message>
        <source>Failed to load translation file: %1</source>
        <translation>Falha ao carregar o arquivo de tradução: %1</translation>
    </message>
    <message>
        <source>Failed to install translator for language: %1</source>
        <translation>Falha ao instalar o tradutor para o idioma: %1</translation>
    </message>
    <message>
        <source>Failed to switch language</source>
        <translation>Falha ao trocar de idioma</translation>
    </message>
</context>
<context>
    <name>NoteEditorWindow</name>
    <message>
        <source>%1 (Read-only)</source>
        <translation>%1 (somente leitura)</translation>
    </message>
    <message>
        <source>Untitled Note</source>
        <translation>Nota sem título</translation>
    </message>
    <message>
        <source>Note not saved</source>
        <translation>Nota não salva</translation>
    </message>
    <message>
        <source>The note could not be saved: %1</source>
        <translation>Não foi possível salvar a nota: %1</translation>
    </message>
    <message>
        <source>The note could not be saved: %1

Close it and lose the changes?</source>
        <translation>Não foi possível salvar a nota: %1

Deseja fechá-la e perder as alterações?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied, so the note shows it from where it is.</source>
        <translation>Não foi possível copiar &quot;%1&quot;, por isso a nota o mostra de onde ele está.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied (%2), so the note shows it from where it is.</source>
        <translation>Não foi possível copiar &quot;%1&quot; (%2), por isso a nota o mostra de onde ele está.</translation>
    </message>
    <message>
        <source>File not copied into the project</source>
        <translation>Arquivo não copiado para o projeto</translation>
    </message>
</context>
<context>
    <name>NoteItem</name>
    <message>
        <source>Untitled Note</source>
        <translation>Nota sem título</translation>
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
        <translation>Posicionar par de portais</translation>
    </message>
    <message>
        <source>To zoom</source>
        <translation>Para aplicar zoom</translation>
    </message>
    <message>
        <source>To pan</source>
        <translation>Para deslocar</translation>
    </message>
    <message>
        <source>Place the second portal</source>
        <translation>Posicione o segundo portal</translation>
    </message>
    <message>
        <source>Place the first portal</source>
        <translation>Posicione o primeiro portal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create portal pair</source>
        <translation>Criar par de portais</translation>
    </message>
</context>
<context>
    <name>ProgressItem</name>
    <message>
        <source>Working...</source>
        <translation>Processando...</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>Invalid folder for new project</source>
        <translation>Pasta inválida para o novo projeto</translation>
    </message>
    <message>
        <source>Cannot create project inside another project</source>
        <translation>Não é possível criar um projeto dentro de outro projeto</translation>
    </message>
    <message>
        <source>Select New Project Location</source>
        <translation>Selecione o local do novo projeto</translation>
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
        <translation>Quadros</translation>
    </message>
    <message>
        <source>Toggle sidebar</source>
        <translation>Mostrar ou ocultar a barra lateral</translation>
    </message>
    <message>
        <source>Search Boards...</source>
        <translation>Pesquisar quadros...</translation>
    </message>
    <message>
        <source>Reload boards</source>
        <translation>Recarregar quadros</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorias</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>Adicionar categoria</translation>
    </message>
    <message>
        <source>Open existing board</source>
        <translation>Abrir quadro existente</translation>
    </message>
    <message>
        <source>Open selected boards</source>
        <translation>Abrir quadros selecionados</translation>
    </message>
    <message>
        <source>Right click to pick an image</source>
        <translation>Clique com o botão direito para escolher uma imagem</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Rename Project</source>
        <translation>Renomear projeto</translation>
    </message>
    <message>
        <source>Type new project name</source>
        <translation>Digite o novo nome do projeto</translation>
    </message>
    <message>
        <source>Failed to parse project file: %1</source>
        <translation>Falha ao analisar o arquivo do projeto: %1</translation>
    </message>
    <message>
        <source>Failed to save the thumbnail.</source>
        <translation>Falha ao salvar a miniatura.</translation>
    </message>
    <message>
        <source>Delete Projects</source>
        <translation>Excluir projetos</translation>
    </message>
    <message>
        <source>Are you sure you want to move the selected projects to trash?</source>
        <translation>Tem certeza de que deseja mover os projetos selecionados para a lixeira?</translation>
    </message>
    <message>
        <source>Your system does not support trash. Delete project permanently?</source>
        <translation>Seu sistema não é compatível com a lixeira. Deseja excluir o projeto permanentemente?</translation>
    </message>
    <message>
        <source>Delete Project Permanently</source>
        <translation>Excluir projeto permanentemente</translation>
    </message>
    <message>
        <source>Failed to move project to trash</source>
        <translation>Falha ao mover o projeto para a lixeira</translation>
    </message>
    <message>
        <source>Failed to delete project</source>
        <translation>Falha ao excluir o projeto</translation>
    </message>
    <message>
        <source>Failed to create project folder: %1</source>
        <translation>Falha ao criar a pasta do projeto: %1</translation>
    </message>
    <message>
        <source>Select projects folder</source>
        <translation>Selecione a pasta de projetos</translation>
    </message>
    <message>
        <source>Invalid Projects Folder</source>
        <translation>Pasta de projetos inválida</translation>
    </message>
    <message>
        <source>Selected folder is a project. Choose another one</source>
        <translation>A pasta selecionada é um projeto. Escolha outra.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete and don&apos;t ask again</source>
        <translation>Excluir e não perguntar novamente</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation>Excluir categoria</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the category &apos;%1&apos;?
Projects in this category will become uncategorized.</source>
        <translation>Tem certeza de que deseja excluir a categoria &apos;%1&apos;?
Os projetos desta categoria ficarão sem categoria.</translation>
    </message>
    <message>
        <source>No categories available</source>
        <translation>Nenhuma categoria disponível</translation>
    </message>
    <message>
        <source>Add board</source>
        <translation>Adicionar quadro</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Abrir projeto</translation>
    </message>
    <message>
        <source>Open (Read Only)</source>
        <translation>Abrir (somente leitura)</translation>
    </message>
    <message>
        <source>Pack board...</source>
        <translation>Empacotar quadro...</translation>
    </message>
    <message>
        <source>Import board...</source>
        <translation>Importar quadro...</translation>
    </message>
    <message>
        <source>Rename project</source>
        <translation>Renomear projeto</translation>
    </message>
    <message>
        <source>Edit thumbnail</source>
        <translation>Editar miniatura</translation>
    </message>
    <message>
        <source>Reveal in File Explorer</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Assign to Category</source>
        <translation>Atribuir a uma categoria</translation>
    </message>
    <message>
        <source>Remove from Category</source>
        <translation>Remover da categoria</translation>
    </message>
    <message>
        <source>Remove from Tessary</source>
        <translation>Remover do Tessary</translation>
    </message>
    <message>
        <source>Delete selected projects</source>
        <translation>Excluir os projetos selecionados</translation>
    </message>
    <message>
        <source>A project name cannot contain a slash.</source>
        <translation>O nome de um projeto não pode conter uma barra.</translation>
    </message>
    <message>
        <source>Failed to rename project: %1</source>
        <translation>Falha ao renomear o projeto: %1</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
    <message>
        <source>The categories could not be read from %1, so none are shown. The file will be kept as %2 when the categories next change.</source>
        <translation>Não foi possível ler as categorias de %1, por isso nenhuma é mostrada. O arquivo será guardado como %2 na próxima vez que as categorias mudarem.</translation>
    </message>
    <message>
        <source>The change to the categories was taken back, because %1 could not be written: %2</source>
        <translation>A alteração das categorias foi desfeita, porque não foi possível escrever %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in a tab. Close its tab first.</source>
        <translation>&quot;%1&quot; está aberto em uma aba. Feche a aba primeiro.</translation>
    </message>
</context>
<context>
    <name>PropertiesWidget</name>
    <message>
        <source>Rating</source>
        <translation>Classificação</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Alinhar</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Organizar</translation>
    </message>
    <message>
        <source>Merge drawings</source>
        <translation>Mesclar desenhos</translation>
    </message>
    <message>
        <source>Trim video</source>
        <translation>Aparar vídeo</translation>
    </message>
    <message>
        <source>AI edit</source>
        <translation>Editar com IA</translation>
    </message>
    <message>
        <source>Relink missing file</source>
        <translation>Revincular arquivo ausente</translation>
    </message>
    <message>
        <source>Redownload</source>
        <translation>Baixar novamente</translation>
    </message>
    <message>
        <source>Redownload the missing file from the web</source>
        <translation>Baixar novamente da web o arquivo ausente</translation>
    </message>
    <message>
        <source>Teleport to connected portal</source>
        <translation>Teletransportar para o portal conectado</translation>
    </message>
    <message>
        <source>Update portal zoom (uses current canvas zoom for teleporting)</source>
        <translation>Atualizar o zoom do portal (usa o zoom atual da tela ao teletransportar)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Lock item transform</source>
        <translation>Bloquear transformação do item</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Editar rótulo</translation>
    </message>
    <message>
        <source>Playback range</source>
        <translation>Intervalo de reprodução</translation>
    </message>
    <message>
        <source>Generate caption</source>
        <translation>Gerar legenda</translation>
    </message>
    <message>
        <source>Generating…</source>
        <translation>Gerando…</translation>
    </message>
    <message>
        <source>Edit link</source>
        <translation>Editar link</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Choose preview image</source>
        <translation>Escolher imagem de pré-visualização</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</translation>
    </message>
    <message>
        <source>Toggle Footer</source>
        <translation>Alternar rodapé</translation>
    </message>
    <message>
        <source>Redownload Missing File</source>
        <translation>Baixar novamente arquivo ausente</translation>
    </message>
    <message>
        <source>Failed to redownload the file.</source>
        <translation>Falha ao baixar o arquivo novamente.</translation>
    </message>
    <message>
        <source>Toggle Lock</source>
        <translation>Alternar bloqueio</translation>
    </message>
    <message>
        <source>Change arrows left head</source>
        <translation>Alterar ponta esquerda da seta</translation>
    </message>
    <message>
        <source>Change arrows right head</source>
        <translation>Alterar ponta direita da seta</translation>
    </message>
    <message>
        <source>Set Images Opacity</source>
        <translation>Definir opacidade das imagens</translation>
    </message>
    <message>
        <source>Set Images Color</source>
        <translation>Definir cor das imagens</translation>
    </message>
    <message>
        <source>Set Group Opacity</source>
        <translation>Definir opacidade do grupo</translation>
    </message>
    <message>
        <source>Set Group Color</source>
        <translation>Definir cor do grupo</translation>
    </message>
    <message>
        <source>Set Gif Opacity</source>
        <translation>Definir opacidade do GIF</translation>
    </message>
    <message>
        <source>Set Gif Color</source>
        <translation>Definir cor do GIF</translation>
    </message>
    <message>
        <source>Set Video Opacity</source>
        <translation>Definir opacidade do vídeo</translation>
    </message>
    <message>
        <source>Set Videos Color</source>
        <translation>Definir cor dos vídeos</translation>
    </message>
    <message>
        <source>Set Items Opacity</source>
        <translation>Definir opacidade dos itens</translation>
    </message>
    <message>
        <source>Set Items Color</source>
        <translation>Definir cor dos itens</translation>
    </message>
    <message>
        <source>Set Drawing Color</source>
        <translation>Definir cor do desenho</translation>
    </message>
    <message>
        <source>Set Corner Radius</source>
        <translation>Definir raio dos cantos</translation>
    </message>
    <message>
        <source>Set Border Width</source>
        <translation>Definir largura da borda</translation>
    </message>
    <message>
        <source>Set Color</source>
        <translation>Definir cor</translation>
    </message>
    <message>
        <source>Set Border Style</source>
        <translation>Definir estilo da borda</translation>
    </message>
    <message>
        <source>Reset Item Border</source>
        <translation>Redefinir borda do item</translation>
    </message>
    <message>
        <source>Set Color Swatch Color</source>
        <translation>Definir cor da amostra</translation>
    </message>
    <message>
        <source>Set Color Swatch Format</source>
        <translation>Definir formato da amostra</translation>
    </message>
    <message>
        <source>Toggle Color Swatch Caption</source>
        <translation>Alternar legenda da amostra</translation>
    </message>
    <message>
        <source>Set Note Color</source>
        <translation>Definir cor da nota</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>type text...</source>
        <translation>digite um texto...</translation>
    </message>
    <message>
        <source>Set Label</source>
        <translation>Definir rótulo</translation>
    </message>
    <message>
        <source>AI Captioning</source>
        <translation>Legendas com IA</translation>
    </message>
    <message>
        <source>This item has no image to caption.</source>
        <translation>Este item não tem nenhuma imagem para legendar.</translation>
    </message>
    <message>
        <source>Rename Audio</source>
        <translation>Renomear áudio</translation>
    </message>
    <message>
        <source>Enter a display name for the audio file:</source>
        <translation>Digite um nome de exibição para o arquivo de áudio:</translation>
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
        <translation>Digite as etiquetas abaixo. Clique duas vezes para adicionar uma nova etiqueta ou use o menu de contexto</translation>
    </message>
    <message>
        <source>Set tags</source>
        <translation>Definir etiquetas</translation>
    </message>
    <message>
        <source>AI Tagging</source>
        <translation>Etiquetagem com IA</translation>
    </message>
</context>
<context>
    <name>QKeySequenceEdit</name>
    <message>
        <source>Press shortcut</source>
        <translation>Pressione um atalho</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Resizing large images...</source>
        <translation>Redimensionando imagens grandes...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Audio extracted</source>
        <translation>Áudio extraído</translation>
    </message>
    <message>
        <source>Audio saved to %1</source>
        <translation>Áudio salvo em %1</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>Extrair áudio</translation>
    </message>
    <message>
        <source>Failed to extract audio: %1</source>
        <translation>Falha ao extrair o áudio: %1</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Marcar tudo</translation>
    </message>
    <message>
        <source>Keep: %1  (%2)</source>
        <translation>Manter: %1  (%2)</translation>
    </message>
    <message>
        <source>%1  (%2, referenced by %3)</source>
        <translation>%1  (%2, referências: %3)</translation>
    </message>
    <message>
        <source>Shortcut &apos;%1&apos; is used by %2</source>
        <translation>O atalho &apos;%1&apos; é usado por %2</translation>
    </message>
    <message>
        <source>Keyboard shortcut conflicts</source>
        <translation>Conflitos de atalhos de teclado</translation>
    </message>
    <message>
        <source>Open shortcut settings</source>
        <translation>Abrir configurações de atalhos</translation>
    </message>
    <message>
        <source>Download cancelled</source>
        <translation>Download cancelado</translation>
    </message>
    <message>
        <source>Only http and https links can be downloaded</source>
        <translation>Somente links http e https podem ser baixados</translation>
    </message>
    <message>
        <source>Resource not found in board content: %1</source>
        <translation>Recurso não encontrado no conteúdo do quadro: %1</translation>
    </message>
    <message>
        <source>External resource is missing: %1</source>
        <translation>Recurso externo ausente: %1</translation>
    </message>
    <message>
        <source>Could not resolve a unique name for %1</source>
        <translation>Não foi possível obter um nome exclusivo para %1</translation>
    </message>
    <message>
        <source>Failed to copy resource %1</source>
        <translation>Falha ao copiar o recurso %1</translation>
    </message>
    <message>
        <source>Failed to parse note file, copying as is: %1</source>
        <translation>Falha ao analisar o arquivo de nota; ele será copiado como está: %1</translation>
    </message>
    <message>
        <source>Failed to read note file: %1</source>
        <translation>Falha ao ler o arquivo de nota: %1</translation>
    </message>
    <message>
        <source>Failed to write note file: %1</source>
        <translation>Falha ao gravar o arquivo de nota: %1</translation>
    </message>
    <message>
        <source>Packing %1...</source>
        <translation>Empacotando %1...</translation>
    </message>
    <message>
        <source>Writing manifest...</source>
        <translation>Gravando o manifesto...</translation>
    </message>
    <message>
        <source>Failed to write the package manifest: %1</source>
        <translation>Falha ao gravar o manifesto do pacote: %1</translation>
    </message>
    <message>
        <source>Writing board file...</source>
        <translation>Gravando o arquivo do quadro...</translation>
    </message>
    <message>
        <source>Failed to write the board file: %1</source>
        <translation>Falha ao gravar o arquivo do quadro: %1</translation>
    </message>
    <message>
        <source>Failed to write note data: %1</source>
        <translation>Falha ao gravar os dados da nota: %1</translation>
    </message>
    <message>
        <source>Failed to create the board package: %1</source>
        <translation>Falha ao criar o pacote do quadro: %1</translation>
    </message>
    <message>
        <source>Packing was canceled</source>
        <translation>O empacotamento foi cancelado</translation>
    </message>
    <message>
        <source>Failed to pack file %1: %2</source>
        <translation>Falha ao empacotar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Failed to finalize the board package: %1</source>
        <translation>Falha ao finalizar o pacote do quadro: %1</translation>
    </message>
    <message>
        <source>Board folder does not exist: %1</source>
        <translation>A pasta do quadro não existe: %1</translation>
    </message>
    <message>
        <source>No destination file was specified</source>
        <translation>Nenhum arquivo de destino foi especificado</translation>
    </message>
    <message>
        <source>The selected folder is not a valid board (no board file)</source>
        <translation>A pasta selecionada não é um quadro válido (não há arquivo de quadro)</translation>
    </message>
    <message>
        <source>The selected folder is not a valid board (no content folder)</source>
        <translation>A pasta selecionada não é um quadro válido (não há pasta de conteúdo)</translation>
    </message>
    <message>
        <source>Failed to read the board file: %1</source>
        <translation>Falha ao ler o arquivo do quadro: %1</translation>
    </message>
    <message>
        <source>Board package not found: %1</source>
        <translation>Pacote do quadro não encontrado: %1</translation>
    </message>
    <message>
        <source>Failed to open the board package: %1</source>
        <translation>Falha ao abrir o pacote do quadro: %1</translation>
    </message>
    <message>
        <source>The file is not a Tessary board package</source>
        <translation>O arquivo não é um pacote de quadro do Tessary</translation>
    </message>
    <message>
        <source>Failed to read the package manifest: %1</source>
        <translation>Falha ao ler o manifesto do pacote: %1</translation>
    </message>
    <message>
        <source>The manifest is unexpectedly large</source>
        <translation>O manifesto é inesperadamente grande</translation>
    </message>
    <message>
        <source>The package manifest is corrupted</source>
        <translation>O manifesto do pacote está corrompido</translation>
    </message>
    <message>
        <source>The board package contains too many files</source>
        <translation>O pacote do quadro contém arquivos demais</translation>
    </message>
    <message>
        <source>The board package contains an invalid entry</source>
        <translation>O pacote do quadro contém uma entrada inválida</translation>
    </message>
    <message>
        <source>The board package contains an unsafe path: %1</source>
        <translation>O pacote do quadro contém um caminho inseguro: %1</translation>
    </message>
    <message>
        <source>The board package contains a symbolic link, which is not allowed</source>
        <translation>O pacote do quadro contém um link simbólico, o que não é permitido</translation>
    </message>
    <message>
        <source>Failed to inspect the board package: %1</source>
        <translation>Falha ao inspecionar o pacote do quadro: %1</translation>
    </message>
    <message>
        <source>The board package is unexpectedly large</source>
        <translation>O pacote do quadro é inesperadamente grande</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Falha ao ler %1: %2</translation>
    </message>
    <message>
        <source>Failed to write %1</source>
        <translation>Falha ao gravar %1</translation>
    </message>
    <message>
        <source>Import was canceled</source>
        <translation>A importação foi cancelada</translation>
    </message>
    <message>
        <source>The board package has no board file</source>
        <translation>O pacote do quadro não tem arquivo de quadro</translation>
    </message>
    <message>
        <source>The board package has no content folder</source>
        <translation>O pacote do quadro não tem pasta de conteúdo</translation>
    </message>
    <message>
        <source>The destination folder is not empty: %1</source>
        <translation>A pasta de destino não está vazia: %1</translation>
    </message>
    <message>
        <source>Failed to create the destination folder: %1</source>
        <translation>Falha ao criar a pasta de destino: %1</translation>
    </message>
    <message>
        <source>Failed to finalize the import: %1</source>
        <translation>Falha ao finalizar a importação: %1</translation>
    </message>
    <message>
        <source>The part of Tessary that reads and writes zip archives is missing</source>
        <translation>Falta o componente do Tessary que lê e grava arquivos zip</translation>
    </message>
    <message>
        <source>The entry is larger than it claims to be</source>
        <translation>A entrada é maior do que informa</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>Ícone:</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Nova categoria</translation>
    </message>
    <message>
        <source>Untitled Note</source>
        <translation>Nota sem título</translation>
    </message>
    <message>
        <source>Set Visibility</source>
        <translation>Definir visibilidade</translation>
    </message>
    <message>
        <source>Failed to finalize the board package %1: %2</source>
        <translation>Falha ao finalizar o pacote do quadro %1: %2</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Falha ao gravar %1: %2</translation>
    </message>
    <message>
        <source>Failed to create the destination folder %1: %2</source>
        <translation>Falha ao criar a pasta de destino %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate file(s) (%1) found. Selected files will be moved to trash and all board references updated to the kept file. File removal is not undoable! Only files inside this board&apos;s content folder are scanned; files referenced outside it are never modified or removed.</source>
        <translation>
            <numerusform>%n arquivo duplicado encontrado (%1). Os arquivos selecionados serão movidos para a lixeira e todas as referências do quadro serão atualizadas para o arquivo mantido. A remoção de arquivos não pode ser desfeita! Somente os arquivos dentro da pasta de conteúdo deste quadro são verificados; arquivos referenciados fora dela nunca são modificados nem removidos.</numerusform>
            <numerusform>%n arquivos duplicados encontrados (%1). Os arquivos selecionados serão movidos para a lixeira e todas as referências do quadro serão atualizadas para o arquivo mantido. A remoção de arquivos não pode ser desfeita! Somente os arquivos dentro da pasta de conteúdo deste quadro são verificados; arquivos referenciados fora dela nunca são modificados nem removidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The download did not end in the time allowed</source>
        <translation>O download não terminou no tempo permitido</translation>
    </message>
    <message>
        <source>References are counted on the open boards only: a board that is not open may use these files too.</source>
        <translation>As referências são contadas apenas nos quadros abertos: um quadro que não está aberto também pode usar estes arquivos.</translation>
    </message>
    <message>
        <source>Resource in board content is not a regular file: %1</source>
        <translation>O recurso no conteúdo do quadro não é um arquivo comum: %1</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>(empty)</source>
        <translation>(vazio)</translation>
    </message>
</context>
<context>
    <name>ScriptCompletion</name>
    <message>
        <source>local variable</source>
        <translation>variável local</translation>
    </message>
    <message>
        <source>Optional filter table: uid, type, labelContains, tag or tags.</source>
        <translation>Tabela de filtro opcional: uid, type, labelContains, tag ou tags.</translation>
    </message>
    <message>
        <source>File paths, or a single path.</source>
        <translation>Caminhos de arquivo ou um único caminho.</translation>
    </message>
    <message>
        <source>Arrangement mode: bfdw, bfdh, mer, added_date, file_creation_date, file_modification_date or file_name.</source>
        <translation>Modo de organização: bfdw, bfdh, mer, added_date, file_creation_date, file_modification_date ou file_name.</translation>
    </message>
    <message>
        <source>Items or UIDs. An empty list clears the selection.</source>
        <translation>Itens ou UIDs. Uma lista vazia limpa a seleção.</translation>
    </message>
    <message>
        <source>Board id from boards.list().</source>
        <translation>ID do quadro obtido de boards.list().</translation>
    </message>
    <message>
        <source>Stable action id from actions.list().</source>
        <translation>ID estável da ação obtido de actions.list().</translation>
    </message>
    <message>
        <source>Form description table: title, text and fields.</source>
        <translation>Tabela de descrição do formulário: title, text e fields.</translation>
    </message>
    <message>
        <source>Text to search for.</source>
        <translation>Texto a pesquisar.</translation>
    </message>
    <message>
        <source>Horizontal scene offset or position.</source>
        <translation>Deslocamento ou posição horizontal na cena.</translation>
    </message>
    <message>
        <source>Vertical scene offset or position.</source>
        <translation>Deslocamento ou posição vertical na cena.</translation>
    </message>
    <message>
        <source>Scene point table or another item handle.</source>
        <translation>Tabela de ponto da cena ou outra referência de item.</translation>
    </message>
    <message>
        <source>Capture options: maxSize and format.</source>
        <translation>Opções de captura: maxSize e format.</translation>
    </message>
    <message>
        <source>Luau builtin.</source>
        <translation>Integrado ao Luau.</translation>
    </message>
    <message>
        <source>Shows a form built from a data table and returns a Future that resolves to a table keyed by field key, or nil when cancelled.</source>
        <translation>Mostra um formulário criado a partir de uma tabela de dados e retorna um Future que resolve para uma tabela indexada pela chave de cada campo, ou nil quando cancelado.</translation>
    </message>
    <message>
        <source>Field types: string, int, float, bool and choice. Optional keys: placeholder (string), min/max (numbers), values (string list for choice) and a 1-based default index for choice fields.</source>
        <translation>Tipos de campo: string, int, float, bool e choice. Chaves opcionais: placeholder (string), min/max (números), values (lista de strings para choice) e um índice padrão, começando em 1, para campos choice.</translation>
    </message>
    <message>
        <source>builtin</source>
        <translation>função integrada</translation>
    </message>
    <message>
        <source>Tessary API</source>
        <translation>API do Tessary</translation>
    </message>
    <message>
        <source>Entry point of the Tessary scripting API. All application access goes through this table.</source>
        <translation>Ponto de entrada da API de scripts do Tessary. Todo o acesso ao aplicativo passa por esta tabela.</translation>
    </message>
    <message>
        <source>Open boards</source>
        <translation>Quadros abertos</translation>
    </message>
    <message>
        <source>Open boards. Use boards.active() for the focused board and boards.list() for all.</source>
        <translation>Quadros abertos. Use boards.active() para o quadro ativo e boards.list() para todos.</translation>
    </message>
    <message>
        <source>Current selection</source>
        <translation>Seleção atual</translation>
    </message>
    <message>
        <source>The current board selection. Changes are reflected on the canvas immediately.</source>
        <translation>A seleção atual do quadro. As alterações aparecem na tela imediatamente.</translation>
    </message>
    <message>
        <source>Canvas items</source>
        <translation>Itens da tela</translation>
    </message>
    <message>
        <source>Canvas items: query, import, create, delete, group, duplicate and arrange.</source>
        <translation>Itens da tela: consultar, importar, criar, excluir, agrupar, duplicar e organizar.</translation>
    </message>
    <message>
        <source>Application actions</source>
        <translation>Ações do aplicativo</translation>
    </message>
    <message>
        <source>Application actions. run() triggers an action by its stable id.</source>
        <translation>Ações do aplicativo. run() executa uma ação pelo seu ID estável.</translation>
    </message>
    <message>
        <source>Undo stack</source>
        <translation>Pilha de desfazer</translation>
    </message>
    <message>
        <source>Undo access. A whole script run is already one undo step; begin()/commit() group explicitly.</source>
        <translation>Acesso ao desfazer. Uma execução inteira do script já é uma única etapa de desfazer; begin()/commit() agrupam explicitamente.</translation>
    </message>
    <message>
        <source>Event subscriptions</source>
        <translation>Inscrições em eventos</translation>
    </message>
    <message>
        <source>Board events for plugins. Events are only available to installed plugins, not to transient console scripts.</source>
        <translation>Eventos do quadro para plug-ins. Os eventos só estão disponíveis para plug-ins instalados, não para scripts temporários do console.</translation>
    </message>
    <message>
        <source>Deferred callbacks</source>
        <translation>Callbacks adiados</translation>
    </message>
    <message>
        <source>Deferred callbacks. Only available to installed plugins.</source>
        <translation>Callbacks adiados. Disponível apenas para plug-ins instalados.</translation>
    </message>
    <message>
        <source>Plugin storage</source>
        <translation>Armazenamento do plug-in</translation>
    </message>
    <message>
        <source>Per-plugin JSON storage. Only available to installed plugins.</source>
        <translation>Armazenamento JSON por plug-in. Disponível apenas para plug-ins instalados.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Read and write allowlisted preferences.</source>
        <translation>Ler e gravar as preferências permitidas.</translation>
    </message>
    <message>
        <source>Current project</source>
        <translation>Projeto atual</translation>
    </message>
    <message>
        <source>The current project folder and save operations.</source>
        <translation>A pasta do projeto atual e as operações de salvamento.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Área de transferência</translation>
    </message>
    <message>
        <source>Copy, cut and paste the current selection.</source>
        <translation>Copiar, recortar e colar a seleção atual.</translation>
    </message>
    <message>
        <source>Image helper</source>
        <translation>Utilitário de imagens</translation>
    </message>
    <message>
        <source>Render item thumbnails to base64 images for reports or external tools.</source>
        <translation>Renderizar miniaturas de itens como imagens base64 para relatórios ou ferramentas externas.</translation>
    </message>
    <message>
        <source>Tessary application version.</source>
        <translation>Versão do aplicativo Tessary.</translation>
    </message>
    <message>
        <source>Scripting API version.</source>
        <translation>Versão da API de scripts.</translation>
    </message>
    <message>
        <source>Search the active board and return matching items and actions.</source>
        <translation>Pesquisar no quadro ativo e retornar os itens e ações correspondentes.</translation>
    </message>
    <message>
        <source>Write a message to the script output.</source>
        <translation>Escrever uma mensagem na saída do script.</translation>
    </message>
    <message>
        <source>Show a transient notification in Tessary.</source>
        <translation>Mostrar uma notificação temporária no Tessary.</translation>
    </message>
    <message>
        <source>Returns the focused board, or nil when no board is open.</source>
        <translation>Retorna o quadro ativo, ou nil quando nenhum quadro está aberto.</translation>
    </message>
    <message>
        <source>Returns every open board.</source>
        <translation>Retorna todos os quadros abertos.</translation>
    </message>
    <message>
        <source>Switches to the open board with the given id. Use boards.list() to enumerate ids.</source>
        <translation>Alterna para o quadro aberto com o ID informado. Use boards.list() para listar os IDs.</translation>
    </message>
    <message>
        <source>User input</source>
        <translation>Entrada do usuário</translation>
    </message>
    <message>
        <source>Asks the user for primitive values. form() shows a modal form and returns a Future; call :await() to get the values.</source>
        <translation>Pede ao usuário valores simples. form() mostra um formulário modal e retorna um Future; chame :await() para obter os valores.</translation>
    </message>
    <message>
        <source>Returns the selected items as handles.</source>
        <translation>Retorna os itens selecionados como referências.</translation>
    </message>
    <message>
        <source>Returns the UIDs of the selected items.</source>
        <translation>Retorna os UIDs dos itens selecionados.</translation>
    </message>
    <message>
        <source>Replaces the selection with the given items or UIDs. An empty list clears it.</source>
        <translation>Substitui a seleção pelos itens ou UIDs informados. Uma lista vazia limpa a seleção.</translation>
    </message>
    <message>
        <source>Deselects every item on the active board.</source>
        <translation>Desmarca todos os itens do quadro ativo.</translation>
    </message>
    <message>
        <source>Adds items to the current selection.</source>
        <translation>Adiciona itens à seleção atual.</translation>
    </message>
    <message>
        <source>Removes items from the current selection.</source>
        <translation>Remove itens da seleção atual.</translation>
    </message>
    <message>
        <source>Items API.</source>
        <translation>API de itens.</translation>
    </message>
    <message>
        <source>Filters items by uid, type, labelContains and tag(s).</source>
        <translation>Filtra itens por uid, type, labelContains e tag ou tags.</translation>
    </message>
    <message>
        <source>Imports files from disk. Options: x, y and spread.</source>
        <translation>Importa arquivos do disco. Opções: x, y e spread.</translation>
    </message>
    <message>
        <source>Groups items into a new group item.</source>
        <translation>Agrupa itens em um novo item de grupo.</translation>
    </message>
    <message>
        <source>Actions API.</source>
        <translation>API de ações.</translation>
    </message>
    <message>
        <source>Triggers an application action by id.</source>
        <translation>Executa uma ação do aplicativo pelo ID.</translation>
    </message>
    <message>
        <source>Assigns a shortcut to an action and stores it in preferences.</source>
        <translation>Atribui um atalho a uma ação e o salva nas preferências.</translation>
    </message>
    <message>
        <source>Undo stack operation.</source>
        <translation>Operação da pilha de desfazer.</translation>
    </message>
    <message>
        <source>Subscribes to a board event (plugins only).</source>
        <translation>Inscreve-se em um evento do quadro (somente plug-ins).</translation>
    </message>
    <message>
        <source>Runs a callback later (plugins only).</source>
        <translation>Executa um callback mais tarde (somente plug-ins).</translation>
    </message>
    <message>
        <source>Per-plugin JSON storage (plugins only).</source>
        <translation>Armazenamento JSON por plug-in (somente plug-ins).</translation>
    </message>
    <message>
        <source>Reads an allowlisted preference.</source>
        <translation>Lê uma preferência permitida.</translation>
    </message>
    <message>
        <source>Writes an allowlisted preference.</source>
        <translation>Grava uma preferência permitida.</translation>
    </message>
    <message>
        <source>Project information and save.</source>
        <translation>Informações do projeto e salvamento.</translation>
    </message>
    <message>
        <source>Clipboard operation.</source>
        <translation>Operação da área de transferência.</translation>
    </message>
    <message>
        <source>Renders an item to a base64 JPEG or PNG. Options: maxSize and format.</source>
        <translation>Renderiza um item como JPEG ou PNG em base64. Opções: maxSize e format.</translation>
    </message>
    <message>
        <source>Clockwise rotation in degrees, in scene space. Assigning it rotates around the item&apos;s visual center.</source>
        <translation>Rotação no sentido horário, em graus, no espaço da cena. Ao atribuí-la, o item gira em torno do seu centro visual.</translation>
    </message>
    <message>
        <source>Uniform scale in scene space. Assigning it scales around the item&apos;s visual center. Text items resize through width/height instead of keeping a scale.</source>
        <translation>Escala uniforme no espaço da cena. Ao atribuí-la, o item é dimensionado em torno do seu centro visual. Itens de texto são redimensionados por width/height em vez de manter uma escala.</translation>
    </message>
    <message>
        <source>Moves the item by a scene-space offset.</source>
        <translation>Move o item por um deslocamento no espaço da cena.</translation>
    </message>
    <message>
        <source>Moves the item&apos;s scene origin to x, y.</source>
        <translation>Move a origem do item na cena para x, y.</translation>
    </message>
    <message>
        <source>Rotates the item clockwise around its center.</source>
        <translation>Gira o item no sentido horário em torno do seu centro.</translation>
    </message>
    <message>
        <source>Rotates around a scene point or another item&apos;s visual center. The rotation is relative.</source>
        <translation>Gira em torno de um ponto da cena ou do centro visual de outro item. A rotação é relativa.</translation>
    </message>
    <message>
        <source>Scales the item uniformly around its center.</source>
        <translation>Dimensiona o item uniformemente em torno do seu centro.</translation>
    </message>
    <message>
        <source>Scales around a scene point or another item&apos;s visual center. The factor is relative.</source>
        <translation>Dimensiona em torno de um ponto da cena ou do centro visual de outro item. O fator é relativo.</translation>
    </message>
    <message>
        <source>handle property</source>
        <translation>propriedade de referência</translation>
    </message>
    <message>
        <source>Item or board property.</source>
        <translation>Propriedade de item ou quadro.</translation>
    </message>
    <message>
        <source>handle method</source>
        <translation>método de referência</translation>
    </message>
    <message>
        <source>Item or board method.</source>
        <translation>Método de item ou quadro.</translation>
    </message>
    <message>
        <source>Items or UIDs to add. An empty list leaves the selection as it is.</source>
        <translation>Itens ou UIDs a adicionar. Uma lista vazia deixa a seleção como está.</translation>
    </message>
    <message>
        <source>Items or UIDs to remove. An empty list leaves the selection as it is.</source>
        <translation>Itens ou UIDs a remover. Uma lista vazia deixa a seleção como está.</translation>
    </message>
</context>
<context>
    <name>ScriptConsoleWindow</name>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opcional</translation>
    </message>
    <message>
        <source>Returns</source>
        <translation>Retorna</translation>
    </message>
    <message>
        <source>Tag selection</source>
        <translation>Etiquetar seleção</translation>
    </message>
    <message>
        <source>Find by tag</source>
        <translation>Localizar por etiqueta</translation>
    </message>
    <message>
        <source>Arrange selection</source>
        <translation>Organizar seleção</translation>
    </message>
    <message>
        <source>Group selection</source>
        <translation>Agrupar seleção</translation>
    </message>
    <message>
        <source>Import media</source>
        <translation>Importar mídia</translation>
    </message>
    <message>
        <source>Board report</source>
        <translation>Relatório do quadro</translation>
    </message>
    <message>
        <source>Capture thumbnails</source>
        <translation>Capturar miniaturas</translation>
    </message>
    <message>
        <source>Wait for media</source>
        <translation>Aguardar mídia</translation>
    </message>
    <message>
        <source>Ask for input</source>
        <translation>Solicitar entrada</translation>
    </message>
    <message>
        <source>Transform selection</source>
        <translation>Transformar seleção</translation>
    </message>
    <message>
        <source>Transform around a point</source>
        <translation>Transformar em torno de um ponto</translation>
    </message>
    <message>
        <source>Duplicate grid</source>
        <translation>Duplicar em grade</translation>
    </message>
    <message>
        <source>Align and distribute</source>
        <translation>Alinhar e distribuir</translation>
    </message>
    <message>
        <source>Batch edit labels</source>
        <translation>Editar rótulos em lote</translation>
    </message>
    <message>
        <source>Layer order</source>
        <translation>Ordem das camadas</translation>
    </message>
    <message>
        <source>Create items</source>
        <translation>Criar itens</translation>
    </message>
    <message>
        <source>Boards and projects</source>
        <translation>Quadros e projetos</translation>
    </message>
    <message>
        <source>Search and filter</source>
        <translation>Pesquisar e filtrar</translation>
    </message>
    <message>
        <source>Clipboard workflow</source>
        <translation>Fluxo com a área de transferência</translation>
    </message>
    <message>
        <source>Plugin events and storage</source>
        <translation>Eventos e armazenamento de plug-ins</translation>
    </message>
    <message>
        <source>Safe script errors</source>
        <translation>Erros de script controlados</translation>
    </message>
    <message>
        <source>Ungroup selection</source>
        <translation>Desagrupar seleção</translation>
    </message>
    <message>
        <source>One undo step</source>
        <translation>Uma única etapa de desfazer</translation>
    </message>
    <message>
        <source>Actions and settings</source>
        <translation>Ações e configurações</translation>
    </message>
</context>
<context>
    <name>ScriptDocument</name>
    <message>
        <source>Could not open %1</source>
        <translation>Não foi possível abrir %1</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Não foi possível gravar %1</translation>
    </message>
    <message>
        <source>It is not UTF-8 text, the only kind the console reads and writes.</source>
        <translation>Não é texto UTF-8, o único tipo que o console lê e grava.</translation>
    </message>
    <message>
        <source>It is larger than the %1 MB that the console opens.</source>
        <translation>É maior do que os %1 MB que o console abre.</translation>
    </message>
</context>
<context>
    <name>ScriptingApi</name>
    <message>
        <source>Input field &apos;%1&apos; must have a non-empty &apos;values&apos; list.</source>
        <translation>O campo de entrada &apos;%1&apos; deve ter uma lista &apos;values&apos; não vazia.</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; has too many values (maximum 256).</source>
        <translation>O campo de entrada &apos;%1&apos; tem valores demais (máximo de 256).</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; values must be strings.</source>
        <translation>Os valores do campo de entrada &apos;%1&apos; devem ser strings.</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; default index %2 is out of range.</source>
        <translation>O índice padrão %2 do campo de entrada &apos;%1&apos; está fora do intervalo.</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; default &apos;%2&apos; is not in its values.</source>
        <translation>O valor padrão &apos;%2&apos; do campo de entrada &apos;%1&apos; não está entre os seus valores.</translation>
    </message>
    <message>
        <source>An input field is missing its key.</source>
        <translation>Um campo de entrada está sem a chave.</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; has an unsupported type &apos;%2&apos;. Use string, int, float, bool or choice.</source>
        <translation>O campo de entrada &apos;%1&apos; tem um tipo não compatível &apos;%2&apos;. Use string, int, float, bool ou choice.</translation>
    </message>
    <message>
        <source>Input field &apos;%1&apos; is duplicated.</source>
        <translation>O campo de entrada &apos;%1&apos; está duplicado.</translation>
    </message>
    <message>
        <source>An input form cannot have more than 64 fields.</source>
        <translation>Um formulário de entrada não pode ter mais de 64 campos.</translation>
    </message>
    <message>
        <source>Input form field #%1 must be a table.</source>
        <translation>O campo #%1 do formulário de entrada deve ser uma tabela.</translation>
    </message>
    <message>
        <source>Input form &apos;fields&apos; must contain tables keyed by field name.</source>
        <translation>O valor &apos;fields&apos; do formulário de entrada deve conter tabelas indexadas pelo nome do campo.</translation>
    </message>
    <message>
        <source>tessary.input.form expects a table with title, text and fields.</source>
        <translation>tessary.input.form espera uma tabela com title, text e fields.</translation>
    </message>
    <message>
        <source>Input form &apos;fields&apos; must be a table.</source>
        <translation>O valor &apos;fields&apos; do formulário de entrada deve ser uma tabela.</translation>
    </message>
    <message>
        <source>Move distance must be finite.</source>
        <translation>A distância de deslocamento deve ser finita.</translation>
    </message>
    <message>
        <source>Target position must be finite.</source>
        <translation>A posição de destino deve ser finita.</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; must be a finite number.</source>
        <translation>A propriedade &apos;%1&apos; deve ser um número finito.</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; must hold finite numbers.</source>
        <translation>A propriedade &apos;%1&apos; deve conter números finitos.</translation>
    </message>
    <message>
        <source>Item has an invalid scale.</source>
        <translation>O item tem uma escala inválida.</translation>
    </message>
    <message>
        <source>Rotation must be a finite number.</source>
        <translation>A rotação deve ser um número finito.</translation>
    </message>
    <message>
        <source>Scale factor must be a finite number greater than zero.</source>
        <translation>O fator de escala deve ser um número finito maior que zero.</translation>
    </message>
    <message>
        <source>Point must be finite.</source>
        <translation>O ponto deve ser finito.</translation>
    </message>
    <message>
        <source>Point must be a table with numeric x and y, or an item.</source>
        <translation>O ponto deve ser uma tabela com x e y numéricos, ou um item.</translation>
    </message>
    <message>
        <source>Unknown arrangement mode &apos;%1&apos;; use %2.</source>
        <translation>Modo de organização desconhecido &apos;%1&apos;; use %2.</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; is out of range.</source>
        <translation>A propriedade &apos;%1&apos; está fora do intervalo.</translation>
    </message>
    <message>
        <source>The item would be moved or scaled out of the range a board can hold.</source>
        <translation>O item seria movido ou dimensionado para fora do intervalo que um quadro comporta.</translation>
    </message>
    <message>
        <source>Colour channels r, g, b and a must be numbers from 0 to 255.</source>
        <translation>Os canais de cor r, g, b e a devem ser números de 0 a 255.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour.</source>
        <translation>&apos;%1&apos; não é uma cor.</translation>
    </message>
    <message>
        <source>Spacing must be a number from %1 to %2.</source>
        <translation>O espaçamento deve ser um número de %1 a %2.</translation>
    </message>
    <message>
        <source>%1 is a folder: import the files in it instead.</source>
        <translation>%1 é uma pasta: importe os arquivos que estão nela.</translation>
    </message>
    <message>
        <source>Unknown alignment &apos;%1&apos;; use %2.</source>
        <translation>Alinhamento desconhecido &apos;%1&apos;; use %2.</translation>
    </message>
    <message>
        <source>Unknown orientation &apos;%1&apos;; use %2.</source>
        <translation>Orientação desconhecida &apos;%1&apos;; use %2.</translation>
    </message>
    <message>
        <source>%1 was not imported: a board does not take this kind of file.</source>
        <translation>%1 não foi importado: um quadro não aceita este tipo de arquivo.</translation>
    </message>
    <message>
        <source>%1 was not imported: it does not exist.</source>
        <translation>%1 não foi importado porque não existe.</translation>
    </message>
    <message>
        <source>Property &apos;%1&apos; must name a file of a kind this item shows.</source>
        <translation>A propriedade &apos;%1&apos; deve indicar um arquivo de um tipo que este item mostra.</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Start searching...</source>
        <translation>Comece a pesquisar...</translation>
    </message>
</context>
<context>
    <name>SearchLineEdit</name>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
</context>
<context>
    <name>SvgItem</name>
    <message>
        <source>The drawing could not be saved</source>
        <translation>Não foi possível salvar o desenho</translation>
    </message>
</context>
<context>
    <name>TabSwitcherPopup</name>
    <message>
        <source>Open boards</source>
        <translation>Quadros abertos</translation>
    </message>
</context>
<context>
    <name>TessaryApplication</name>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Checker</source>
        <translation>Xadrez</translation>
    </message>
    <message>
        <source>Canvas background type</source>
        <translation>Tipo de fundo da tela</translation>
    </message>
    <message>
        <source>Use with caution, as this setting affects canvas performance. None is fastest</source>
        <translation>Use com cuidado, pois esta configuração afeta o desempenho da tela. Nenhum é a opção mais rápida</translation>
    </message>
    <message>
        <source>Draw borders</source>
        <translation>Desenhar bordas</translation>
    </message>
    <message>
        <source>Draw borders around images, pdfs, videos and gifs</source>
        <translation>Desenhar bordas em torno de imagens, PDFs, vídeos e GIFs</translation>
    </message>
    <message>
        <source>Image border color</source>
        <translation>Cor da borda das imagens</translation>
    </message>
    <message>
        <source>Border color for image items</source>
        <translation>Cor da borda dos itens de imagem</translation>
    </message>
    <message>
        <source>GIF border color</source>
        <translation>Cor da borda dos GIFs</translation>
    </message>
    <message>
        <source>Border color for GIF items</source>
        <translation>Cor da borda dos itens GIF</translation>
    </message>
    <message>
        <source>Video border color</source>
        <translation>Cor da borda dos vídeos</translation>
    </message>
    <message>
        <source>Border color for video items</source>
        <translation>Cor da borda dos itens de vídeo</translation>
    </message>
    <message>
        <source>PDF border color</source>
        <translation>Cor da borda dos PDFs</translation>
    </message>
    <message>
        <source>Border color for PDF items</source>
        <translation>Cor da borda dos itens PDF</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>Largura da borda</translation>
    </message>
    <message>
        <source>Width of the media item borders in pixels</source>
        <translation>Largura das bordas dos itens de mídia em pixels</translation>
    </message>
    <message>
        <source>Draw group borders</source>
        <translation>Desenhar bordas de grupos</translation>
    </message>
    <message>
        <source>Draw borders around groups</source>
        <translation>Desenhar bordas em torno dos grupos</translation>
    </message>
    <message>
        <source>Show icons in menus</source>
        <translation>Mostrar ícones nos menus</translation>
    </message>
    <message>
        <source>Show icons next to menu items. This requires app restart.</source>
        <translation>Mostrar ícones ao lado dos itens de menu. Requer reiniciar o aplicativo.</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeno</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Seek slider size</source>
        <translation>Tamanho da barra de reprodução</translation>
    </message>
    <message>
        <source>How wide seek slider is, wider - more accurate scrubbing</source>
        <translation>Largura da barra de reprodução: quanto mais larga, mais precisa a navegação</translation>
    </message>
    <message>
        <source>Use dedicated panel for playback controls</source>
        <translation>Usar um painel próprio para os controles de reprodução</translation>
    </message>
    <message>
        <source>Show playback controls for videos, gifs, pdfs and audio in a separate panel below the selection instead of inside the properties panel</source>
        <translation>Mostrar os controles de reprodução de vídeos, GIFs, PDFs e áudio em um painel separado abaixo da seleção, em vez de dentro do painel de propriedades</translation>
    </message>
    <message>
        <source>Auto-hide properties panel</source>
        <translation>Ocultar automaticamente o painel de propriedades</translation>
    </message>
    <message>
        <source>Hide the properties panel and the playback controls after the mouse is not moved for the configured time.</source>
        <translation>Ocultar o painel de propriedades e os controles de reprodução quando o mouse fica parado pelo tempo configurado.</translation>
    </message>
    <message>
        <source>Auto-hide delay (in seconds)</source>
        <translation>Atraso da ocultação automática (segundos)</translation>
    </message>
    <message>
        <source>Seconds of stationary mouse before the properties panel is hidden</source>
        <translation>Segundos com o mouse parado antes de ocultar o painel de propriedades</translation>
    </message>
    <message>
        <source>Resize border width</source>
        <translation>Largura da borda de redimensionamento</translation>
    </message>
    <message>
        <source>Width of the resize border when window is in frameless mode</source>
        <translation>Largura da borda de redimensionamento quando a janela está no modo sem moldura</translation>
    </message>
    <message>
        <source>Move window threshold</source>
        <translation>Limite para mover a janela</translation>
    </message>
    <message>
        <source>Threshold in pixels when to start moving window after click</source>
        <translation>Limite em pixels a partir do qual a janela começa a se mover após o clique</translation>
    </message>
    <message>
        <source>Keep top bar in frameless mode</source>
        <translation>Manter a barra superior no modo sem moldura</translation>
    </message>
    <message>
        <source>Keep top bar visible when window is in frameless mode</source>
        <translation>Manter a barra superior visível quando a janela está no modo sem moldura</translation>
    </message>
    <message>
        <source>Title bar auto hide</source>
        <translation>Ocultar automaticamente a barra de título</translation>
    </message>
    <message>
        <source>Automatically hide title bar when mouse is not near it</source>
        <translation>Ocultar automaticamente a barra de título quando o mouse não está perto dela</translation>
    </message>
    <message>
        <source>Show board tabs</source>
        <translation>Mostrar guias dos quadros</translation>
    </message>
    <message>
        <source>To the right of the pointer</source>
        <translation>À direita do ponteiro</translation>
    </message>
    <message>
        <source>To the left of the pointer</source>
        <translation>À esquerda do ponteiro</translation>
    </message>
    <message>
        <source>Context menus position</source>
        <translation>Posição dos menus de contexto</translation>
    </message>
    <message>
        <source>On which side from the pointer to show context menu</source>
        <translation>Em que lado do ponteiro o menu de contexto é exibido</translation>
    </message>
    <message>
        <source>When enabled, a copy is stored in the board folder so the board is portable. When disabled, the original file is referenced in place.</source>
        <translation>Quando ativado, uma cópia é armazenada na pasta do quadro para que ele seja portátil. Quando desativado, o arquivo original é referenciado no local onde está.</translation>
    </message>
    <message>
        <source>Copy images into board folder</source>
        <translation>Copiar imagens para a pasta do quadro</translation>
    </message>
    <message>
        <source>Copy GIFs into board folder</source>
        <translation>Copiar GIFs para a pasta do quadro</translation>
    </message>
    <message>
        <source>Copy videos into board folder</source>
        <translation>Copiar vídeos para a pasta do quadro</translation>
    </message>
    <message>
        <source>Copy audio into board folder</source>
        <translation>Copiar áudio para a pasta do quadro</translation>
    </message>
    <message>
        <source>Copy PDFs into board folder</source>
        <translation>Copiar PDFs para a pasta do quadro</translation>
    </message>
    <message>
        <source>Copy SVG files into board folder</source>
        <translation>Copiar arquivos SVG para a pasta do quadro</translation>
    </message>
    <message>
        <source>Warn when deleting files outside the board folder</source>
        <translation>Avisar ao excluir arquivos fora da pasta do quadro</translation>
    </message>
    <message>
        <source>Show a confirmation when Delete with File would leave files outside the board folder untouched.</source>
        <translation>Mostrar uma confirmação quando &quot;Excluir com o arquivo&quot; deixar intactos arquivos fora da pasta do quadro.</translation>
    </message>
    <message>
        <source>Projects location</source>
        <translation>Local dos projetos</translation>
    </message>
    <message>
        <source>Folder where all your projects are saved.</source>
        <translation>Pasta onde todos os seus projetos são salvos.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Perguntar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Unsaved board behavior</source>
        <translation>Comportamento com quadros não salvos</translation>
    </message>
    <message>
        <source>What to do when closing the board without saving</source>
        <translation>O que fazer ao fechar o quadro sem salvar</translation>
    </message>
    <message>
        <source>Auto open last scene on startup</source>
        <translation>Abrir o último quadro ao iniciar</translation>
    </message>
    <message>
        <source>Automatically open the last scene you worked on</source>
        <translation>Abrir automaticamente o último quadro em que você trabalhou</translation>
    </message>
    <message>
        <source>Number of recent opened files</source>
        <translation>Número de arquivos recentes</translation>
    </message>
    <message>
        <source>Number of recent opened files to remember</source>
        <translation>Número de arquivos abertos recentemente a serem lembrados</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>Salvamento automático</translation>
    </message>
    <message>
        <source>Automatically save the current scene</source>
        <translation>Salvar automaticamente o quadro atual</translation>
    </message>
    <message>
        <source>Autosave delay</source>
        <translation>Atraso do salvamento automático</translation>
    </message>
    <message>
        <source>Seconds to wait after first change before autosaving</source>
        <translation>Segundos de espera após a primeira alteração antes de salvar automaticamente</translation>
    </message>
    <message>
        <source>Image LOD cache location</source>
        <translation>Local do cache de LOD de imagens</translation>
    </message>
    <message>
        <source>Folder for image level-of-detail disk cache. Leave empty for default location.</source>
        <translation>Pasta para o cache em disco de níveis de detalhe das imagens. Deixe vazio para usar o local padrão.</translation>
    </message>
    <message>
        <source>Increase brush size</source>
        <translation>Aumentar tamanho do pincel</translation>
    </message>
    <message>
        <source>Increas brush size shortcut</source>
        <translation>Atalho para aumentar o tamanho do pincel</translation>
    </message>
    <message>
        <source>Decrease brush size</source>
        <translation>Diminuir tamanho do pincel</translation>
    </message>
    <message>
        <source>Decrease brush size shortcut</source>
        <translation>Atalho para diminuir o tamanho do pincel</translation>
    </message>
    <message>
        <source>Brush radius key</source>
        <translation>Tecla de raio do pincel</translation>
    </message>
    <message>
        <source>Hold this key and move pointer to change brush radius</source>
        <translation>Mantenha esta tecla pressionada e mova o ponteiro para alterar o raio do pincel</translation>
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
        <translation>Direção de arraste do raio do pincel</translation>
    </message>
    <message>
        <source>Move pointer vertically or horizontally to change brush radius</source>
        <translation>Mover o ponteiro na vertical ou na horizontal para alterar o raio do pincel</translation>
    </message>
    <message>
        <source>Invert brush size drag direction</source>
        <translation>Inverter a direção de arraste do tamanho do pincel</translation>
    </message>
    <message>
        <source>When changing brush radius with mouse drag, swap drag direction</source>
        <translation>Ao alterar o raio do pincel arrastando o mouse, inverter a direção de arraste</translation>
    </message>
    <message>
        <source>Invert trackpad pan</source>
        <translation>Inverter deslocamento no trackpad</translation>
    </message>
    <message>
        <source>Invert panning direction when using touch</source>
        <translation>Inverter a direção do deslocamento ao usar toque</translation>
    </message>
    <message>
        <source>Invert slider scroll direction</source>
        <translation>Inverter a direção de rolagem nos controles deslizantes</translation>
    </message>
    <message>
        <source>Scroll up decreases the value and scroll down increases it on sliders.</source>
        <translation>Nos controles deslizantes, rolar para cima diminui o valor e rolar para baixo o aumenta.</translation>
    </message>
    <message>
        <source>Snapping grid size</source>
        <translation>Tamanho da grade de encaixe</translation>
    </message>
    <message>
        <source>Distance for snapping (in scene space)</source>
        <translation>Distância de encaixe (no espaço da cena)</translation>
    </message>
    <message>
        <source>Gizmo drag threshold</source>
        <translation>Limite de arraste da transformação</translation>
    </message>
    <message>
        <source>Drag distance after which, items translation starts</source>
        <translation>Distância de arraste a partir da qual os itens começam a se mover</translation>
    </message>
    <message>
        <source>Alternative pan shortcut</source>
        <translation>Atalho alternativo de deslocamento</translation>
    </message>
    <message>
        <source>Another shortcut for panning, useful when working with graphics and display tablets</source>
        <translation>Outro atalho para deslocar a visualização, útil ao trabalhar com mesas digitalizadoras e tablets com tela</translation>
    </message>
    <message>
        <source>Alternative zoom shortcut</source>
        <translation>Atalho alternativo de zoom</translation>
    </message>
    <message>
        <source>Another shortcut for zooming, useful when working with graphics and display tablets</source>
        <translation>Outro atalho para aplicar zoom, útil ao trabalhar com mesas digitalizadoras e tablets com tela</translation>
    </message>
    <message>
        <source>Alternative zoom axis</source>
        <translation>Eixo do zoom alternativo</translation>
    </message>
    <message>
        <source>Direction for zoom axis when using alternative zoom</source>
        <translation>Direção do eixo de zoom ao usar o zoom alternativo</translation>
    </message>
    <message>
        <source>Drag duplicate</source>
        <translation>Duplicar arrastando</translation>
    </message>
    <message>
        <source>A shortcut to quickly duplicate items under mouse by dragging them</source>
        <translation>Atalho para duplicar rapidamente os itens sob o mouse ao arrastá-los</translation>
    </message>
    <message>
        <source>Focus on item</source>
        <translation>Centralizar no item</translation>
    </message>
    <message>
        <source>Right mouse click</source>
        <translation>Clique com o botão direito</translation>
    </message>
    <message>
        <source>Double click action</source>
        <translation>Ação do clique duplo</translation>
    </message>
    <message>
        <source>What to do on double click</source>
        <translation>O que fazer ao clicar duas vezes</translation>
    </message>
    <message>
        <source>Bring images to front when clicked</source>
        <translation>Trazer imagens para a frente ao clicar</translation>
    </message>
    <message>
        <source>Bring videos to front when clicked</source>
        <translation>Trazer vídeos para a frente ao clicar</translation>
    </message>
    <message>
        <source>Bring text to front when clicked</source>
        <translation>Trazer texto para a frente ao clicar</translation>
    </message>
    <message>
        <source>Bring GIFs to front when clicked</source>
        <translation>Trazer GIFs para a frente ao clicar</translation>
    </message>
    <message>
        <source>Bring lines to front when clicked</source>
        <translation>Trazer linhas para a frente ao clicar</translation>
    </message>
    <message>
        <source>Bring SVG items to front when clicked</source>
        <translation>Trazer itens SVG para a frente ao clicar</translation>
    </message>
    <message>
        <source>Bring groups to front when clicked</source>
        <translation>Trazer grupos para a frente ao clicar</translation>
    </message>
    <message>
        <source>Bring shapes to front when clicked</source>
        <translation>Trazer formas para a frente ao clicar</translation>
    </message>
    <message>
        <source>Bring PDF items to front when clicked</source>
        <translation>Trazer itens PDF para a frente ao clicar</translation>
    </message>
    <message>
        <source>Automatically reencode unsupported codecs</source>
        <translation>Recodificar automaticamente codecs não compatíveis</translation>
    </message>
    <message>
        <source>Automatically reencode videos with unsupported codecs (e.g. AV1, VP9) to H.264 for smooth playback</source>
        <translation>Recodificar automaticamente em H.264 os vídeos com codecs não compatíveis (por exemplo, AV1, VP9) para uma reprodução fluida</translation>
    </message>
    <message>
        <source>Auto arrange added images</source>
        <translation>Organizar automaticamente as imagens adicionadas</translation>
    </message>
    <message>
        <source>Best Fit Decreasing Width</source>
        <translation>Melhor encaixe (largura decrescente)</translation>
    </message>
    <message>
        <source>Best Fit Decreasing Height</source>
        <translation>Melhor encaixe (altura decrescente)</translation>
    </message>
    <message>
        <source>Maximal Empty Rectangles</source>
        <translation>Retângulos vazios máximos</translation>
    </message>
    <message>
        <source>Addition date</source>
        <translation>Data de adição</translation>
    </message>
    <message>
        <source>File creation date</source>
        <translation>Data de criação do arquivo</translation>
    </message>
    <message>
        <source>File modification date</source>
        <translation>Data de modificação do arquivo</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Arrange items algorithm</source>
        <translation>Algoritmo de organização</translation>
    </message>
    <message>
        <source>Arrange items spacing</source>
        <translation>Espaçamento da organização</translation>
    </message>
    <message>
        <source>Spacing between arranged items</source>
        <translation>Espaço entre os itens organizados</translation>
    </message>
    <message>
        <source>Randomize rotation angle</source>
        <translation>Ângulo da rotação aleatória</translation>
    </message>
    <message>
        <source>Angle to use for &apos;Randomize Rotation&apos; command</source>
        <translation>Ângulo usado pelo comando &apos;Rotação aleatória&apos;</translation>
    </message>
    <message>
        <source>Select note text on edit</source>
        <translation>Selecionar o texto da nota ao editar</translation>
    </message>
    <message>
        <source>Select all text when start editing text item</source>
        <translation>Selecionar todo o texto ao começar a editar um item de texto</translation>
    </message>
    <message>
        <source>Video long jump duration (seconds)</source>
        <translation>Duração do salto longo em vídeos (segundos)</translation>
    </message>
    <message>
        <source>How many seconds to jump when using frame jump on videos</source>
        <translation>Quantos segundos pular ao usar o salto de frames em vídeos</translation>
    </message>
    <message>
        <source>Video wheel jump duration (seconds)</source>
        <translation>Duração do salto com a roda em vídeos (segundos)</translation>
    </message>
    <message>
        <source>How many seconds to jump when scrolling the mouse wheel over a video seek slider</source>
        <translation>Quantos segundos pular ao girar a roda do mouse sobre a barra de reprodução de um vídeo</translation>
    </message>
    <message>
        <source>GIF long jump frames</source>
        <translation>Frames do salto longo em GIFs</translation>
    </message>
    <message>
        <source>How many frames to jump when using frame jump on GIFs</source>
        <translation>Quantos frames pular ao usar o salto de frames em GIFs</translation>
    </message>
    <message>
        <source>GIF wheel jump frames</source>
        <translation>Frames do salto com a roda em GIFs</translation>
    </message>
    <message>
        <source>How many frames to jump when scrolling the mouse wheel over a GIF seek slider</source>
        <translation>Quantos frames pular ao girar a roda do mouse sobre a barra de reprodução de um GIF</translation>
    </message>
    <message>
        <source>PDF long jump pages</source>
        <translation>Páginas do salto longo em PDFs</translation>
    </message>
    <message>
        <source>How many pages to jump when using frame jump on PDFs</source>
        <translation>Quantas páginas pular ao usar o salto de frames em PDFs</translation>
    </message>
    <message>
        <source>PDF wheel jump pages</source>
        <translation>Páginas do salto com a roda em PDFs</translation>
    </message>
    <message>
        <source>How many pages to jump when scrolling the mouse wheel over a PDF seek slider</source>
        <translation>Quantas páginas pular ao girar a roda do mouse sobre a barra de reprodução de um PDF</translation>
    </message>
    <message>
        <source>Audio long jump duration (seconds)</source>
        <translation>Duração do salto longo em áudio (segundos)</translation>
    </message>
    <message>
        <source>How many seconds to jump when using frame jump on audio items</source>
        <translation>Quantos segundos pular ao usar o salto de frames em itens de áudio</translation>
    </message>
    <message>
        <source>Audio wheel jump duration (seconds)</source>
        <translation>Duração do salto com a roda em áudio (segundos)</translation>
    </message>
    <message>
        <source>How many seconds to jump when scrolling the mouse wheel over an audio seek slider</source>
        <translation>Quantos segundos pular ao girar a roda do mouse sobre a barra de reprodução de um áudio</translation>
    </message>
    <message>
        <source>Auto downscale large images</source>
        <translation>Reduzir automaticamente imagens grandes</translation>
    </message>
    <message>
        <source>Max dimension</source>
        <translation>Dimensão máxima</translation>
    </message>
    <message>
        <source>If image width or height is larger than this value, it will be resized down. Aspect ratio will be preserved</source>
        <translation>Se a largura ou a altura da imagem for maior que este valor, ela será reduzida. A proporção é preservada</translation>
    </message>
    <message>
        <source>Suggest to trim long videos</source>
        <translation>Sugerir aparar vídeos longos</translation>
    </message>
    <message>
        <source>Suggest to trim videos by duration</source>
        <translation>Sugerir aparar vídeos de acordo com a duração</translation>
    </message>
    <message>
        <source>Trim video max duration (in minutes)</source>
        <translation>Duração máxima antes de aparar (minutos)</translation>
    </message>
    <message>
        <source>Open trim editor when videos longer than given number of minutes dragged onto canvas</source>
        <translation>Abrir o editor para aparar quando vídeos mais longos que o número de minutos indicado forem arrastados para a tela</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>NearestNeighbor</source>
        <translation>Vizinho mais próximo</translation>
    </message>
    <message>
        <source>Image sampling type</source>
        <translation>Tipo de amostragem de imagem</translation>
    </message>
    <message>
        <source>Default image sampling type</source>
        <translation>Tipo padrão de amostragem de imagem</translation>
    </message>
    <message>
        <source>Play one video at a time</source>
        <translation>Reproduzir um vídeo por vez</translation>
    </message>
    <message>
        <source>Stop other videos when a new one starts playing. To keep canvas performance smooth. And lower video memory usage</source>
        <translation>Parar os outros vídeos quando um novo começa a ser reproduzido, para manter a tela fluida e reduzir o uso de memória de vídeo</translation>
    </message>
    <message>
        <source>Play one audio at a time</source>
        <translation>Reproduzir um áudio por vez</translation>
    </message>
    <message>
        <source>Stop other audio items when a new one starts playing. Lower canvas memory usage</source>
        <translation>Parar os outros itens de áudio quando um novo começa a ser reproduzido, para reduzir o uso de memória da tela</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Desenho</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Itens</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anotação</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Comparação</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Desempenho</translation>
    </message>
    <message>
        <source>Saving / Loading</source>
        <translation>Salvamento / carregamento</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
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
        <translation>Permitir a execução de scripts Luau e plug-ins de script.</translation>
    </message>
    <message>
        <source>Script search paths</source>
        <translation>Caminhos de pesquisa de scripts</translation>
    </message>
    <message>
        <source>Folders scanned for plugin.json manifests. The user scripts folder is always included.</source>
        <translation>Pastas verificadas em busca de manifestos plugin.json. A pasta de scripts do usuário sempre é incluída.</translation>
    </message>
    <message>
        <source>Load trusted plugins on startup</source>
        <translation>Carregar plug-ins confiáveis ao iniciar</translation>
    </message>
    <message>
        <source>Load plugins that were already approved. New plugins ask for permission the first time they are seen.</source>
        <translation>Carregar plug-ins já aprovados. Plug-ins novos pedem permissão na primeira vez em que são detectados.</translation>
    </message>
    <message>
        <source>Script timeout (ms)</source>
        <translation>Tempo limite do script (ms)</translation>
    </message>
    <message>
        <source>Maximum time a script may run before it is interrupted.</source>
        <translation>Tempo máximo que um script pode ser executado antes de ser interrompido.</translation>
    </message>
    <message>
        <source>Show console on script error</source>
        <translation>Mostrar o console em caso de erro de script</translation>
    </message>
    <message>
        <source>Open the Script Console when a script fails.</source>
        <translation>Abrir o console de scripts quando um script falhar.</translation>
    </message>
    <message>
        <source>Enable automation server</source>
        <translation>Habilitar servidor de automação</translation>
    </message>
    <message>
        <source>Listen on 127.0.0.1 for editor and LLM automation clients. Disabled by default.</source>
        <translation>Escutar em 127.0.0.1 para editores e clientes de automação com LLM. Desativado por padrão.</translation>
    </message>
    <message>
        <source>Automation server port</source>
        <translation>Porta do servidor de automação</translation>
    </message>
    <message>
        <source>0 chooses a random loopback port at startup.</source>
        <translation>0 escolhe uma porta de loopback aleatória ao iniciar.</translation>
    </message>
    <message>
        <source>Allow remote scripts to edit the board</source>
        <translation>Permitir que scripts remotos editem o quadro</translation>
    </message>
    <message>
        <source>When disabled, remote scripts can inspect the board but cannot change it.</source>
        <translation>Quando desativado, scripts remotos podem inspecionar o quadro, mas não alterá-lo.</translation>
    </message>
    <message>
        <source>New Script</source>
        <translation>Novo script</translation>
    </message>
    <message>
        <source>Create a new script tab.</source>
        <translation>Criar uma nova guia de script.</translation>
    </message>
    <message>
        <source>Open Script</source>
        <translation>Abrir script</translation>
    </message>
    <message>
        <source>Open a script in a new tab.</source>
        <translation>Abrir um script em uma nova guia.</translation>
    </message>
    <message>
        <source>Save Script</source>
        <translation>Salvar script</translation>
    </message>
    <message>
        <source>Save the active script.</source>
        <translation>Salvar o script ativo.</translation>
    </message>
    <message>
        <source>Save Script As</source>
        <translation>Salvar script como</translation>
    </message>
    <message>
        <source>Save the active script as...</source>
        <translation>Salvar o script ativo como...</translation>
    </message>
    <message>
        <source>Close Script Tab</source>
        <translation>Fechar guia de script</translation>
    </message>
    <message>
        <source>Close the active script tab.</source>
        <translation>Fechar a guia de script ativa.</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Executar script</translation>
    </message>
    <message>
        <source>Run the selection or the whole script.</source>
        <translation>Executar a seleção ou o script inteiro.</translation>
    </message>
    <message>
        <source>Run Selection</source>
        <translation>Executar seleção</translation>
    </message>
    <message>
        <source>Run the selected text.</source>
        <translation>Executar o texto selecionado.</translation>
    </message>
    <message>
        <source>Clear Output</source>
        <translation>Limpar saída</translation>
    </message>
    <message>
        <source>Clear the output pane.</source>
        <translation>Limpar o painel de saída.</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>Ajuda rápida</translation>
    </message>
    <message>
        <source>Show or hide the Quick Help panel.</source>
        <translation>Mostrar ou ocultar o painel de ajuda rápida.</translation>
    </message>
    <message>
        <source>Toggle Output Panel</source>
        <translation>Alternar painel de saída</translation>
    </message>
    <message>
        <source>Show or hide the script output panel.</source>
        <translation>Mostrar ou ocultar o painel de saída do script.</translation>
    </message>
    <message>
        <source>Color sampler key</source>
        <translation>Tecla do conta-gotas</translation>
    </message>
    <message>
        <source>Hold this key and left click, to start sample color on canvas</source>
        <translation>Mantenha esta tecla pressionada e clique com o botão esquerdo para coletar cores na tela</translation>
    </message>
    <message>
        <source>Item type hint key</source>
        <translation>Tecla de dicas de tipo</translation>
    </message>
    <message>
        <source>Hold this key to temporarily show item type hints</source>
        <translation>Mantenha esta tecla pressionada para mostrar temporariamente o tipo de cada item</translation>
    </message>
    <message>
        <source>Auto check for updates</source>
        <translation>Verificar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Automatically check for updates on startup</source>
        <translation>Verificar atualizações automaticamente ao iniciar</translation>
    </message>
    <message>
        <source>Check interval (days)</source>
        <translation>Intervalo de verificação (dias)</translation>
    </message>
    <message>
        <source>How often to check for updates</source>
        <translation>Com que frequência verificar atualizações</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>User interface language</source>
        <translation>Idioma da interface do usuário</translation>
    </message>
    <message>
        <source>Confirm project category deletion</source>
        <translation>Confirmar a exclusão de categorias de projetos</translation>
    </message>
    <message>
        <source>Show confirmation dialog when project projects category is being deleted</source>
        <translation>Mostrar uma caixa de diálogo de confirmação ao excluir uma categoria de projetos</translation>
    </message>
    <message>
        <source>Media Editing</source>
        <translation>Edição de mídia</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source> e.g. </source>
        <translation>, por exemplo, </translation>
    </message>
    <message>
        <source>Warning: Using cookies may risk your account being blocked.</source>
        <translation>Aviso: usar cookies pode fazer com que sua conta seja bloqueada.</translation>
    </message>
    <message>
        <source>Only pass cookies if you know what you are doing.</source>
        <translation>Só passe cookies se souber o que está fazendo.</translation>
    </message>
    <message>
        <source>Social media downloader proxy</source>
        <translation>Proxy para downloads de redes sociais</translation>
    </message>
    <message>
        <source>Proxy server for </source>
        <translation>Servidor proxy para </translation>
    </message>
    <message>
        <source>Social media downloader extra arguments</source>
        <translation>Argumentos extras para downloads de redes sociais</translation>
    </message>
    <message>
        <source>Extra arguments for </source>
        <translation>Argumentos extras para </translation>
    </message>
    <message>
        <source>Social media downloader format selection arguments</source>
        <translation>Argumentos de seleção de formato para downloads de redes sociais</translation>
    </message>
    <message>
        <source>Format selection arguments for </source>
        <translation>Argumentos de seleção de formato para </translation>
    </message>
    <message>
        <source>Social media downloader format sorting arguments</source>
        <translation>Argumentos de ordenação de formatos para downloads de redes sociais</translation>
    </message>
    <message>
        <source>Format sorting arguments for </source>
        <translation>Argumentos de ordenação de formatos para </translation>
    </message>
    <message>
        <source>Download media (yt-dlp)</source>
        <translation>Baixar mídia (yt-dlp)</translation>
    </message>
    <message>
        <source>Create link card</source>
        <translation>Criar cartão de link</translation>
    </message>
    <message>
        <source>Default action for dropped web links</source>
        <translation>Ação padrão para links da web soltos</translation>
    </message>
    <message>
        <source>What happens when a web URL is dropped or pasted onto the board. Hold Ctrl while dropping to choose per drop.</source>
        <translation>O que acontece quando uma URL da web é solta ou colada no quadro. Mantenha Ctrl pressionado ao soltar para escolher a cada vez.</translation>
    </message>
    <message>
        <source>Loading workspace...</source>
        <translation>Carregando o espaço de trabalho...</translation>
    </message>
    <message>
        <source>Show tabs for open boards when more than one board is open. Next Tab still switches boards when tabs are hidden.</source>
        <translation>Mostrar guias para os quadros abertos quando houver mais de um aberto. &quot;Próxima guia&quot; continua trocando de quadro quando as guias estão ocultas.</translation>
    </message>
    <message>
        <source>Downscale large images that are stored in the project&apos;s folder (pasted, downloaded or copied in) to save disk space; linked files are left as they are</source>
        <translation>Reduzir as imagens grandes guardadas na pasta do projeto (coladas, baixadas ou copiadas) para economizar espaço em disco; os arquivos vinculados ficam como estão</translation>
    </message>
</context>
<context>
    <name>TodoItem</name>
    <message>
        <source>Edit To Do</source>
        <translation>Editar lista de tarefas</translation>
    </message>
    <message>
        <source>To Do</source>
        <translation>Lista de tarefas</translation>
    </message>
</context>
<context>
    <name>UndoCommand</name>
    <message>
        <source>Add Item</source>
        <translation>Adicionar item</translation>
    </message>
    <message>
        <source>Continue Drawing</source>
        <translation>Continuar desenho</translation>
    </message>
    <message>
        <source>Merge Drawings</source>
        <translation>Mesclar desenhos</translation>
    </message>
    <message>
        <source>Group Items</source>
        <translation>Agrupar itens</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Desagrupar</translation>
    </message>
    <message>
        <source>Ungroup Items</source>
        <translation>Desagrupar itens</translation>
    </message>
    <message>
        <source>Add Items to Group</source>
        <translation>Adicionar itens ao grupo</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Remover item</translation>
    </message>
    <message>
        <source>Set HTML</source>
        <translation>Definir HTML</translation>
    </message>
    <message>
        <source>Set Current Frame</source>
        <translation>Definir quadro atual</translation>
    </message>
    <message>
        <source>Set Properties</source>
        <translation>Definir propriedades</translation>
    </message>
    <message>
        <source>Move Edge Endpoint</source>
        <translation>Mover extremidade do conector</translation>
    </message>
    <message>
        <source>Move Line Point</source>
        <translation>Mover ponto da linha</translation>
    </message>
    <message>
        <source>Crop Item</source>
        <translation>Recortar item</translation>
    </message>
    <message>
        <source>Set local pan and zoom</source>
        <translation>Definir enquadramento e zoom locais</translation>
    </message>
    <message>
        <source>Set Property</source>
        <translation>Definir propriedade</translation>
    </message>
    <message>
        <source>Set Size</source>
        <translation>Definir tamanho</translation>
    </message>
    <message>
        <source>Transform Items</source>
        <translation>Transformar itens</translation>
    </message>
    <message>
        <source>Set Z Value</source>
        <translation>Definir ordem Z</translation>
    </message>
    <message>
        <source>Delete items</source>
        <translation>Excluir itens</translation>
    </message>
    <message>
        <source>Script: %1</source>
        <translation>Script: %1</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Add Stroke</source>
        <translation>Adicionar traço</translation>
    </message>
    <message>
        <source>Erase stroke</source>
        <translation>Apagar traço</translation>
    </message>
</context>
<context>
    <name>UndoView</name>
    <message>
        <source>Undo History</source>
        <translation>Histórico de desfazer</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;vazio&gt;</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>The update service is not configured.</source>
        <translation>O serviço de atualização não está configurado.</translation>
    </message>
    <message>
        <source>Failed to check for updates</source>
        <translation>Falha ao verificar atualizações</translation>
    </message>
    <message>
        <source>Invalid response format</source>
        <translation>Formato de resposta inválido</translation>
    </message>
    <message>
        <source>Received invalid response from update server</source>
        <translation>Resposta inválida recebida do servidor de atualização</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>Verificação de atualizações</translation>
    </message>
    <message>
        <source>You have the latest version!</source>
        <translation>Você já tem a versão mais recente!</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Falha na verificação de atualizações</translation>
    </message>
    <message>
        <source>No update URL available</source>
        <translation>Nenhuma URL de atualização disponível</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Erro de download</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Baixando atualização</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Falha no download</translation>
    </message>
    <message>
        <source>Failed to download update</source>
        <translation>Falha ao baixar a atualização</translation>
    </message>
    <message>
        <source>Could not save downloaded file</source>
        <translation>Não foi possível salvar o arquivo baixado</translation>
    </message>
    <message>
        <source>Download verification failed. The file may be corrupted.</source>
        <translation>Falha na verificação do download. O arquivo pode estar corrompido.</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>Falha na verificação</translation>
    </message>
    <message>
        <source>The update has been downloaded successfully. Would you like to install it now?</source>
        <translation>A atualização foi baixada com sucesso. Deseja instalá-la agora?</translation>
    </message>
    <message>
        <source>The application will close to complete the installation.</source>
        <translation>O aplicativo será fechado para concluir a instalação.</translation>
    </message>
    <message>
        <source>Update Ready</source>
        <translation>Atualização pronta</translation>
    </message>
    <message>
        <source>Update Postponed</source>
        <translation>Atualização adiada</translation>
    </message>
    <message>
        <source>You can install the update later by running</source>
        <translation>Você pode instalar a atualização mais tarde executando</translation>
    </message>
    <message>
        <source>Installation Failed</source>
        <translation>Falha na instalação</translation>
    </message>
    <message>
        <source>Failed to launch installer. Please run it manually from</source>
        <translation>Falha ao iniciar o instalador. Execute-o manualmente a partir de</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>Data de lançamento</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Critical Update</source>
        <translation>Atualização crítica</translation>
    </message>
    <message>
        <source>New Features</source>
        <translation>Novos recursos</translation>
    </message>
    <message>
        <source>Improvements</source>
        <translation>Melhorias</translation>
    </message>
    <message>
        <source>Bug Fixes</source>
        <translation>Correções de bugs</translation>
    </message>
    <message>
        <source>New Version %1 is Available!</source>
        <translation>A nova versão %1 está disponível!</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Novidades</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Ignorar esta versão</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Lembrar mais tarde</translation>
    </message>
    <message>
        <source>The update server did not answer.</source>
        <translation>O servidor de atualização não respondeu.</translation>
    </message>
    <message>
        <source>Downloading version %1...</source>
        <translation>Baixando a versão %1...</translation>
    </message>
    <message>
        <source>Downloaded %1 of %2</source>
        <translation>Baixado %1 de %2</translation>
    </message>
</context>
<context>
    <name>UrlDownloadItem</name>
    <message>
        <source>Download failed</source>
        <translation>Falha no download</translation>
    </message>
</context>
<context>
    <name>VideoItem</name>
    <message>
        <source>Re-encoding to H.264...</source>
        <translation>Recodificando em H.264...</translation>
    </message>
    <message>
        <source>Loading frame...</source>
        <translation>Carregando frame...</translation>
    </message>
    <message>
        <source>Unsupported codec - Re-encode required</source>
        <translation>Codec não compatível: é necessário recodificar</translation>
    </message>
    <message>
        <source>This video cannot be read</source>
        <translation>Não é possível ler este vídeo</translation>
    </message>
    <message>
        <source>Cancel Re-encoding</source>
        <translation>Cancelar recodificação</translation>
    </message>
    <message>
        <source>The video could not be re-encoded</source>
        <translation>Não foi possível recodificar o vídeo</translation>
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
        <translation>Aparar vídeo</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Target width:</source>
        <translation>Largura de destino:</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Metade</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Um quarto</translation>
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
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Frames</translation>
    </message>
    <message>
        <source>Set start trim time to playback position</source>
        <translation>Definir o ponto inicial na posição de reprodução</translation>
    </message>
    <message>
        <source>Set end trim time to playback position</source>
        <translation>Definir o ponto final na posição de reprodução</translation>
    </message>
    <message>
        <source>Jump to:</source>
        <translation>Ir para:</translation>
    </message>
    <message>
        <source>The length of this video cannot be read, so it cannot be trimmed.</source>
        <translation>Não é possível ler a duração deste vídeo, por isso ele não pode ser aparado.</translation>
    </message>
</context>
<context>
    <name>VideoUtils</name>
    <message>
        <source>Process failed to start: %1</source>
        <translation>Falha ao iniciar o processo: %1</translation>
    </message>
    <message>
        <source>ffmpeg failed with exit code %1</source>
        <translation>O ffmpeg falhou com o código de saída %1</translation>
    </message>
    <message>
        <source>Could not write &apos;%1&apos;: %2</source>
        <translation>Não foi possível gravar &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Failed to save frame %1</source>
        <translation>Falha ao salvar o frame %1</translation>
    </message>
    <message>
        <source>No frames extracted</source>
        <translation>Nenhum frame extraído</translation>
    </message>
    <message>
        <source>Could not determine video properties</source>
        <translation>Não foi possível determinar as propriedades do vídeo</translation>
    </message>
    <message>
        <source>Palette generation failed: %1</source>
        <translation>Falha ao gerar a paleta: %1</translation>
    </message>
    <message>
        <source>Could not create temporary file for in-place processing</source>
        <translation>Não foi possível criar um arquivo temporário para o processamento no local</translation>
    </message>
    <message>
        <source>Could not determine video duration</source>
        <translation>Não foi possível determinar a duração do vídeo</translation>
    </message>
    <message>
        <source>Failed to get video duration: %1</source>
        <translation>Falha ao obter a duração do vídeo: %1</translation>
    </message>
    <message>
        <source>The video is already being re-encoded</source>
        <translation>O vídeo já está sendo recodificado</translation>
    </message>
    <message>
        <source>Operation cancelled</source>
        <translation>Operação cancelada</translation>
    </message>
    <message>
        <source>VideoUtilsSubsystem not available</source>
        <translation>VideoUtilsSubsystem não está disponível</translation>
    </message>
    <message>
        <source>The range to trim is empty</source>
        <translation>O intervalo a aparar está vazio</translation>
    </message>
    <message>
        <source>No name is free beside &apos;%1&apos; for the re-encoded video</source>
        <translation>Não há nenhum nome livre ao lado de &apos;%1&apos; para o vídeo recodificado</translation>
    </message>
</context>
<context>
    <name>VideoUtilsSubsystem</name>
    <message>
        <source>Failed to query video info</source>
        <translation>Falha ao consultar as informações do vídeo</translation>
    </message>
    <message>
        <source>Failed to extract first frame</source>
        <translation>Falha ao extrair o primeiro frame</translation>
    </message>
    <message>
        <source>Unsupported codec - re-encode to H.264</source>
        <translation>Codec não compatível: recodifique em H.264</translation>
    </message>
    <message>
        <source>Failed to extract frame</source>
        <translation>Falha ao extrair o frame</translation>
    </message>
</context>
<context>
    <name>WebLinkItem</name>
    <message>
        <source>Fetching preview...</source>
        <translation>Obtendo pré-visualização...</translation>
    </message>
    <message>
        <source>Preview unavailable</source>
        <translation>Pré-visualização indisponível</translation>
    </message>
</context>
<context>
    <name>WebLinkItemEditor</name>
    <message>
        <source>Open link in browser</source>
        <translation>Abrir link no navegador</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Refresh preview</source>
        <translation>Atualizar pré-visualização</translation>
    </message>
    <message>
        <source>Edit title and description</source>
        <translation>Editar título e descrição</translation>
    </message>
    <message>
        <source>Replace preview image</source>
        <translation>Substituir imagem de pré-visualização</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Rodapé</translation>
    </message>
    <message>
        <source>Show the site name and favicon strip at the bottom</source>
        <translation>Mostrar na parte inferior a faixa com o nome do site e o favicon</translation>
    </message>
</context>
<context>
    <name>YtdlpUrlDragAndDropHandler</name>
    <message>
        <source>Download media (yt-dlp)</source>
        <translation>Baixar mídia (yt-dlp)</translation>
    </message>
    <message>
        <source>Create link card</source>
        <translation>Criar cartão de link</translation>
    </message>
</context>
<context>
    <name>global</name>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Cycle Audio</source>
        <translation>Áudio em sequência</translation>
    </message>
    <message>
        <source>When enabled, audio items in this group play sequentially by Y position instead of looping</source>
        <translation>Quando ativado, os itens de áudio deste grupo são reproduzidos em sequência pela posição Y, em vez de se repetirem</translation>
    </message>
</context>
<context>
    <name>hx::compare::ComparisonActionSet</name>
    <message>
        <source>Play / Pause</source>
        <translation>Reproduzir / pausar</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Frame anterior</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Próximo frame</translation>
    </message>
    <message>
        <source>Go to start</source>
        <translation>Ir para o início</translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation>Ir para o fim</translation>
    </message>
    <message>
        <source>Jump back 10 frames</source>
        <translation>Voltar 10 frames</translation>
    </message>
    <message>
        <source>Jump forward 10 frames</source>
        <translation>Avançar 10 frames</translation>
    </message>
    <message>
        <source>Show A only</source>
        <translation>Mostrar somente A</translation>
    </message>
    <message>
        <source>Show B only</source>
        <translation>Mostrar somente B</translation>
    </message>
    <message>
        <source>Wipe</source>
        <translation>Cortina</translation>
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
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>Zoom to 100%</source>
        <translation>Zoom em 100%</translation>
    </message>
    <message>
        <source>Swap A and B</source>
        <translation>Trocar A e B</translation>
    </message>
</context>
<context>
    <name>hx::compare::ComparisonViewport</name>
    <message>
        <source>Buffering...</source>
        <translation>Armazenando em buffer...</translation>
    </message>
</context>
<context>
    <name>hx::compare::GifFrameSource</name>
    <message>
        <source>No GIF file path was provided.</source>
        <translation>Nenhum caminho de arquivo GIF foi fornecido.</translation>
    </message>
    <message>
        <source>Could not read GIF: %1</source>
        <translation>Não foi possível ler o GIF: %1</translation>
    </message>
    <message>
        <source>GIF contains no frames.</source>
        <translation>O GIF não contém frames.</translation>
    </message>
</context>
<context>
    <name>hx::compare::ImageFrameSource</name>
    <message>
        <source>No image file path was provided.</source>
        <translation>Nenhum caminho de arquivo de imagem foi fornecido.</translation>
    </message>
    <message>
        <source>Could not read image: %1</source>
        <translation>Não foi possível ler a imagem: %1</translation>
    </message>
    <message>
        <source>Could not decode image: %1</source>
        <translation>Não foi possível decodificar a imagem: %1</translation>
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
        <translation>Armazenando em buffer...</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Show version A only</source>
        <translation>Mostrar somente a versão A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Show version B only</source>
        <translation>Mostrar somente a versão B</translation>
    </message>
    <message>
        <source>Wipe</source>
        <translation>Cortina</translation>
    </message>
    <message>
        <source>Wipe comparison</source>
        <translation>Comparação com cortina</translation>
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
        <translation>Trocar</translation>
    </message>
    <message>
        <source>Swap A and B</source>
        <translation>Trocar A e B</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Zoom to 100%</source>
        <translation>Zoom em 100%</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Dark checker</source>
        <translation>Xadrez escuro</translation>
    </message>
    <message>
        <source>Light checker</source>
        <translation>Xadrez claro</translation>
    </message>
    <message>
        <source>Solid color</source>
        <translation>Cor sólida</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Arquivo não encontrado.</translation>
    </message>
    <message>
        <source>Unsupported media type.</source>
        <translation>Tipo de mídia não compatível.</translation>
    </message>
    <message>
        <source>Cannot Compare</source>
        <translation>Não é possível comparar</translation>
    </message>
    <message>
        <source>Cannot compare &quot;%1&quot;:
%2</source>
        <translation>Não é possível comparar &quot;%1&quot;:
%2</translation>
    </message>
</context>
<context>
    <name>hx::compare::MediaFrameSource</name>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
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
        <translation>Nenhum caminho de arquivo de vídeo foi fornecido.</translation>
    </message>
    <message>
        <source>Could not open video: %1</source>
        <translation>Não foi possível abrir o vídeo: %1</translation>
    </message>
</context>
<context>
    <name>hx::drawing</name>
    <message>
        <source>The drawing reaches too far across the board</source>
        <translation>O desenho estende-se demasiado pelo quadro</translation>
    </message>
</context>
<context>
    <name>hx::fileutils</name>
    <message>
        <source>The content could not be written</source>
        <translation>Não foi possível gravar o conteúdo</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>O arquivo não existe.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>É uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Não é um arquivo comum.</translation>
    </message>
</context>
<context>
    <name>hx::input::PointerBinding</name>
    <message>
        <source>Left MB</source>
        <comment>left mouse button, short</comment>
        <translation>Botão esq.</translation>
    </message>
    <message>
        <source>Right MB</source>
        <comment>right mouse button, short</comment>
        <translation>Botão dir.</translation>
    </message>
    <message>
        <source>Middle MB</source>
        <comment>middle mouse button, short</comment>
        <translation>Botão do meio</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>mouse button</comment>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>mouse button</comment>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Task</source>
        <comment>mouse button</comment>
        <translation>Tarefa</translation>
    </message>
    <message>
        <source>Button %1</source>
        <comment>mouse button by number</comment>
        <translation>Botão %1</translation>
    </message>
    <message>
        <source>Pen tip</source>
        <translation>Ponta da caneta</translation>
    </message>
    <message>
        <source>Pen barrel %1</source>
        <translation>Botão lateral %1</translation>
    </message>
    <message>
        <source>Pen button %1</source>
        <translation>Botão da caneta %1</translation>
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
        <translation>Não é possível reproduzir áudio e vídeo nesta instalação</translation>
    </message>
</context>
<context>
    <name>hx::net::NetworkReply</name>
    <message>
        <source>The network is unavailable</source>
        <translation>A rede não está disponível</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Operação cancelada</translation>
    </message>
    <message>
        <source>The server did not answer in the time allowed</source>
        <translation>O servidor não respondeu no tempo permitido</translation>
    </message>
    <message>
        <source>The answer is larger than allowed</source>
        <translation>A resposta é maior que o permitido</translation>
    </message>
</context>
<context>
    <name>hx::overlay::CompositionOverlayPickerDialog</name>
    <message>
        <source>Composition Overlay</source>
        <translation>Guia de composição</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Overlay category</source>
        <translation>Categoria de guia</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Flip X</source>
        <translation>Inverter X</translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation>Inverter Y</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espessura</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Preenchimento</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Cor de preenchimento</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
</context>
<context>
    <name>hx::paint::CanvasAppearancePanel</name>
    <message>
        <source>Checkerboard</source>
        <translation>Xadrez</translation>
    </message>
    <message>
        <source>Show the transparency checkerboard instead of a solid color</source>
        <translation>Mostrar o xadrez de transparência em vez de uma cor sólida</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borda</translation>
    </message>
    <message>
        <source>Canvas boundary line</source>
        <translation>Linha do limite da tela</translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>Cor da borda</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Restore the default canvas appearance</source>
        <translation>Restaurar a aparência padrão da tela</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Contínua</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Tracejada</translation>
    </message>
</context>
<context>
    <name>hx::paint::ColorPopup</name>
    <message>
        <source>Current</source>
        <translation>Atual</translation>
    </message>
    <message>
        <source>Pick custom color</source>
        <translation>Escolher cor personalizada</translation>
    </message>
</context>
<context>
    <name>hx::paint::EditorTopBar</name>
    <message>
        <source>Canvas appearance</source>
        <translation>Aparência da tela</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Linha do tempo</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Brush settings</source>
        <translation>Configurações do pincel</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Camadas</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
</context>
<context>
    <name>hx::paint::KeyPropertiesDialog</name>
    <message>
        <source>Key Properties</source>
        <translation>Propriedades do frame-chave</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Retenção</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Frames</translation>
    </message>
    <message>
        <source>Key at frame %1</source>
        <translation>Frame-chave no frame %1</translation>
    </message>
    <message>
        <source>Keep this key&apos;s drawing visible on later frames</source>
        <translation>Manter o desenho deste frame-chave visível nos frames seguintes</translation>
    </message>
    <message>
        <source>Extra frames held after this key</source>
        <translation>Frames extras em que este frame-chave é mantido</translation>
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
        <translation>Multiplicação</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Sobreposição</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Escurecer</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Clarear</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>Subexposição de cores</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>Superexposição de cores</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>Luz direta</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>Luz indireta</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferença</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>Exclusão</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Adição</translation>
    </message>
    <message>
        <source>Source Atop</source>
        <translation>Origem por cima</translation>
    </message>
    <message>
        <source>Lighter</source>
        <translation>Mais claro</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Camada</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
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
        <translation>Bloquear camada</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Add White Mask</source>
        <translation>Adicionar máscara branca</translation>
    </message>
    <message>
        <source>Add Black Mask</source>
        <translation>Adicionar máscara preta</translation>
    </message>
    <message>
        <source>%1 (locked)</source>
        <translation>%1 (bloqueada)</translation>
    </message>
    <message>
        <source>Rename layer</source>
        <translation>Renomear camada</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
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
        <translation>Remover camada</translation>
    </message>
    <message>
        <source>The layer &quot;%1&quot; is locked. Remove it all the same?</source>
        <translation>A camada &quot;%1&quot; está bloqueada. Removê-la mesmo assim?</translation>
    </message>
    <message>
        <source>Layer not moved</source>
        <translation>Camada não movida</translation>
    </message>
    <message>
        <source>A layer keeps its group: it can be moved among its neighbours only.</source>
        <translation>Uma camada fica no seu grupo: ela só pode ser movida entre as vizinhas.</translation>
    </message>
</context>
<context>
    <name>hx::paint::PaintCanvas</name>
    <message>
        <source>Image Layer</source>
        <translation>Camada de imagem</translation>
    </message>
</context>
<context>
    <name>hx::paint::PaintCanvasView</name>
    <message>
        <source>Radius: %1 px</source>
        <translation>Raio: %1 px</translation>
    </message>
    <message>
        <source>Opacity: %1%</source>
        <translation>Opacidade: %1%</translation>
    </message>
</context>
<context>
    <name>hx::paint::PaintRegistry</name>
    <message>
        <source>Blur</source>
        <translation>Desfoque</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>Colorir</translation>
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
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Airbrush</source>
        <translation>Aerógrafo</translation>
    </message>
    <message>
        <source>Ink Pen</source>
        <translation>Caneta de tinta</translation>
    </message>
    <message>
        <source>Square Brush</source>
        <translation>Pincel quadrado</translation>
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
        <translation>Borracha</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Régua</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Preencher</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Rect Select</source>
        <translation>Seleção retangular</translation>
    </message>
    <message>
        <source>Ellipse Select</source>
        <translation>Seleção elíptica</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Laço</translation>
    </message>
    <message>
        <source>Polygon Select</source>
        <translation>Seleção poligonal</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>Varinha mágica</translation>
    </message>
    <message>
        <source>Color Range</source>
        <translation>Intervalo de cores</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Limpar seleção</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>Inverter seleção</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Add Layer</source>
        <translation>Adicionar camada</translation>
    </message>
    <message>
        <source>Add White Mask</source>
        <translation>Adicionar máscara branca</translation>
    </message>
    <message>
        <source>Add Black Mask</source>
        <translation>Adicionar máscara preta</translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation>Remover camada</translation>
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
        <translation>Inserir frame-chave</translation>
    </message>
    <message>
        <source>Extend Key</source>
        <translation>Estender frame-chave</translation>
    </message>
    <message>
        <source>Extend Key 4 Frames</source>
        <translation>Estender frame-chave por 4 frames</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>Excluir frame-chave</translation>
    </message>
    <message>
        <source>Copy Key</source>
        <translation>Copiar frame-chave</translation>
    </message>
    <message>
        <source>Paste Key</source>
        <translation>Colar frame-chave</translation>
    </message>
    <message>
        <source>Delete Keys in Range</source>
        <translation>Excluir frames-chave do intervalo</translation>
    </message>
    <message>
        <source>Previous Key</source>
        <translation>Frame-chave anterior</translation>
    </message>
    <message>
        <source>Next Key</source>
        <translation>Próximo frame-chave</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Pixel Perfect</source>
        <translation>Pixel perfeito</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Linha do tempo</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Cor...</translation>
    </message>
    <message>
        <source>Brush Settings</source>
        <translation>Configurações do pincel</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Camadas</translation>
    </message>
    <message>
        <source>Decrease Brush Size</source>
        <translation>Diminuir tamanho do pincel</translation>
    </message>
    <message>
        <source>Increase Brush Size</source>
        <translation>Aumentar tamanho do pincel</translation>
    </message>
    <message>
        <source>Decrease Brush Opacity</source>
        <translation>Diminuir opacidade do pincel</translation>
    </message>
    <message>
        <source>Increase Brush Opacity</source>
        <translation>Aumentar opacidade do pincel</translation>
    </message>
    <message>
        <source>Non-distraction mode</source>
        <translation>Modo sem distrações</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproduzir/pausar</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>Frame anterior</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>Próximo frame</translation>
    </message>
    <message>
        <source>Go to Start</source>
        <translation>Ir para o início</translation>
    </message>
    <message>
        <source>Go to End</source>
        <translation>Ir para o fim</translation>
    </message>
    <message>
        <source>Navigation Hints</source>
        <translation>Dicas de navegação</translation>
    </message>
    <message>
        <source>Hold this key&apos;s drawing up to the next key or the end of the timeline</source>
        <translation>Manter o desenho deste frame-chave até o próximo frame-chave ou o fim da linha do tempo</translation>
    </message>
    <message>
        <source>Hold this key&apos;s drawing for 4 frames</source>
        <translation>Manter o desenho deste frame-chave por 4 frames</translation>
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
        <translation>%1x%2  |  Frame %3  |  Camada: %4</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <source>Previous key</source>
        <translation>Frame-chave anterior</translation>
    </message>
    <message>
        <source>Next key</source>
        <translation>Próximo frame-chave</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>Reproduzir / pausar</translation>
    </message>
    <message>
        <source>Insert key</source>
        <translation>Inserir frame-chave</translation>
    </message>
    <message>
        <source>Extend key</source>
        <translation>Estender frame-chave</translation>
    </message>
    <message>
        <source>Extend key 4 frames</source>
        <translation>Estender frame-chave por 4 frames</translation>
    </message>
    <message>
        <source>Delete key</source>
        <translation>Excluir frame-chave</translation>
    </message>
    <message>
        <source>Copy key</source>
        <translation>Copiar frame-chave</translation>
    </message>
    <message>
        <source>Paste key</source>
        <translation>Colar frame-chave</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Excluir seleção</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Frame anterior</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Próximo frame</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Brush size -</source>
        <translation>Tamanho do pincel -</translation>
    </message>
    <message>
        <source>Brush size +</source>
        <translation>Tamanho do pincel +</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Roda</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Middle / Right drag</source>
        <translation>Arrastar com botão do meio / direito</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Deslocar</translation>
    </message>
    <message>
        <source>F / Shift+F</source>
        <translation>F / Shift+F</translation>
    </message>
    <message>
        <source>Brush radius / opacity</source>
        <translation>Raio / opacidade do pincel</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Pick color</source>
        <translation>Selecionar cor</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Tamanho do pincel</translation>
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
        <translation>Suavização</translation>
    </message>
    <message>
        <source>Deferred</source>
        <translation>Adiado</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
</context>
<context>
    <name>hx::paint::TagPropertiesDialog</name>
    <message>
        <source>New Tag</source>
        <translation>Nova etiqueta</translation>
    </message>
    <message>
        <source>Tag name</source>
        <translation>Nome da etiqueta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>Tag color</source>
        <translation>Cor da etiqueta</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Para frente</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Para trás</translation>
    </message>
    <message>
        <source>Ping-pong</source>
        <translation>Pingue-pongue</translation>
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
        <translation>Digite um texto...</translation>
    </message>
</context>
<context>
    <name>hx::paint::TimelineWidget</name>
    <message>
        <source>Track %1</source>
        <translation>Faixa %1</translation>
    </message>
    <message>
        <source>%1 Layer</source>
        <translation>Camada de %1</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>Reproduzir / pausar</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproduzir/pausar</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Number of frames</source>
        <translation>Número de frames</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Range start</source>
        <translation>Início do intervalo</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Range end</source>
        <translation>Fim do intervalo</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Loop between Start and End</source>
        <translation>Repetir em loop entre Início e Fim</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Keep drawings visible on later frames</source>
        <translation>Manter os desenhos visíveis nos frames seguintes</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>Excluir frame-chave</translation>
    </message>
    <message>
        <source>Delete key at the current frame</source>
        <translation>Excluir o frame-chave do frame atual</translation>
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
        <translation>Adicionar faixa</translation>
    </message>
    <message>
        <source>Add a track with its own layer</source>
        <translation>Adicionar uma faixa com sua própria camada</translation>
    </message>
    <message>
        <source>Onion skinning</source>
        <translation>Pele de cebola</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Etiqueta %1</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>Nova etiqueta</translation>
    </message>
    <message>
        <source>Tag Properties</source>
        <translation>Propriedades da etiqueta</translation>
    </message>
    <message>
        <source>Paste Keys</source>
        <translation>Colar frames-chave</translation>
    </message>
    <message>
        <source>Key hold</source>
        <translation>Retenção de frame-chave</translation>
    </message>
    <message>
        <source>New Tag...</source>
        <translation>Nova etiqueta...</translation>
    </message>
    <message>
        <source>Edit Tag...</source>
        <translation>Editar etiqueta...</translation>
    </message>
    <message>
        <source>Delete Tag</source>
        <translation>Excluir etiqueta</translation>
    </message>
    <message>
        <source>Rename track</source>
        <translation>Renomear faixa</translation>
    </message>
    <message>
        <source>Delete track</source>
        <translation>Excluir faixa</translation>
    </message>
    <message>
        <source>Delete key here</source>
        <translation>Excluir frame-chave aqui</translation>
    </message>
    <message>
        <source>Insert key here</source>
        <translation>Inserir frame-chave aqui</translation>
    </message>
    <message>
        <source>Key Properties...</source>
        <translation>Propriedades do frame-chave...</translation>
    </message>
    <message>
        <source>Delete selected keys</source>
        <translation>Excluir frames-chave selecionados</translation>
    </message>
    <message>
        <source>Select keys in range</source>
        <translation>Selecionar frames-chave do intervalo</translation>
    </message>
    <message>
        <source>Select all keys</source>
        <translation>Selecionar todos os frames-chave</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Delete keys</source>
        <translation>Excluir frames-chave</translation>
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
        <translation>Raio</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Dureza</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espaçamento</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Suavização</translation>
    </message>
    <message>
        <source>Smoothing amount</source>
        <translation>Quantidade de suavização</translation>
    </message>
    <message>
        <source>Fade in at stroke start</source>
        <translation>Surgir gradualmente no início do traço</translation>
    </message>
    <message>
        <source>Fade length</source>
        <translation>Comprimento da transição</translation>
    </message>
    <message>
        <source>Start size</source>
        <translation>Tamanho inicial</translation>
    </message>
    <message>
        <source>Pen pressure</source>
        <translation>Pressão da caneta</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrado</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Feather</source>
        <translation>Difusão</translation>
    </message>
    <message>
        <source>Grow/Shrink</source>
        <translation>Expandir/contrair</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Grow</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Contrair</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Drag on canvas to move.</source>
        <translation>Arraste na tela para mover.</translation>
    </message>
    <message>
        <source>Select a tool to see its properties.</source>
        <translation>Selecione uma ferramenta para ver as propriedades.</translation>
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
        <translation>Saída suave</translation>
    </message>
    <message>
        <source>Ease In-Out</source>
        <translation>Entrada e saída suaves</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Constante</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
</context>
<context>
    <name>hx::ui::SettingsFile</name>
    <message>
        <source>Another copy of the program is writing the file</source>
        <translation>Outra cópia do programa está gravando o arquivo</translation>
    </message>
    <message>
        <source>The file could not be written</source>
        <translation>Não foi possível gravar o arquivo</translation>
    </message>
    <message>
        <source>The settings could not be put together in the temporary folder</source>
        <translation>Não foi possível preparar as configurações na pasta temporária</translation>
    </message>
</context>
<context>
    <name>hx::ui::colorutils</name>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Eerie Black</source>
        <translation>Preto profundo</translation>
    </message>
    <message>
        <source>Jet</source>
        <translation>Azeviche</translation>
    </message>
    <message>
        <source>Charcoal</source>
        <translation>Carvão</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>Cinza-escuro</translation>
    </message>
    <message>
        <source>Dim Gray</source>
        <translation>Cinza-fosco</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <source>Spanish Gray</source>
        <translation>Cinza espanhol</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Cinza-claro</translation>
    </message>
    <message>
        <source>Gainsboro</source>
        <translation>Gainsboro</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Prata</translation>
    </message>
    <message>
        <source>Platinum</source>
        <translation>Platina</translation>
    </message>
    <message>
        <source>White Smoke</source>
        <translation>Branco-fumaça</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Blood Red</source>
        <translation>Vermelho-sangue</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Vermelho-escuro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordô</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Carmesim</translation>
    </message>
    <message>
        <source>Scarlet</source>
        <translation>Escarlate</translation>
    </message>
    <message>
        <source>Vermilion</source>
        <translation>Vermelhão</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Coral</translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation>Salmão</translation>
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
        <translation>Framboesa</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Cor-de-rosa</translation>
    </message>
    <message>
        <source>Hot Pink</source>
        <translation>Rosa-choque</translation>
    </message>
    <message>
        <source>Deep Pink</source>
        <translation>Rosa-escuro</translation>
    </message>
    <message>
        <source>Blush</source>
        <translation>Rubor</translation>
    </message>
    <message>
        <source>Rust</source>
        <translation>Ferrugem</translation>
    </message>
    <message>
        <source>Burnt Orange</source>
        <translation>Laranja-queimado</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Tangerine</source>
        <translation>Tangerina</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Âmbar</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>Pêssego</translation>
    </message>
    <message>
        <source>Apricot</source>
        <translation>Damasco</translation>
    </message>
    <message>
        <source>Dark Brown</source>
        <translation>Marrom-escuro</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrom</translation>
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
        <translation>Bronze</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>Castanho-claro</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Areia</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Bege</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Creme</translation>
    </message>
    <message>
        <source>Goldenrod</source>
        <translation>Vara-dourada</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Dourado</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation>Limão</translation>
    </message>
    <message>
        <source>Canary</source>
        <translation>Canário</translation>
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
        <translation>Verde-lima</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Mustard</source>
        <translation>Mostarda</translation>
    </message>
    <message>
        <source>Khaki</source>
        <translation>Cáqui</translation>
    </message>
    <message>
        <source>Cream Yellow</source>
        <translation>Amarelo-creme</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>Marfim</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Verde-escuro</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Floresta</translation>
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
        <translation>Trevo</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Menta</translation>
    </message>
    <message>
        <source>Seafoam</source>
        <translation>Espuma-do-mar</translation>
    </message>
    <message>
        <source>Spring Green</source>
        <translation>Verde-primavera</translation>
    </message>
    <message>
        <source>Jade</source>
        <translation>Jade</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Sálvia</translation>
    </message>
    <message>
        <source>Olive Green</source>
        <translation>Verde-oliva</translation>
    </message>
    <message>
        <source>Fern</source>
        <translation>Samambaia</translation>
    </message>
    <message>
        <source>Moss</source>
        <translation>Musgo</translation>
    </message>
    <message>
        <source>Dark Teal</source>
        <translation>Azul-petróleo escuro</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Azul-petróleo</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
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
        <translation>Menta-petróleo</translation>
    </message>
    <message>
        <source>Light Cyan</source>
        <translation>Ciano-claro</translation>
    </message>
    <message>
        <source>Midnight Blue</source>
        <translation>Azul-meia-noite</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul-marinho</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Azul-escuro</translation>
    </message>
    <message>
        <source>Royal Blue</source>
        <translation>Azul-royal</translation>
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
        <translation>Azul-celeste</translation>
    </message>
    <message>
        <source>Cornflower</source>
        <translation>Centáurea</translation>
    </message>
    <message>
        <source>Steel Blue</source>
        <translation>Azul-aço</translation>
    </message>
    <message>
        <source>Cadet Blue</source>
        <translation>Azul-cadete</translation>
    </message>
    <message>
        <source>Powder Blue</source>
        <translation>Azul-pó</translation>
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
        <translation>Ardósia-escuro</translation>
    </message>
    <message>
        <source>Slate Gray</source>
        <translation>Cinza-ardósia</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Ardósia</translation>
    </message>
    <message>
        <source>Light Slate</source>
        <translation>Ardósia-claro</translation>
    </message>
    <message>
        <source>Cool Gray</source>
        <translation>Cinza-frio</translation>
    </message>
    <message>
        <source>Blue Gray</source>
        <translation>Cinza-azulado</translation>
    </message>
    <message>
        <source>Light Blue Gray</source>
        <translation>Cinza-azulado claro</translation>
    </message>
    <message>
        <source>Cadet Gray</source>
        <translation>Cinza-cadete</translation>
    </message>
    <message>
        <source>Ash Gray</source>
        <translation>Cinza-cinéreo</translation>
    </message>
    <message>
        <source>Deep Purple</source>
        <translation>Roxo-escuro</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Ametista</translation>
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
        <translation>Ameixa</translation>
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
        <translation>Fúcsia</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Wisteria</source>
        <translation>Glicínia</translation>
    </message>
    <message>
        <source>Lilac</source>
        <translation>Lilás</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Névoa</translation>
    </message>
    <message>
        <source>Dusty Rose</source>
        <translation>Rosa empoeirado</translation>
    </message>
    <message>
        <source>Dusty Blue</source>
        <translation>Azul empoeirado</translation>
    </message>
    <message>
        <source>Dusty Green</source>
        <translation>Verde empoeirado</translation>
    </message>
    <message>
        <source>Dusty Purple</source>
        <translation>Roxo empoeirado</translation>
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
        <translation>Estanho</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Inválido</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>hx::ui::components::AudioButton</name>
    <message>
        <source>Mute/Unmute</source>
        <translation>Ativar/desativar som</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>hx::ui::components::WindowButtons</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Adicionar bloco</translation>
    </message>
    <message>
        <source>Drag to reorder</source>
        <translation>Arraste para reordenar</translation>
    </message>
    <message>
        <source>Delete block</source>
        <translation>Excluir bloco</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mover para baixo</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::AlwaysOnTopButton</name>
    <message>
        <source>Toggle always on top</source>
        <translation>Alternar sempre visível</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::AudioBlock</name>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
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
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Lista de verificação</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::BorderEditor</name>
    <message>
        <source>No border</source>
        <translation>Sem borda</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Fina</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Grossa</translation>
    </message>
    <message>
        <source>Extra Thick</source>
        <translation>Extragrossa</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Cor da borda</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Largura da borda</translation>
    </message>
    <message>
        <source>Border Style</source>
        <translation>Estilo da borda</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>Raio dos cantos</translation>
    </message>
    <message>
        <source>Reset Border</source>
        <translation>Redefinir borda</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::CheckListBlock</name>
    <message>
        <source>Checklist</source>
        <translation>Lista de verificação</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ColorButton</name>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ColorPicker</name>
    <message>
        <source>Pick Color</source>
        <translation>Escolher cor</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::CurveEditor</name>
    <message>
        <source>Apply %1 profile</source>
        <translation>Aplicar o perfil %1</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::EdgeOverlayToolbar</name>
    <message>
        <source>Pin (stays visible in non-distraction mode)</source>
        <translation>Fixar (continua visível no modo sem distrações)</translation>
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
        <translation>Arraste e solte ações para dentro e para fora da barra rápida</translation>
    </message>
    <message>
        <source>Search actions...</source>
        <translation>Pesquisar ações...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>The hotbar could not be saved: %1</source>
        <translation>Não foi possível salvar a barra rápida: %1</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ImageBlock</name>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ImagePreviewWidget</name>
    <message>
        <source>Reset View</source>
        <translation>Redefinir visualização</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::LoadingPage</name>
    <message>
        <source>Loading</source>
        <translation>Carregando</translation>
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
        <translation>Comece a digitar ou pressione &apos;+&apos; para criar um novo bloco... Ou arraste e solte imagens, GIFs ou áudio do quadro</translation>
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
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Sem título</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::NotificationBellButton</name>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::NotificationTrayPopup</name>
    <message>
        <source>No notifications</source>
        <translation>Nenhuma notificação</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PathListEditor</name>
    <message>
        <source>Choose scripts folder</source>
        <translation>Escolher pasta de scripts</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Adicionar...</translation>
    </message>
    <message>
        <source>Add a scripts search folder</source>
        <translation>Adicionar uma pasta de pesquisa de scripts</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Remove the selected scripts folder</source>
        <translation>Remover a pasta de scripts selecionada</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PdfPageModel</name>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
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
        <translation>Selecionar página</translation>
    </message>
    <message>
        <source>The pages cannot be shown: this installation lacks its PDF support.</source>
        <translation>Não é possível mostrar as páginas: esta instalação não tem suporte a PDF.</translation>
    </message>
    <message>
        <source>This document has no pages to show. It may be damaged or protected with a password.</source>
        <translation>Este documento não tem páginas para mostrar. Pode estar danificado ou protegido por senha.</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PlaybackControls</name>
    <message>
        <source>Go to start</source>
        <translation>Ir para o início</translation>
    </message>
    <message>
        <source>Jump backward 10 frames</source>
        <translation>Voltar 10 frames</translation>
    </message>
    <message>
        <source>Go to previous frame</source>
        <translation>Ir para o frame anterior</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproduzir/pausar</translation>
    </message>
    <message>
        <source>Go to next frame</source>
        <translation>Ir para o próximo frame</translation>
    </message>
    <message>
        <source>Jump forward 10 frames</source>
        <translation>Avançar 10 frames</translation>
    </message>
    <message>
        <source>Go to end</source>
        <translation>Ir para o fim</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Ir para uma posição</translation>
    </message>
    <message>
        <source>Select page</source>
        <translation>Selecionar página</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocidade de reprodução</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::PointerInputButton</name>
    <message>
        <source>Click to capture...</source>
        <translation>Clique para capturar...</translation>
    </message>
    <message>
        <source>Press mouse/stylus button to capture...</source>
        <translation>Pressione um botão do mouse ou da caneta para capturar...</translation>
    </message>
    <message>
        <source>Click to capture mouse/stylus button
Double-click to clear</source>
        <translation>Clique para capturar um botão do mouse ou da caneta
Clique duas vezes para limpar</translation>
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
        <translation>Clique para ocultar o histórico</translation>
    </message>
    <message>
        <source> (%1 more)</source>
        <translation> (mais %1)</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::SettingsEditor</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Search settings...</source>
        <translation>Pesquisar configurações...</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Salvar configurações</translation>
    </message>
    <message>
        <source>Conflicts: %1</source>
        <translation>Conflitos: %1</translation>
    </message>
    <message>
        <source>Every setting of every category goes back to its default, shortcuts included. This cannot be undone.</source>
        <translation>Todas as configurações de todas as categorias voltam ao padrão, incluindo os atalhos. Isso não pode ser desfeito.</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ShortcutConflictPopup</name>
    <message>
        <source>Rebind the conflicting shortcuts, then press Apply.</source>
        <translation>Reatribua os atalhos em conflito e clique em Aplicar.</translation>
    </message>
    <message>
        <source>Shortcut conflict</source>
        <translation>Conflito de atalhos</translation>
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
        <translation>&apos;%1&apos; já está atribuído a &apos;%2&apos;.</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::TagsEditor</name>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Add new tag</source>
        <translation>Adicionar nova etiqueta</translation>
    </message>
    <message>
        <source>Auto-tag image</source>
        <translation>Etiquetar imagem automaticamente</translation>
    </message>
    <message>
        <source>Tagging…</source>
        <translation>Etiquetando…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::TextFormatEditor</name>
    <message>
        <source>Text color</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Text highlight</source>
        <translation>Realce do texto</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centralizar</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <source>Clear formatting</source>
        <translation>Limpar formatação</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ThumbnailEdit</name>
    <message>
        <source>Pick image...</source>
        <translation>Escolher imagem...</translation>
    </message>
    <message>
        <source>Reset pan and zoom</source>
        <translation>Redefinir deslocamento e zoom</translation>
    </message>
    <message>
        <source>Images </source>
        <translation>Imagens </translation>
    </message>
    <message>
        <source>All files </source>
        <translation>Todos os arquivos </translation>
    </message>
    <message>
        <source>Pick image</source>
        <translation>Escolher imagem</translation>
    </message>
    <message>
        <source>Drop an image or right click to browse</source>
        <translation>Solte uma imagem ou clique com o botão direito para procurar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture that can be read.</source>
        <translation>&quot;%1&quot; não é uma imagem que possa ser lida.</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::TimecodeEdit</name>
    <message>
        <source>Supported formats: HH:MM:SS.mmm and 1h 34m 25s</source>
        <translation>Formatos aceitos: HH:MM:SS.mmm e 1h 34m 25s</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::ToastWidget</name>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::VideoTrimTimeline</name>
    <message>
        <source>Set start trim time here</source>
        <translation>Definir o ponto inicial aqui</translation>
    </message>
    <message>
        <source>Set end trim time here</source>
        <translation>Definir o ponto final aqui</translation>
    </message>
</context>
<context>
    <name>hx::ui::widgets::VoiceMemoRecorderWidget</name>
    <message>
        <source>type file name...</source>
        <translation>digite o nome do arquivo...</translation>
    </message>
    <message>
        <source>Name for this voice memo</source>
        <translation>Nome desta nota de voz</translation>
    </message>
    <message>
        <source>Microphone input device</source>
        <translation>Dispositivo de entrada do microfone</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Nota de voz</translation>
    </message>
    <message>
        <source>Play / stop preview</source>
        <translation>Reproduzir / parar pré-visualização</translation>
    </message>
    <message>
        <source>Delete recording</source>
        <translation>Excluir gravação</translation>
    </message>
    <message>
        <source>Recording gain (%)</source>
        <translation>Ganho de gravação (%)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Record / stop</source>
        <translation>Gravar / parar</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>Nenhum dispositivo de entrada</translation>
    </message>
    <message>
        <source>Microphone could not be opened</source>
        <translation>Não foi possível abrir o microfone</translation>
    </message>
    <message>
        <source>The microphone could not be opened. Check System Settings &gt; Privacy &amp; Security &gt; Microphone, then try again.</source>
        <translation>Não foi possível abrir o microfone. Verifique Ajustes do Sistema &gt; Privacidade e Segurança &gt; Microfone e tente novamente.</translation>
    </message>
    <message>
        <source>No audio input device available</source>
        <translation>Nenhum dispositivo de entrada de áudio disponível</translation>
    </message>
    <message>
        <source>Microphone access needed</source>
        <translation>É necessário acesso ao microfone</translation>
    </message>
    <message>
        <source>Enable microphone access in System Settings &gt; Privacy &amp; Security &gt; Microphone, then try again.</source>
        <translation>Ative o acesso ao microfone em Ajustes do Sistema &gt; Privacidade e Segurança &gt; Microfone e tente novamente.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Ajustes</translation>
    </message>
    <message>
        <source>Could not open the selected audio file.</source>
        <translation>Não foi possível abrir o arquivo de áudio selecionado.</translation>
    </message>
    <message>
        <source>The microphone could not be opened. Check that it is plugged in and that no other program is using it, then try again.</source>
        <translation>Não foi possível abrir o microfone. Verifique se ele está conectado e se nenhum outro programa o está usando e tente novamente.</translation>
    </message>
</context>
<context>
    <name>missingfile::BulkRedownloader</name>
    <message>
        <source>The item was removed</source>
        <translation>O item foi removido</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::McpIntegrationDialog</name>
    <message>
        <source>MCP Integration</source>
        <translation>Integração MCP</translation>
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
        <translation>Copiar prompt do sistema</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Connect a client</source>
        <translation>Conectar um cliente</translation>
    </message>
    <message>
        <source>Local vision</source>
        <translation>Visão local</translation>
    </message>
    <message>
        <source>AI system prompt</source>
        <translation>Prompt do sistema de IA</translation>
    </message>
    <message>
        <source>Connect Unsloth Desktop (recommended), LM Studio, or another MCP client to this running Tessary instance.</source>
        <translation>Conecte o Unsloth Desktop (recomendado), o LM Studio ou outro cliente MCP a esta instância do Tessary em execução.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Unsloth Desktop</source>
        <translation>Unsloth Desktop</translation>
    </message>
    <message>
        <source>1. Open the MCP dialog in Unsloth Desktop and choose Add custom MCP.</source>
        <translation>1. Abra a caixa de diálogo MCP no Unsloth Desktop e escolha Add custom MCP.</translation>
    </message>
    <message>
        <source>2. Paste the server URL above and leave authentication and headers empty; the token is already in the URL.</source>
        <translation>2. Cole a URL do servidor mostrada acima e deixe a autenticação e os cabeçalhos vazios; o token já está na URL.</translation>
    </message>
    <message>
        <source>3. Save and refresh the tools. A board must be open in Tessary for the board tools to appear.</source>
        <translation>3. Salve e atualize as ferramentas. É preciso ter um quadro aberto no Tessary para que as ferramentas do quadro apareçam.</translation>
    </message>
    <message>
        <source>If Remote/LAN access is enabled, the loopback URL still works on this machine.</source>
        <translation>Se o acesso remoto/LAN estiver ativado, a URL de loopback continua funcionando neste computador.</translation>
    </message>
    <message>
        <source>LM Studio</source>
        <translation>LM Studio</translation>
    </message>
    <message>
        <source>Add this entry to mcp.json, then enable it in LM Studio&apos;s MCP panel:</source>
        <translation>Adicione esta entrada ao mcp.json e ative-a no painel MCP do LM Studio:</translation>
    </message>
    <message>
        <source>Any MCP client that accepts a streamable HTTP URL can use the same URL.</source>
        <translation>Qualquer cliente MCP que aceite uma URL HTTP de streaming pode usar a mesma URL.</translation>
    </message>
    <message>
        <source>Local vision endpoint (used by analyze_images):</source>
        <translation>Endpoint de visão local (usado por analyze_images):</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>Endpoint</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Chave de API</translation>
    </message>
    <message>
        <source>Copy this system prompt into your AI client for better results with small local models:</source>
        <translation>Copie este prompt do sistema no seu cliente de IA para obter melhores resultados com modelos locais pequenos:</translation>
    </message>
    <message>
        <source>Changes apply immediately. Restart your AI client after adding or changing the server.</source>
        <translation>As alterações são aplicadas imediatamente. Reinicie seu cliente de IA depois de adicionar ou alterar o servidor.</translation>
    </message>
    <message>
        <source>Enable MCP server</source>
        <translation>Habilitar servidor MCP</translation>
    </message>
    <message>
        <source>Allow MCP clients to edit boards</source>
        <translation>Permitir que clientes MCP editem quadros</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
    <message>
        <source>Auto (first loaded model)</source>
        <translation>Automático (primeiro modelo carregado)</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Endpoint unavailable: %1</source>
        <translation>Endpoint indisponível: %1</translation>
    </message>
    <message>
        <source>Endpoint responded.</source>
        <translation>O endpoint respondeu.</translation>
    </message>
    <message>
        <source>Endpoint responded at %1. Models: %2</source>
        <translation>O endpoint respondeu em %1. Modelos: %2</translation>
    </message>
    <message>
        <source>MCP server is running.</source>
        <translation>O servidor MCP está em execução.</translation>
    </message>
    <message>
        <source>MCP server is stopped.</source>
        <translation>O servidor MCP está parado.</translation>
    </message>
    <message>
        <source>MCP server is stopped: %1</source>
        <translation>O servidor MCP está parado: %1</translation>
    </message>
    <message>
        <source>MCP server is disabled.</source>
        <translation>O servidor MCP está desabilitado.</translation>
    </message>
    <message>
        <source>Enable the server to get the URL.</source>
        <translation>Habilite o servidor para obter a URL.</translation>
    </message>
    <message>
        <source>Images will be sent to this server. Use a trusted local endpoint.</source>
        <translation>As imagens serão enviadas a este servidor. Use um endpoint local confiável.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>The credential store refused the API key, so it is kept only until the program ends.</source>
        <translation>O armazenamento de credenciais recusou a chave de API, então ela só é mantida até o programa ser fechado.</translation>
    </message>
    <message>
        <source>The credential store refused the token of this URL, so the URL works only until the program ends.</source>
        <translation>O armazenamento de credenciais recusou o token desta URL, então a URL só funciona até o programa ser fechado.</translation>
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
        <translation>Scripts Luau (*.luau *.lua)</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Arquivo não encontrado: %1</translation>
    </message>
    <message>
        <source>Save Script</source>
        <translation>Salvar script</translation>
    </message>
    <message>
        <source>Luau scripts (*.luau)</source>
        <translation>Scripts Luau (*.luau)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>&quot;%1&quot; já existe. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Recent Scripts</source>
        <translation>Scripts recentes</translation>
    </message>
    <message>
        <source>No recent scripts</source>
        <translation>Nenhum script recente</translation>
    </message>
    <message>
        <source>Clear Recent Scripts</source>
        <translation>Limpar scripts recentes</translation>
    </message>
    <message>
        <source>New Script</source>
        <translation>Novo script</translation>
    </message>
    <message>
        <source>Create a new script tab</source>
        <translation>Criar uma nova guia de script</translation>
    </message>
    <message>
        <source>Open Script...</source>
        <translation>Abrir script...</translation>
    </message>
    <message>
        <source>Open a Luau script in a new tab</source>
        <translation>Abrir um script Luau em uma nova guia</translation>
    </message>
    <message>
        <source>Save the active script</source>
        <translation>Salvar o script ativo</translation>
    </message>
    <message>
        <source>Save Script As...</source>
        <translation>Salvar script como...</translation>
    </message>
    <message>
        <source>Save the active script under a new name</source>
        <translation>Salvar o script ativo com outro nome</translation>
    </message>
    <message>
        <source>Register as Action...</source>
        <translation>Registrar como ação...</translation>
    </message>
    <message>
        <source>Add the script to the Scripts menu as a plugin action</source>
        <translation>Adicionar o script ao menu Scripts como ação de plug-in</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Fechar guia</translation>
    </message>
    <message>
        <source>Close the active script tab</source>
        <translation>Fechar a guia de script ativa</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Executar script</translation>
    </message>
    <message>
        <source>Run the selection, or the whole script when nothing is selected</source>
        <translation>Executar a seleção ou o script inteiro quando nada estiver selecionado</translation>
    </message>
    <message>
        <source>Run Selection</source>
        <translation>Executar seleção</translation>
    </message>
    <message>
        <source>Run the selected text (Ctrl+Enter in the editor)</source>
        <translation>Executar o texto selecionado (Ctrl+Enter no editor)</translation>
    </message>
    <message>
        <source>Reload Scripts</source>
        <translation>Recarregar scripts</translation>
    </message>
    <message>
        <source>Reload all script plugins</source>
        <translation>Recarregar todos os plug-ins de script</translation>
    </message>
    <message>
        <source>Clear Output</source>
        <translation>Limpar saída</translation>
    </message>
    <message>
        <source>Clear the output pane</source>
        <translation>Limpar o painel de saída</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Show or hide the script output panel</source>
        <translation>Mostrar ou ocultar o painel de saída do script</translation>
    </message>
    <message>
        <source>Wrap Text</source>
        <translation>Quebrar texto</translation>
    </message>
    <message>
        <source>Toggle line wrapping in the output pane</source>
        <translation>Ativar ou desativar a quebra de linha no painel de saída</translation>
    </message>
    <message>
        <source>Show Whitespace</source>
        <translation>Mostrar espaços em branco</translation>
    </message>
    <message>
        <source>Show tabs and spaces as visible characters</source>
        <translation>Mostrar tabulações e espaços como caracteres visíveis</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>Ajuda rápida</translation>
    </message>
    <message>
        <source>Show the documentation panel for the symbol under the caret</source>
        <translation>Mostrar o painel de documentação do símbolo sob o cursor</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Enter Luau code. Press Ctrl+Enter to run the selection or the whole script.</source>
        <translation>Digite código Luau. Pressione Ctrl+Enter para executar a seleção ou o script inteiro.</translation>
    </message>
    <message>
        <source>Script output</source>
        <translation>Saída do script</translation>
    </message>
    <message>
        <source>Place the caret over an API member to see its documentation. Press Ctrl+Space to list completions.</source>
        <translation>Posicione o cursor sobre um membro da API para ver a documentação. Pressione Ctrl+Space para listar as sugestões.</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <translation>ERRO: %1</translation>
    </message>
    <message>
        <source>At %1:%2</source>
        <translation>Em %1:%2</translation>
    </message>
    <message>
        <source>Finished in %1 ms</source>
        <translation>Concluído em %1 ms</translation>
    </message>
    <message>
        <source>Register as Action</source>
        <translation>Registrar como ação</translation>
    </message>
    <message>
        <source>The script is empty. Write or select some code first.</source>
        <translation>O script está vazio. Escreva ou selecione algum código primeiro.</translation>
    </message>
    <message>
        <source>Action name</source>
        <translation>Nome da ação</translation>
    </message>
    <message>
        <source>Enter a name for the action.</source>
        <translation>Digite um nome para a ação.</translation>
    </message>
    <message>
        <source>Script action registered</source>
        <translation>Ação de script registrada</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is available in the Scripts menu.</source>
        <translation>&quot;%1&quot; está disponível no menu Scripts.</translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <translation>Sem título %1</translation>
    </message>
    <message>
        <source>Script Console</source>
        <translation>Console de scripts</translation>
    </message>
    <message>
        <source>Close Script</source>
        <translation>Fechar script</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has unsaved changes. Save before closing?</source>
        <translation>&quot;%1&quot; tem alterações não salvas. Deseja salvá-las antes de fechar?</translation>
    </message>
    <message>
        <source>A script of the console is still running and may be waiting for you in a dialog: run this once it has ended.</source>
        <translation>Um script do console ainda está em execução e pode estar esperando por você em uma caixa de diálogo: execute este quando ele terminar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in another tab. Close that tab first, or save under another name.</source>
        <translation>&quot;%1&quot; está aberto em outra aba. Feche essa aba primeiro ou salve com outro nome.</translation>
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
        <translation>Este formulário não tem campos.</translation>
    </message>
    <message>
        <source>Asked by an MCP client:</source>
        <translation>Pedido por um cliente MCP:</translation>
    </message>
    <message>
        <source>Asked by an automation client:</source>
        <translation>Pedido por um cliente de automação:</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptPluginManager</name>
    <message>
        <source>Plugins</source>
        <translation>Plug-ins</translation>
    </message>
</context>
<context>
    <name>tessary::scripting::ScriptingService</name>
    <message>
        <source>Script Console</source>
        <translation>Console de scripts</translation>
    </message>
    <message>
        <source>Open the Tessary script console</source>
        <translation>Abrir o console de scripts do Tessary</translation>
    </message>
    <message>
        <source>Run Script File...</source>
        <translation>Executar arquivo de script...</translation>
    </message>
    <message>
        <source>Run a .luau script file</source>
        <translation>Executar um arquivo de script .luau</translation>
    </message>
    <message>
        <source>Reload Scripts</source>
        <translation>Recarregar scripts</translation>
    </message>
    <message>
        <source>Reload all script plugins</source>
        <translation>Recarregar todos os plug-ins de script</translation>
    </message>
    <message>
        <source>Open Scripts Folder</source>
        <translation>Abrir pasta de scripts</translation>
    </message>
    <message>
        <source>Open the user scripts folder</source>
        <translation>Abrir a pasta de scripts do usuário</translation>
    </message>
    <message>
        <source>Export Scripting Stubs...</source>
        <translation>Exportar definições para scripts...</translation>
    </message>
    <message>
        <source>Write tessary.d.luau for editor autocompletion</source>
        <translation>Gravar tessary.d.luau para o preenchimento automático do editor</translation>
    </message>
    <message>
        <source>MCP Integration...</source>
        <translation>Integração MCP...</translation>
    </message>
    <message>
        <source>Connect Unsloth Desktop (recommended), LM Studio, or another MCP client</source>
        <translation>Conectar o Unsloth Desktop (recomendado), o LM Studio ou outro cliente MCP</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Executar script</translation>
    </message>
    <message>
        <source>Luau scripts (*.luau *.lua)</source>
        <translation>Scripts Luau (*.luau *.lua)</translation>
    </message>
    <message>
        <source>Export Scripting Stubs</source>
        <translation>Exportar definições para scripts</translation>
    </message>
    <message>
        <source>Scripting stubs exported</source>
        <translation>Definições para scripts exportadas</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Falha na exportação</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Não foi possível gravar %1</translation>
    </message>
    <message>
        <source>Script action failed</source>
        <translation>Falha na ação de script</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No additional permissions</source>
        <translation>Nenhuma permissão adicional</translation>
    </message>
    <message>
        <source>Allow the script plugin &quot;%1&quot; to run?

Requested permissions:
%2

Only trust scripts you understand. Scripts can modify the current board, but their changes are undoable.</source>
        <translation>Permitir que o plug-in de script &quot;%1&quot; seja executado?

Permissões solicitadas:
%2

Só confie em scripts que você entende. Scripts podem modificar o quadro atual, mas as alterações podem ser desfeitas.</translation>
    </message>
    <message>
        <source>Trust Script Plugin</source>
        <translation>Confiar no plug-in de script</translation>
    </message>
    <message>
        <source>Preferences are not available.</source>
        <translation>As preferências não estão disponíveis.</translation>
    </message>
    <message>
        <source>Scripting is disabled.</source>
        <translation>Os scripts estão desabilitados.</translation>
    </message>
    <message>
        <source>The script could not be loaded as an action: %1</source>
        <translation>Não foi possível carregar o script como ação: %1</translation>
    </message>
    <message>
        <source>The action is saved, but plugins are not loaded because loading them is turned off in the preferences.</source>
        <translation>A ação foi salva, mas os plug-ins não são carregados porque o carregamento deles está desativado nas preferências.</translation>
    </message>
    <message>
        <source>The automation server is off</source>
        <translation>O servidor de automação está desligado</translation>
    </message>
    <message>
        <source>It is larger than the %1 MB that a script file may be.</source>
        <translation>É maior do que os %1 MB que um arquivo de script pode ter.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2</source>
        <translation>Não é possível abrir &quot;%1&quot;:
%2</translation>
    </message>
</context>
</TS>
