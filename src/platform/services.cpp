/*
 * Keeps one process-wide set of service pointers, all null until installed, and reads it afresh in
 * the message, input and address helpers, which tolerate a null pointer.
 */
#include "services.h"

#include "deferred.h"

namespace vz {

Services& services()
{
    static Services installed;
    return installed;
}

// Only the pointers are copied, so the replacement's objects must outlive the scope; nested scopes
// must end in reverse order, or the wrong set is left installed.
ServicesScope::ServicesScope(const Services& replacement) : m_saved(services())
{
    services() = replacement;
}

ServicesScope::~ServicesScope()
{
    services() = m_saved;
}

MsgAnswer showMessage(MsgIcon icon, MsgButtons buttons, const QString& title, const QString& text,
                      int defaultButton)
{
    DeferredQueue::instance().drain();
    if (!services().prompter)
        return MsgAnswer::Cancel;
    return services().prompter->message({icon, buttons, title, text, defaultButton});
}

QString showInput(const QString& prompt, const QString& title, const QString& defaultText)
{
    DeferredQueue::instance().drain();
    if (!services().prompter)
        return {};
    return services().prompter->input(prompt, title, defaultText);
}

void openAddressOrHelp(const QString& address, QWidget* owner)
{
    const Services& s = services();
    if (s.browser && s.browser->open(address))
        return;
    if (s.help)
        s.help->showContents(owner);
}

int drawFrom(RandomSource& random, int n)
{
    // Returns before drawing, so an empty range does not advance the random sequence.
    if (n <= 0)
        return 0;
    const float r = random.next();
    // With n = 6, r = 0.5 gives 3 + 1 = 4, and r = 0 gives 1.
    int drawn = static_cast<int>(static_cast<float>(n) * r + 1.0f);
    // A value just below 1 can round up in single precision; keep the draw in range.
    if (drawn > n)
        drawn = n;
    if (drawn < 1)
        drawn = 1;
    return drawn;
}

} // namespace vz
