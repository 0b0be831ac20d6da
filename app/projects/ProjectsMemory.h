#pragma once

#include <QList>
#include <QString>

/// Remembers projects wherever they lie, and which ones the user has taken off the projects page.
/// Everything is on disk, one small file for each. Paths are compared as exact strings: pass absolute ones.
namespace projects_memory {

/// Also brings back the board's project if it was forgotten.
void AddKnownProject(const QString& boardFilePath);
bool IsKnownProject(const QString& boardFilePath);
void RemoveKnownProject(const QString& boardFilePath);

/// The board files of known projects that still exist, in no order.
QList<QString> GetKnownProjects();

/// Drops the known projects whose board file is gone, but not those whose project folder lies in a place that is not
/// there at all, such as a disk that is not plugged in.
void RemoveMissingProjects();
/// Whether the folder that holds the project folder `folderPath` is there and holds anything: when it does not, the
/// project lies on a disk that is away, unplugged or not mounted yet, and is kept for when it is back.
bool IsPlaceOfProjectThere(const QString& folderPath);

void ForgetProject(const QString& folderPath);
bool IsProjectForgotten(const QString& folderPath);

} // namespace projects_memory
