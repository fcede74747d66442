#include "platform/sql/Nls.h"

namespace sql {

Nls nlsOfLanguage(std::string_view language)
{
    Nls nls;
    if (language == "es") {
        nls.months = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                      "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
        nls.monthAbbreviations = {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};
        nls.days = {"Domingo", "Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado"};
        nls.dayAbbreviations = {"Dom", "Lun", "Mar", "Mié", "Jue", "Vie", "Sáb"};
    } else if (language == "en") {
        nls.months = {"January", "February", "March",     "April",   "May",      "June",
                      "July",    "August",   "September", "October", "November", "December"};
        nls.monthAbbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        nls.days = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
        nls.dayAbbreviations = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    }
    return nls;
}

} // namespace sql
