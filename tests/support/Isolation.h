#pragma once

#include <QDir>
#include <QHash>
#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

namespace hx::ui {
class UserPreferences;
struct Theme;
} // namespace hx::ui

namespace test {

/// Makes every test of a process start as the first one did, so that a whole test executable can run in one process:
/// each test gets a scratch folder of its own, and after it the home, temporary and working folders, the preferences,
/// the theme and the application's other process-wide state are put back as they were when the first test began.
/// Install it only in the process that made the sandbox: a second process of one test shares that test's state.
class IsolatedTests : public testing::EmptyTestEventListener
{
public:
    /// `sandbox` holds the process's home, temporary and working folders.
    explicit IsolatedTests(const QString& sandbox);
    ~IsolatedTests() override;

    void OnTestStart(const testing::TestInfo& test) override;
    void OnTestEnd(const testing::TestInfo& test) override;

private:
    void TakeSnapshot();
    void RestoreFolders() const;
    void RestorePreferences() const;
    void RestoreTheme() const;

    QDir m_sandbox;
    bool m_hasSnapshot = false;
    QPointer<hx::ui::UserPreferences> m_preferences;
    /// By category id and key.
    QHash<QPair<QString, QString>, QVariant> m_preferenceValues;
    /// What is under the pointer decides what some widgets do first.
    QPoint m_pointer;
    QString m_themeName;
    std::unique_ptr<hx::ui::Theme> m_theme;
};

} // namespace test
