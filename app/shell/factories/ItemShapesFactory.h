#pragma once

#include "app/shell/factories/ShapeRenderer.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>

/// The renderers of shape items, by shape id. Filled at start-up by TessaryApplication::RegisterShapes().
class ItemShapesFactory
{
public:
    /// Returns a new renderer, which the registry then owns.
    using Creator = std::function<ShapeRenderer*()>;

    static ItemShapesFactory* Get();

    /// Replaces an earlier creator of that id; a renderer already made for it stays in use.
    void RegisterRenderer(const QString& id, Creator creator);

    /// Made on the first request and kept from then on; null for an unknown id.
    ShapeRenderer* GetRenderer(const QString& id);

private:
    std::map<QString, Creator> m_creators;
    std::map<QString, std::unique_ptr<ShapeRenderer>> m_renderers;
};
