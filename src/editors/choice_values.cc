// Placeholder until this part lands.
namespace zel {}
