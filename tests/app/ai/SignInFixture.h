#pragma once

#include "app/ai/AuthManager.h"
#include "tests/support/CloudServer.h"
#include "tests/support/ScriptedDesktop.h"

#include <gtest/gtest.h>

#include <memory>

/// The account service and the AI platform on loopback, named in the service addresses, and no sign-in stored.
class SignInTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// A manager built now, as at start, from what is stored.
    std::unique_ptr<AuthManager> NewManager() { return std::make_unique<AuthManager>(); }

    /// Opens the sign-in, plays the browser through the account service's page and waits for the result.
    /// Empty when the sign-in succeeded, else its error.
    QString SignIn(AuthManager& auth);
    /// The address the manager sent the browser to last.
    QUrl AuthorizeUrl() const { return desktop.OpenedUrls().value(desktop.OpenedUrls().size() - 1); }

    /// Until every request sent through the shared network manager has finished and been handled.
    static bool WaitForNetworkIdle();

    test::CloudServer cloud;
    test::ScriptedDesktop desktop;
};
