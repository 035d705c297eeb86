/*
 * Gives scenes their starting state and an empty PostRender.
 */
#include "engine/app/Scene.h"

Scene::Scene() {
    Reset();
}

Scene::~Scene() = default;

int Scene::Reset() {
    // Leaves m_Name and m_fTime alone.
    m_NextScene.Empty();
    m_pOwner = nullptr;
    return 1;
}

void Scene::PostRender() {}
