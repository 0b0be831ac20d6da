#pragma once

class QJsonObject;

/// Upgrades a parsed board file in place, one format version at a time. "file_version" is left to the caller.
void RunMigrations(QJsonObject& file, int fromVersion, int toVersion);

/// Moves the scale of text items out of their transform and into their width, height and font sizes.
void MigrateV1ToV2(QJsonObject& file);
