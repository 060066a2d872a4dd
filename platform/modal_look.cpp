/*
 * Keeps a window that the modality disables looking enabled. Apply copies the Active colours into
 * the window palette's Disabled group and pins a full explicit palette on children disabled on
 * their own, so they keep the grey look; Restore undoes both. applied_ makes repeated calls
 * harmless. ModalLookStyle also draws such controls with State_Enabled set and leaves their icons
 * ungreyed.
 */
#include "platform/modal_look.h"

#include "platform/form.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

namespace platform {

QPalette WithActiveColours(QPalette look, std::initializer_list<QPalette::ColorGroup> groups) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        // Each role of every listed group gets the Active brush, so the Disabled group then draws
        // like the Active one.
        for (const QPalette::ColorGroup group : groups) look.setBrush(group, r, look.brush(QPalette::Active, r));
    }
    return look;
}

QPalette OwnPalette(const QWidget* widget) {
    QPalette own = QApplication::palette(widget);
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            // Setting each brush to its own value marks every role as explicitly set, so the child
            // stops inheriting the window's changed palette.
            own.setBrush(g, r, own.brush(g, r));
        }
    return own;
}

bool DisabledOnlyByModality(const QWidget* widget) {
    if (!widget) return false;
    const QWidget* window = widget->window();
    auto* form = qobject_cast<const Form*>(window);
    if (!form || !form->IsDisabledByModality()) return false;
    // Only the widget and its parents below the window are checked; the modality disables the
    // window itself, while WA_ForceDisabled on any of these means that widget was disabled on its
    // own.
    for (const QWidget* w = widget; w && w != window; w = w->parentWidget())
        if (w->testAttribute(Qt::WA_ForceDisabled)) return false;
    return true;
}

void ModalLook::Apply(QWidget* window) {
    if (applied_) return;
    applied_ = true;
    // Whether the window had its own palette decides what Restore puts back: the saved palette, or
    // an empty one so the window inherits again.
    hadOwnPalette_ = window->testAttribute(Qt::WA_SetPalette);
    savedPalette_ = window->palette();
    window->setPalette(WithActiveColours(window->palette(), {QPalette::Disabled}));
    // Controls disabled on their own keep their disabled look.
    disabledChildren_.clear();
    for (QWidget* child : window->findChildren<QWidget*>()) {
        // A child with its own palette is left alone, because OwnPalette would override it and
        // Restore's reset would lose it.
        if (child->testAttribute(Qt::WA_ForceDisabled) && !child->testAttribute(Qt::WA_SetPalette)) {
            child->setPalette(OwnPalette(child));
            disabledChildren_.append(child);
        }
    }
}

void ModalLook::Restore(QWidget* window) {
    if (!applied_) return;
    applied_ = false;
    for (const QPointer<QWidget>& child : std::as_const(disabledChildren_))
        if (child) child->setPalette(QPalette());
    disabledChildren_.clear();
    window->setPalette(hadOwnPalette_ ? savedPalette_ : QPalette());
}

namespace {

// Draws a control of a window disabled only by the modality in its enabled state.
class ModalLookStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        AsEnabled guard(option, widget);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        AsEnabled guard(option, widget);
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        AsEnabled guard(option, widget);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const override {
        // Returning the pixmap unchanged keeps the icon of a control disabled only by the modality
        // from being greyed.
        if (mode == QIcon::Disabled && option &&
            DisabledOnlyByModality(qobject_cast<const QWidget*>(option->styleObject)))
            return pixmap;
        return QProxyStyle::generatedIconPixmap(mode, pixmap, option);
    }

private:
    // The option is the caller's, drawn from at once; its state is put back afterwards.
    class AsEnabled {
    public:
        AsEnabled(const QStyleOption* option, const QWidget* widget) {
            // The option is changed only when it lacks State_Enabled, so clearing the flag in the
            // destructor returns it exactly to its previous state.
            if (!option || (option->state & State_Enabled) || !DisabledOnlyByModality(widget)) return;
            option_ = const_cast<QStyleOption*>(option);
            option_->state |= State_Enabled;
        }
        ~AsEnabled() {
            if (option_) option_->state &= ~State_Enabled;
        }
        AsEnabled(const AsEnabled&) = delete;
        AsEnabled& operator=(const AsEnabled&) = delete;

    private:
        QStyleOption* option_ = nullptr;
    };
};

} // namespace

void InstallModalLookStyle() {
    if (!qApp || dynamic_cast<ModalLookStyle*>(QApplication::style())) return;
    // The proxy is built on the current style's name and replaces it; the check above keeps a
    // second call from wrapping the proxy again.
    QApplication::setStyle(new ModalLookStyle(QApplication::style()->name()));
}

} // namespace platform
