#pragma once

/// What a trimmed range becomes. The values are the positions of the choices in the trim panel.
enum class ETrimExportMode { Video, Gif, Images };
