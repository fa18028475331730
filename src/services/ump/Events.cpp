/*
 * Shows a form through the wrapper, which must outlive the form.
 */
#include "services/ump/Events.h"

#include "services/ump/UMP.h"

namespace services::ump {

void ConsentForm::show() const {
    wrapper_->_show();
}

}  // namespace services::ump
