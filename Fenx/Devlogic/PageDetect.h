#pragma once
// The detections a page asks for after a setting: each one's network step
// runs on a worker beside a bar (the window keeps painting; the detection
// rounds and changes to the project wait), and what it read reaches the
// project on the GUI thread afterwards. Each answers the detection's own
// result code. Off the GUI thread they run in place, without a bar.
#include <QString>

#include <cstdint>
#include <vector>

#include "DevlogicExport.h"
#include "SenderLogicDefine.h"

class CCustomProgressbar;
class ISenderLogic;
class QWidget;

struct SPageDetect {
    enum EKind { kOne, kAll, kSpecial };
    EKind kind = kOne;
    int index = 0;            // one sender, special parts
    bool clearCards = true;   // all senders
    EnPrcVDetectFlag flag{};  // special parts
    int extra = -1;           // their board or input number, -1 none

    static SPageDetect One(int index);
    static SPageDetect All(bool clearCards);
    static SPageDetect Special(int index, EnPrcVDetectFlag flag, int extra = -1);
};

// In order, each read then applied before the next is read, under one bar:
// the caller's when given (its text is left), else the detection's own
// over parent's window. A null logic answers a failure for each.
DEVLOGIC_EXPORT std::vector<uint32_t> DetectBesideBar(ISenderLogic* logic,
                                                      const std::vector<SPageDetect>& steps,
                                                      QWidget* parent = nullptr,
                                                      CCustomProgressbar* bar = nullptr);
DEVLOGIC_EXPORT uint32_t DetectOneBesideBar(ISenderLogic* logic, int index,
                                            QWidget* parent = nullptr);
DEVLOGIC_EXPORT uint32_t DetectAllBesideBar(ISenderLogic* logic, bool clearCards,
                                            QWidget* parent = nullptr,
                                            CCustomProgressbar* bar = nullptr);
DEVLOGIC_EXPORT uint32_t DetectSpecialBesideBar(ISenderLogic* logic, int index,
                                                EnPrcVDetectFlag flag, int extra = -1,
                                                QWidget* parent = nullptr);

// The device-set search a page starts (after a change of the specified
// addresses, a page's own detect button): its network wait runs on a worker
// beside the caller's bar when given (its text is left), else one of its own
// over parent's window, under the automatic detection's pause; with
// barToSearch the search moves the caller's bar through its range as when
// handed it (the widget stays on the GUI thread). It changes
// only the device manager's records (swapped under the manager's lock), never
// the project. Off the GUI thread it runs in place, without a bar. Answers
// the search's code; duplicates and count are filled as
// the search fills them (duplicates may be null). A null logic fails.
DEVLOGIC_EXPORT uint32_t DiscoverBesideBar(ISenderLogic* logic, unsigned int* duplicates,
                                           int& count, QWidget* parent = nullptr,
                                           CCustomProgressbar* bar = nullptr,
                                           bool barToSearch = true);

// What a detection that read another device than the project's says: the
// project's device by name, and what the user can do where they are (the set
// box only shows with two sets or more; the IP list only with specified
// addresses).
DEVLOGIC_EXPORT QString ProjectDeviceRefusal(ISenderLogic* logic);
