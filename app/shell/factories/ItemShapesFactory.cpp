/*
 * Creates shape renderers on demand from registered creators and shares one instance for each id,
 * which the registry owns; callers must not delete it.
 */
#include "app/shell/factories/ItemShapesFactory.h"

ItemShapesFactory* ItemShapesFactory::Get()
{
    static ItemShapesFactory s_factory;
    return &s_factory;
}

void ItemShapesFactory::RegisterRenderer(const QString& id, Creator creator)
{
    m_creators[id] = std::move(creator);
}

ShapeRenderer* ItemShapesFactory::GetRenderer(const QString& id)
{
    if (const auto made = m_renderers.find(id); made != m_renderers.end())
        return made->second.get();

    const auto creator = m_creators.find(id);
    if (creator == m_creators.end())
        return nullptr;
    // A null from the creator is stored as well, so the creator is not asked again.
    return m_renderers.emplace(id, creator->second()).first->second.get();
}
