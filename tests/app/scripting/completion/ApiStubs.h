#pragma once

#include <QString>

/// An API stub text laid out as the scripting service writes it, shortened to what the tests read.
inline QString ApiStubs()
{
    return QStringLiteral(R"(-- Auto-generated Tessary scripting definitions. Do not edit.
--!strict

export type Vec2 = { x: number, y: number }
export type Arrangement =
    "bfdw" | "bfdh" | "mer" | "grid" |
    "added_date" | "file_creation_date" |
    "file_modification_date" | "file_name"

export type ActionId = string

export type Future<T> = {
    await: (self: Future<T>) -> T,
    andThen: (self: Future<T>, callback: (T) -> ()) -> (),
}

export type Item = {
    uid: string,
    rotation: number,
    moveBy: (self: Item, dx: number, dy: number) -> (),
    frame: (self: Item) -> (),
    rotateAround: (self: Item, point: Vec2 | Item, degrees: number) -> (),
    capture: (self: Item, options: {maxSize: number?, format: string?}?) -> Capture,
}

export type Board = {
    id: string,
    frame: (self: Board, items: {Item}?) -> (),
    saveAs: (self: Board, path: string) -> Future<boolean>,
}

export type SearchResult = {
    -- kind is "navigation" for an item match and "action" for a menu action.
    kind: "navigation" | "action",
    -- Triggers the action or frames the matched item.
    activate: (self: SearchResult) -> boolean,
}

export type Tessary = {
    version: string,
    apiVersion: number,
    boards: {
        active: () -> Board?,
        list: () -> {Board},
        activate: (board_id: string) -> boolean,
    },
    items: {
        all: () -> {Item},
        find: (filter: {[string]: any}?) -> {Item},
        import: (paths: {string} | string, options: {[string]: any}?) -> {Item},
        arrange: (items: {Item | string}, mode: Arrangement, spacing: number?) -> (),
    },
    input: {
        form: (data: InputForm) -> Future<{[string]: any}?>,
    },
    -- Searches the active board and returns actionable item matches
    -- and menu actions.
    search: (query: string) -> {SearchResult},
    log: (message: string) -> (),
}

declare tessary: Tessary

-- Value types and QObject bindings registered by Tessary.
-- Auto-generated Luau type definitions

export type QPoint = {
    x: number,
    y: number,
    manhattanLength: (self: QPoint) -> number,
}

declare QPoint: ((x: number, y: number) -> QPoint)

)");
}
