#pragma once

#include <QAccessible>
#include <QStringList>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <vector>

namespace orvandel::test {

// Catches what the program tells assistive technology while it lives: each event's kind, the
// object it concerns, and that object's accessible name at that moment. Accessibility is switched
// on for its lifetime, as a screen reader would switch it on (the test platform has none). One
// spy at a time.
class AccessibleEventSpy {
public:
    struct Event {
        QAccessible::Event type;
        QObject* object;
        QString name;
    };

    AccessibleEventSpy() {
        spy() = this;
        QAccessible::installUpdateHandler(&record);
        platform()->setActive(true);
    }
    ~AccessibleEventSpy() {
        platform()->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        spy() = nullptr;
    }
    AccessibleEventSpy(const AccessibleEventSpy&) = delete;
    AccessibleEventSpy& operator=(const AccessibleEventSpy&) = delete;

    // The names of the objects that raised an alert, in order.
    QStringList alerts() const {
        QStringList names;
        for (const Event& e : events)
            if (e.type == QAccessible::Alert)
                names << e.name;
        return names;
    }
    void clear() { events.clear(); }

    std::vector<Event> events;

private:
    static QPlatformAccessibility* platform() {
        QPlatformAccessibility* a = QGuiApplicationPrivate::platformIntegration()->accessibility();
        if (!a)
            qFatal("this platform has no accessibility");
        return a;
    }
    static AccessibleEventSpy*& spy() {
        static AccessibleEventSpy* current = nullptr;
        return current;
    }
    static void record(QAccessibleEvent* event) {
        if (!spy())
            return;
        QAccessibleInterface* iface = event->accessibleInterface();
        spy()->events.push_back(
            {event->type(), event->object(), iface ? iface->text(QAccessible::Name) : QString()});
    }
};

} // namespace orvandel::test
